# The installed game looks for its assets in ../share/paws/assets, wherever the prefix is moved to.
install(TARGETS paws RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/paws/assets PATTERN "*.abc" EXCLUDE)
install(DIRECTORY ${PAWS_ASSETS_DIR}/Fonts ${PAWS_ASSETS_DIR}/Sounds DESTINATION share/paws/assets)
install(FILES packaging/paws.desktop DESTINATION share/applications)
install(FILES packaging/paws.svg DESTINATION share/icons/hicolor/scalable/apps)
