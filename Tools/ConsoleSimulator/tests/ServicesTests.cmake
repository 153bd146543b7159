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

# The services fed directly, without the stream: buffer splitting, answers, the fuzz seed corpus.
set(consolesim_message_tests
  ${CMAKE_SOURCE_DIR}/Source/ConsoleInterface/tests
  ${CMAKE_SOURCE_DIR}/Source/ControlManagerInterface/tests
  ${CMAKE_SOURCE_DIR}/Source/AutomationSystemInterface/tests
  ${CMAKE_SOURCE_DIR}/Source/FileSystemInterface/tests
  ${CMAKE_SOURCE_DIR}/Source/PresetLibrarySystemInterface/tests)
peltoset_test(ConsoleSimulatorServiceSetTests LABEL ConsoleSimulator
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/ServiceSetTests.cpp
  DEPS ConsoleSimulatorServices TestSupport)
target_include_directories(ConsoleSimulatorServiceSetTests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests ${consolesim_message_tests})
target_compile_definitions(ConsoleSimulatorServiceSetTests PRIVATE
  CONSOLESIM_SERVICES_CORPUS="${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/ConsoleSimulatorServicesFuzzer")

# The services' receivers: one buffer from a client, split into requests, decoded and answered.
peltoset_fuzzer(ConsoleSimulatorServicesFuzzer LABEL ConsoleSimulator REPLAY_ITERATIONS 2000
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/ServicesFuzzer.cpp
  DEPS ConsoleSimulatorServices)
target_include_directories(ConsoleSimulatorServicesFuzzer PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
