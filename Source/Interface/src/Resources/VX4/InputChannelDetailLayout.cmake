# The input-channel detail layout: the records of the channel detail panel's input-channel areas
# (parents 303-309, 311 and 315-319), appended at start-up in the fifth slot of the resource pool's
# layout tables, with the output bank buttons of its overview area.
if(TARGET LayoutTable)
  set(_icl_dir ${CMAKE_CURRENT_LIST_DIR})
  peltoset_library(InputChannelDetailLayout
    SOURCES
      ${_icl_dir}/src/InputChannelDetailLayout.cpp
      ${_icl_dir}/src/InputChannelOverviewLayout.cpp
      ${_icl_dir}/src/InputChannelConfigLayout.cpp
      ${_icl_dir}/src/InputChannelDynamicsLayout.cpp
      ${_icl_dir}/src/InputChannelEQSendsFaderLayout.cpp
    PUBLIC_INCLUDE ${_icl_dir}/src
    DEPS LayoutTable OverviewDetailOutputBanks)
  # The pool's start-up run appends the table in its slot; the table is made of the pool's records.
  target_link_libraries(ResourcePool PUBLIC InputChannelDetailLayout)
  # layoutdump knows the table by the name "inputchannel".
  target_link_libraries(layoutdump PRIVATE InputChannelDetailLayout)

  peltoset_test(InputChannelDetailLayoutTests LABEL Resources
    SOURCES ${_icl_dir}/tests/InputChannelDetailLayoutTests.cpp
    DEPS InputChannelDetailLayout)

  # The dump of the table is the reviewed golden dump, line for line.
  add_test(NAME InputChannelDetailLayoutDumpGolden
    COMMAND ${CMAKE_COMMAND} -DDUMP=$<TARGET_FILE:layoutdump> -DDUMP_ARGS=inputchannel -DOUTPUT_OPTION=--output
            -DGOLDEN=${_icl_dir}/tests/data/InputChannelDetailLayout.golden -DEXPECTED_LINES=544
            -P ${_icl_dir}/../tests/CompareGoldenDump.cmake)
  set_tests_properties(InputChannelDetailLayoutDumpGolden PROPERTIES LABELS Resources TIMEOUT 60)
endif()
