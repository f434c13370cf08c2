include(GNUInstallDirs)

# The game looks for ../share/trevant beside its own folder, so these two stay together under any prefix.
install(TARGETS trevant DESTINATION bin)
install(DIRECTORY ${ASSET_DIR} DESTINATION share)
install(FILES packaging/trevant.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/pictures/app-icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME trevant.svg)
