# The string and array templates used throughout the user interface.
peltoset_library(InterfaceTemplates
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/InterfaceTemplates.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include)

peltoset_test(InterfaceTemplatesTests LABEL Interface
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/InterfaceTemplatesTests.cpp
  DEPS InterfaceTemplates)
