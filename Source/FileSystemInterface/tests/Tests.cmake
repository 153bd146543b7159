peltoset_test(FileSystemInterfaceTests LABEL FileSystemInterface
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/FileSystemInterfaceTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/FieldOrderTest.cpp
  DEPS FileSystemInterfaceClient)
target_include_directories(FileSystemInterfaceTests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../ConsoleInterface/tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests)
