# The trigger event editor (global and per-scene trigger events), on the automation client and the
# event editor lists; its tests, its painting headless, and the end-to-end MIDI test.
peltoset_library(TriggerEventEditor
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/src/TriggerEventEditDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/TriggerEventEditDisplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/EventNumberText.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS AutomationGUI)

peltoset_test(TriggerEventEditorTests LABEL AutomationGUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/TriggerEventEditorTests.cpp
  DEPS TriggerEventEditor ControlFactories
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_triggereditor_)
target_include_directories(TriggerEventEditorTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_CURRENT_LIST_DIR}/tests)

# Typed numbers of the editors' number boxes.
peltoset_fuzzer(EventNumberTextFuzzer LABEL AutomationGUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/EventNumberTextFuzzer.cpp
  DEPS TriggerEventEditor)

# Painted headless over the data folder's pictures; PELTOSET_TRIGGER_EDITOR_SHOTS=<folder> also
# writes the editor's four pictures.
peltoset_test(TriggerEventEditorPaintTests LABEL AutomationGUI NO_DISCOVERY
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/TriggerEventEditorPaintTests.cpp
  DEPS TriggerEventEditor ControlFactories PoolRenderResources RenderTestHarness
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_triggerpaint_)
target_include_directories(TriggerEventEditorPaintTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
add_dependencies(TriggerEventEditorPaintTests ImageData)

# The editor's MIDI test against the console simulator, in a private network namespace of its own.
peltoset_test(TriggerEventEditorEndToEndTests LABEL AutomationGUI NO_DISCOVERY TIMEOUT 120
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/TriggerEventEditorEndToEndTests.cpp
  DEPS TriggerEventEditor PrivateNetworkTestSupport ControlFactories)
target_include_directories(TriggerEventEditorEndToEndTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
target_compile_definitions(TriggerEventEditorEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(TriggerEventEditorEndToEndTests consolesim)
set_tests_properties(TriggerEventEditorEndToEndTests PROPERTIES SKIP_RETURN_CODE 77)
