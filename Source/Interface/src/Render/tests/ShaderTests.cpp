// The shader programs link from their source files and expose the uniforms
// the drawing code sets; text-file helpers; frame buffer; render cache.
#include "DC.h"
#include "GLHeaders.h"
#include "Shaders.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

using namespace RenderTest;

TEST(TextFiles, ReadAndWriteEdgeCases)
{
    TempFolder folder;
    EXPECT_EQ(textFileRead(nullptr), nullptr);
    EXPECT_EQ(textFileRead(folder.File("absent.txt").c_str()), nullptr);

    std::string empty = folder.File("empty.txt");
    char text10[] = "0123456789";
    char nothing[] = "";
    ASSERT_EQ(textFileWrite(const_cast<char*>(empty.c_str()), nothing), 1);
    EXPECT_EQ(textFileRead(empty.c_str()), nullptr);

    std::string ten = folder.File("ten.txt");
    ASSERT_EQ(textFileWrite(const_cast<char*>(ten.c_str()), text10), 1);
    char* read = textFileRead(ten.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::strlen(read), 10u);
    EXPECT_EQ(read[10], '\0');
    EXPECT_STREQ(read, "0123456789");
    std::free(read);

    EXPECT_EQ(textFileWrite(nullptr, text10), 0);
    std::string unwritable = folder.File("no/such/dir.txt");
    EXPECT_EQ(textFileWrite(const_cast<char*>(unwritable.c_str()), text10), 0);
    struct stat st;
    EXPECT_NE(stat(unwritable.c_str(), &st), 0);
}

namespace
{
GLint LinkStatus(GLuint program)
{
    GLint status = GL_FALSE;
    if (program)
        glGetProgramiv(program, GL_LINK_STATUS, &status);
    return status;
}
}  // namespace

class ShaderTest : public HeadlessRenderTest
{
};

TEST_F(ShaderTest, EveryProgramLinksAndFindsItsUniforms)
{
    InDataFolder data;
    ASSERT_TRUE(data.Ok());
    testing::internal::CaptureStdout();
    InitialiseFrameBuffers();
    setShaders();
    setShadersFFReplace();
    setGraphShaders();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("Shader debug"), std::string::npos) << log;
    EXPECT_EQ(log.find("Error In Shader variable location."), std::string::npos) << log;

    struct Program
    {
        const char* name;
        GLuint program;
    };
    const Program programs[] = {{"glow", g_ProgramGlow},
                                {"pipeline", g_ProgramPipeline},
                                {"pipeline alpha", g_ProgramPipelineAlpha},
                                {"compressor base", g_ProgramGraphCompBase},
                                {"compressor audio", g_ProgramGraphCompAudio},
                                {"blur", g_programBlur},
                                {"EQ base", g_ProgramGraphEQBase},
                                {"compressor EQ audio", g_ProgramGraphCompEQAudio},
                                {"spectrum analyser", g_ProgramSpectrumAnalyzer},
                                {"regular EQ", g_ProgramRegularEQ},
                                {"filter EQ", g_ProgramFilterEQ},
                                {"surround", g_ProgramSurround}};
    for (const Program& p : programs)
        EXPECT_EQ(LinkStatus(p.program), GL_TRUE) << p.name;

    const int uniforms[] = {loc_Glow,
                            location_time_Glow,
                            loc_Audio_Glow,
                            location_Audio_time_Glow,
                            location_Audio_Level,
                            loc_DEQ_Audio_Glow,
                            location_DEQ_Audio_time_Glow,
                            location_DEQ_Audio_Level,
                            loc_Spec_Audio_Glow,
                            location_Spec_Audio_time_Glow,
                            location_Spec_Audio_Level,
                            loc_REQ_Audio_Glow,
                            location_REQ_Audio_time_Glow,
                            location_REQ_Audio_Level,
                            loc_FEQ_Audio_Glow,
                            location_FEQ_Audio_time_Glow,
                            location_FEQ_Audio_Level,
                            loc_Surround_Colour};
    for (size_t i = 0; i < sizeof uniforms / sizeof uniforms[0]; ++i)
        EXPECT_NE(uniforms[i], -1) << "uniform " << i;

    GLint current = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The frame buffer object is complete and deletes once.
    ASSERT_NE(m_FBOID, 0u);
    ASSERT_NE(m_FBOBaseTex, 0u);
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, m_FBOID);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, m_FBOBaseTex);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 1024);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    const GLuint fbo = m_FBOID;
    DeleteFrameBuffers();
    EXPECT_EQ(m_FBOID, 0u);
    EXPECT_EQ(m_FBOBaseTex, 0u);
    EXPECT_FALSE(glIsFramebuffer(fbo));
    DeleteFrameBuffers();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ShaderTest, MissingSourcesLeaveUnusableProgramsWithoutCrashing)
{
    TempFolder folder;
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);
    testing::internal::CaptureStdout();
    setShaders();
    setShadersFFReplace();
    setGraphShaders();
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_NE(log.find("Error In Shader variable location."), std::string::npos);
    EXPECT_EQ(loc_REQ_Audio_Glow, -1);
    EXPECT_NE(LinkStatus(g_ProgramRegularEQ), GL_TRUE);
    while (glGetError() != GL_NO_ERROR)
    {
    }
}

TEST_F(ShaderTest, RenderCacheFlushesAreHarmlessAndEmptyEverySlot)
{
    auto* description = new CFBORenderDescription;
    unsigned int texture = 0, fbo = 7;
    EXPECT_FALSE(description->GetTexture(texture));
    CFont font;
    font.GetFont()->Create(const_cast<char*>(kVeraPath), 16);
    CDC dc(nullptr);
    dc.SetFont(&font);
    description->Render(&dc, "cached");
    ASSERT_TRUE(description->GetTexture(texture));
    EXPECT_TRUE(glIsTexture(texture));
    EXPECT_TRUE(description->GetFBO(fbo, texture));
    EXPECT_EQ(fbo, 0u);
    EXPECT_GT(description->m_nWidth, 1);
    CFBORenderDescription other;
    other.m_strText = "cached";
    EXPECT_TRUE(other == *description);
    other.m_nSize = 11;
    EXPECT_FALSE(other == *description);

    theFontCache.m_Slots[5].m_arrDescriptions.push_back(description);
    FlushFontCache();
    EXPECT_FALSE(glIsTexture(texture));
    ClearFBOCache();
    for (const CRenderCache& slot : theFontCache.m_Slots)
        EXPECT_TRUE(slot.m_arrDescriptions.empty());
}
