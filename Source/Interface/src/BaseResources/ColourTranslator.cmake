# The colour translator of the colour display controls.
peltoset_library(ColourTranslator
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/src/NumberFormatHelper.cpp
  PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src)

peltoset_test(ColourTranslatorTests LABEL BaseResources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ColourTranslatorTests.cpp
  DEPS ColourTranslator)
