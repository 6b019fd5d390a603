/*
 * Plays the server for the handbook and checks that an activation is followed by a quiet request
 * for the claimed groups. Replies must be matched to what they answer, because a second activation
 * can be waiting when the quiet reply arrives.
 */
#include "QXActivityCollectionTuJian.h"
#include "ScreenTest.h"
#include "Toolkit.h"

namespace {

constexpr uint32_t kTwoChildren = 4;

// Writes a 16-bit count and then 32 bits for each id, so six ids take 26 bytes and an empty list
// takes 2.
std::string ids(std::initializer_list<uint32_t> values) {
    std::string body = test::u16(static_cast<uint16_t>(values.size()));
    for (const uint32_t value : values) body += test::u32(value);
    return body;
}

class Handbook : public test::ScreenTest {
protected:
    void open() {
        connect();
        QXActivityCollectionTuJian::ShowDialog();
        wait(0.1);
        // Takes the opening requests out of the record, so that the tests count only their own.
        sent();
        deliver(Cmd::HandbookList, 0, ids({1101, 1102, 1201, 1202, 1701, 1702}));
        wait(0.1);
        sent();
        deliver(Cmd::HandbookClaimedGroups, 0, ids({}));
        wait(0.5);
    }
};

TEST_F(Handbook, TheQuietRefreshAfterAnActivationLeavesTheNextWaitAlone) {
    open();
    tapText("明日之星");
    EXPECT_EQ(textOf("m_CollectionNum"), "已收集2/2");
    tap("OnActivation");
    ASSERT_EQ(sent().size(), 1u);
    deliver(Cmd::HandbookActivation, 0, test::u8(5) + test::u8(0));
    wait(0.5);
    EXPECT_TRUE(find("m_pYiLingQu"));
    ASSERT_EQ(sent().size(), 1u);  // the claimed list, asked again quietly

    // A second activation goes out before the quiet reply comes back; that reply must not end its wait.
    tapText("蹒跚学步");
    EXPECT_FALSE(find("m_pYiLingQu"));
    tap("OnActivation");
    ASSERT_EQ(sent().size(), 1u);
    deliver(Cmd::HandbookClaimedGroups, 0, ids({kTwoChildren}));
    wait(0.5);
    EXPECT_TRUE(find<QXWaitingDialog>());
    EXPECT_FALSE(find("m_pYiLingQu"));
    deliver(Cmd::HandbookActivation, 0, test::u8(7) + test::u8(0));
    wait(0.5);
    EXPECT_TRUE(find("m_pYiLingQu"));
}

}  // namespace
