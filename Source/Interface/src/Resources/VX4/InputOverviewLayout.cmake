# The input overview page's layout (parent 300): 123 strips, six monitor meters, the peak reset
# button and the scene list grid.
if(TARGET LayoutTable)
  set(_iol_dir ${CMAKE_CURRENT_LIST_DIR})
  peltoset_library(InputOverviewLayout
    SOURCES ${_iol_dir}/src/InputOverviewLayout.cpp
    PUBLIC_INCLUDE ${_iol_dir}/src
    DEPS LayoutTable)
  # layoutdump knows the table by the name "inputoverview".
  target_link_libraries(layoutdump PRIVATE InputOverviewLayout)

  peltoset_test(InputOverviewLayoutTests LABEL Resources
    SOURCES ${_iol_dir}/tests/InputOverviewLayoutTests.cpp
    DEPS InputOverviewLayout ImageRegistry LayoutTestSupport)
  add_test(NAME InputOverviewLayoutDumpGolden
    COMMAND ${CMAKE_COMMAND} -DDUMP=$<TARGET_FILE:layoutdump> -DDUMP_ARGS=inputoverview -DOUTPUT_OPTION=--output
            -DGOLDEN=${_iol_dir}/tests/data/InputOverviewLayout.golden -DEXPECTED_LINES=1207
            -P ${_iol_dir}/../tests/CompareGoldenDump.cmake)
  set_tests_properties(InputOverviewLayoutDumpGolden PROPERTIES LABELS Resources TIMEOUT 60)
endif()
