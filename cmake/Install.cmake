install(TARGETS kolvarin)
install(DIRECTORY ${KOLVARIN_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kolvarin)
install(FILES assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME kolvarin.svg)
install(FILES assets/kolvarin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
