// The local files: their bytes, what survives a restart, and what damage does.
#include <filesystem>
#include <fstream>

#include "ChatData.h"
#include "EmailData.h"
#include "HandBookData.h"
#include "KXFileSystem.h"
#include "MeetGirlData.h"
#include "MissionState.h"
#include "PlayerInfoManager.h"
#include "SMakeMoneyData.h"
#include "SampleMessages.h"
#include "StateTest.h"
#include "TestPaths.h"

using namespace test;
using namespace QXGame;
namespace fs = std::filesystem;

namespace {

// Strings are stored as a 32-bit length in bytes, not characters, followed by the bytes without a
// terminator.
std::string text(const std::string& bytes) {
    return u32(bytes.size()) + bytes;
}

// Fills the game state through play, saves it and reads it back through relogin, which stands in
// for a restart. All files lie in the scratch directory, where tests can also read, cut or replace
// them. The loading code has to cope with whatever it finds there.
class SaveFiles : public StateTest {
protected:
    // The names begin with the role id and the account id in decimal, here 1001 and 77, with
    // nothing between them.
    static constexpr char kMain[] = "100177_tempData2_1.l";
    static constexpr char kMission[] = "100177_tempData2_2.l";
    static constexpr char kMail[] = "100177_tempData2_3.l";
    static constexpr char kChat[] = "100177_tempData3.l";
    static constexpr char kLogin[] = "qxUserConfig.l";

    SaveFiles() { enterAs(kRoleId); }

    static std::string read(const std::string& name) {
        return KXFoundation::FileSystem::LoadFile(scratchDir() / name).value_or("missing");
    }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before anything loads it.
    static void write(const std::string& name, const std::string& bytes) {
        std::ofstream(scratchDir() / name) << bytes;
    }

    // Puts something recognisable into each block of the role's files, so that a test can tell a
    // block that was loaded from one that was not.
    void play() {
        logic.guide = {.step = 5, .finishedFlags = 8};
        logic.flashGirlStamp = 1234;
        logic.propel().SetCurrentJob(2);
        // Job 2 stays at step 0 and job 7 becomes the current one, whose step is set next. Only
        // job 7 is written: the mission file has a count of 1.
        logic.propel().SetCurrentJob(7);
        logic.propel().GetCurrentJobState()->step = 3;
        logic.flirtGirl().formerOwner = "老王";
        logic.mail().AddMail(
            std::vector{decoded<mail_info>(mailBytes(9, 2, true)), decoded<mail_info>(mailBytes(8, 1, false, 1))});
        center.chat().PushMsg(EMsgType::Private, "hi", 900);
    }

    // Nothing is saved here, so a test must save first. The role has to be entered before loading,
    // because the file names are made from its id.
    void relogin(uint32_t roleId = kRoleId) {
        center.ClearAllData();
        enterAs(roleId);
        center.LoadAllData();
    }

    // Makes the job the current one as a side effect. A job without saved progress answers 0.
    uint32_t stepOfJob(uint32_t job) {
        logic.propel().SetCurrentJob(job);
        return logic.propel().GetCurrentJobState()->step;
    }
    size_t mails() { return logic.mail().playerMails.size() + logic.mail().systemMails.size(); }
    size_t chatLines() { return center.chat().lines(EMsgType::Private).size(); }
};

TEST_F(SaveFiles, HaveTheirFormats) {
    play();
    center.SaveAllData();
    // An empty receipt is not stored: the file below has a count of 1. Each push writes the file
    // itself, without a call to SaveAllData.
    center.PushReceiptData("");
    center.PushReceiptData("r1");
    logic.enter().loginType = 2;
    logic.enter().lastServerId = 3;
    logic.enter().accountName = "me";
    center.SaveConfigData();
    center.platform.id = 5;
    center.dataVersion = 11;
    center.mainVersion = 12;
    center.musicOn = false;
    center.effectsOn = true;
    center.SaveDocumentConfigData();

    EXPECT_EQ(read("100177_tempData1.l"), u32(0x55534552) + u32(101));
    EXPECT_EQ(read(kMain),
              u32(0x4C474943) + u32(102) + u32(0x41435459) + u32(101) + zeros(8) + u32(8) + u32(5) + u32(1234));
    EXPECT_TRUE(read(kMission).starts_with(u32(0x4D495353) + u32(101) + u32(0x504C444D) + u32(1) + u32(0x50475254) +
                                           u32(7) + u32(3) + u32(0x464C5254) + u32(100) + text("老王") +
                                           u32(0x4D4D4441) + u32(101)));
    // Mail 8 comes first in the file although it was added after 9.
    EXPECT_EQ(read(kMail), u32(0x4D495353) + u32(100) + u32(0x454D414C) + u32(100) + u32(2) +
                               mailBytes(8, 1, false, 1) + mailBytes(9, 2, true));
    // The message to player 900 makes two lines: his, and one with no id and no text, which is the
    // 16 zero bytes at the end.
    EXPECT_EQ(read(kChat),
              u32(0x43484154) + u32(101) + zeros(12) + u32(2) + u32(900) + text("hi") + zeros(8) + zeros(16));
    EXPECT_EQ(read("100177_rpData4.l"), u32(20140210) + u32(1) + text("r1"));
    EXPECT_EQ(read(kLogin), u32(20130802) + u64(77) + u32(kRoleId) + u32(3) + u8(1) + u32(2) + text("me") + text(""));
    EXPECT_EQ(read("doconf.l"), u32(20130801) + u32(11) + u32(12) + u32(5) + hex("00 01"));

    center.dataVersion = 0;
    center.LoadDocumentConfigData();
    EXPECT_TRUE(center.dataVersion == 11 && !center.musicOn && center.effectsOn);

    // The largest ids show that both are printed as unsigned numbers, 10 and 20 digits long.
    enterAs(0xFFFFFFFF, 0xFFFFFFFFFFFFFFFF);
    EXPECT_EQ(center._GetSaveFileName(), "429496729518446744073709551615");
    // Outside the game there is no role to name the file after.
    logic.enter().inGame = false;
    EXPECT_EQ(center._GetSaveFileName(), "XX");
}

TEST_F(SaveFiles, OneAccountSeesNothingOfAnother) {
    fillSampleCards();
    play();
    role.addCard(kGift, 1, 0u);
    center.rewardSlot(1)->cards = logic.sweep.reward.cards = {role.inventory().getSCard(kGift)};
    logic.handbook().claimedGroups = {4};
    logic.metGirls().metGirls.resize(1);
    logic.garden().ownPlots.resize(1);
    logic.SetNetConfig("close_bbs", "1");
    logic.fetchNetConfig = false;
    center.PushReceiptData("r1");
    center.SaveAllData();

    relogin(2002);
    std::string receipt;
    EXPECT_FALSE(center.GetFirstReceiptData(receipt));
    EXPECT_TRUE(center.rewardSlot(1)->cards.empty() && logic.sweep.reward.cards.empty());
    EXPECT_TRUE(logic.metGirls().metGirls.empty() && logic.garden().ownPlots.empty());
    EXPECT_TRUE(logic.handbook().claimedGroups.empty() && logic.flirtGirl().formerOwner.empty());
    // The sum is 0 only if every part is, which covers mails, chat, job, guide and stamp at once.
    EXPECT_EQ(mails() + chatLines() + stepOfJob(7) + logic.guide.step + logic.flashGirlStamp, 0u);
    // Player 900 was known only through the first account's chat, so the cache must have let go of
    // him too.
    EXPECT_FALSE(PlayerInfoManager::GetSigleton().CheckOutPlayerById(900, false));
    // The net configuration belongs to no account and stays, but it is due to be fetched again.
    EXPECT_TRUE(logic.IsNetConfigOn("close_bbs") && logic.fetchNetConfig);
    // The second account saves its empty state; if it shared a file with the first, the checks
    // below would find nothing.
    center.SaveAllData();

    relogin();
    // Receipts are not part of LoadAllData and have to be loaded separately.
    center.LoadReceiptData();
    EXPECT_TRUE(center.GetFirstReceiptData(receipt) && receipt == "r1");
    EXPECT_EQ(logic.flirtGirl().formerOwner, "老王");
    EXPECT_EQ((std::vector<size_t>{mails(), chatLines(), stepOfJob(7), logic.guide.step, logic.flashGirlStamp}),
              (std::vector<size_t>{2, 2, 3, 5, 1234}));
    EXPECT_EQ(std::pair(logic.mail().unreadCount(), logic.mail().attachmentCount()), std::pair(1u, 1u));
    EXPECT_EQ(log.errors(), "");
}

TEST_F(SaveFiles, OldChatIsNotSaved) {
    center.chat().PushMsg(EMsgType::Private, "old");
    engine::Clock::advance(1);
    center.chat().PushMsg(EMsgType::Private, "kept");
    center.chat().PushMsg(EMsgType::GuildBroadcasts, "never saved");
    engine::Clock::advance(7200);
    center.SaveAllData();
    relogin();
    // When saved, "old" is 7201 seconds old and "kept" is 7200, which is just young enough.
    ASSERT_EQ(chatLines(), 1u);
    // A loaded line gets the time of loading, not the time it was sent.
    EXPECT_EQ(center.chat().lines(EMsgType::Private)[0].time, kNow + 7201);
    EXPECT_TRUE(center.chat().lines(EMsgType::GuildBroadcasts).empty());
}

TEST_F(SaveFiles, ABlockThatIsCutAnywhereChangesNothing) {
    play();
    logic.enter().accountName = "me";
    center.SaveAllData();
    center.SaveConfigData();
    // Each entry names a file, the byte at which a block is complete and a check that the block
    // was loaded. The mission file has two blocks: jobs end at 7 * 4 = 28, and the former owner at
    // 28 + 8 + 4 + 6 = 46, as his name takes 6 bytes. A later block may be lost without harm to an
    // earlier one.
    const std::tuple<const char*, size_t, std::function<bool()>> blocks[] = {
        {kMain, 36, [&] { return logic.guide.finishedFlags + logic.guide.step + logic.flashGirlStamp > 0; }},
        {kMission, 28, [&] { return stepOfJob(7) > 0; }},
        {kMission, 46, [&] { return !logic.flirtGirl().formerOwner.empty(); }},
        {kMail, 506, [&] { return mails() > 0; }},
        {kChat, 58, [&] { return chatLines() > 0; }},
        {kLogin, 35, [&] { return !logic.enter().accountName.empty(); }},
    };
    for (const auto& [name, blockEnd, loaded] : blocks) {
        const std::string whole = read(name);
        // The last round writes the whole file back, which the next entry relies on when it reads
        // it or logs in.
        for (size_t size = 0; size <= whole.size(); ++size) {
            write(name, whole.substr(0, size));
            relogin();
            center.LoadConfigData();
            ASSERT_EQ(loaded(), size >= blockEnd) << name << " cut to " << size;
        }
    }
}

TEST_F(SaveFiles, AHugeCountOrLengthAnywhereIsHarmless) {
    play();
    center.SaveAllData();
    center.PushReceiptData("r1");
    for (const char* name : {kMission, kChat, "100177_rpData4.l", kMail}) {
        const std::string whole = read(name);
        // The value is laid over every offset, not just multiples of 4, so it hits counts, lengths
        // and tags whole as well as in part. Reaching the end of the loop is most of the test.
        for (size_t at = 0; at + 4 <= std::min<size_t>(whole.size(), 64); ++at) {
            write(name, std::string(whole).replace(at, 4, u32(0xFFFFFFFF)));
            relogin();
            center.LoadReceiptData();
            // Mails load all together or not at all, so one alone would mean a list that was half
            // read.
            EXPECT_TRUE(mails() == 2 || mails() == 0) << name << " at " << at;
        }
        // Put back so that the next file is tried with the others intact.
        write(name, whole);
    }
}

TEST_F(SaveFiles, TheGuideWordsOutliveAnActivityBlockOfAnotherVersion) {
    write(kMain,
          u32(0x4C474943) + u32(102) + u32(0x41435459) + u32(999) + u32(1) + u32(2) + u32(8) + u32(5) + u32(1234));
    relogin();
    EXPECT_EQ(std::tuple(logic.guide.finishedFlags, logic.guide.step, logic.flashGirlStamp), std::tuple(8u, 5u, 1234u));
}

TEST_F(SaveFiles, ABadJobRecordLoadsNoJobs) {
    write(kMission,
          u32(0x4D495353) + u32(101) + u32(0x504C444D) + u32(2) + u32(0x50475254) + u32(7) + u32(3) + zeros(12));
    relogin();
    EXPECT_EQ(stepOfJob(7), 0u);
    EXPECT_NE(log.errors(), "");
}

TEST_F(SaveFiles, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    play();
    center.SaveAllData();
    const std::string old = read(kMail);
    // Without this change the new file would equal the old one, and the comparison below would
    // prove nothing.
    logic.mail().DeleteMail(9);
    // Saving writes to a .part file that then takes the real name. On Linux every write to
    // /dev/full fails for lack of space, which the link passes on. Buffered output may report it
    // only when flushed or closed, so that result matters too.
    fs::create_symlink("/dev/full", scratchDir() / (std::string(kMail) + ".part"));
    center.SaveGameLogicInfo(ESaveDataFlag::Mail);
    // If the failed file had been renamed after all, the link would now stand here.
    ASSERT_FALSE(fs::is_symlink(scratchDir() / kMail));
    EXPECT_EQ(read(kMail), old);
    EXPECT_NE(log.errors(), "");
}

TEST_F(SaveFiles, ThePasswordIsSealedUnderAKeyOfThisInstall) {
    // Checks the name and server on every call, because losing the password must not cost the
    // other settings. The current server is taken from the last one saved.
    const auto reloaded = [this] {
        center.ClearAllData();
        center.LoadConfigData();
        EXPECT_EQ(logic.enter().accountName, "me");
        EXPECT_EQ(logic.enter().currentServerId, 3u);
        return logic.enter().password;
    };
    logic.enter().accountName = "me";
    logic.enter().lastServerId = 3;
    logic.enter().password = "open sesame";
    center.SaveConfigData();
    // Covers all files in the directory, the key file included.
    for (const auto& file : fs::directory_iterator(scratchDir()))
        EXPECT_EQ(read(file.path().filename()).find("sesame"), std::string::npos);
    const fs::path key = scratchDir() / "install.key";
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(reloaded(), "open sesame");

    const std::string saved = read(kLogin);
    std::string tampered = saved;
    // The password is the last field, so the flipped bit falls inside it. A changed password loads
    // as empty rather than as garbled text.
    tampered.back() ^= 1;
    write(kLogin, tampered);
    EXPECT_EQ(reloaded(), "");

    // The intact file is put back first, so that the missing key is the only reason left for an
    // empty password.
    write(kLogin, saved);
    fs::remove(key);
    EXPECT_EQ(reloaded(), "");
    EXPECT_FALSE(log.contains("sesame"));
}

}  // namespace
