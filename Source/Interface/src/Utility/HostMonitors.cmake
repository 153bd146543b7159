# Watchers of the host for the editor: removable storage, the front-panel serial port, system
# statistics and the monotonic interval timer.
set(HM_DIR ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(HostMonitors
  SOURCES
    ${HM_DIR}/src/USBStorageMonitor.cpp
  PUBLIC_INCLUDE ${HM_DIR}/include
  DEPS OSLayer)

peltoset_test(HostMonitorsTests LABEL Utility
  SOURCES
    ${HM_DIR}/tests/USBStorageMonitorTests.cpp
  DEPS HostMonitors)
