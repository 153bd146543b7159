// One PNG file held as one OpenGL texture, with its pixel size and, when
// vertex buffers are available, a ready-made quad centred on the origin.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

class IDirectFBSurface;

class DFBImageLoadingException : public std::runtime_error
{
public:
    explicit DFBImageLoadingException(const std::string& path)
        : std::runtime_error("cannot load image " + path) {}
};

class DFBImage
{
public:
    DFBImage();
    explicit DFBImage(std::string);
    virtual ~DFBImage();

    DFBImage(const DFBImage&) = delete;
    DFBImage& operator=(const DFBImage&) = delete;

    // 1 on success, 0 when the file cannot be loaded. The two numbers are not used.
    int LoadImage(std::string path, unsigned int, unsigned int);
    // Throws DFBImageLoadingException when the file cannot be decoded.
    unsigned int LoadPNGToTexture(const char* path);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    unsigned int GetTexture() const { return m_nTexture; }
    unsigned int GetVertexBuffer() const { return m_nVertexBuffer; }
    unsigned int GetIndexBuffer() const { return m_nIndexBuffer; }

    void DisposeImage() {}
    void ReloadImage(int, int) {}
    void PrepareTarget(IDirectFBSurface*) {}

private:
    void BuildQuad();

    unsigned int m_nVertexBuffer = 0;
    unsigned int m_nIndexBuffer = 0;
    unsigned int m_nTexture = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// width x height RGBA pixels, bottom row first, in a malloc buffer the caller
// frees; null on failure (with a line on standard error).
unsigned char* load_png(const char* path, int* width, int* height);

// The same decoder over an open stream; `path` names it in the warning lines.
// The caller keeps and closes the stream.
unsigned char* load_png_stream(FILE* file, const char* path, int* width, int* height);

// Writes width x height RGBA pixels (bottom row first in memory) as an 8-bit
// RGBA PNG; 1 on success, 0 on failure.
int save_png_libpng(const char* path, char* pixels, int width, int height);
