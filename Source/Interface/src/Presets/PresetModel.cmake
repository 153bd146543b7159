# The preset model: presets, preset libraries, the library document and its compressed form.
set(PRESETS_DIR ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(PresetModel
  SOURCES ${PRESETS_DIR}/src/PPCPreset.cpp
  PUBLIC_INCLUDE ${PRESETS_DIR}/include
  DEPS PPCArrays ParameterNames ControlLaws LogicalControls DeferredLogger ZLIB::ZLIB PkgConfig::PUGIXML)

# One process, so that the global store's shared-memory objects stay under a prefix of the test's
# own and are removed when it ends.
peltoset_test(PresetModelTests LABEL Presets NO_DISCOVERY
  SOURCES ${PRESETS_DIR}/tests/PresetModelTests.cpp
  DEPS PresetModel DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_presetmodel_)

peltoset_fuzzer(PresetLibraryLoadFuzzer LABEL Presets
  SOURCES ${PRESETS_DIR}/fuzz/PresetLibraryLoadFuzzer.cpp
  DEPS PresetModel)
target_include_directories(PresetLibraryLoadFuzzer PRIVATE ${PRESETS_DIR}/tests)
