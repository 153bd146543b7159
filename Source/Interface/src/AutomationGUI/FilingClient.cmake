# The filing client: the console's storage devices and their show, preset-library and preferences
# files, kept in step with the console's file-system service.
peltoset_library(FilingClient
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/FilingSystemManager.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS AutomationBase FileSystemInterfaceClient MessagingClient StringTable Controls DeferredLogger)

peltoset_test(FilingClientTests LABEL AutomationGUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/FilingClientTests.cpp
  DEPS FilingClient DeferredLogTestSupport)
target_include_directories(FilingClientTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)

# Against the console simulator in another process, inside a private network namespace of the
# test's own; reported skipped when no namespace can be made.
peltoset_test(FilingClientEndToEndTests LABEL AutomationGUI NO_DISCOVERY TIMEOUT 120
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/FilingClientEndToEndTests.cpp
  DEPS FilingClient ShowFileDialogs ControlFactories AutomationSystemInterfaceClient MulticastStream LogicalControls
    PrivateNetworkTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_filing_e2e_)
target_include_directories(FilingClientEndToEndTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
target_compile_definitions(FilingClientEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(FilingClientEndToEndTests consolesim)
set_tests_properties(FilingClientEndToEndTests PROPERTIES SKIP_RETURN_CODE 77)
