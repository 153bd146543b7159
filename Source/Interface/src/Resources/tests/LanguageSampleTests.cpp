// Runs the language sample program and checks the picture: every language's line carries ink.

#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

TEST(LanguageSample, DrawsEveryLanguageLine)
{
    char szDir[] = PELTOSET_BINARY_DIR "/tests/language-sample-XXXXXX";
    ASSERT_NE(::mkdtemp(szDir), nullptr);
    const std::string strPng = std::string(szDir) + "/sample.png";
    const std::string strCommand = std::string(PELTOSET_BINARY_DIR "/bin/peltoset_language_sample ") + strPng + " " +
                                   PELTOSET_DATA_DIR + " > /dev/null";
    ASSERT_EQ(std::system(strCommand.c_str()), 0);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, strPng.c_str()));
    image.format = PNG_FORMAT_GRAY;
    std::vector<unsigned char> vecPixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, vecPixels.data(), 0, nullptr));
    std::remove(strPng.c_str());
    ::rmdir(szDir);

    // Text column starts at x = 200; lines are 44 pixels high from y = 12.
    ASSERT_EQ(image.height, 44u * 8 + 16);
    for (int nLine = 0; nLine < 8; ++nLine)
    {
        int nDark = 0;
        for (unsigned nY = 12 + 44 * nLine; nY < 12 + 44u * (nLine + 1); ++nY)
        {
            for (unsigned nX = 200; nX < image.width; ++nX)
            {
                nDark += vecPixels[nY * image.width + nX] < 96 ? 1 : 0;
            }
        }
        EXPECT_GT(nDark, 150) << "line " << nLine;
    }
}

}  // namespace
