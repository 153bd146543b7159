# The tests of the output-bus detail layouts (masters, matrix, sub-mix) and of the output bank
# buttons, and the golden dumps of the three tables.
if(TARGET LayoutTable)
  set(_odl_dir ${CMAKE_CURRENT_LIST_DIR})
  peltoset_test(OutputDetailLayoutTests LABEL Resources
    SOURCES
      ${_odl_dir}/tests/OutputDetailLayoutTests.cpp
      ${_odl_dir}/tests/MatrixSubMixRelationTests.cpp
      ${_odl_dir}/tests/OverviewDetailOutputBanksTests.cpp
      ${_odl_dir}/tests/AuxReturnDetailLayoutTests.cpp
    DEPS MastersDetailLayout MatrixDetailLayout SubMixDetailLayout AuxReturnDetailLayout LayoutTestSupport)

  # The dumps of the tables are the reviewed golden dumps, line for line.
  foreach(_table IN ITEMS masters matrix submix auxreturn)
    if(_table STREQUAL "auxreturn")
      set(_golden AuxReturnDetailLayout)
      set(_lines 451)
    elseif(_table STREQUAL "masters")
      set(_golden MastersDetailLayout)
      set(_lines 252)
    elseif(_table STREQUAL "matrix")
      set(_golden MatrixDetailLayout)
      set(_lines 166)
    else()
      set(_golden SubMixDetailLayout)
      set(_lines 308)
    endif()
    add_test(NAME ${_golden}DumpGolden
      COMMAND ${CMAKE_COMMAND} -DDUMP=$<TARGET_FILE:layoutdump> -DDUMP_ARGS=${_table} -DOUTPUT_OPTION=--output
              -DGOLDEN=${_odl_dir}/tests/data/${_golden}.golden -DEXPECTED_LINES=${_lines}
              -P ${_odl_dir}/../tests/CompareGoldenDump.cmake)
    set_tests_properties(${_golden}DumpGolden PROPERTIES LABELS Resources TIMEOUT 60)
  endforeach()

  # Areas built from the records through the control factory (a later folder's).
  peltoset_test(OutputDetailLayoutWindowTests LABEL Resources
    SOURCES ${_odl_dir}/tests/OutputDetailLayoutWindowTests.cpp
    DEPS MastersDetailLayout MatrixDetailLayout SubMixDetailLayout ControlFactories
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_outputdetail_)
  target_include_directories(OutputDetailLayoutWindowTests PRIVATE ${_odl_dir}/../../Controls/tests)
endif()
