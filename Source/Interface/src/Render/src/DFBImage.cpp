#include "DFBImage.h"

#include "GLHeaders.h"
#include "RenderGlobals.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// libpng's own handlers print their own lines; these report through the
// caller's lines only.
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

constexpr png_uint_32 kMaxPngSide = 8192;

// Which stage a libpng error interrupted; it chooses the warning line.
enum class PngStage { Header, Info, Rows };
}

unsigned char* load_png(const char* path, int* width, int* height)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
    {
        std::fprintf(stderr, "IMAGE %s not FOUND\n", path);
        return nullptr;
    }
    unsigned char* pixels = load_png_stream(file, path, width, height);
    std::fclose(file);
    return pixels;
}

unsigned char* load_png_stream(FILE* file, const char* path, int* width, int* height)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info)
    {
        png_destroy_read_struct(png ? &png : nullptr, nullptr, nullptr);
        std::fprintf(stderr, "WARNING: invalid png %s\n", path);
        return nullptr;
    }

    // Everything that survives a longjmp lives in volatile storage.
    volatile PngStage stage = PngStage::Header;
    unsigned char* volatile pixels = nullptr;
    png_bytep* volatile rows = nullptr;

    if (setjmp(png_jmpbuf(png)))
    {
        std::free(pixels);
        std::free(rows);
        png_destroy_read_struct(&png, &info, nullptr);
        const char* fmt = stage == PngStage::Header ? "WARNING: invalid png %s\n"
                          : stage == PngStage::Info ? "WARNING: invalid png info %s\n"
                                                    : "WARNING: invalid png update info %s\n";
        std::fprintf(stderr, fmt, path);
        return nullptr;
    }

    unsigned char signature[8] = {0};
    size_t got = std::fread(signature, 1, sizeof signature, file);
    (void)got;  // a short file fails in the header read below
    png_init_io(png, file);
    png_set_sig_bytes(png, 8);
    // Interface pictures are at most screen-sized; a header claiming more is
    // refused before anything is allocated for it.
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_read_info(png, info);

    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    int colourType = png_get_color_type(png, info);

    stage = PngStage::Info;
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (bitDepth == 16)
        png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    else if (!(colourType & PNG_COLOR_MASK_ALPHA))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);

    size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != size_t(w) * 4 || h == 0)
        png_error(png, "unexpected row layout");
    pixels = static_cast<unsigned char*>(std::malloc(rowBytes * h));
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
    if (!pixels || !rows)
        png_error(png, "out of memory");
    // Bottom row first, as OpenGL expects texture rows.
    for (png_uint_32 i = 0; i < h; ++i)
        rows[i] = pixels + rowBytes * (h - 1 - i);

    stage = PngStage::Rows;
    png_read_image(png, rows);

    std::free(rows);
    png_destroy_read_struct(&png, &info, nullptr);
    *width = int(w);
    *height = int(h);
    return pixels;
}

int save_png_libpng(const char* path, char* pixels, int width, int height)
{
    if (!path || !pixels || width <= 0 || height <= 0)
        return 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png)
        return 0;
    png_infop info = png_create_info_struct(png);
    if (!info)
    {
        png_destroy_write_struct(&png, nullptr);
        return 0;
    }
    FILE* file = std::fopen(path, "wb");
    if (!file)
    {
        png_destroy_write_struct(&png, &info);
        return 0;
    }
    png_bytep* volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png)))
    {
        std::free(rows);
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return 0;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * size_t(height)));
    if (!rows)
        png_error(png, "out of memory");
    const size_t stride = size_t(width) * 4;
    // Memory holds the bottom row first; the file starts with the top row.
    for (int i = 0; i < height; ++i)
        rows[i] = reinterpret_cast<png_bytep>(pixels) + stride * size_t(height - 1 - i);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    std::free(rows);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 ? 1 : 0;
}

DFBImage::DFBImage() = default;

DFBImage::DFBImage(std::string) {}

DFBImage::~DFBImage()
{
    if (m_nTexture)
        glDeleteTextures(1, &m_nTexture);
    // Buffers exist only where vertex buffers are supported.
    if (m_nVertexBuffer)
        glDeleteBuffers(1, &m_nVertexBuffer);
    if (m_nIndexBuffer)
        glDeleteBuffers(1, &m_nIndexBuffer);
}

unsigned int DFBImage::LoadPNGToTexture(const char* path)
{
    int w = 0;
    int h = 0;
    unsigned char* pixels = load_png(path, &w, &h);
    if (!pixels)
        throw DFBImageLoadingException(path ? path : "");
    GLint oldAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &oldAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlignment);
    m_nWidth = w;
    m_nHeight = h;
    std::free(pixels);
    return texture;
}

int DFBImage::LoadImage(std::string path, unsigned int, unsigned int)
{
    try
    {
        GLuint texture = LoadPNGToTexture(path.c_str());
        if (m_nTexture)
            glDeleteTextures(1, &m_nTexture);
        m_nTexture = texture;
    }
    catch (const DFBImageLoadingException&)
    {
        return 0;
    }
    if (g_bVBOSupported)
        BuildQuad();
    return 1;
}

void DFBImage::BuildQuad()
{
    const float hw = std::ceil(float(m_nWidth) * 0.5f);
    const float hh = std::ceil(float(m_nHeight) * 0.5f);
    // s, t, x, y, z per vertex; t = 1 is the picture's top row, at -hh (screen y points down).
    const float vertices[20] = {
        0.f, 0.f, -hw, hh,  0.f,
        0.f, 1.f, -hw, -hh, 0.f,
        1.f, 1.f, hw,  -hh, 0.f,
        1.f, 0.f, hw,  hh,  0.f,
    };
    const GLuint indices[4] = {0, 1, 2, 3};
    GLint oldArray = 0;
    GLint oldElements = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &oldArray);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &oldElements);
    if (!m_nVertexBuffer)
        glGenBuffers(1, &m_nVertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_nVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
    if (!m_nIndexBuffer)
        glGenBuffers(1, &m_nIndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_nIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(oldArray));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(oldElements));
}
