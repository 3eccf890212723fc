# SPDX-License-Identifier: MIT
# The wheels window (matriz-fechamentos): its program, desktop entry, metainfo, icons and manual
# page, all in the window's package.
set(MATRIZ_FECHAMENTOS_ID ${MATRIZ_APP_ID}.Fechamentos)

# Software centres fetch screenshots from the web: docs/fechamentos.png is published there.
set(MATRIZ_SCREENSHOTS_URL "http://${MATRIZ_WEB_HOST}/imagens" CACHE STRING
  "Where the published screenshots of the windows are")
configure_file(fechamentos.desktop.in ${MATRIZ_FECHAMENTOS_ID}.desktop @ONLY)
configure_file(fechamentos.metainfo.xml.in ${MATRIZ_FECHAMENTOS_ID}.metainfo.xml @ONLY)
configure_file(matriz-fechamentos.1 matriz-fechamentos.1 @ONLY)
add_custom_command(OUTPUT matriz-fechamentos.1.gz
  COMMAND ${GZIP} -9nc ${CMAKE_CURRENT_BINARY_DIR}/matriz-fechamentos.1 > matriz-fechamentos.1.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/matriz-fechamentos.1 VERBATIM)
add_custom_target(matriz_fechamentos_manual ALL
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/matriz-fechamentos.1.gz)

install(TARGETS matriz-fechamentos RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT window)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${MATRIZ_FECHAMENTOS_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT window)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${MATRIZ_FECHAMENTOS_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT window)
foreach(size ${MATRIZ_ICON_SIZES})
  install(FILES icons/${MATRIZ_FECHAMENTOS_ID}-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${MATRIZ_FECHAMENTOS_ID}.png COMPONENT window)
endforeach()
install(FILES icons/${MATRIZ_FECHAMENTOS_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT window)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/matriz-fechamentos.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT window)
