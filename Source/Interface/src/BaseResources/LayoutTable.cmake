# The mechanism of every generated layout table: rows in their compact constant notation, the one
# builder that turns them into control layout records in table order, and the record dump.
if(TARGET Render)
  peltoset_library(LayoutTable
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/src/LayoutTable/LayoutTableBuilder.cpp
      ${CMAKE_CURRENT_LIST_DIR}/src/LayoutTable/LayoutRecordDump.cpp
    PUBLIC_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/src/LayoutTable
    DEPS ResourcePool)

  peltoset_test(LayoutTableTests LABEL BaseResources
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/LayoutTableTests.cpp
    DEPS LayoutTable)
endif()
