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

# The user-defined language starts as the English texts (under a header saying how to edit them)
# and the English help page.
add_custom_command(OUTPUT ${TW_BIN_DIR}/terms_ud.TXT
                   COMMAND ${CMAKE_COMMAND} -DOUT=${TW_BIN_DIR}/terms_ud.TXT
                           -DFIRST=${CMAKE_SOURCE_DIR}/data/user_defined_header.txt
                           -DSECOND=${CMAKE_SOURCE_DIR}/data/terms_en.TXT -P ${CMAKE_SOURCE_DIR}/cmake/Concat.cmake
                   DEPENDS ${CMAKE_SOURCE_DIR}/data/user_defined_header.txt ${CMAKE_SOURCE_DIR}/data/terms_en.TXT
                           ${CMAKE_SOURCE_DIR}/cmake/Concat.cmake)
add_custom_command(OUTPUT ${TW_BIN_DIR}/help_ud.htm
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/data/help_en.htm
                           ${TW_BIN_DIR}/help_ud.htm
                   DEPENDS ${CMAKE_SOURCE_DIR}/data/help_en.htm)
list(APPEND TW_DATA_OUTPUTS ${TW_BIN_DIR}/terms_ud.TXT ${TW_BIN_DIR}/help_ud.htm)
add_custom_target(twdata ALL DEPENDS ${TW_DATA_OUTPUTS})
