# The effect-slot thumbnail of the effects rack (mini effects container). Its controls are built by
# the control factory, which in turn creates the container: the two libraries link each other.
peltoset_library(MiniEffectsContainer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/MiniEffectsContainer/GenericMiniEffectsContainer.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src/MiniEffectsContainer
  DEPS Controls GlobalData)
target_link_libraries(MiniEffectsContainer PUBLIC ControlFactories)

peltoset_test(MiniEffectsContainerTests LABEL Dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/MiniEffectsContainerTests.cpp
  DEPS MiniEffectsContainer
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_minifx_
  NO_DISCOVERY)
target_include_directories(MiniEffectsContainerTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests)
