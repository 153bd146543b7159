# The console editor page's layout (parent 493): 267 channel blocks and the page's own controls.
if(TARGET LayoutTable)
  set(_cel_dir ${CMAKE_CURRENT_LIST_DIR})
  peltoset_library(ConsoleEditorLayout
    SOURCES ${_cel_dir}/src/ConsoleEditorLayout.cpp
    PUBLIC_INCLUDE ${_cel_dir}/src
    DEPS LayoutTable)
  # layoutdump knows the table by the name "consoleeditor".
  target_link_libraries(layoutdump PRIVATE ConsoleEditorLayout)

  peltoset_test(ConsoleEditorLayoutTests LABEL Resources
    SOURCES ${_cel_dir}/tests/ConsoleEditorLayoutTests.cpp
    DEPS ConsoleEditorLayout ImageRegistry LayoutTestSupport)
  add_test(NAME ConsoleEditorLayoutDumpGolden
    COMMAND ${CMAKE_COMMAND} -DDUMP=$<TARGET_FILE:layoutdump> -DDUMP_ARGS=consoleeditor -DOUTPUT_OPTION=--output
            -DGOLDEN=${_cel_dir}/tests/data/ConsoleEditorLayout.golden -DEXPECTED_LINES=1614
            -P ${_cel_dir}/../tests/CompareGoldenDump.cmake)
  set_tests_properties(ConsoleEditorLayoutDumpGolden PROPERTIES LABELS Resources TIMEOUT 60)
endif()
