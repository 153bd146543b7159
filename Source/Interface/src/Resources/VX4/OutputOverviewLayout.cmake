# The output overview layout: the overview strip sections (parents 491, 100003, 100005, 100008) and
# the output bank strip (492), appended at start-up in the sixth slot of the pool's layout tables.
if(TARGET LayoutTable)
  set(_ool_dir ${CMAKE_CURRENT_LIST_DIR})
  peltoset_library(OutputOverviewLayout
    SOURCES ${_ool_dir}/src/OutputOverviewLayout.cpp
    PUBLIC_INCLUDE ${_ool_dir}/src
    DEPS LayoutTable)
  target_link_libraries(ResourcePool PUBLIC OutputOverviewLayout)
  # layoutdump knows the table by the name "outputoverview".
  target_link_libraries(layoutdump PRIVATE OutputOverviewLayout)

  peltoset_test(OutputOverviewLayoutTests LABEL Resources
    SOURCES ${_ool_dir}/tests/OutputOverviewLayoutTests.cpp
    DEPS OutputOverviewLayout ResourcePool ImageRegistry LayoutTestSupport)
  add_test(NAME OutputOverviewLayoutDumpGolden
    COMMAND ${CMAKE_COMMAND} -DDUMP=$<TARGET_FILE:layoutdump> -DDUMP_ARGS=outputoverview -DOUTPUT_OPTION=--output
            -DGOLDEN=${_ool_dir}/tests/data/OutputOverviewLayout.golden -DEXPECTED_LINES=40
            -P ${_ool_dir}/../tests/CompareGoldenDump.cmake)
  set_tests_properties(OutputOverviewLayoutDumpGolden PROPERTIES LABELS Resources TIMEOUT 60)
endif()
