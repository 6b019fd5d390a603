// What the server says over HTTP.
#include <fstream>

#include "Encoding.h"
#include "ServerTest.h"
#include "Settings.h"
#include "TestPaths.h"

using namespace test;

namespace {

using Web = ServerTest;

TEST_F(Web, AnUpdateIsOfferedOnlyWhenStaged) {
    EXPECT_EQ(announced("res_addr"), "");
    EXPECT_EQ(announced("code_version"), "1");
    // The notice text holds a '|' of its own, the character that the web lists use as separator,
    // and the version announced afterwards must still read as 2.
    stage("notice 今晚|停电");
    stage("update app");
    EXPECT_EQ(announced("code_version"), "2");

    const auto archive = scratchDir() / "new.zip";
    std::ofstream(archive) << "archive";
    stage("update data " + archive.string());
    EXPECT_EQ(announced("curr_version"), "2");
    // Cutting the announced address by the length of the fallback server's leaves the path that
    // get() takes.
    EXPECT_EQ(get(announced("res_addr").substr(std::strlen(Settings::kFallbackServer))), "archive");
}

TEST_F(Web, SwitchesComeInPairsAndNoticesInFours) {
    // Separators are one fewer than fields, so an odd count means that the fields pair up.
    EXPECT_EQ(std::ranges::count(get("/config/config.php?platform_id=5&server_id=1"), '|') % 2, 1);
    const std::string notices = get("/config/notice.php?platform_id=5&server_id=1");
    // Four fields have three bars and eight have seven, and both 3 and 7 leave 3 when divided by
    // 4.
    EXPECT_EQ(std::ranges::count(notices, '|') % 4, 3);
    EXPECT_TRUE(notices.starts_with("1|2090/12/31|1|欢迎来到暮歌岛\n")) << notices;
}

TEST_F(Web, OnlyARolesNextPictureWithItsSignatureIsTaken) {
    enterNewRole();
    const std::string picture = hex("89 50 4e 47") + zeros(100'000);
    const std::string next = std::to_string(role.GetRoleID()) + "-1.png";
    // The signature is the MD5 of the name followed by the salt, so another salt spoils the
    // signature alone.
    const auto upload = [&](const std::string& name, const std::string& salt = Settings::kUploadSalt) {
        return post("/avatar/upload.php", R"({"data":")" + Utility::Base64Encode(picture) + R"(","roleId":")" + name +
                                              R"(","ext":")" + Utility::Md5Hex(name + salt) + R"("})");
    };

    EXPECT_EQ(upload(next), "400") << "not a VIP";
    stage("vip 1");
    EXPECT_EQ(upload(next, "guess"), "400");
    // Each of these is signed with the right salt, so it is the name that gets it refused: two
    // step through folders, and one carries the id 7 in place of the role's own.
    for (const std::string& name : {"../" + next, next + "/..", std::string("7-1.png")}) EXPECT_EQ(upload(name), "400");
    for (const char* body : {"", "[1]", R"({"roleId":7})"}) EXPECT_EQ(post("/avatar/upload.php", body), "400");
    EXPECT_NE(ask(NetWorker::RequestSetShowAvatar(1)), 0);

    EXPECT_EQ(upload(next), "ok");
    EXPECT_EQ(ask(NetWorker::RequestSetShowAvatar(1)), 0);
    EXPECT_EQ(upload(next), "400") << "it is on show";
    restart();
    enter();
    EXPECT_EQ(role.GetCutPicFileName(), next);
    EXPECT_TRUE(get("/avatar/" + next) == picture);
    EXPECT_EQ(get("/avatar/../world.sqlite"), "404");
}

}  // namespace
