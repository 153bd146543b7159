# Watchers of the host for the editor: removable storage, the front-panel serial port, system
# statistics and the monotonic interval timer.
set(HM_DIR ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(HostMonitors
  SOURCES
    ${HM_DIR}/src/USBStorageMonitor.cpp
    ${HM_DIR}/src/SerialPort.cpp
    ${HM_DIR}/src/SystemMonitor.cpp
    ${HM_DIR}/src/MonoTimer.cpp
  PUBLIC_INCLUDE ${HM_DIR}/include
  DEPS OSLayer)

peltoset_test(HostMonitorsTests LABEL Utility
  SOURCES
    ${HM_DIR}/tests/USBStorageMonitorTests.cpp
    ${HM_DIR}/tests/SerialPortTests.cpp
    ${HM_DIR}/tests/SystemMonitorTests.cpp
  DEPS HostMonitors)

# The readers of the kernel's statistics files take any text.
peltoset_fuzzer(ProcStatisticsFuzzer LABEL Utility
  SOURCES ${HM_DIR}/fuzz/ProcStatisticsFuzzer.cpp
  DEPS HostMonitors)

# The removable-storage monitor's reading of the mount table.
peltoset_fuzzer(MountTableFuzzer LABEL Utility REPLAY_ITERATIONS 5000
  SOURCES ${HM_DIR}/fuzz/MountTableFuzzer.cpp
  DEPS HostMonitors)
