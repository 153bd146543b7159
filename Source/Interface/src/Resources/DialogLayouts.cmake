# The dialog layout table: the records of the shared query and text entry boxes and of the
# dialogs, appended at start-up in the last slot of the resource pool's layout tables; and
# layoutdump, which prints any layout table record by record.
if(TARGET LayoutTable)
  set(_dlg_dir ${CMAKE_CURRENT_LIST_DIR})
  file(GLOB _dlg_sources CONFIGURE_DEPENDS ${_dlg_dir}/src/Dialogs/*.cpp)
  list(SORT _dlg_sources)
  peltoset_library(DialogLayouts
    SOURCES ${_dlg_dir}/src/ResourceDialogs.cpp ${_dlg_sources}
    PUBLIC_INCLUDE ${_dlg_dir}/src
    DEPS LayoutTable)
  # The pool's start-up run appends the table in its slot; the table is made of the pool's
  # records. The two static libraries need each other.
  target_link_libraries(ResourcePool PUBLIC DialogLayouts)

  # layoutdump <table> [--parent N]: the tables it knows are listed in LayoutDump.cpp.
  peltoset_program(layoutdump
    SOURCES ${_dlg_dir}/tools/LayoutDump.cpp
    DEPS DialogLayouts)

  peltoset_test(DialogLayoutTests LABEL Resources
    SOURCES ${_dlg_dir}/tests/DialogLayoutTableTests.cpp
    DEPS DialogLayouts LayoutTestSupport)

  # The dump of the dialog table is the reviewed golden dump, line for line.
  add_test(NAME DialogLayoutDumpGolden
    COMMAND ${CMAKE_COMMAND} -DDUMP=$<TARGET_FILE:layoutdump> -DDUMP_ARGS=dialogs -DOUTPUT_OPTION=--output
            -DGOLDEN=${_dlg_dir}/tests/data/DialogLayouts.golden -DEXPECTED_LINES=1315
            -P ${_dlg_dir}/tests/CompareGoldenDump.cmake)
  set_tests_properties(DialogLayoutDumpGolden PROPERTIES LABELS Resources TIMEOUT 60)

  # Windows built from the table's records through the control factory (a later folder's).
  peltoset_test(DialogLayoutWindowTests LABEL Resources
    SOURCES ${_dlg_dir}/tests/DialogLayoutWindowTests.cpp
    DEPS DialogLayouts ControlFactories
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_dialoglayouts_
    NO_DISCOVERY)
  target_include_directories(DialogLayoutWindowTests PRIVATE ${_dlg_dir}/../Controls/tests)
endif()
