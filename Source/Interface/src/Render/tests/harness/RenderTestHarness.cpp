#include "RenderTestHarness.h"

#include "DFBImage.h"
#include "GLHeaders.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <ostream>

namespace RenderTest
{
std::ostream& operator<<(std::ostream& os, const Rgba& c)
{
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

bool Near(const Rgba& a, const Rgba& b, int tolerance)
{
    return std::abs(int(a.r) - int(b.r)) <= tolerance && std::abs(int(a.g) - int(b.g)) <= tolerance &&
           std::abs(int(a.b) - int(b.b)) <= tolerance && std::abs(int(a.a) - int(b.a)) <= tolerance;
}

namespace
{
struct ContextState
{
    bool tried = false;
    bool ok = false;
    std::string why;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
};

ContextState& State()
{
    static ContextState s;
    return s;
}

bool MakeContext(ContextState& s)
{
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
    {
        s.why = "eglGetPlatformDisplayEXT is missing";
        return false;
    }
    s.display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (s.display == EGL_NO_DISPLAY || !eglInitialize(s.display, &major, &minor))
    {
        s.why = "no surfaceless EGL display";
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_API))
    {
        s.why = "desktop OpenGL is not available through EGL";
        return false;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8,
                                       EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 16,
                                       EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(s.display, configAttributes, &config, 1, &count) || count < 1)
    {
        s.why = "no RGBA pbuffer configuration";
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    s.context = eglCreateContext(s.display, config, EGL_NO_CONTEXT, contextAttributes);
    if (s.context == EGL_NO_CONTEXT)
    {
        s.why = "no compatibility-profile context";
        return false;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, kScreenWidth, EGL_HEIGHT, kScreenHeight, EGL_NONE};
    s.surface = eglCreatePbufferSurface(s.display, config, surfaceAttributes);
    if (s.surface == EGL_NO_SURFACE)
    {
        s.why = "no 1024x768 pbuffer";
        return false;
    }
    if (!eglMakeCurrent(s.display, s.surface, s.surface, s.context))
    {
        s.why = "cannot make the context current";
        return false;
    }
    return true;
}
}  // namespace

bool EnsureContext(std::string* why)
{
    ContextState& s = State();
    if (!s.tried)
    {
        s.tried = true;
        s.ok = MakeContext(s);
    }
    if (why)
        *why = s.why;
    return s.ok;
}

void SetupConsoleProjection()
{
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, kScreenWidth, kScreenHeight);
    glOrtho(0, kScreenWidth, kScreenHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void ClearFrame(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    glClearColor(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Rgba ReadPixel(int x, int y)
{
    uint8_t p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, kScreenHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return Rgba{p[0], p[1], p[2], p[3]};
}

std::vector<uint8_t> ReadFrame()
{
    std::vector<uint8_t> bottomUp(size_t(kScreenWidth) * kScreenHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kScreenWidth, kScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    const size_t stride = size_t(kScreenWidth) * 4;
    for (int y = 0; y < kScreenHeight; ++y)
        std::copy_n(&bottomUp[stride * size_t(kScreenHeight - 1 - y)], stride, &topDown[stride * size_t(y)]);
    return topDown;
}

bool SaveFramePNG(const std::string& path)
{
    std::vector<uint8_t> bottomUp(size_t(kScreenWidth) * kScreenHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kScreenWidth, kScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (size_t i = 3; i < bottomUp.size(); i += 4)
        bottomUp[i] = 255;
    return save_png_libpng(path.c_str(), reinterpret_cast<char*>(bottomUp.data()), kScreenWidth, kScreenHeight) == 1;
}

std::string OutputDirectory()
{
#ifdef PELTOSET_BINARY_DIR
    return std::string(PELTOSET_BINARY_DIR) + "/tests";
#else
    return ".";
#endif
}

bool WriteTestPNG(const std::string& path, int width, int height, const std::vector<uint8_t>& topDownPixels)
{
    if (topDownPixels.size() != size_t(width) * size_t(height) * 4)
        return false;
    std::vector<uint8_t> bottomUp(topDownPixels.size());
    const size_t stride = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&topDownPixels[stride * size_t(height - 1 - y)], stride, &bottomUp[stride * size_t(y)]);
    return save_png_libpng(path.c_str(), reinterpret_cast<char*>(bottomUp.data()), width, height) == 1;
}

void HeadlessRenderTest::SetUp()
{
    std::string why;
    if (!EnsureContext(&why))
        GTEST_SKIP() << "no headless GL context: " << why;
    glUseProgram(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_COLOR_LOGIC_OP);
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4f(1, 1, 1, 1);
    SetupConsoleProjection();
    ClearFrame(0, 0, 0, 255);
}

void HeadlessRenderTest::TearDown()
{
    if (!HasFailure() || !EnsureContext())
        return;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    const std::string path = OutputDirectory() + "/" + name + ".png";
    if (SaveFramePNG(path))
        std::cerr << "frame written to " << path << "\n";
}
}  // namespace RenderTest
