// The GPU programs of the drawing layer (built once at start-up from text
// files in the image folder), the frame buffer object and the text render cache.
#pragma once

#include "DirectFBFont.h"

#include <string>
#include <vector>

class CDC;

// Shader and program names; 0 until created.
extern unsigned int g_vertex, g_fragment, g_ProgramGlow;
extern int loc_Glow, location_time_Glow;
extern unsigned int g_vertexPipeline, g_fragmentPipeline, g_fragmentPipelineAlpha;
extern unsigned int g_ProgramPipeline, g_ProgramPipelineAlpha;
extern unsigned int g_GaussianGraphVertex, g_fragmentGraphCompBase, g_fragmentGraphCompAudio;
extern unsigned int g_ProgramGraphCompBase, g_ProgramGraphCompAudio;
extern int loc_Audio_Glow, location_Audio_time_Glow, location_Audio_Level;
extern unsigned int g_blurVertex, g_blurFragment, g_programBlur;
extern unsigned int g_fragmentGraphEQBase, g_ProgramGraphEQBase;
extern unsigned int g_ProgramGraphCompEQAudio;
extern int loc_DEQ_Audio_Glow, location_DEQ_Audio_time_Glow, location_DEQ_Audio_Level;
extern unsigned int g_fragmentSpectrumAnalyzer, g_ProgramSpectrumAnalyzer;
extern int loc_Spec_Audio_Glow, location_Spec_Audio_time_Glow, location_Spec_Audio_Level;
extern unsigned int g_fragmentRegularEQ, g_ProgramRegularEQ;
extern int loc_REQ_Audio_Glow, location_REQ_Audio_time_Glow, location_REQ_Audio_Level;
extern unsigned int g_fragmentFilterEQ, g_ProgramFilterEQ;
extern int loc_FEQ_Audio_Glow, location_FEQ_Audio_time_Glow, location_FEQ_Audio_Level;
extern unsigned int g_fragmentSurround, g_ProgramSurround;
extern int loc_Surround_Colour;

// The frame buffer object and its colour texture; 0 when absent.
extern unsigned int m_FBOID, m_FBOBaseTex;

// The whole file in a malloc buffer ending in NUL; null for a null path, an
// unopenable file or an empty one. The caller frees it.
char* textFileRead(const char* path);
// 1 when every byte was written; 0 for a null path, an unopenable file or a short write.
int textFileWrite(char* path, char* text);

// Shader sources are read from this folder, relative to the working directory.
std::string ShaderSourcePath(const char* fileName);

void CreateVertexShader(unsigned int& shader, const char* path);
void CreateAndAttachFragmentShader(unsigned int& fragment, unsigned int& program, const unsigned int& vertex,
                                   const char* path);

void setShaders();
void setShadersFFReplace();
void setGraphShaders();

void InitialiseFrameBuffers();
void DeleteFrameBuffers();

// One rendered text: a texture of the text's size (the cache that would hold
// these stays empty; no drawing operation fills it).
class CFBORenderDescription
{
public:
    CFBORenderDescription();
    ~CFBORenderDescription();
    CFBORenderDescription(const CFBORenderDescription&) = delete;
    CFBORenderDescription& operator=(const CFBORenderDescription&) = delete;

    bool operator==(const CFBORenderDescription& other) const;
    bool GetTexture(unsigned int& texture) const;
    bool GetFBO(unsigned int& fbo, unsigned int& texture) const;
    void Render(CDC* dc, const std::string& text);
    void GenMipMap();
    void DeleteFBO() {}

    unsigned int m_nTexture = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nSize = 10;
    unsigned char m_byte1 = 0;
    unsigned char m_byte2 = 0;
    int m_nValue = 0;
    int m_nIndex = -1;
    bool m_bValid = false;
    std::string m_strText;
    _tFRECT m_rcBox{};
    _tFRECT m_rcAdvance{};
    float m_fLineHeight = 0.f;
    int m_nLast = 0;
};

class CRenderCache
{
public:
    void Flush();
    int m_nValue = 0;
    std::vector<CFBORenderDescription*> m_arrDescriptions;  // owned
};

class CRenderCacheManager
{
public:
    static constexpr int kSlots = 257;
    virtual ~CRenderCacheManager();
    void FlushAll();
    CRenderCache m_Slots[kSlots];
};

extern CRenderCacheManager theFontCache;

void FlushFontCache();
void ClearFBOCache();
