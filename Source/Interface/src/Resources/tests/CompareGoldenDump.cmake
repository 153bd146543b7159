# Runs a dump program (DUMP, with the arguments DUMP_ARGS) and compares its output with a golden
# dump (GOLDEN) that has EXPECTED_LINES lines. With OUTPUT_OPTION the program writes its dump into
# the file named after that option instead of standard output. To renew a golden file after a
# reviewed change, write the program's output over it and review the difference.
get_filename_component(name ${DUMP} NAME)
get_filename_component(golden_name ${GOLDEN} NAME_WE)
if(OUTPUT_OPTION)
  # One file per golden dump: the comparisons of one folder may run at the same time.
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}-${golden_name}-compare.txt)
  execute_process(COMMAND ${DUMP} ${DUMP_ARGS} ${OUTPUT_OPTION} ${out} OUTPUT_QUIET RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    file(READ ${out} dump)
    file(REMOVE ${out})
  endif()
else()
  execute_process(COMMAND ${DUMP} ${DUMP_ARGS} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${name} failed: ${rc}")
endif()
file(READ ${GOLDEN} golden)
string(REGEX MATCHALL "\n" newlines "${dump}")
list(LENGTH newlines lines)
if(NOT lines EQUAL EXPECTED_LINES)
  message(FATAL_ERROR "${name} printed ${lines} lines, expected ${EXPECTED_LINES}")
endif()
if(NOT dump STREQUAL golden)
  message(FATAL_ERROR "${name} output differs from ${GOLDEN}")
endif()
