# The control format map: one display format row per rotary parameter of the channels and of the rack
# effects, the map that finds them, the value text of a parameter, and the row dump command.

set(_fmt_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(FormatMap
  SOURCES
    ${_fmt_dir}/src/FormatMap/ControlFormatHelper.cpp
    ${_fmt_dir}/src/FormatMap/ControlFormatValue.cpp
    ${_fmt_dir}/src/FormatMap/GlobalControlFormatMap.cpp
    ${_fmt_dir}/src/FormatMap/GlobalParamFormatTable.cpp
    ${_fmt_dir}/src/FormatMap/FormatMapGlobals.cpp
    ${_fmt_dir}/src/FormatMap/FormatRowDump.cpp
    ${_fmt_dir}/src/FormatMap/FormatRowsChannels.cpp
    ${_fmt_dir}/src/FormatMap/FormatRowsBuses.cpp
    ${_fmt_dir}/src/FormatMap/FormatRowsModulation.cpp
    ${_fmt_dir}/src/FormatMap/FormatRowsDQ7.cpp
    ${_fmt_dir}/src/FormatMap/FormatRowsCompressorGEQ.cpp
    ${_fmt_dir}/src/FormatMap/FormatRowsReverbs.cpp
    ${_fmt_dir}/src/FormatMap/FormatRowsLoops.cpp
    ${_fmt_dir}/src/FormatMap/FormatRowsDynamicsProcessors.cpp
  PUBLIC_INCLUDE ${_fmt_dir}/src/FormatMap
  DEPS InterfaceTemplates ControlLaws LogicalControls)

# Prints every row, one line each (1,211 lines).
peltoset_program(formatdump
  SOURCES ${_fmt_dir}/tools/FormatDump.cpp
  DEPS FormatMap)

# Rows, keys and lookups; these tests format no values, so they never touch the parameter store.
peltoset_test(FormatMapTests LABEL Resources
  SOURCES
    ${_fmt_dir}/tests/FormatRowTests.cpp
    ${_fmt_dir}/tests/FormatMapTests.cpp
    ${_fmt_dir}/tests/FormatRowContentTests.cpp
  DEPS FormatMap)
target_compile_definitions(FormatMapTests PRIVATE
  FORMAT_ROWS_GOLDEN="${_fmt_dir}/tests/data/FormatRows.golden")

# Value texts read from the global parameter store, which attaches the shared parameter memory when
# the program starts: the objects take a prefix of their own and the test removes them.
peltoset_test(FormatValueTests LABEL Resources
  SOURCES ${_fmt_dir}/tests/FormatValueTests.cpp
  DEPS FormatMap
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_formatvalue_
  NO_DISCOVERY)

# The dump command's output is the golden dump, line for line.
add_test(NAME FormatDumpGolden
  COMMAND ${CMAKE_COMMAND} -DDUMP=$<TARGET_FILE:formatdump> -DGOLDEN=${_fmt_dir}/tests/data/FormatRows.golden
          -DEXPECTED_LINES=1211 -P ${_fmt_dir}/tests/CompareGoldenDump.cmake)
set_tests_properties(FormatDumpGolden PROPERTIES LABELS Resources TIMEOUT 60)

# Lookup, printing and construction cost of the map.
peltoset_benchmark(FormatMapBenchmarks
  SOURCES ${_fmt_dir}/benchmarks/FormatMapBenchmarks.cpp
  DEPS FormatMap)
