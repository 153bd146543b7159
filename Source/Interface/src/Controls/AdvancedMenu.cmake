# The advanced menu of the routing and scope pages, whose rows carry horizontal overlays (the
# overlay rows themselves live with the plain menu, which owns them too).
set(_advmenu_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(AdvancedMenu
  SOURCES
    ${_advmenu_dir}/src/AdvancedMenu/AdvancedMenu.cpp
  PUBLIC_INCLUDE ${_advmenu_dir}/src/AdvancedMenu
  DEPS Lists Controls)

# The plain and the advanced menu: sizes with the real font, keys, presses, moves, ownership.
peltoset_test(ControlsMenuTests LABEL Controls
  SOURCES ${_advmenu_dir}/tests/MenuTests.cpp
  DEPS AdvancedMenu
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_ctlmenu_
  NO_DISCOVERY)
target_include_directories(ControlsMenuTests PRIVATE ${_advmenu_dir}/tests)
add_dependencies(ControlsMenuTests ImageData)
