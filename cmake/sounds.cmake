# Renders each tune of assets/Sounds to an Ogg file beside the built game.

find_program(PAWS_ABC2MIDI abc2midi REQUIRED)
find_program(PAWS_FLUIDSYNTH fluidsynth REQUIRED)
find_program(PAWS_SOX sox REQUIRED)
find_file(PAWS_SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

file(GLOB tunes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Sounds/*.abc)
set(render_tune ${CMAKE_CURRENT_LIST_DIR}/render_tune.cmake)
set(sounds)
foreach(tune IN LISTS tunes)
  cmake_path(GET tune STEM name)
  set(sound ${PAWS_ASSETS_DIR}/Sounds/${name}.ogg)
  add_custom_command(
    OUTPUT ${sound}
    COMMAND ${CMAKE_COMMAND} -DTUNE=${tune} -DOUTPUT=${sound} -DWORK=${PROJECT_BINARY_DIR}/tunes/${name}
            -DABC2MIDI=${PAWS_ABC2MIDI} -DFLUIDSYNTH=${PAWS_FLUIDSYNTH} -DSOX=${PAWS_SOX}
            -DSOUND_FONT=${PAWS_SOUND_FONT} -P ${render_tune}
    DEPENDS ${tune} ${render_tune}
    COMMENT "Rendering ${name}.ogg"
    VERBATIM)
  list(APPEND sounds ${sound})
endforeach()
add_custom_target(paws_sounds DEPENDS ${sounds})
add_dependencies(paws_assets paws_sounds)
