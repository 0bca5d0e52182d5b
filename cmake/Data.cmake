# Shipped data goes into the runnable tree: language files and help pages beside the programs.
file(GLOB TW_DATA_FILES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/data/terms_*.TXT ${CMAKE_SOURCE_DIR}/data/help_*.htm)
set(TW_DATA_OUTPUTS "")
foreach(f IN LISTS TW_DATA_FILES)
  get_filename_component(name ${f} NAME)
  add_custom_command(OUTPUT ${TW_BIN_DIR}/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${TW_BIN_DIR}/${name}
                     DEPENDS ${f})
  list(APPEND TW_DATA_OUTPUTS ${TW_BIN_DIR}/${name})
endforeach()
add_custom_target(twdata ALL DEPENDS ${TW_DATA_OUTPUTS})
