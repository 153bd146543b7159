#include "Shaders.h"

#include "DC.h"
#include "GLHeaders.h"
#include "RenderGlobals.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

unsigned int g_vertex = 0, g_fragment = 0, g_ProgramGlow = 0;
int loc_Glow = -1, location_time_Glow = -1;
unsigned int g_vertexPipeline = 0, g_fragmentPipeline = 0, g_fragmentPipelineAlpha = 0;
unsigned int g_ProgramPipeline = 0, g_ProgramPipelineAlpha = 0;
unsigned int g_GaussianGraphVertex = 0, g_fragmentGraphCompBase = 0, g_fragmentGraphCompAudio = 0;
unsigned int g_ProgramGraphCompBase = 0, g_ProgramGraphCompAudio = 0;
int loc_Audio_Glow = -1, location_Audio_time_Glow = -1, location_Audio_Level = -1;
unsigned int g_blurVertex = 0, g_blurFragment = 0, g_programBlur = 0;
unsigned int g_fragmentGraphEQBase = 0, g_ProgramGraphEQBase = 0;
unsigned int g_ProgramGraphCompEQAudio = 0;
int loc_DEQ_Audio_Glow = -1, location_DEQ_Audio_time_Glow = -1, location_DEQ_Audio_Level = -1;
unsigned int g_fragmentSpectrumAnalyzer = 0, g_ProgramSpectrumAnalyzer = 0;
int loc_Spec_Audio_Glow = -1, location_Spec_Audio_time_Glow = -1, location_Spec_Audio_Level = -1;
unsigned int g_fragmentRegularEQ = 0, g_ProgramRegularEQ = 0;
int loc_REQ_Audio_Glow = -1, location_REQ_Audio_time_Glow = -1, location_REQ_Audio_Level = -1;
unsigned int g_fragmentFilterEQ = 0, g_ProgramFilterEQ = 0;
int loc_FEQ_Audio_Glow = -1, location_FEQ_Audio_time_Glow = -1, location_FEQ_Audio_Level = -1;
unsigned int g_fragmentSurround = 0, g_ProgramSurround = 0;
int loc_Surround_Colour = -1;

unsigned int m_FBOID = 0, m_FBOBaseTex = 0;

CRenderCacheManager theFontCache;

char* textFileRead(const char* path)
{
    if (!path)
        return nullptr;
    FILE* file = std::fopen(path, "rt");
    if (!file)
        return nullptr;
    char* text = nullptr;
    if (std::fseek(file, 0, SEEK_END) == 0)
    {
        long size = std::ftell(file);
        std::rewind(file);
        if (size > 0)
        {
            text = static_cast<char*>(std::malloc(size_t(size) + 1));
            if (text)
            {
                size_t count = std::fread(text, 1, size_t(size), file);
                text[count] = '\0';
                if (count == 0)
                {
                    std::free(text);
                    text = nullptr;
                }
            }
        }
    }
    std::fclose(file);
    return text;
}

int textFileWrite(char* path, char* text)
{
    if (!path)
        return 0;
    FILE* file = std::fopen(path, "w");
    if (!file)
        return 0;
    const size_t length = text ? std::strlen(text) : 0;
    const size_t written = length ? std::fwrite(text, 1, length, file) : 0;
    const bool closed = std::fclose(file) == 0;
    return (written == length && closed) ? 1 : 0;
}

std::string ShaderSourcePath(const char* fileName) { return std::string(".//Images//") + fileName; }

namespace
{
// Gives a shader its source (an empty one when the file is missing) and compiles it.
void CompileFromFile(GLuint shader, const char* path)
{
    char* text = textFileRead(path);
    const char* source = text ? text : "";
    glShaderSource(shader, 1, &source, nullptr);
    std::free(text);
    glCompileShader(shader);
}

void PrintFragmentLog(GLuint shader)
{
    char log[1024];
    GLsizei length = 0;
    glGetShaderInfoLog(shader, sizeof log, &length, log);
    if (length > 0)
    {
        std::printf("******************************************* Shader debug \n");
        std::printf("%s\n", log);
    }
}

void LookUpAudioUniforms(GLuint program, int& colour, int& time, int& level)
{
    colour = glGetUniformLocation(program, "audioColor");
    time = glGetUniformLocation(program, "audiotime");
    level = glGetUniformLocation(program, "AudioLevel");
}

void ReportMissing(int location)
{
    if (location == -1)
        std::printf("Error In Shader variable location.\n");
}
}  // namespace

void CreateVertexShader(unsigned int& shader, const char* path)
{
    shader = glCreateShader(GL_VERTEX_SHADER);
    CompileFromFile(shader, path);
    glUseProgram(0);
}

void CreateAndAttachFragmentShader(unsigned int& fragment, unsigned int& program, const unsigned int& vertex,
                                   const char* path)
{
    fragment = glCreateShader(GL_FRAGMENT_SHADER);
    CompileFromFile(fragment, path);
    PrintFragmentLog(fragment);
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
}

void setShaders()
{
    g_vertex = glCreateShader(GL_VERTEX_SHADER);
    g_fragment = glCreateShader(GL_FRAGMENT_SHADER);
    CompileFromFile(g_vertex, ShaderSourcePath("Blend1.vert").c_str());
    CompileFromFile(g_fragment, ShaderSourcePath("Blend1.frag").c_str());
    PrintFragmentLog(g_fragment);
    g_ProgramGlow = glCreateProgram();
    glAttachShader(g_ProgramGlow, g_vertex);
    glAttachShader(g_ProgramGlow, g_fragment);
    glLinkProgram(g_ProgramGlow);
    loc_Glow = glGetUniformLocation(g_ProgramGlow, "GlowColor");
    location_time_Glow = glGetUniformLocation(g_ProgramGlow, "time");
    glUseProgram(0);
}

void setShadersFFReplace()
{
    g_vertexPipeline = glCreateShader(GL_VERTEX_SHADER);
    g_fragmentPipeline = glCreateShader(GL_FRAGMENT_SHADER);
    g_fragmentPipelineAlpha = glCreateShader(GL_FRAGMENT_SHADER);
    CompileFromFile(g_vertexPipeline, ShaderSourcePath("pipe.vert").c_str());
    CompileFromFile(g_fragmentPipeline, ShaderSourcePath("pipe.frag").c_str());
    PrintFragmentLog(g_fragmentPipeline);
    CompileFromFile(g_fragmentPipelineAlpha, ShaderSourcePath("pipe2.frag").c_str());
    PrintFragmentLog(g_fragmentPipelineAlpha);
    g_ProgramPipeline = glCreateProgram();
    glAttachShader(g_ProgramPipeline, g_vertexPipeline);
    glAttachShader(g_ProgramPipeline, g_fragmentPipeline);
    g_ProgramPipelineAlpha = glCreateProgram();
    glAttachShader(g_ProgramPipelineAlpha, g_vertexPipeline);
    glAttachShader(g_ProgramPipelineAlpha, g_fragmentPipelineAlpha);
    glLinkProgram(g_ProgramPipeline);
    glLinkProgram(g_ProgramPipelineAlpha);
    glUseProgram(0);
}

namespace
{
// A graph program drawn with the audio level: its fragment shader on the Gaussian vertex shader and its
// colour, time and level uniforms.
void CreateAudioGraphProgram(unsigned int& fragment, unsigned int& program, const char* file, int& colour,
                             int& time, int& level)
{
    CreateAndAttachFragmentShader(fragment, program, g_GaussianGraphVertex, ShaderSourcePath(file).c_str());
    LookUpAudioUniforms(program, colour, time, level);
    glUseProgram(0);
}
}  // namespace

void setGraphShaders()
{
    CreateVertexShader(g_GaussianGraphVertex, ShaderSourcePath("Gaussian.vert").c_str());

    CreateAndAttachFragmentShader(g_fragmentGraphCompBase, g_ProgramGraphCompBase, g_GaussianGraphVertex,
                                  ShaderSourcePath("CompBase.frag").c_str());
    glUseProgram(0);

    CreateAudioGraphProgram(g_fragmentGraphCompAudio, g_ProgramGraphCompAudio, "CompAudio.frag",
                            loc_Audio_Glow, location_Audio_time_Glow, location_Audio_Level);
    ReportMissing(location_Audio_Level);

    CreateVertexShader(g_blurVertex, ShaderSourcePath("blur.vert").c_str());
    CreateAndAttachFragmentShader(g_blurFragment, g_programBlur, g_blurVertex, ShaderSourcePath("blur.frag").c_str());
    glUseProgram(0);

    CreateAndAttachFragmentShader(g_fragmentGraphEQBase, g_ProgramGraphEQBase, g_vertexPipeline,
                                  ShaderSourcePath("EQBase.frag").c_str());
    glUseProgram(0);

    // Shares its fragment shader name with the compressor-audio program.
    CreateAudioGraphProgram(g_fragmentGraphCompAudio, g_ProgramGraphCompEQAudio, "CompEQAudio.frag",
                            loc_DEQ_Audio_Glow, location_DEQ_Audio_time_Glow, location_DEQ_Audio_Level);
    ReportMissing(loc_DEQ_Audio_Glow);

    CreateAudioGraphProgram(g_fragmentSpectrumAnalyzer, g_ProgramSpectrumAnalyzer, "SpectrumAnalyzer.frag",
                            loc_Spec_Audio_Glow, location_Spec_Audio_time_Glow, location_Spec_Audio_Level);

    CreateAudioGraphProgram(g_fragmentRegularEQ, g_ProgramRegularEQ, "RegularEQ.frag",
                            loc_REQ_Audio_Glow, location_REQ_Audio_time_Glow, location_REQ_Audio_Level);
    ReportMissing(loc_REQ_Audio_Glow);

    CreateAudioGraphProgram(g_fragmentFilterEQ, g_ProgramFilterEQ, "FilterEQ.frag",
                            loc_FEQ_Audio_Glow, location_FEQ_Audio_time_Glow, location_FEQ_Audio_Level);
    ReportMissing(loc_FEQ_Audio_Glow);

    CreateAndAttachFragmentShader(g_fragmentSurround, g_ProgramSurround, g_GaussianGraphVertex,
                                  ShaderSourcePath("Surround.frag").c_str());
    loc_Surround_Colour = glGetUniformLocation(g_ProgramSurround, "audioColor");
    ReportMissing(loc_Surround_Colour);
    glUseProgram(0);
}

void InitialiseFrameBuffers()
{
    const tRenderScreenState& screen = RenderScreenState();
    GLint oldFramebuffer = 0;
    GLint oldTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFramebuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &oldTexture);
    glGenFramebuffers(1, &m_FBOID);
    glBindFramebuffer(GL_FRAMEBUFFER, m_FBOID);
    glGenTextures(1, &m_FBOBaseTex);
    glBindTexture(GL_TEXTURE_2D, m_FBOBaseTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, screen.nVisibleWidth, screen.nVisibleHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_FBOBaseTex, 0);
    // Back to the window's own frame buffer (the one bound before, normally 0).
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(oldFramebuffer));
    glBindTexture(GL_TEXTURE_2D, GLuint(oldTexture));
}

void DeleteFrameBuffers()
{
    if (m_FBOID)
    {
        glDeleteFramebuffers(1, &m_FBOID);
        m_FBOID = 0;
    }
    if (m_FBOBaseTex)
    {
        glDeleteTextures(1, &m_FBOBaseTex);
        m_FBOBaseTex = 0;
    }
}

CFBORenderDescription::CFBORenderDescription() = default;

CFBORenderDescription::~CFBORenderDescription()
{
    if (m_nTexture)
        glDeleteTextures(1, &m_nTexture);
}

bool CFBORenderDescription::operator==(const CFBORenderDescription& other) const
{
    return m_nSize == other.m_nSize && m_byte1 == other.m_byte1 && m_byte2 == other.m_byte2 &&
           m_nValue == other.m_nValue && m_strText == other.m_strText;
}

bool CFBORenderDescription::GetTexture(unsigned int& texture) const
{
    if (!m_bValid)
        return false;
    texture = m_nTexture;
    return true;
}

bool CFBORenderDescription::GetFBO(unsigned int& fbo, unsigned int& texture) const
{
    if (!m_bValid)
        return false;
    fbo = 0;
    texture = m_nTexture;
    return true;
}

void CFBORenderDescription::Render(CDC* dc, const std::string& text)
{
    _tFRECT box{};
    _tFRECT advance{};
    dc->GetStringBoundingBoxes(text, box, advance);
    m_rcBox = box;
    m_rcAdvance = advance;
    m_fLineHeight = float(dc->GetLineHeight());
    m_strText = text;
    m_nWidth = int(std::ceil(box.right - box.left)) + 1;
    m_nHeight = int(std::ceil(box.top - box.bottom)) + 1;
    GLint oldTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &oldTexture);
    if (!m_nTexture)
        glGenTextures(1, &m_nTexture);
    glBindTexture(GL_TEXTURE_2D, m_nTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_nWidth, m_nHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, GLuint(oldTexture));
    m_bValid = true;
}

void CFBORenderDescription::GenMipMap()
{
    if (!m_nTexture)
        return;
    GLint oldTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &oldTexture);
    glBindTexture(GL_TEXTURE_2D, m_nTexture);
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, GLuint(oldTexture));
}

void CRenderCache::Flush()
{
    for (CFBORenderDescription* description : m_arrDescriptions)
        delete description;
    m_arrDescriptions.clear();
}

void CRenderCacheManager::FlushAll()
{
    for (CRenderCache& slot : m_Slots)
        slot.Flush();
}

CRenderCacheManager::~CRenderCacheManager()
{
    FlushAll();
}

void FlushFontCache() { theFontCache.FlushAll(); }

void ClearFBOCache() { theFontCache.FlushAll(); }
