# The shared dialogs: query box and information panel, string entry, GUI settings, assignable
# control, graphic EQ unit, stereo linking, tap tempo, the paging control panels, renderer options
# and system monitor.
peltoset_library(SharedDialogs
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/src/SharedDialogs/QueryDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/SharedDialogs/EditStringDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/SharedDialogs/ConsoleDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/SharedDialogs/AssignableControlDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/SharedDialogs/GEQUnitDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/SharedDialogs/DiagnosticDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/SharedDialogs/DialogViews.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src/SharedDialogs
  DEPS DialogBase AccessCodes HostMonitors PPCArrays FormatMap GlobalData DeferredLogger OSLayer)

peltoset_test(SharedDialogsTests LABEL Dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/SharedDialogsTests.cpp
  DEPS SharedDialogs PrivateNetworkTestSupport DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_shareddlg_
  NO_DISCOVERY)
target_include_directories(SharedDialogsTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests)

# Opens each shared dialog over an empty screen, headless, and writes one picture of each.
peltoset_program(dialog_shots
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tools/DialogShots.cpp
  DEPS SharedDialogs ConsoleServiceDialogs ShowFileDialogs PoolRenderResources RenderTestHarness TestSupport)
target_include_directories(dialog_shots PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
add_dependencies(dialog_shots ImageData)
peltoset_label_target(dialog_shots Dialogs)  # a pass over the label's tests builds what they run
add_test(NAME DialogShots COMMAND dialog_shots ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/dialog-shots)
set_tests_properties(DialogShots PROPERTIES LABELS Dialogs TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_dlgshots_)

# The picture program's command line (--help, unknown options refused) and a run that leaves nothing
# in /dev/shm.
add_test(NAME dialog_shots_command_line
  COMMAND ${CMAKE_SOURCE_DIR}/Tools/TestSupport/scripts/picture-tool-test.sh $<TARGET_FILE:dialog_shots> ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/dialog_shots_cli)
set_tests_properties(dialog_shots_command_line PROPERTIES LABELS Dialogs TIMEOUT 120 SKIP_RETURN_CODE 77)
