# The OpenGL drawing layer: images, the drawing context, fonts, shaders, vector
# paths and response graphs, with a headless test harness that later window
# and control tests reuse.

set(RENDER_DIR ${CMAKE_CURRENT_LIST_DIR})

# Shader sources are data files read at run time from the data folder's Images. Each entry is
# "source file" or "source file=name the program reads".
set(RENDER_SHADER_FILES
  Blend1.vert Blend1.frag pipe.vert pipe.frag pipe2.frag Gaussian.vert CompBase.frag CompAudio.frag
  blur.vert blur.frag EQBase.frag CompEQAudio.frag AnalyzerResponse.frag=SpectrumAnalyzer.frag
  RegularEQ.frag FilterEQ.frag Surround.frag)
set(RENDER_SHADER_OUTPUTS)
foreach(entry IN LISTS RENDER_SHADER_FILES)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 source)
  list(GET pair -1 shader)
  add_custom_command(
    OUTPUT ${PELTOSET_DATA_DIR}/Images/${shader}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PELTOSET_DATA_DIR}/Images
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${RENDER_DIR}/shaders/${source} ${PELTOSET_DATA_DIR}/Images/${shader}
    DEPENDS ${RENDER_DIR}/shaders/${source}
    COMMENT "Installing shader ${shader}")
  list(APPEND RENDER_SHADER_OUTPUTS ${PELTOSET_DATA_DIR}/Images/${shader})
endforeach()
add_custom_target(RenderShaderFiles ALL DEPENDS ${RENDER_SHADER_OUTPUTS})

peltoset_library(Render
  SOURCES
    ${RENDER_DIR}/src/RenderGlobals.cpp
    ${RENDER_DIR}/src/DFBImage.cpp
    ${RENDER_DIR}/src/DirectFBFont.cpp
    ${RENDER_DIR}/src/Shaders.cpp
    ${RENDER_DIR}/src/DC.cpp
    ${RENDER_DIR}/src/DCText.cpp
    ${RENDER_DIR}/src/DCAgg.cpp
    ${RENDER_DIR}/src/DCAnalyserDisplay.cpp
  PUBLIC_INCLUDE ${RENDER_DIR}/src
  DEPS Geometry PNG::PNG PkgConfig::FTGL Freetype::Freetype Peltoset::agg OpenGL::GL)
add_dependencies(Render RenderShaderFiles)
# AGG's scan-line rasteriser shifts negative cover values by design (arithmetic
# shift, defined in C++20 and by GCC); the sanitizer build checks everything else.
if(PELTOSET_SANITIZE)
  target_compile_options(Render PRIVATE -fno-sanitize=shift-base)
endif()

# Headless harness: EGL surfaceless Mesa context, pixel probes, PNG dumps.
peltoset_library(RenderTestHarness
  SOURCES ${RENDER_DIR}/tests/harness/RenderTestHarness.cpp
  PUBLIC_INCLUDE ${RENDER_DIR}/tests/harness
  DEPS Render OpenGL::EGL OpenGL::GL GTest::gtest)
target_compile_definitions(RenderTestHarness PRIVATE PELTOSET_BINARY_DIR="${CMAKE_BINARY_DIR}")
# The headless picture programs and paint tests built on the harness share the test support headers.
target_link_libraries(RenderTestHarness PUBLIC TestSupport)

peltoset_test(RenderTests LABEL Render
  SOURCES
    ${RENDER_DIR}/tests/ImageTests.cpp
    ${RENDER_DIR}/tests/DrawingContextTests.cpp
    ${RENDER_DIR}/tests/TextTests.cpp
    ${RENDER_DIR}/tests/ShaderTests.cpp
    ${RENDER_DIR}/tests/VectorTests.cpp
    ${RENDER_DIR}/tests/AnalyserDisplayTests.cpp
  DEPS Render RenderTestHarness)

peltoset_benchmark(RenderBusyFrameBenchmark
  SOURCES ${RENDER_DIR}/benchmarks/BusyFrameBenchmark.cpp
  DEPS Render RenderTestHarness)
if(TARGET RenderBusyFrameBenchmark)
  target_compile_definitions(RenderBusyFrameBenchmark PRIVATE PELTOSET_DATA_DIR="${PELTOSET_DATA_DIR}"
    PELTOSET_BINARY_DIR="${CMAKE_BINARY_DIR}")
endif()

# Image files are outside input: the PNG decoder has a fuzz target.
peltoset_fuzzer(PngDecoderFuzzer LABEL Render
  SOURCES ${RENDER_DIR}/fuzz/PngDecoderFuzzer.cpp
  DEPS Render)
