// The GUI's virtual addresses from the bay query, and from the settings file when the query fails.
#include "NetworkIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
int g_nBay = 0;
int Bay() { return g_nBay; }

TEST(NetworkIdentity, TheAddressesFollowTheBay)
{
    EXPECT_EQ(std::string(k_ipServer.c_str()), "0.0.0.1");
    EXPECT_EQ(std::string(k_ipLocal.c_str()), "0.0.0.3");  // the desktop answers bay 1
    EXPECT_EQ(g_cstrControlAddress.str(), "192.168.20.1");

    struct Case
    {
        int bay;
        const char* local;
        const char* control;
    };
    const Case cases[] = {{0, "0.0.0.2", "192.168.20.0"}, {2, "0.0.0.4", "192.168.20.2"}, {-2, nullptr, "192.168.20.1"}};
    for (const Case& c : cases)
    {
        g_nBay = c.bay;
        if (c.local)
        {
            MulticastStream::CIPString address("127.0.0.1");
            CLocalVirtualIPCreator creator(address, &Bay);
            EXPECT_EQ(std::string(address.c_str()), c.local) << c.bay;
        }
        EXPECT_EQ(CBayIDConfiguredIPAddress("192.168.20", &Bay).str(), c.control) << c.bay;
    }
    EXPECT_EQ(CBayIDConfiguredIPAddress(nullptr, &Bay).str(), "");
}

TEST(NetworkIdentity, AFailedBayQueryTakesTheSettingsFilesOctet)
{
    char folder[] = "/tmp/network-identity-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/peltoset.ini";
    // A valid file for bay 1.
    const unsigned char bytes[28] = {3, 0, 0, 0, 1, 0, 0, 0, 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    g_nBay = -1;
    MulticastStream::CIPString address("127.0.0.1");
    CLocalVirtualIPCreator creator(address, &Bay, path.c_str());
    EXPECT_EQ(std::string(address.c_str()), "0.0.0.3");
    // Without a file the regenerated one says bay 0.
    const std::string missing = std::string(folder) + "/none.ini";
    CLocalVirtualIPCreator regenerated(address, &Bay, missing.c_str());
    EXPECT_EQ(std::string(address.c_str()), "0.0.0.2");
    EXPECT_EQ(std::system(("rm -rf '" + std::string(folder) + "'").c_str()), 0);
}
}  // namespace
