# Control laws (positions to engineering units and back, pan laws, the per-parameter law tables) and
# scene MIDI storage.
set(CL_DIR ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(ControlLaws
  SOURCES
    ${CL_DIR}/src/ControlLaws.cpp
    ${CL_DIR}/src/ControlLawTables.cpp
    ${CL_DIR}/src/MIDIStorage.cpp
  PUBLIC_INCLUDE ${CL_DIR}/include
  DEPS LogicalControls)

peltoset_test(ControlLawsTests LABEL LogicalControls
  SOURCES
    ${CL_DIR}/tests/ControlLawsTests.cpp
    ${CL_DIR}/tests/MIDIStorageTests.cpp
  DEPS ControlLaws ParameterNames)

peltoset_fuzzer(MIDIStorageLoadFuzzer LABEL LogicalControls
  SOURCES ${CL_DIR}/fuzz/MIDIStorageLoadFuzzer.cpp
  DEPS ControlLaws)
