#include "GraphClassInterface.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <cstring>

unsigned char CGraphClassInterface::m_pRenderdata[CGraphClassInterface::kRenderDataBytes];

namespace
{
// Buffer names exist only with a current GL context (the shell's or the headless harness's).
bool HasGLContext() { return glGetString(GL_VERSION) != nullptr; }
}  // namespace

CGraphClassInterface::CGraphClassInterface()
{
    if (HasGLContext())
        for (unsigned int& id : m_auBufferIDs)
            glGenBuffers(1, &id);
    m_Compressor.SetRatio(5.0f);
    m_Compressor.SetThreshold(-30.0f);
    m_Compressor.SetMakeup(1.0f);
    m_EQ.Initialise();
    m_PassFilters.Initialise();
    m_SidechainFilters.Initialise();
    m_OutputEQ.Initialise();
}

CGraphClassInterface::~CGraphClassInterface()
{
    if (HasGLContext())
        for (unsigned int& id : m_auBufferIDs)
            if (id != 0)
                glDeleteBuffers(1, &id);
    delete[] m_pRenderBuffer;
    m_pRenderBuffer = nullptr;
}

void CGraphClassInterface::AllocateRenderBuffer(size_t bytes)
{
    delete[] m_pRenderBuffer;
    m_pRenderBuffer = new unsigned char[bytes]();
    m_nRenderBufferBytes = bytes;
}

void CGraphClassInterface::RenderEQGraphScaleinMemory(CRect const& region, int pixelSize)
{
    const int w = region.Width(), h = region.Height();
    if (w <= 0 || h <= 0 || pixelSize <= 0)
        return;
    unsigned char* canvas = Canvas();
    const size_t bytes = CanvasBytes();
    const uint32_t grid = 0x00321212u;
    auto set = [&](int x, int row) {
        if (x < 0 || x >= w || row < 0 || row >= h)
            return;
        const size_t at = (size_t(x) + size_t(row) * size_t(w)) * size_t(pixelSize);
        if (at + sizeof grid <= bytes)
            std::memcpy(canvas + at, &grid, sizeof grid);
    };
    const int rows[5] = {h / 12, h / 4, h / 2, h * 2 / 3, h * 5 / 6};
    for (int row : rows)
        for (int x = 0; x < w; ++x)
            set(x, row);
    static const float frequencies[28] = {20,   30,   40,   50,   60,   70,   80,   90,   100,  200,
                                          300,  400,  500,  600,  700,  800,  900,  1000, 2000, 3000,
                                          4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};
    const double perPixel = std::log(2400.0) / double(w);
    for (float f : frequencies)
    {
        const int x = int(std::log(double(f) / 20.0) / perPixel);
        for (int row = 0; row < h; ++row)
            set(x, row);
    }
}
