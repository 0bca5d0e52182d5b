# cmake -DOUT=<file> -DFIRST=<file> -DSECOND=<file> -P Concat.cmake: writes FIRST and then
# SECOND into OUT, byte for byte.
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${FIRST} ${SECOND} OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Could not write ${OUT}")
endif()
