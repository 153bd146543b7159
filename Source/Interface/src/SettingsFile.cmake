# The settings file read at start-up: the GUI's bay and path type, the string table's language words
# and the address octets.
peltoset_library(SettingsFile
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/FastIniFileReader.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS StringTable OSLayer)

peltoset_test(FastIniFileReaderTests LABEL Interface
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/FastIniFileReaderTests.cpp
  DEPS SettingsFile)

peltoset_fuzzer(FastIniFileReaderFuzzer LABEL Interface
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/FastIniFileReaderFuzzer.cpp
  DEPS SettingsFile)
