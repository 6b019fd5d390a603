/*
 * Tests the two widgets that show the latest chat line, the tipper strip and the ticker, and how a
 * chat row splits its links. Lines are pushed into the shared chat data, which the constructor
 * resets, and the widgets pick them up as time passes, so each check follows a wait.
 */
#include "ChatData.h"
#include "GameInfoCenter.h"
#include "QXChatMsgCell.h"
#include "QXChatScroller.h"
#include "QXChatTipper.h"
#include "QXRichLabel.h"
#include "ScreenTest.h"
#include "engine/Button.h"

namespace {

using QXGame::EMsgType;

class ChatStrip : public test::ScreenTest, public QXChatMsgClickDelegate {
protected:
    ChatStrip() { chat().ResetData(); }
    ~ChatStrip() override {
        // The ticker outlasts the test, so it is taken off the stage before the next one.
        if (auto* ticker = find<QXChatScroller>()) ticker->removeFromParent();
    }

    static QXGame::ChatData& chat() { return QXGame::Center().chat(); }
    static std::string shownLine(engine::Node* widget) {
        // Only a label directly under the widget counts. The special text tells a missing label
        // from one that is there but empty.
        for (auto* label : findAll<QXRichLabel>())
            if (label->parent() == widget) return label->markup();
        return "<hidden>";
    }
    void onLinkClick(const std::string& kind, const std::string& value) override {
        links.push_back(kind + "=" + value);
    }

    std::vector<std::string> links;
};

TEST_F(ChatStrip, ShowsOnlyLinesAfterItsStartAndLeavesASpokenLineBlank) {
    chat().PushMsg(EMsgType::World, "<label>早到的一行</label>");
    QXChatTipper* strip = place(QXChatTipper::CreateTipper(EMsgType::World));
    wait(1.2);
    EXPECT_EQ(shownLine(strip), "<hidden>");

    chat().PushMsg(EMsgType::World, "<label>晚风旅人:你好</label>", 4711);  // followed by its empty line
    wait(1.2);
    EXPECT_EQ(shownLine(strip), "<hidden>");

    chat().PushMsg(EMsgType::World, "<label>码头有恶霸出没</label>");
    // The line is up after 1.5 seconds and must be gone after 4.
    wait(1.5);
    EXPECT_EQ(shownLine(strip), "<label>码头有恶霸出没</label>");
    wait(2.5);
    EXPECT_EQ(shownLine(strip), "<hidden>");
}

// The ticker lives as long as the process, so the test starts from whatever it has seen.
TEST_F(ChatStrip, TickerStepsBackOverTheEmptyLineAndGivesWayToATap) {
    int pressed = 0;
    auto below = engine::make<engine::Button>();
    below->setSize({480, 320});
    below->setHandler([&](engine::Button*) { ++pressed; });
    place(below);

    // Set before the ticker is shown, as its y position comes from here.
    chat().tickerHeight = 300;
    QXChatScroller* ticker = QXChatScroller::ShowChatScroller(EMsgType::World);
    ASSERT_TRUE(ticker);
    ticker->SetTipType(EMsgType::World);
    wait(1.2);
    EXPECT_EQ(shownLine(ticker), "<hidden>");

    chat().PushMsg(EMsgType::World, "<label>旅人:第二行</label>", 4711);
    wait(1.5);
    EXPECT_EQ(shownLine(ticker), "<label>旅人:第二行</label>");
    EXPECT_EQ(ticker->position().y, 300);

    // The tap lands on the ticker, whose lower edge is at 300. It must both reach the button
    // beneath and send the ticker away.
    tap({240, 310});
    EXPECT_EQ(pressed, 1);
    wait(0.1);
    EXPECT_FALSE(ticker->isOnStage());
}

TEST_F(ChatStrip, ALinkIsSplitAtItsFirstColon) {
    auto row = QXChatMsgCell::CreateCell("<label color='#FFFF5511' link='user:800003'>柳岸:</label>", false);
    row->SetClickDelegate(this);
    row->onLinkerClick("user:800003");
    row->onLinkerClick("card:11:4");
    // Without a colon there is no kind to report, so the delegate hears nothing.
    row->onLinkerClick("nothing");
    EXPECT_EQ(links, (std::vector<std::string>{"user=800003", "card=11:4"}));
}

}  // namespace
