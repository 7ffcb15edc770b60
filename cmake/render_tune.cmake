# Renders one tune (TUNE) to a levelled Ogg file (OUTPUT), working in the folder WORK.
#
# A comment in the tune gives its kind and length:
#   % loop: 40 seconds       exactly its bars; what still rings at the end is folded onto the start
#   % effect: 0.7 seconds    faded out by then

# Hundredths of a decibel below full scale.
set(loop_loudness -2500)
set(effect_loudness -2100)
set(highest_peak -300)

# Runs a command in WORK and leaves what it printed in `printed`.
function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(failed OR text MATCHES "Error in line")
    message(FATAL_ERROR "Cannot render ${TUNE}:\n${text}")
  endif()
  set(printed "${text}" PARENT_SCOPE)
endfunction()

# Reads one level of SoX's statistics, in hundredths of a decibel.
function(read_level label result)
  if(NOT printed MATCHES "${label} lev dB +(-?[0-9]+)\\.([0-9][0-9])")
    message(FATAL_ERROR "${TUNE} is silent")
  endif()
  set(${result} "${CMAKE_MATCH_1}${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

file(READ ${TUNE} notation)
if(NOT notation MATCHES "% (loop|effect): ([0-9.]+) seconds")
  message(FATAL_ERROR "${TUNE} needs a line '% loop: N seconds' or '% effect: N seconds'")
endif()
set(kind ${CMAKE_MATCH_1})
set(seconds ${CMAKE_MATCH_2})

cmake_path(GET OUTPUT PARENT_PATH folder)
file(MAKE_DIRECTORY ${WORK} ${folder})
run(${ABC2MIDI} ${TUNE} -o tune.mid)
file(CREATE_LINK ${SOUND_FONT} ${WORK}/font.sf3 SYMBOLIC)
# Loading the font without a reset keeps FluidSynth from unpacking its large piano every time.
file(WRITE ${WORK}/commands "load font.sf3 0\n")
run(${FLUIDSYNTH} -n -i -q -r 44100 -O float -C 0 -o synth.dynamic-sample-loading=1
    -o player.reset-synth=0 -o synth.default-soundfont= -f commands -F played.wav tune.mid)

if(kind STREQUAL "loop")
  run(${SOX} played.wav tail.wav trim ${seconds})
  run(${SOX} -m played.wav tail.wav cut.wav trim 0 ${seconds})
else()
  run(${SOX} played.wav cut.wav remix - trim 0 ${seconds} fade h 0 -0 0.1)
endif()

run(${SOX} cut.wav -n stats)
read_level(RMS loudness)
read_level(Pk peak)
math(EXPR gain "${${kind}_loudness} - ${loudness}")
math(EXPR headroom "${highest_peak} - ${peak}")
if(gain GREATER headroom)
  set(gain ${headroom})
endif()
run(${SOX} cut.wav -C 3 levelled.ogg gain ${gain}e-2)
file(RENAME ${WORK}/levelled.ogg ${OUTPUT})
file(REMOVE_RECURSE ${WORK})
