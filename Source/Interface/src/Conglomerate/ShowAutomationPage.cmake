# The show automation page's tests, picture program and fuzz target (the page is part of the
# Conglomerate library).

# The show automation page built as the main screen builds it, over the automation client on a
# scripted transport (the requests it sends are the record of what the page asked for).
peltoset_test(GeneralAutomationEventViewTests LABEL Conglomerate NO_DISCOVERY TIMEOUT 120
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/GeneralAutomationEventViewTests.cpp
  DEPS Conglomerate ControlFactories
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_showautopage_)
target_include_directories(GeneralAutomationEventViewTests PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/AutomationGUI/tests
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests
  ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
  ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)
