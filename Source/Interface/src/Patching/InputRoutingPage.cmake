# The input routing page: its layout table (98 records under parent 205), and the page itself with
# its external source items, destination menus and the rope that follows the mouse.
set(_irp_dir ${CMAKE_CURRENT_LIST_DIR}/src/InputRouting)
if(NOT TARGET LayoutTable)
  return()
endif()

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

peltoset_library(InputRoutingPage
  SOURCES
    ${_irp_dir}/RopeSimulation.cpp
    ${_irp_dir}/ExternalRoutingItem.cpp
    ${_irp_dir}/MasterRoutingObject.cpp
    ${_irp_dir}/InputRoutingPageView.cpp
  PUBLIC_INCLUDE ${_irp_dir}
  DEPS InputRoutingLayout AdvancedMenu Lists ControlFactories GlobalData)

peltoset_test(InputRoutingPartsTests LABEL Patching
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/RopeSimulationTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/InputRoutingLayoutTests.cpp
  DEPS InputRoutingPage)

# The page built as the main screen builds it; the store's shared-memory objects under a prefix of
# the test's own.
peltoset_test(InputRoutingPageTests LABEL Patching NO_DISCOVERY
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/InputRoutingPageTests.cpp
  DEPS InputRoutingPage
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_inputrouting_)

# Painted headless over the data folder's pictures.
peltoset_test(InputRoutingPagePaintTests LABEL Patching NO_DISCOVERY
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/InputRoutingPagePaintTests.cpp
  DEPS InputRoutingPage PoolRenderResources RenderTestHarness
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_inputroutingpaint_)
target_include_directories(InputRoutingPagePaintTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests)
add_dependencies(InputRoutingPagePaintTests ImageData)

# input_routing_shot <data folder> <output folder>: the page with its destination menus open.
peltoset_program(input_routing_shot
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tools/InputRoutingShot.cpp
  DEPS InputRoutingPage PoolRenderResources RenderTestHarness TestSupport)
target_include_directories(input_routing_shot PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests ${CMAKE_CURRENT_LIST_DIR}/tests)
add_dependencies(input_routing_shot ImageData)

# The picture program's command line (--help, unknown options refused) and a run that leaves nothing
# in /dev/shm.
peltoset_label_target(input_routing_shot Patching)
add_test(NAME input_routing_shot_command_line
  COMMAND ${CMAKE_SOURCE_DIR}/Tools/TestSupport/scripts/picture-tool-test.sh $<TARGET_FILE:input_routing_shot> ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/input_routing_shot_cli)
set_tests_properties(input_routing_shot_command_line PROPERTIES LABELS Patching TIMEOUT 120 SKIP_RETURN_CODE 77)
