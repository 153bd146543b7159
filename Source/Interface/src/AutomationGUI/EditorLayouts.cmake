# The automation editors' own layout rows (parents 371, 360, 266 and 526), appended once by each
# window; layoutdump prints them as the table "automationeditors".
peltoset_library(AutomationEditorLayouts
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/AutomationEditorLayouts.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS LayoutTable)

if(TARGET layoutdump)
  target_link_libraries(layoutdump PRIVATE AutomationEditorLayouts)
  add_test(NAME AutomationEditorLayoutDumpGolden
    COMMAND ${CMAKE_COMMAND} -DDUMP=$<TARGET_FILE:layoutdump> -DDUMP_ARGS=automationeditors -DOUTPUT_OPTION=--output
            -DGOLDEN=${CMAKE_CURRENT_LIST_DIR}/tests/data/AutomationEditorLayouts.golden -DEXPECTED_LINES=51
            -P ${CMAKE_SOURCE_DIR}/Source/Interface/src/Resources/tests/CompareGoldenDump.cmake)
  set_tests_properties(AutomationEditorLayoutDumpGolden PROPERTIES LABELS AutomationGUI TIMEOUT 60)
endif()

# The rows beside the dialog layout table's, and the controls a window makes of both.
peltoset_test(AutomationEditorLayoutTests LABEL AutomationGUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/AutomationEditorLayoutTests.cpp
  DEPS AutomationEditorLayouts DialogLayouts ControlFactories LayoutTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_autolayouts_
  NO_DISCOVERY)
target_include_directories(AutomationEditorLayoutTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
