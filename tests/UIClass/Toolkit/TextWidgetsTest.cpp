/*
 * Builds text widgets from property lists, puts them on a test screen and checks what they draw,
 * how they lay out text and how they answer touches and typing. Covered are an outlined label, a
 * rich label with links, an input box, a cost label and the rules for typed text. The rich label
 * reports links to its fixture, which logs them in clicks. Input tests tap a box to give it the
 * keyboard and then type through that shared keyboard, one character at a time.
 */
#include "LabelHelpers.h"
#include "QXCostLabel.h"
#include "QXLabelTTF.h"
#include "QXRichLabel.h"
#include "QXTextInputUI.h"
#include "ScreenTest.h"
#include "Toolkit.h"
#include "Widget.h"

using engine::Point;
using engine::TouchPhase;
using test::widget;

namespace {

using PlainLabel = test::ScreenTest;

// Counts pixels that match a colour exactly, so blended edges are left out. White is the text, red
// the outline and blue the shadow; if either of the last two were drawn over the text, too little
// white would remain.
TEST_F(PlainLabel, OutlineAndShadowLieBehindTheTextWhateverItsZOrder) {
    const auto label = widget<QXLabelTTF>({{"font-size", "40"},
                                           {"z", "9"},
                                           {"edgeSize", "2"},
                                           {"edgeColorR", "255"},
                                           {"shadowOffsetX", "4"},
                                           {"shadowColorB", "255"}});
    label->setString("国");
    const engine::Image image = engine::renderToImage({80, 80}, {place(label, {40, 40})});

    for (const engine::Color color : {engine::kWhite, engine::Color{255, 0, 0}, engine::Color{0, 0, 255}}) {
        int pixels = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) pixels += image.colorAt(x, y) == color;
        EXPECT_GT(pixels, 200) << int(color.r) << " " << int(color.g) << " " << int(color.b);
    }
}

class RichLabel : public test::ScreenTest, public QXRichLabelDelegate {
protected:
    // The first link covers two runs, three characters and the picture that replaces #xiao#. The
    // middle run has no link, and the last has a link of its own.
    RichLabel() {
        label->delegate = this;
        label->SetString(
            "<label link='card:12'>苏晚晴#xiao#</label><label color='#80FF0000' size='20'>和</label>"
            "<label link='player:7'>旅人</label>");
    }
    void onLinkerClick(const std::string& link) override { clicks.push_back(link); }

    // Gives the opacity of each link layer in child order. The text of the fixture yields three:
    // two for the first link and one for the second.
    static std::vector<int> lights() {
        std::vector<int> opacities;
        for (const auto& child : find<QXRichLabel>()->children())
            if (dynamic_cast<QXLinkLayer*>(child.get())) opacities.push_back(child->opacity());
        return opacities;
    }

    // The order of these members matters: label is added to cell in its initializer, so cell must
    // come first.
    engine::Node* cell = scene().add(engine::make<engine::Layer>());
    QXRichLabel* label = cell->add(widget<QXRichLabel>({{"at", "100 100"}, {"size", "200 40"}}));
    const Point onFirstLink{110, 106};
    std::vector<std::string> clicks;
};

TEST_F(RichLabel, RunsStandSideBySideAsAligned) {
    label->SetPicScale(0.5f);
    // Three characters of 12 make 36, the picture counts at half its width, one character of size
    // 20 makes 20 and the last two make 24.
    const float width = 36 + find<engine::Sprite>()->size().width / 2 + 20 + 24;
    EXPECT_FLOAT_EQ(label->textWidth(), width);
    const engine::Label* red = findAll<engine::Label>().at(1);
    EXPECT_EQ(red->color(), (engine::Color{255, 0, 0}));
    // In an eight-digit colour the first pair is the opacity, here 0x80, and the other three are
    // red, green and blue.
    EXPECT_EQ(red->opacity(), 0x80);

    const Point firstRunAt[] = {{0, 0}, {(200 - width) / 2, 20}, {200 - width, 0}};
    // The first argument goes 0, 1, 2 for left, centre and right, while the second runs the other
    // way. The first label must start the line and the one that find returns must end it, so
    // together the two checks cover the full width.
    for (int alignment = 0; alignment < 3; ++alignment) {
        label->SetAlign(alignment, 2 - alignment);
        EXPECT_EQ(findAll<engine::Label>().front()->position(), firstRunAt[alignment]);
        EXPECT_FLOAT_EQ(find<engine::Label>()->boxInParent().right(), firstRunAt[alignment].x + width);
    }
}

TEST_F(RichLabel, ALinkOverTwoRunsLightsBothAndReportsOnce) {
    engine::director().touch(TouchPhase::Began, onFirstLink);
    // Both layers of the touched link light up at 100 and the other link stays dark. Release
    // clears them and reports the link once, not once for each run.
    EXPECT_EQ(lights(), (std::vector{100, 100, 0}));
    engine::director().touch(TouchPhase::Ended, onFirstLink);
    EXPECT_EQ(lights(), (std::vector{0, 0, 0}));
    EXPECT_EQ(clicks, std::vector<std::string>{"card:12"});

    // A finger that ends 6 points away no longer counts as a click, while 4 points still does.
    drag(onFirstLink, onFirstLink + Point{6, 0});
    EXPECT_EQ(clicks.size(), 1u);
    drag(onFirstLink, onFirstLink + Point{4, 0});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(RichLabel, ALinkThatCannotBeSeenTakesNoTouch) {
    cell->setVisible(false);
    tap(onFirstLink);
    cell->setVisible(true);
    // The cell now ends at y 90 and clips, but the label starts at y 100, so the touch falls on a
    // part that is cut off.
    cell->setSize({480, 90});
    cell->setClips(true);
    tap(onFirstLink);
    EXPECT_TRUE(clicks.empty());
}

class TextInput : public test::ScreenTest {
protected:
    // The keyboard is shared, so an area set by one test would still be there for the next.
    ~TextInput() override { engine::keyboard().setArea({}); }

    QXTextInputUI* addBox(const char* at) { return form->add(widget<QXTextInputUI>({{"at", at}, {"size", "200 30"}})); }
    // Inserts one whole character per call, as limits are checked at each insertion. A single call
    // with the full text would not show where the box stops accepting.
    static void type(std::string_view text) {
        for (const char32_t letter : engine::decodeUtf8(text)) engine::keyboard().insert(engine::encodeUtf8(letter));
    }

    engine::Node* form = scene().add(engine::make<engine::Layer>());
    QXTextInputUI* box = addBox("100 100");
    const Point onBox{150, 115};
};

TEST_F(TextInput, ChineseIsTypedAndDeletedByWholeCharactersUpToTheLimit) {
    drag(onBox, onBox + Point{6, 0});
    EXPECT_FALSE(engine::keyboard().field());

    // Of the fifteen Chinese characters thirteen are kept, yet two Latin letters still fit after
    // them and the third does not. Deleting thirteen of those fifteen characters leaves two, and
    // the line feed closes the keyboard without entering the text.
    box->maxChars = 15;
    tap(onBox);
    type("一二三四五六七八九十甲乙丙丁戊");
    EXPECT_EQ(box->getString(), "一二三四五六七八九十甲乙丙");
    type("abc");
    EXPECT_TRUE(box->getString().ends_with("丙ab"));
    for (int i = 0; i < 13; ++i) engine::keyboard().deleteBackward();
    type("\n");
    EXPECT_EQ(box->getString(), "一二");
    EXPECT_FALSE(engine::keyboard().field());
}

TEST_F(TextInput, TextAndMaskSetBeforeTheFirstEntryAreKept) {
    const auto password = widget<QXTextInputUI>({{"size", "100 30"}});
    EXPECT_EQ(password->getString(), "");
    password->SetPassWordShow(true);
    password->setString("密码ab");
    place(password);
    // The mask has one star per character, four here, though the text is eight bytes long. The
    // string that is read back stays unmasked.
    EXPECT_TRUE(shows("****"));
    EXPECT_FALSE(shows("ab"));
    EXPECT_EQ(password->getString(), "密码ab");
}

TEST_F(TextInput, AFullLineBreaksOrRefuses) {
    box->SetFont(50);
    tap(onBox);
    type("一二三四");
    EXPECT_EQ(box->getString(), "一二三\n四");
    engine::director().screenshot();
    // The second line holds one character 50 wide, which gives x. The box is 30 high, so its
    // middle is 15, and the second of two lines of 62.5 is centred half a line below that.
    EXPECT_EQ(box->children().back()->position(), (Point{50, 15 - 62.5f / 2})) << "the cursor";

    box->autoBreak = false;
    box->setString("");
    // The hint is wider than the box, but must not use up room meant for typed text: four
    // characters of 50 fill the 200, and the fifth is refused.
    box->SetPlaceHolder("比输入框还长的提示");
    type("一二三四五");
    EXPECT_EQ(box->getString(), "一二三四");
}

TEST_F(TextInput, ABoxOfFewBytesCountsItsLineBreaksAndRefusesWithoutOne) {
    // Four characters take 4 * 3 = 12 bytes, but at this size the fourth needs a line break before
    // it. With 13 bytes allowed both fit, and the next character would need 16.
    box->SetFont(50);
    box->maxChars = 90;
    box->maxBytes = 12;
    tap(onBox);
    type("一二三四");
    EXPECT_EQ(box->getString(), "一二三") << "the fourth would have needed a line break, the thirteenth byte";
    box->maxBytes = 13;
    type("四五");
    EXPECT_EQ(box->getString(), "一二三\n四");
}

TEST_F(TextInput, TheFormRisesUntilTheTappedBoxClearsTheKeyboard) {
    engine::keyboard().setArea({0, 0, 480, 160});
    box->SetOffsetNode(form);
    addBox("100 40")->SetOffsetNode(form);

    tap(onBox);
    wait(0.5);
    // The box stands at y 100 and the keyboard reaches 160, so the form rises by 60. That carries
    // the lower box from 40 to 100, under the same touch point, and clearing the keyboard with
    // that box takes 160 - 40 = 120.
    EXPECT_FLOAT_EQ(form->position().y, 60);
    engine::director().touch(TouchPhase::Began, onBox);
    engine::director().touch(TouchPhase::Ended, onBox);
    wait(0.5);
    EXPECT_FLOAT_EQ(form->position().y, 120) << "the lower box had risen to that point";
    type("\n");
    wait(0.5);
    EXPECT_FLOAT_EQ(form->position().y, 0);
}

using CostLabel = test::ScreenTest;

TEST_F(CostLabel, ShowsEachKindOfCostAlone) {
    using enum CostLabelTypeEnum;
    QXCostLabel* cost = place(LoadLayout<QXCostLabel>());
    // One widget goes through all rows, so text or an icon left over from the row before would
    // show. A value of 255 free uses means free for good, and 250000 is shortened for points but
    // written out for diamonds.
    for (const auto& [type, value, text] : {std::tuple{FreeUses, 254, "免费254次"},
                                            {Coins, 1200, "1200"},
                                            {FreeUses, 255, "永久免费"},
                                            {Diamonds, 250000, "250000"},
                                            {Points, 250000, "积分 25万"},
                                            {OtherPoints, 30, "积分 30"}}) {
        cost->setData(type, value);
        ASSERT_EQ(findAll<engine::Label>().size(), 1u);
        EXPECT_EQ(find<engine::Label>()->text(), text);
        EXPECT_EQ(cost->childByTag(1)->isVisible(), type == Coins);
        EXPECT_EQ(cost->childByTag(2)->isVisible(), type == Diamonds);
    }
}

TEST(TypedText, IsCheckedByRule) {
    using namespace Utility;
    // An empty text passes the digits rule, so a caller that needs input must check for that
    // itself. Account text takes letters, digits, underscore, dot and @, but no hyphen.
    for (const auto& [text, rule, passes] : {std::tuple{"0189", kDigitsOnly, true},
                                             {"", kDigitsOnly, true},
                                             {"1a", kDigitsOnly, false},
                                             {"a_B.9@d", kAccountText, true},
                                             {"a-b", kAccountText, false},
                                             {"名", kAccountText, false},
                                             {"a-名", kAnyText, true}})
        EXPECT_EQ(IsStringEnable(text, rule), passes) << text;
}

}  // namespace
