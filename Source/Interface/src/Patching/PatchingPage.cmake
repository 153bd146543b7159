# The patching page (view 116): its model and routing, tabs and selection, commands, dispatch,
# per-frame update, layout table, drawing and route tool-tips, and its three routing tool dialogs.
set(_pp_dir ${CMAKE_CURRENT_LIST_DIR})
if(NOT TARGET LayoutTable OR NOT TARGET SharedDialogs)
  return()
endif()

# The page's generated layout on its own, so that layoutdump can print it (patching).
peltoset_library(PatchingPageLayout
  SOURCES ${_pp_dir}/src/PatchingPage/PatchingPageLayout.cpp
  PUBLIC_INCLUDE ${_pp_dir}/src/PatchingPage
  DEPS LayoutTable)
if(TARGET layoutdump)
  target_link_libraries(layoutdump PRIVATE PatchingPageLayout)
  add_test(NAME PatchingPageLayoutDumpGolden
    COMMAND ${CMAKE_COMMAND} -DDUMP=$<TARGET_FILE:layoutdump> -DDUMP_ARGS=patching -DOUTPUT_OPTION=--output
            -DGOLDEN=${_pp_dir}/tests/data/PatchingPageLayout.golden -DEXPECTED_LINES=198
            -P ${CMAKE_SOURCE_DIR}/Source/Interface/src/Resources/tests/CompareGoldenDump.cmake)
  set_tests_properties(PatchingPageLayoutDumpGolden PROPERTIES LABELS Patching TIMEOUT 60)
endif()

peltoset_library(PatchingPage
  SOURCES
    ${_pp_dir}/src/PatchingPage/PatchingPageView.cpp
    ${_pp_dir}/src/PatchingPage/PatchingPagePaint.cpp
    ${_pp_dir}/src/PatchingPage/RoutingToolDialogs.cpp
  PUBLIC_INCLUDE ${_pp_dir}/include ${_pp_dir}/src/PatchingPage
  DEPS PatchingPageLayout DeviceWrappers SharedDialogs DialogBase LayoutTable Lists Controls ControlFactories GlobalData DeferredLogger)

# The page built through the view factory over the store's own cells.
peltoset_test(PatchingPageTests LABEL Patching NO_DISCOVERY
  SOURCES ${_pp_dir}/tests/PatchingPageTests.cpp
  DEPS PatchingPage DialogLayouts DeferredLogTestSupport
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_patchingpage_)
target_include_directories(PatchingPageTests PRIVATE ${_pp_dir}/tests ${CMAKE_SOURCE_DIR}/Tools/TestSupport/include)

# Routing and undoing against the console simulator on loopback.
peltoset_test(PatchingPageEndToEndTests LABEL Patching NO_DISCOVERY
  SOURCES ${_pp_dir}/tests/PatchingPageEndToEndTests.cpp
  DEPS PatchingPage DialogLayouts
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_patching_e2e_)
target_include_directories(PatchingPageEndToEndTests PRIVATE ${_pp_dir}/tests
  ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
target_compile_definitions(PatchingPageEndToEndTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(PatchingPageEndToEndTests consolesim)

# patching_shot <data folder> <output folder>: the stage and FOH tabs of the page, painted headless.
peltoset_program(patching_shot
  SOURCES ${_pp_dir}/tools/PatchingShot.cpp
  DEPS PatchingPage DialogLayouts PoolRenderResources RenderTestHarness TestSupport)
target_include_directories(patching_shot PRIVATE
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests ${_pp_dir}/tests)
add_dependencies(patching_shot ImageData)

# Painted headless over the data folder's pictures.
peltoset_test(PatchingPagePaintTests LABEL Patching NO_DISCOVERY
  SOURCES ${_pp_dir}/tests/PatchingPagePaintTests.cpp
  DEPS PatchingPage DialogLayouts PoolRenderResources RenderTestHarness
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_patchingpaint_)
target_include_directories(PatchingPagePaintTests PRIVATE ${_pp_dir}/tests
  ${CMAKE_SOURCE_DIR}/Source/Interface/src/Controls/tests)
add_dependencies(PatchingPagePaintTests ImageData)
