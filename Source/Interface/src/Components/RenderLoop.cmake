# The render loop: the editor's start-up of the console user interface, the frame, and the
# conversion of the shell's mouse and key events into console events.
set(_rl_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(RenderLoop
  SOURCES ${_rl_dir}/src/RenderLoop.cpp ${_rl_dir}/src/RenderLoopGlobals.cpp
  PUBLIC_INCLUDE ${_rl_dir}/include
  DEPS Geometry Controls ControlFactories ResourcePool PoolRenderResources Render RoutingTable LogicalControls
       DeferredLogger GlobalData InterfaceTemplates MulticastStream OpenGL::GL)

# Input conversion and the focus list, without a GL context.
peltoset_test(RenderLoopInputTests LABEL Components
  SOURCES ${_rl_dir}/tests/RenderLoopInputTests.cpp
  DEPS RenderLoop
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_rlinput_
  NO_DISCOVERY)

# Start-up and frames in the headless GL context, against the console simulator: one start-up
# per process, so the program runs as one test.
peltoset_test(RenderLoopFrameTests LABEL Components
  SOURCES ${_rl_dir}/tests/RenderLoopFrameTests.cpp
  DEPS RenderLoop RenderTestHarness
  ENVIRONMENT PELTOSET_SHM_PREFIX=peltotest_rlframe_
  NO_DISCOVERY)
target_include_directories(RenderLoopFrameTests PRIVATE ${CMAKE_SOURCE_DIR}/Source/Common/LogicalControls/tests)
target_compile_definitions(RenderLoopFrameTests PRIVATE CONSOLESIM_PATH="$<TARGET_FILE:consolesim>")
add_dependencies(RenderLoopFrameTests consolesim ImageData)

# Start-up to the first painted frame and frame times on the software renderer, against the tick.
peltoset_benchmark(RenderLoopFrameBenchmark
  SOURCES ${_rl_dir}/benchmarks/RenderLoopFrameBenchmark.cpp
  DEPS RenderLoop RenderTestHarness)
if(TARGET RenderLoopFrameBenchmark)
  target_compile_definitions(RenderLoopFrameBenchmark PRIVATE PELTOSET_DATA_DIR="${PELTOSET_DATA_DIR}")
  add_dependencies(RenderLoopFrameBenchmark ImageData)
endif()
