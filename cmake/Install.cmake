install(TARGETS kolvarin)
install(DIRECTORY ${KOLVARIN_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kolvarin)
install(FILES assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME kolvarin.svg)
install(FILES assets/kolvarin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The notices of the libraries, fonts and sound font that the game is made with, beside its other documents.
set(notices_dir ${CMAKE_INSTALL_DATADIR}/doc/kolvarin)
install(FILES docs/notices.md DESTINATION ${notices_dir})
install(DIRECTORY docs/licences DESTINATION ${notices_dir})
install(FILES assets/music/NOTICE.txt DESTINATION ${notices_dir}/licences RENAME Fluid-R3-Mono-GM.txt)
