// The stand-in account kit: what it hands the game as an account's token.
#include <sys/stat.h>

#include "App.h"
#include "Encoding.h"
#include "TestPaths.h"

namespace {

// Anyone who knows a name could work out a token made from it; the kit's are random, kept, and its owner's alone.
TEST(AccountKit, ATokenIsARandomSecretThatOnlyItsOwnFolderKeeps) {
    const auto folder = test::scratchDir() / "accounts";
    desktop::App kit("player", folder);
    std::vector<std::pair<std::string, std::string>> made;
    kit.onNewSecret = [&](const std::string& former, const std::string& secret) { made.emplace_back(former, secret); };
    const std::string token = kit.tokenOf("player");
    EXPECT_EQ(token.size(), 64u);
    EXPECT_NE(token, Utility::Md5Hex("player"));
    EXPECT_EQ(kit.tokenOf("player"), token) << "kept for the next login";
    EXPECT_EQ(made, (decltype(made){{Utility::Md5Hex("player"), token}})) << "the former token's account moves, once";
    EXPECT_NE(desktop::App("player", folder).tokenOf("another"), token);
    EXPECT_NE(desktop::App("player", test::scratchDir() / "elsewhere").tokenOf("player"), token);

    // A name is no path: each account's file lies in the folder, readable by nobody else.
    EXPECT_NE(desktop::App("x", folder).tokenOf("../../escaped"), token);
    EXPECT_FALSE(std::filesystem::exists(test::scratchDir() / "escaped"));
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        struct stat status {};
        ASSERT_EQ(::stat(file.path().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0077, 0u) << file.path();
    }
}

}  // namespace
