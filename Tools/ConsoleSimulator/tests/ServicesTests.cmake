# The system interface services against the editor's messaging client in another process.
peltoset_test(ConsoleSimulatorServicesTests LABEL ConsoleSimulator NO_DISCOVERY TIMEOUT 120
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/ServicesEndToEndTests.cpp
  DEPS FileSystemInterfaceClient AutomationSystemInterfaceClient PresetLibrarySystemInterfaceClient ConsoleInterfaceClient
    ControlManagerInterfaceClient MessagingClient MulticastStream LogicalControls PrivateNetworkTestSupport)
target_include_directories(ConsoleSimulatorServicesTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/ConsoleInterface/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
target_compile_definitions(ConsoleSimulatorServicesTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(ConsoleSimulatorServicesTests consolesim)
set_tests_properties(ConsoleSimulatorServicesTests PROPERTIES SKIP_RETURN_CODE 77)
