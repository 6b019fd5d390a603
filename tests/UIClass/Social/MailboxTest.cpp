#include "BodyReader.h"
#include "Bytes.h"
#include "EmailData.h"
#include "GameLogicInfo.h"
#include "QXEmailCell.h"
#include "QXEmailUI.h"
#include "QXFlyIconUI.h"
#include "ScreenTest.h"

namespace {

constexpr uint16_t kDeleteMail = 0x2449;
constexpr uint32_t kDaisy = 200101, kRose = 200201;

/// An entry of a reward for one item.
std::string item(uint32_t templateId) {
    return test::u32(templateId) + test::zeros(20);
}

mail_info Mail(uint32_t id, uint8_t state, bool gift) {
    mail_info mail{.mail_id = id, .kind = mail_info::kFromPlayer, .sender_id = 4711, .state = state};
    mail.sender_name.assign("南巷清风");
    mail.text.assign("下次一起去渔港吃碗鱼丸吧！");
    mail.has_attachment = gift;
    return mail;
}

class Mailbox : public test::ScreenTest {
protected:
    void open(std::vector<mail_info> mails) {
        connect();
        QXGame::Logic().mail().AddMail(mails);
        QXEmailUI::showDialog(kInbox);
        wait(0.3);
        sent();  // the request for newer mail
    }
    void choose(uint32_t mailId) {
        for (QXEmailCell* row : findAll<QXEmailCell>())
            if (row->mailId() == mailId) return tap(row->boxInWorld().centre());
        ADD_FAILURE() << "no row for mail " << mailId;
    }
    std::vector<uint32_t> deletions() {
        std::vector<uint32_t> ids;
        for (const auto& message : sent())
            if (message.command == kDeleteMail) ids.push_back(BodyReader(message.body).read<uint32_t>());
        return ids;
    }
};

// The question names one mail; a mail that arrives meanwhile rebuilds the list under it.
TEST_F(Mailbox, AConfirmedDeleteIsForTheMailThatWasAskedAbout) {
    open({Mail(5, mail_info::kRead, true), Mail(6, mail_info::kRead, false)});
    choose(5);
    tap("m_pOptButton2");
    EXPECT_TRUE(shows("该邮件含有未领取的附件"));
    QXGame::Logic().mail().AddMail(std::vector{Mail(7, mail_info::kNew, false)});
    wait(1.2);
    choose(6);
    tap("onYes");
    EXPECT_EQ(deletions(), std::vector<uint32_t>{5});
    deliver(Cmd::DeleteMail, 0);
    wait(0.1);
    EXPECT_FALSE(QXGame::Logic().mail().GetMailByID(5));
    EXPECT_TRUE(QXGame::Logic().mail().GetMailByID(6));
}

TEST_F(Mailbox, ClearingAllStopsAtTheFirstRefusal) {
    open({Mail(1, mail_info::kRead, false), Mail(2, mail_info::kTaken, true), Mail(3, mail_info::kNew, false)});
    tap("m_pOptButton3");
    EXPECT_EQ(deletions(), std::vector<uint32_t>{1});
    deliver(Cmd::DeleteMail, 0);
    wait(0.1);
    EXPECT_EQ(deletions(), std::vector<uint32_t>{2});
    deliver(Cmd::DeleteMail, ResultCode::NoSuchTarget);
    wait(1.2);
    EXPECT_TRUE(deletions().empty());
    takeErrors();
    EXPECT_EQ(QXGame::Logic().mail().playerMails.size(), 2u);
    // Once the chain has ended the list follows the state again, and the buttons work.
    EXPECT_EQ(findAll<QXEmailCell>().size(), 2u);
}

// Each item of a stack comes as an entry of its own, and flies as one, half a second after the one before.
TEST_F(Mailbox, EachAttachedItemFliesOnItsOwn) {
    open({Mail(5, mail_info::kRead, true)});
    const uint32_t daisies = role.inventory().getSCard(kDaisy)->getNum();
    tap("onReward");
    deliver(Cmd::AdoptMail, 0, test::u8(3) + item(kDaisy) + item(kRose) + item(kDaisy));
    wait(1.1);
    EXPECT_EQ(role.inventory().getSCard(kDaisy)->getNum(), daisies + 2);
    EXPECT_EQ(findAll<QXFlyIconUI>().size(), 3u);
    EXPECT_TRUE(shows("x1") && !shows("x2"));
    wait(2.5);
    EXPECT_TRUE(findAll<QXFlyIconUI>().empty());
}

TEST_F(Mailbox, ClearingAllWithNothingToClearSendsNothing) {
    open({Mail(1, mail_info::kNew, false), Mail(2, mail_info::kRead, true)});
    tap("m_pOptButton3");
    EXPECT_TRUE(deletions().empty());
}

}  // namespace
