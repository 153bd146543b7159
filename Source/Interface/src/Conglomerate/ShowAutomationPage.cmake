# The show automation page's tests, picture program and fuzz target (the page is part of the
# Conglomerate library).

# The show automation page built as the main screen builds it, over the automation client on a
# scripted transport (the requests it sends are the record of what the page asked for).
peltoset_test(GeneralAutomationEventViewTests LABEL Conglomerate NO_DISCOVERY TIMEOUT 120
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/GeneralAutomationEventViewTests.cpp
  DEPS Conglomerate ControlFactories
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_showautopage_)
target_compile_definitions(GeneralAutomationEventViewTests PRIVATE
  GOLDEN_LAYOUT_DUMP="${CMAKE_CURRENT_LIST_DIR}/tests/data/GeneralAutomationEventLayout.golden")
target_include_directories(GeneralAutomationEventViewTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/AutomationGUI/tests
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)

# The page against the console simulator in another process, inside a private network namespace of
# the test's own; reported skipped when no namespace can be made.
peltoset_test(GeneralAutomationEventViewEndToEndTests LABEL Conglomerate NO_DISCOVERY TIMEOUT 240
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/GeneralAutomationEventViewEndToEndTests.cpp
  DEPS Conglomerate ControlFactories MulticastStream LogicalControls PrivateNetworkTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_showautopage_e2e_)
target_include_directories(GeneralAutomationEventViewEndToEndTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
target_compile_definitions(GeneralAutomationEventViewEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(GeneralAutomationEventViewEndToEndTests consolesim)
set_tests_properties(GeneralAutomationEventViewEndToEndTests PROPERTIES SKIP_RETURN_CODE 77)

# The page against the simulator's demo show, headless over the build's data folder, inside a private
# network namespace: one picture and a few pixel checks.
peltoset_program(show_automation_shots
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tools/ShowAutomationShots.cpp
  DEPS Conglomerate ControlFactories PoolRenderResources RenderTestHarness MulticastStream LogicalControls PrivateNetworkTestSupport)
target_include_directories(show_automation_shots PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Conglomerate/tests
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
target_compile_definitions(show_automation_shots PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(show_automation_shots ImageData consolesim)
add_test(NAME ShowAutomationShots COMMAND show_automation_shots ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/show-automation-shots)
set_tests_properties(ShowAutomationShots PROPERTIES LABELS Conglomerate TIMEOUT 180 SKIP_RETURN_CODE 77
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_showautoshots_)

peltoset_fuzzer(ShowAutomationTextsFuzzer LABEL Conglomerate
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/ShowAutomationTextsFuzzer.cpp
  DEPS Conglomerate)

# The show editor page over the automation client on a scripted transport.
peltoset_test(ShowEditorViewTests LABEL Conglomerate NO_DISCOVERY TIMEOUT 120
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ShowEditorViewTests.cpp
  DEPS Conglomerate ControlFactories
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_showeditor_)
target_compile_definitions(ShowEditorViewTests PRIVATE
  SHOW_EDITOR_GOLDEN="${CMAKE_CURRENT_LIST_DIR}/tests/data/ShowEditorLayout.golden")
target_include_directories(ShowEditorViewTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/AutomationGUI/tests
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)

# The show editor page against the simulator's demo show, headless: two pictures and the veil check.
peltoset_program(show_editor_shots
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tools/ShowEditorShots.cpp
  DEPS Conglomerate ControlFactories PoolRenderResources RenderTestHarness MulticastStream LogicalControls PrivateNetworkTestSupport)
target_include_directories(show_editor_shots PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Conglomerate/tests
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
target_compile_definitions(show_editor_shots PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(show_editor_shots ImageData consolesim)
add_test(NAME ShowEditorShots COMMAND show_editor_shots ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/show-editor-shots)
set_tests_properties(ShowEditorShots PROPERTIES LABELS Conglomerate TIMEOUT 180 SKIP_RETURN_CODE 77
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_showeditorshots_)
