# The effect-slot thumbnail of the effects rack (mini effects container). Its controls are built by
# the control factory, which in turn creates the container: the two libraries link each other.
peltoset_library(MiniEffectsContainer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/MiniEffectsContainer/GenericMiniEffectsContainer.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src/MiniEffectsContainer
  DEPS Controls GlobalData)
target_link_libraries(MiniEffectsContainer PUBLIC ControlFactories)
