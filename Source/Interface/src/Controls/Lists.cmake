# Lists, grids, pop-up menus and text entry: the pop-up menu, the list box, the grid control, the
# single-line and multi-line text boxes with their keyboard character maps and the clipboard.
set(_lists_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(Lists
  SOURCES
    ${_lists_dir}/src/Lists/Menu.cpp
  PUBLIC_INCLUDE ${_lists_dir}/src/Lists
  DEPS Controls utf8cpp)
