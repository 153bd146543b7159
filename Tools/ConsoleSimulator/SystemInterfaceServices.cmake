# The system interface services of the simulator (file system, automation, preset library, console
# commands, control manager) over the multicast stream, with their end-to-end test.
if(TARGET AutomationSystemInterfaceCommon AND TARGET MessagingClient AND TARGET MulticastStream)
  peltoset_library(ConsoleSimulatorServices
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/src/SystemInterfaceServices.cpp
    PUBLIC_INCLUDE ${CMAKE_CURRENT_SOURCE_DIR}/src
    DEPS FileSystemInterfaceCommon AutomationSystemInterfaceCommon PresetLibrarySystemInterfaceCommon ConsoleInterfaceCommon
      ControlManagerInterfaceCommon MessagingClient MulticastStream ControlLaws ConsoleSimulatorCore)
  set(CONSOLESIM_HAVE_SERVICES ON)
endif()
