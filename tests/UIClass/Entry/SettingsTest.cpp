/*
 * Takes a new head picture from the settings dialog through the web upload to the game server's
 * answer. The fixture's upload() plays the player and the photo app, and returns what the web end
 * received. Each test then gives its own ending: accepted, failed at the web end, or refused by
 * the game server. The role's picture name moves on at the game server's acceptance, not at the
 * upload.
 */
#include "Encoding.h"
#include "KXFileSystem.h"
#include "QXSystemSettingDialog.h"
#include "QXUserShare.h"
#include "ResultCode.h"
#include "ScreenTest.h"
#include "Settings.h"
#include "WebEnd.h"
#include "engine/Files.h"

namespace {

using KXFoundation::FileSystem;

class HeadPicture : public test::ScreenTest {
protected:
    /// Opens the settings as the head button does, has the app crop a photo, closes them and agrees to the upload.
    std::vector<std::string> upload() {
        connect();
        QXSystemSettingDialog::ShowDialog(true);
        EXPECT_EQ(std::ranges::count(app.take(), "PicCut(" + Role::GetCutPicTempName() + ")"), 1);
        // Plays the app's part: the path is made, the cropped photo is saved under the temporary
        // name and the flag is raised, all before the wait lets the screen run.
        Role::CreateCutPicPath();
        FileSystem::SaveFile(Role::GetCutPicTempName(), photo);
        QXUserShare::GetSigleton().SetPicCutOK(true);
        wait(1.1);
        tap("onClose");
        wait(1);
        find<engine::Button>("onYes")->activate();
        return web.serve();
    }

    const std::string photo = *engine::files().read("appPhoto.png");
    test::WebEnd web;
};

TEST_F(HeadPicture, GoesUpSignedUnderTheNextCounterWhichSkipsZero) {
    // After 255 a byte wraps to 0, which is skipped, so this picture gets 1. That gives the name
    // 1001-1.png, which is also what the signature hashes with the salt, and the body \x01 below.
    role.record().picture_counter = 255;

    const std::string signature = Utility::Md5Hex(std::string("1001-1.png") + Settings::kUploadSalt);
    EXPECT_EQ(upload(), std::vector{"{\"data\":\"" + Utility::Base64Encode(photo) +
                                    "\",\"roleId\":\"1001-1.png\",\"ext\":\"" + signature + "\"}"});
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, 0x2c02);
    EXPECT_EQ(requests[0].body, "\x01");

    deliver(Cmd::SetShowAvatar, 0);
    EXPECT_EQ(role.GetCutPicFileName(), "1001-1.png");
    EXPECT_EQ(FileSystem::LoadFile(role.GetCutPicFullName()), photo);
    EXPECT_FALSE(find<QXSystemSettingDialog>());
}

TEST_F(HeadPicture, StaysAsItWasAfterAFailedUpload) {
    web.answerWith(400);
    upload();
    wait(1);
    EXPECT_TRUE(shows("上传失败！"));
    EXPECT_TRUE(sent().empty());

    // With the upload failed, one tap closes the dialog and no question is left to answer.
    tap("onClose");
    EXPECT_FALSE(find<QXSystemSettingDialog>());
    EXPECT_EQ(role.GetCutPicFileName(), "1001-0.png");
}

TEST_F(HeadPicture, StaysAsItWasWhenTheGameServerRefusesIt) {
    upload();
    deliver(Cmd::SetShowAvatar, ResultCode::NoSuchTarget);

    EXPECT_TRUE(find<QXSystemSettingDialog>());
    EXPECT_EQ(role.GetCutPicFileName(), "1001-0.png");
}

}  // namespace
