peltoset_test(ConsoleInterfaceTests LABEL ConsoleInterface
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/ConsoleInterfaceTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/FieldOrderTest.cpp
  DEPS ConsoleInterfaceClient)
target_include_directories(ConsoleInterfaceTests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../ConsoleInterface/tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests)

# The decode paths of all five proxies and request handlers under arbitrary input.
if(TARGET AutomationSystemInterfaceClient AND TARGET FileSystemInterfaceClient AND TARGET PresetLibrarySystemInterfaceClient)
  peltoset_fuzzer(SystemInterfaceDecodeFuzzer LABEL ConsoleInterface
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/SystemInterfaceDecodeFuzzer.cpp
    DEPS ConsoleInterfaceClient ControlManagerInterfaceClient AutomationSystemInterfaceClient FileSystemInterfaceClient
      PresetLibrarySystemInterfaceClient)
  target_include_directories(SystemInterfaceDecodeFuzzer PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/tests
    ${CMAKE_CURRENT_SOURCE_DIR}/../ControlManagerInterface/tests
    ${CMAKE_CURRENT_SOURCE_DIR}/../AutomationSystemInterface/tests
    ${CMAKE_CURRENT_SOURCE_DIR}/../FileSystemInterface/tests
    ${CMAKE_CURRENT_SOURCE_DIR}/../PresetLibrarySystemInterface/tests)
endif()
