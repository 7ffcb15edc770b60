# Gathers everything that the game loads in one folder, `assets`, beside the executables.
set(PAWS_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${PAWS_ASSETS_DIR}/Fonts)
add_custom_target(paws_assets)

# Hand-written content is linked, so that an edit needs no build.
foreach(folder Animators Configs Materials Models Prefabs Scenes Sprites)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${PAWS_ASSETS_DIR}/${folder} SYMBOLIC)
endforeach()

foreach(font quicksand/Quicksand-Bold.ttf noto/NotoColorEmoji.ttf)
  cmake_path(GET font FILENAME name)
  find_file(PAWS_FONT_${name} ${font} PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype REQUIRED)
  file(COPY_FILE ${PAWS_FONT_${name}} ${PAWS_ASSETS_DIR}/Fonts/${name} ONLY_IF_DIFFERENT)
endforeach()

include(cmake/sounds.cmake)
