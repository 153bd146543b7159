# The scope pages (per-send grids, the store and recall page bases, the console model's two scope
# pages with their colour swatches), the hardware-safe page with its generated layout and its reset
# of all hardware safes, the lock screen and the placeholder pages.
set(_views_dir ${CMAKE_CURRENT_LIST_DIR})
if(NOT TARGET LayoutTable OR NOT TARGET ScopeKeyDialog)
  return()
endif()

# The hardware-safe page's generated layout on its own, so that layoutdump can print it (lnzsafe).
peltoset_library(LNZSafeLayout
  SOURCES ${_views_dir}/LNZ/src/LNZSafeViewLayout.cpp
  PUBLIC_INCLUDE ${_views_dir}/LNZ/include
  DEPS LayoutTable GlobalData)
if(TARGET layoutdump)
  target_link_libraries(layoutdump PRIVATE LNZSafeLayout)
  add_test(NAME LNZSafeLayoutDumpGolden
    COMMAND ${CMAKE_COMMAND} -DDUMP=$<TARGET_FILE:layoutdump> -DDUMP_ARGS=lnzsafe -DOUTPUT_OPTION=--output
            -DGOLDEN=${_views_dir}/tests/data/LNZSafeLayout.golden -DEXPECTED_LINES=1642
            -P ${CMAKE_SOURCE_DIR}/Source/Interface/src/Resources/tests/CompareGoldenDump.cmake)
  set_tests_properties(LNZSafeLayoutDumpGolden PROPERTIES LABELS Views TIMEOUT 60)
endif()

peltoset_library(Views
  SOURCES
    ${_views_dir}/src/ScopeSettingsViews.cpp
    ${_views_dir}/src/GenericSafeView.cpp
    ${_views_dir}/src/LockView.cpp
    ${_views_dir}/src/PlaceholderViews.cpp
    ${_views_dir}/LNZ/src/LNZScopeSettingsChannelColour.cpp
    ${_views_dir}/LNZ/src/LNZScopeSettingsLayout.cpp
    ${_views_dir}/LNZ/src/LNZScopeSettingsViews.cpp
    ${_views_dir}/LNZ/src/LNZSafeView.cpp
  PUBLIC_INCLUDE ${_views_dir}/include ${_views_dir}/LNZ/include
  DEPS LNZSafeLayout ScopeKeyDialog AdvancedMenu RoutingTable PPCArrays ControlFactories GlobalData DeferredLogger LayoutTable)

set(_views_test_includes ${_views_dir}/tests ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)

# The pages built as the main screen builds them, over the store's own cells and its send queue.
peltoset_test(ScopePagesTests LABEL Views NO_DISCOVERY
  SOURCES ${_views_dir}/tests/ScopePagesTests.cpp
  DEPS Views DialogLayouts StoreTestSupport DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_scopepages_)
target_include_directories(ScopePagesTests PRIVATE ${_views_test_includes})

# The hardware-safe page's layout, the page as the main screen builds it, and its reset.
peltoset_test(SafePageTests LABEL Views NO_DISCOVERY
  SOURCES ${_views_dir}/tests/SafePageTests.cpp
  DEPS Views DialogLayouts StoreTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_safepage_)
target_include_directories(SafePageTests PRIVATE ${_views_test_includes})

# The lock screen's cycle and the placeholder pages.
peltoset_test(LockAndPlaceholderTests LABEL Views NO_DISCOVERY
  SOURCES ${_views_dir}/tests/LockAndPlaceholderTests.cpp
  DEPS Views DialogLayouts StoreTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_lockview_)
target_include_directories(LockAndPlaceholderTests PRIVATE ${_views_test_includes})

# The reset and the lock against the console simulator, in a private network namespace.
if(TARGET AutomationBase)
  peltoset_test(ViewsEndToEndTests LABEL Views NO_DISCOVERY TIMEOUT 120
    SOURCES ${_views_dir}/tests/ViewsEndToEndTests.cpp
    DEPS Views DialogLayouts AutomationBase MessagingClient MulticastStream LogicalControls PrivateNetworkTestSupport
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_views_e2e_)
  target_include_directories(ViewsEndToEndTests PRIVATE ${_views_test_includes}
    ${CMAKE_SOURCE_DIR}/Source/Messaging/client/implementation/tests
    ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
  target_compile_definitions(ViewsEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
  add_dependencies(ViewsEndToEndTests consolesim)
  set_tests_properties(ViewsEndToEndTests PROPERTIES SKIP_RETURN_CODE 77)
endif()

# Painted headless over the data folder's pictures.
if(TARGET RenderTestHarness AND TARGET PoolRenderResources)
  peltoset_test(ViewsPaintTests LABEL Views NO_DISCOVERY
    SOURCES ${_views_dir}/tests/ViewsPaintTests.cpp
    DEPS Views DialogLayouts PoolRenderResources RenderTestHarness
    ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_viewspaint_)
  target_include_directories(ViewsPaintTests PRIVATE ${_views_test_includes}
    ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests)
  add_dependencies(ViewsPaintTests ImageData)
endif()

# views_shot <data folder> <output folder>: the scope page (also with a send grid open) and the
# hardware-safe page.
if(TARGET RenderTestHarness AND TARGET PoolRenderResources)
  peltoset_program(views_shot
    SOURCES ${_views_dir}/tools/ViewsShot.cpp
    DEPS Views DialogLayouts PoolRenderResources RenderTestHarness TestSupport)
  target_include_directories(views_shot PRIVATE ${_views_test_includes}
    ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests)
  add_dependencies(views_shot ImageData)
endif()
