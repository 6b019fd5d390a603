/*
 * Checks how a title is drawn in a list row, in an announcement and in a badge, against a table of
 * two titles made for these tests. One title has a class above and one a class below those that
 * have an icon, and a third id has no row, so that all three views also meet a title they cannot
 * find. The tests place a view, give it a title or a skill, and then look for labels by text and
 * colour.
 */
#include "GameInfoCenter.h"
#include "QXRichLabel.h"
#include "QXTitleActiveDialog.h"
#include "QXTitleCellView.h"
#include "QXTitleShowUI.h"
#include "ScreenTest.h"
#include "TableRows.h"
#include "TitleTables.h"
#include "Toolkit.h"

namespace {

constexpr engine::Color kGreen{0x55, 0xFF, 0x11}, kGrey{0x7F, 0x7F, 0x7F};

class Titles : public test::ScreenTest {
protected:
    enum Id : uint32_t { kClassTooHigh = 1, kClassTooLow, kUnknown };

    Titles() {
        test::fill<QXTitleTable>({test::row(kClassTooHigh, 9, "渔王", 1101, 0, 0, 0, 0, "身价提高5%", 0, 0, 0),
                                  test::row(kClassTooLow, 0, "新人", 1101, 0, 0, 0, 0, "", 0, 0, 0)});
    }

    // Takes the first label whose whole text matches. Black stands for no such label; no test here
    // expects black, so a missing label fails the check.
    static engine::Color colorOf(std::string_view text) {
        for (const engine::Label* label : findAll<engine::Label>())
            if (label->text() == text) return label->color();
        return engine::kBlack;
    }
};

TEST_F(Titles, ARowIsGreenWhenActiveAndElseSaysWhatItLacks) {
    QXTitleCellView* row = place(QXTitleCellView::CreateCell(false));
    // The text carries markup, which the row has to strip: the label that is looked for below
    // holds only the bare words.
    QXGame::SChenHaoDesc title{.text = "<label>小豆芽</label>", .titleId = kClassTooHigh, .levelNeeded = 3};
    row->SetTitle(title, false, true);
    EXPECT_EQ(colorOf("渔王"), kGrey);
    EXPECT_EQ(colorOf("3阶开启"), kGrey);
    EXPECT_EQ(colorOf("小豆芽"), engine::kWhite);

    title.active = true;
    row->SetTitle(title, true, true);
    EXPECT_EQ(colorOf("渔王"), kGreen);
    EXPECT_EQ(colorOf("身价提高5%"), kGreen);
    EXPECT_FALSE(shows("阶开启"));

    // The same row is used again, so an unknown id must also clear the rich label that the title
    // before it left.
    title.titleId = kUnknown;
    row->SetTitle(title, true, true);
    EXPECT_EQ(find<QXRichLabel>(), nullptr);
    EXPECT_NE(takeErrors(), "");
}

TEST_F(Titles, ASkillRowFitsItsWidthAndNamesItsGirl) {
    GirlSkillState skill = role.inventory().getSlottedSkills().front();
    skill.templateId = 5001;
    QXTitleCellView* row = place(QXTitleCellView::CreateLineSkillCell());
    row->SetSkill(skill, true);
    EXPECT_TRUE(shows("林小满:"));
    // Without a template there is no girl to name, and the row falls back to a general caption.
    skill.templateId = 0;
    row->SetSkill(skill, true);
    EXPECT_TRUE(shows("名称:"));

    row->SetWidth(160);
    for (const engine::Label* label : findAll<engine::Label>())
        EXPECT_LE(label->boxInWorld().right(), row->boxInWorld().right());
}

TEST_F(Titles, TheAnnouncementLastsTwoSecondsAfterItsDelay) {
    EXPECT_EQ(QXTitleActiveDialog::Show(false, kUnknown, 0), nullptr);
    QXTitleActiveDialog::Show(false, kClassTooHigh, 1);
    // The waits add up from the call with its delay of 1: hidden at 0.9, shown at 1.5 and 2.9,
    // gone at 3.1.
    for (const auto& [seconds, shown] : {std::pair{0.9, false}, {0.6, true}, {1.4, true}, {0.2, false}}) {
        wait(seconds);
        EXPECT_EQ(shows("激活称号:") && shows("渔王"), shown) << seconds;
    }
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Titles, TheBadgeClampsItsClassAndTellsItsEffect) {
    QXTitleShowUI* badge = place(LoadLayout<QXTitleShowUI>());
    // Class 0 is raised to the first icon and class 9 is cut to the sixth.
    for (const auto& [id, icon] :
         {std::pair{kClassTooLow, "Common.plist:cmTitleIcon1.png"}, {kClassTooHigh, "Common.plist:cmTitleIcon6.png"}}) {
        badge->setTitle(id);
        EXPECT_TRUE(find<engine::Button>("m_pTitleIcon")->frame() == engine::pictures().frame(icon));
    }
    // The loop ended with the class 9 title, so its name and effect are the ones to be seen.
    tapText("渔王");
    EXPECT_TRUE(shows("身价提高5%"));

    badge->setTitle(kUnknown);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_NE(takeErrors(), "");
}

}  // namespace
