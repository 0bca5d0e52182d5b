# `cmake --install <build> --prefix <prefix>` lays out an installed tree:
#   <prefix>/bin/                 tarnwick, twauto
#   <prefix>/share/tarnwick/      language files, help pages, the window icon, card/
#   <prefix>/share/applications/  tarnwick.desktop
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/tarnwick.png
# The programs find share/tarnwick/ from their own folder through TW_DATA_RELATIVE (set where the
# core is built), so the tree works under any prefix.
install(TARGETS tarnwick twauto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The language files and help pages as the build lays them out (the user-defined language included).
install(FILES ${TW_DATA_OUTPUTS} ${TW_BIN_DIR}/tarnwick.png DESTINATION ${TW_INSTALL_DATADIR})
install(DIRECTORY ${TW_RUN_DIR}/card/ DESTINATION ${TW_INSTALL_DATADIR}/card)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_BINARY_DIR}/icons/tarnwick_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tarnwick.png)
endforeach()

# The desktop entry names the program by its installed path, known only at install time.
install(CODE "
  set(bindir \"${CMAKE_INSTALL_BINDIR}\")
  if(NOT IS_ABSOLUTE \"\${bindir}\")
    set(bindir \"\${CMAKE_INSTALL_PREFIX}/\${bindir}\")
  endif()
  file(READ \"${CMAKE_SOURCE_DIR}/data/tarnwick.desktop.in\" entry)
  string(REPLACE \"@BINDIR@\" \"\${bindir}\" entry \"\${entry}\")
  file(WRITE \"${CMAKE_BINARY_DIR}/desktop/tarnwick.desktop\" \"\${entry}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${CMAKE_BINARY_DIR}/desktop/tarnwick.desktop\")
")
