# The input routing page: its layout table (98 records under parent 205), and the page itself with
# its external source items, destination menus and the rope that follows the mouse.
set(_irp_dir ${CMAKE_CURRENT_LIST_DIR}/src/InputRouting)

if(TARGET LayoutTable)
  peltoset_library(InputRoutingLayout
    SOURCES ${_irp_dir}/InputRoutingPageLayout.cpp
    PUBLIC_INCLUDE ${_irp_dir}
    DEPS LayoutTable LogicalControls)

  # layoutdump knows the page's table by name (inputrouting).
  if(TARGET layoutdump)
    target_link_libraries(layoutdump PRIVATE InputRoutingLayout)
    add_test(NAME InputRoutingLayoutDumpGolden
      COMMAND ${CMAKE_COMMAND} -DDUMP=$<TARGET_FILE:layoutdump> -DDUMP_ARGS=inputrouting -DOUTPUT_OPTION=--output
              -DGOLDEN=${CMAKE_CURRENT_LIST_DIR}/tests/data/InputRoutingLayout.golden -DEXPECTED_LINES=98
              -P ${CMAKE_SOURCE_DIR}/Source/Interface/src/Resources/tests/CompareGoldenDump.cmake)
    set_tests_properties(InputRoutingLayoutDumpGolden PROPERTIES LABELS Patching TIMEOUT 60)
  endif()
endif()

peltoset_library(InputRoutingPage
  SOURCES ${_irp_dir}/RopeSimulation.cpp
  PUBLIC_INCLUDE ${_irp_dir}
  DEPS InputRoutingLayout)

peltoset_test(InputRoutingPartsTests LABEL Patching
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/RopeSimulationTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/InputRoutingLayoutTests.cpp
  DEPS InputRoutingPage)
