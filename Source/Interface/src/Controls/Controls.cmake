# The window base (window tree, focus list, notifications, page base, parameter binding) and the
# core controls: push and bitmap buttons, super bitmap and navigation buttons, rotary control,
# fader, scroll bar and bitmap scroll bar.
set(_ctl_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(Controls
  SOURCES
    ${_ctl_dir}/src/WindowBase/Wnd.cpp
    ${_ctl_dir}/src/WindowBase/View.cpp
    ${_ctl_dir}/src/WindowBase/PostRenderParameters.cpp
    ${_ctl_dir}/src/CoreControls/Button.cpp
    ${_ctl_dir}/src/CoreControls/BitmapButton.cpp
    ${_ctl_dir}/src/CoreControls/SuperBitmapButton.cpp
    ${_ctl_dir}/src/CoreControls/RotaryPot.cpp
    ${_ctl_dir}/src/CoreControls/Fader.cpp
    ${_ctl_dir}/src/CoreControls/ScrollBar.cpp
  PUBLIC_INCLUDE ${_ctl_dir}/src/WindowBase ${_ctl_dir}/src/CoreControls
  DEPS Render ResourcePool LogicalControls ControlLaws FormatMap StringTable DeferredLogger GlobalData
       InterfaceTemplates Geometry)
