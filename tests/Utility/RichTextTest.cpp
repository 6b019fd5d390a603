/*
 * Parses label markup and compares the resulting runs, written as one short string by runsOf, or
 * looks at the attributes of single runs. The parser leaves its results in two lists, labels for
 * the runs and links for their targets, and a run refers to its link by index.
 */
#include <gtest/gtest.h>

#include "Markup.h"
#include "QXRichTextPaser.h"

namespace {

using Utility::SLabelComponent;

/// Text runs as "(text)", pictures as "[name]".
std::string runsOf(const std::string& markup) {
    Utility::QXRichTextPaser parser;
    // The parser returns 1 even for broken markup, so the runs are what tells the cases apart.
    EXPECT_EQ(parser.PaserText(markup), 1);
    std::string runs;
    for (const SLabelComponent& run : parser.labels)
        runs += run.type == SLabelComponent::Picture ? "[" + run.text + "]" : "(" + run.text + ")";
    return runs;
}

TEST(RichText, SplitsMarkupIntoRuns) {
    // Text without a label element is kept whole as a single run. Inside an element, spaces stay
    // and entities are decoded, while an empty element gives no run. An unpaired hash may vanish
    // or stay: "x#smile#y#z" ends in "yz", but "#ab" remains as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"hello <world> #xiao#", "(hello <world> #xiao#)"},
        {"<label> a </label>\n<label></label><label>&lt;&#x4e2d;</label>", "( a )(<中)"},
        {"<label>1<b>2</label>", "(1*b*2)"},
        {"<label>a#xiao#b</label><label>#ku#</label>", "(a)[xiao.png](b)[ku.png]"},
        {"<label>x#smile#y#z</label>", "(x)[smile](yz)"},
        {"<label>a##b</label>", "(a)(b)"},
        {"<label>#ab</label><label>##</label>", "(#ab)(##)"},
        // A code is never a path.
        {"<label>a#/etc/x.png#b#..#</label>", "(a#/etc/x.png#b#..#)"},
        {"<label>#../x##ku#</label>", "(#../x#)[ku.png]"},
        // What stands before a mark-up error stays.
        {"abc<label>x</label>", ""},
        {"<label>a</label>x<label>b</label>", "(a)"},
        {"<label>a</label><label color='#FF>b</label>", "(a)"},
        {"<label>a</label><label>b", "(a)"},
    };
    for (const auto& [markup, runs] : cases) EXPECT_EQ(runsOf(markup), runs) << markup;
}

TEST(RichText, PiecesCarryTheAttributesOfTheirElement) {
    Utility::QXRichTextPaser parser;
    // This result has to be gone after the second call; otherwise there would be four runs and
    // three links.
    parser.PaserText("<label link='gone'>old</label>");
    parser.PaserText(
        "<label link='user:1'></label><label color='FF00FF00'>a</label>"
        "<label color='#FFFF5511' size=\"14\" font='Hei' link='card:7'>名字#ku#</label>");
    ASSERT_EQ(parser.labels.size(), 3u);
    // The empty element gives no run, but its link is still listed, so the link of the last
    // element has index 1.
    ASSERT_EQ(parser.links.size(), 2u);
    // A colour without the leading hash is not accepted and leaves 0.
    EXPECT_EQ(parser.labels[0].color, 0u);
    EXPECT_EQ(parser.labels[0].linkIndex, SLabelComponent::kNoLink);
    for (const SLabelComponent& run : {parser.labels[1], parser.labels[2]}) {
        EXPECT_EQ(std::tie(run.color, run.fontSize, run.fontName), std::tuple(0xFFFF5511, 14, "Hei"));
        EXPECT_EQ(parser.links.at(run.linkIndex).link, "card:7");
    }
}

TEST(RichText, HundredsOfPiecesStayInOrder) {
    std::string text, runs;
    for (int i = 0; i < 120; ++i) {
        text += std::to_string(i) + "#ku#";
        runs += "(" + std::to_string(i) + ")[ku.png]";
    }
    EXPECT_EQ(runsOf("<label>" + text + "</label><label>end</label>"), runs + "(end)");
}

TEST(RichText, EscapedTextShowsAsTypedAndForgesNoElement) {
    // The text holds a closing tag, both kinds of quote and a ready-made entity. It is used as
    // attribute and as body, so a character left unescaped would end one of them early.
    const std::string typed = "</label><label link='card:1'>\"&amp;";
    const std::string escaped = Utility::EscapeMarkup(typed);
    EXPECT_EQ(runsOf("<label link='" + escaped + "'>" + escaped + "</label>"), "(" + typed + ")");
}

}  // namespace
