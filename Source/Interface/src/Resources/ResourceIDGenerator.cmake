# Running resource IDs for controls whose layout records are made by code.
peltoset_library(ResourceIDGenerator
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/ResourceIDGenerator.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src)

peltoset_test(ResourceIDGeneratorTests LABEL Resources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ResourceIDGeneratorTests.cpp
  DEPS ResourceIDGenerator)
