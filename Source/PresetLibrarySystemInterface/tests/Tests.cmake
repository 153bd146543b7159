peltoset_test(PresetLibrarySystemInterfaceTests LABEL PresetLibrarySystemInterface
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/PresetLibrarySystemInterfaceTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/FieldOrderTest.cpp
  DEPS PresetLibrarySystemInterfaceClient)
target_include_directories(PresetLibrarySystemInterfaceTests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../ConsoleInterface/tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests)
