# The file manager page and the file system replication dialog, over the filing client, the show
# automation page over the automation client; the console editor page (view 132), the input and
# output overview pages with their strip sections and output bank strips.
peltoset_library(Conglomerate
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/src/FileSystemReplicationDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/GeneralAutomationEventLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/GeneralAutomationEventView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/LNZConsoleEditorView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/PerformancesView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/SceneGridRows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/ShowEditorLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/ShowEditorView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/VX4OutputBankStrip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/VX4OutputOverviewSections.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/VX4OverviewPages.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS FilingClient AutomationGUI TriggerEventEditor AutomationSceneEditors ShowFileDialogs PresetLibraryClient SharedDialogs DialogBase Lists Controls GlobalData LayoutTable
    DeferredLogger StringTable ChannelStrips ConsoleEditorLayout InputOverviewLayout)
# The view factory makes the console editor page.
target_link_libraries(ControlFactories PUBLIC Conglomerate)
# The view factory and the pages' libraries need each other: the static libraries of that circle
# are named often enough on a link line for every page's editors and their lists.
set_target_properties(Conglomerate PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
target_compile_definitions(ControlFactories PRIVATE PELTOSET_HAVE_CONSOLE_EDITOR)

# The page and the dialog built as their owners build them, over a filing client whose caches the
# test fills (its worker not started).
peltoset_test(ConglomerateTests LABEL Conglomerate NO_DISCOVERY
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/PerformancesViewTests.cpp
  DEPS Conglomerate ControlFactories DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_conglomerate_)
target_include_directories(ConglomerateTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)

# Painted headless over the data folder's pictures.
peltoset_test(ConglomeratePaintTests LABEL Conglomerate NO_DISCOVERY
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/PerformancesViewPaintTests.cpp
  DEPS Conglomerate ControlFactories PoolRenderResources RenderTestHarness
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_filemanagerpaint_)
target_include_directories(ConglomeratePaintTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests)
add_dependencies(ConglomeratePaintTests ImageData)

# The page against the console simulator in another process (internal storage and a removable
# folder of the test's own), inside a private network namespace of the test's own; reported
# skipped when no namespace can be made.
peltoset_test(ConglomerateEndToEndTests LABEL Conglomerate NO_DISCOVERY TIMEOUT 120
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/PerformancesViewEndToEndTests.cpp
  DEPS Conglomerate ControlFactories MulticastStream LogicalControls PrivateNetworkTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_filemanager_e2e_)
target_include_directories(ConglomerateEndToEndTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
target_compile_definitions(ConglomerateEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(ConglomerateEndToEndTests consolesim)
set_tests_properties(ConglomerateEndToEndTests PROPERTIES SKIP_RETURN_CODE 77)

# file_manager_shots <data folder> <output folder>: the page with and without a removable medium,
# a question, and the replication dialog, painted headless.
peltoset_program(file_manager_shots
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tools/FileManagerShots.cpp
  DEPS Conglomerate ControlFactories PoolRenderResources RenderTestHarness TestSupport)
target_include_directories(file_manager_shots PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests)
add_dependencies(file_manager_shots ImageData)
add_test(NAME FileManagerShots COMMAND file_manager_shots ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/file-manager-shots)
set_tests_properties(FileManagerShots PROPERTIES LABELS Conglomerate TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_filemanagershots_)

# Listed file names through the copy naming, the comparison and the error lines.
peltoset_fuzzer(FileNamesFuzzer LABEL Conglomerate
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/FileNamesFuzzer.cpp
  DEPS Conglomerate)

# The console editor page made through the view factory, and the output bank strip, over the
# process's store.
peltoset_test(ConsoleEditorViewTests LABEL Conglomerate
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/ConsoleEditorViewTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/OutputBankStripTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/OverviewSectionsTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/OverviewPagesTests.cpp
  DEPS Conglomerate ControlFactories StoreTestSupport OutputOverviewLayout
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_consoleeditor_
  NO_DISCOVERY)
target_include_directories(ConsoleEditorViewTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Core/tests
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests)

# console_editor_shots <data folder> <consolesim> <output folder>: the page against the console
# simulator's state (and a fader the simulator moves followed on the page), painted headless.
if(TARGET RenderTestHarness)
  peltoset_program(console_editor_shots
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tools/ConsoleEditorShots.cpp
    DEPS Conglomerate ControlFactories PoolRenderResources RenderTestHarness OutputOverviewLayout)
  target_include_directories(console_editor_shots PRIVATE
    ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
    ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
  add_dependencies(console_editor_shots ImageData consolesim)
  add_test(NAME ConsoleEditorShots
    COMMAND console_editor_shots ${PELTOSET_DATA_DIR} $<TARGET_FILE:consolesim> ${CMAKE_BINARY_DIR}/tests/console-editor-shots)
  set_tests_properties(ConsoleEditorShots PROPERTIES LABELS Conglomerate TIMEOUT 180 SKIP_RETURN_CODE 77
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_editorshots_)
endif()
