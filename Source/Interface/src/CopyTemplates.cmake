# The copy and preset templates and the editor's template registry.
peltoset_library(CopyTemplates
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/CopyTemplates.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS PPCArrays RoutingTable ParameterNames DeferredLogger LogicalControls)

peltoset_test(CopyTemplatesTests LABEL Interface
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/CopyTemplatesTests.cpp
  DEPS CopyTemplates
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_copytemplates_)
