# The editor's module logger in front of the program log.
peltoset_library(DeferredLogger
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/DeferredLogger.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/include
  DEPS Logging InterfaceTemplates OSLayer)

peltoset_test(DeferredLoggerTests LABEL Utility
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/DeferredLoggerTests.cpp
  DEPS DeferredLogger)
