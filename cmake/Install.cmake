# The program finds share/brivo from its own folder, so the prefix can be chosen, or moved, freely.
install(TARGETS brivo DESTINATION bin)
install(DIRECTORY ${ASSETS_FOLDER}/img ${ASSETS_FOLDER}/mp3 DESTINATION share/brivo)
install(FILES ${ASSETS_FOLDER}/img/icon.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME brivo.png)

# The entry names the program by its full path, which is only known now.
install(CODE "
    file(REAL_PATH \"\${CMAKE_INSTALL_PREFIX}\" prefix)
    configure_file(\"${PROJECT_SOURCE_DIR}/assets/brivo.desktop.in\"
        \"${PROJECT_BINARY_DIR}/brivo.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/brivo.desktop DESTINATION share/applications)

# The spoken calls are made from recordings under the LGPL, whose terms travel with them.
install(FILES README.md /usr/share/common-licenses/LGPL-3 /usr/share/common-licenses/GPL-3
    DESTINATION share/doc/brivo)
