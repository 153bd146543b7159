# The system setup dialog (the system device table's editor) and the I/O box configuration dialog
# of the patching page.
set(_ss_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(SystemSetupDialogs
  SOURCES
    ${_ss_dir}/src/SystemSetup/SystemSetupDlg.cpp
    ${_ss_dir}/src/SystemSetup/IOConfigBoxDialog.cpp
  PUBLIC_INCLUDE ${_ss_dir}/src/SystemSetup
  DEPS DialogBase SharedDialogs SystemDevices Lists StringTable GlobalData)

peltoset_test(SystemSetupDlgTests LABEL Dialogs
  SOURCES ${_ss_dir}/tests/SystemSetupDlgTests.cpp
  DEPS SystemSetupDialogs DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_systemsetup_)
target_include_directories(SystemSetupDlgTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)

# Choosing and removing a stage box against the console simulator, end to end.
peltoset_test(SystemSetupEndToEndTests LABEL Dialogs NO_DISCOVERY
  SOURCES ${_ss_dir}/tests/SystemSetupEndToEndTests.cpp
  DEPS SystemSetupDialogs
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_systemsetup_e2e_)
target_include_directories(SystemSetupEndToEndTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
target_compile_definitions(SystemSetupEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(SystemSetupEndToEndTests consolesim)

# system_setup_shots <data folder> <output folder>: the setup dialog painted headless.
peltoset_program(system_setup_shots
  SOURCES ${_ss_dir}/tools/SystemSetupShots.cpp
  DEPS SystemSetupDialogs ControlFactories PoolRenderResources RenderTestHarness)
target_include_directories(system_setup_shots PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests)
add_dependencies(system_setup_shots ImageData)
add_test(NAME SystemSetupShots COMMAND system_setup_shots ${PELTOSET_DATA_DIR} ${CMAKE_BINARY_DIR}/tests/system-setup-shots)
set_tests_properties(SystemSetupShots PROPERTIES LABELS Dialogs TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_setupshots_)

peltoset_test(IOConfigBoxDialogTests LABEL Dialogs
  SOURCES ${_ss_dir}/tests/IOConfigBoxDialogTests.cpp
  DEPS SystemSetupDialogs
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ioconfigbox_)
target_include_directories(IOConfigBoxDialogTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)

# Device tables and box settings as the console may hold them, through both dialogs.
peltoset_fuzzer(SystemSetupFuzzer LABEL Dialogs
  SOURCES ${_ss_dir}/fuzz/SystemSetupFuzzer.cpp
  DEPS SystemSetupDialogs ControlFactories)
target_include_directories(SystemSetupFuzzer PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
if(TEST SystemSetupFuzzer_replay)
  set_tests_properties(SystemSetupFuzzer_replay PROPERTIES ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_setupfuzz_)
  set_tests_properties(SystemSetupFuzzer_corpus PROPERTIES ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_setupfuzzc_)
endif()
