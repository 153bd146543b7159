# The key of the scope and safe pages: a picture (scope key or hardware-safe key) and a close button.
peltoset_library(ScopeKeyDialog
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/ScopeKey/ScopeKeyDialog.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src/ScopeKey
  DEPS DialogBase)
