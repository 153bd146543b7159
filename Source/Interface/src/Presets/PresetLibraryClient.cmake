# The preset library client: keeps the editor's preset library on the console's preset library
# service as one compressed preset.
peltoset_library(PresetLibraryClient
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/AutomationPresetManager.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS PresetModel AutomationBase PresetLibrarySystemInterfaceClient MessagingClient ZevSocketIO StringTable Controls
    MainScreenServices DeferredLogger)

# The client's logic with its worker stopped; one process, so that the global store's
# shared-memory objects stay under a prefix of the test's own.
peltoset_test(PresetLibraryClientTests LABEL Presets NO_DISCOVERY
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/PresetLibraryClientTests.cpp
  DEPS PresetLibraryClient DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_presetclient_)
target_include_directories(PresetLibraryClientTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)

# Against the console simulator in another process, inside a private network namespace of the
# test's own; reported skipped when no namespace can be made.
peltoset_test(PresetLibraryClientEndToEndTests LABEL Presets NO_DISCOVERY TIMEOUT 240
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/PresetLibraryClientEndToEndTests.cpp
  DEPS PresetLibraryClient MulticastStream LogicalControls PrivateNetworkTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_presetclient_e2e_)
target_include_directories(PresetLibraryClientEndToEndTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
target_compile_definitions(PresetLibraryClientEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(PresetLibraryClientEndToEndTests consolesim)
set_tests_properties(PresetLibraryClientEndToEndTests PROPERTIES SKIP_RETURN_CODE 77)
