# The image registry: every image ID with its file. No dependencies, so the image generator
# (a build tool) and the resource pool share one table.
peltoset_library(ImageRegistry
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/ImageRegistry.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src)

peltoset_test(ImageRegistryTests LABEL BaseResources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ImageRegistryTests.cpp
  DEPS ImageRegistry)
