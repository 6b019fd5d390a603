/*
 * Plays the package screen and the dialogs opened from it against a server whose replies are made
 * up here. Each test first sets up the stock, then opens a tab, presses buttons and answers the
 * request. The checks compare the screen with the role's inventory, both after good replies and
 * after refused or incomplete ones.
 */
#include "QXChangeNameCard.h"
#include "QXIndentifyDialog.h"
#include "QXPackageUI.h"
#include "QXPropCardUI.h"
#include "QXTextInputUI.h"
#include "ScreenTest.h"

namespace {

using test::u32;
using test::u8;

constexpr uint32_t kPurse = 141201, kHat = 141701, kRenameCard = 142101, kSweepTicket = 145102;
constexpr engine::Point kSecondCard{195, 130};

class Package : public test::ScreenTest {
protected:
    void open(int type) {
        QXPackageUI::showPackge(CardSubTypeEnum(type));
        wait(0.5);
    }
    /// One of each, and no other item.
    void keepOnly(std::initializer_list<uint32_t> kept) {
        // A listed id counts as one and any other as zero. A stack of 5 therefore loses 4 if
        // listed and all 5 if not; an id that the role does not own is not added.
        for (const Item* stack : role.inventory().getAllSCards())
            role.inventory().consumeItemCard(stack->getId(),
                                             stack->getNum() - std::ranges::count(kept, stack->getId()));
    }
    static bool enabled(std::string_view button) { return find<engine::Button>(button)->isEnabled(); }
    static uint32_t selectedProp() {
        for (const QXPropCardUI* face : findAll<QXPropCardUI>())
            if (face->IsSelected()) return face->getTemplateId();
        return 0;
    }
};

TEST_F(Package, OpensOnTheAskedTypeAndATabStartsAtItsFirstEntry) {
    open(kCardChildSlave2);
    EXPECT_EQ(find<QXRadioUI>()->getSelected(), 3);
    EXPECT_TRUE(shows("云端大宅"));
    EXPECT_EQ(textOf("m_pCardNum"), "6");  // those in slots too

    tap("radio2");
    // The radio buttons are named from 1, but the selection counts from 0.
    EXPECT_EQ(find<QXRadioUI>()->getSelected(), 1);
    EXPECT_TRUE(shows("硕士学位"));

    tap("m_pTypeButton2");
    tap("m_pTypeButton3");
    EXPECT_EQ(find<QXRadioUI>()->getSelected(), 0);
    EXPECT_TRUE(shows("都会户口"));
}

TEST_F(Package, AfterAStacksLastPropCountSelectionAndButtonsFollow) {
    keepOnly({kPurse, kSweepTicket});
    connect();
    open(kCardTaskProp);
    ASSERT_EQ(selectedProp(), kSweepTicket);
    EXPECT_FALSE(enabled("m_pEnhanceButton"));

    tap(kSecondCard);
    tap("onEnhanceOrUse");
    // The second press comes before the reply and must not send another request, or a second purse
    // would be asked for.
    tap("onEnhanceOrUse");
    EXPECT_EQ(sent().size(), 1u);
    deliver(Cmd::ConsumeProp, 0, u8(2) + u32(kPurse) + u32(2000));
    wait(0.5);
    EXPECT_EQ(textOf("m_pCardNum"), "1");
    // With the purse gone, the selection falls back to the ticket, and the use button has to be
    // disabled again to suit it.
    EXPECT_EQ(selectedProp(), kSweepTicket);
    EXPECT_FALSE(enabled("m_pEnhanceButton"));
}

TEST_F(Package, UsingTheOnlyPropLeavesTheEmptyTab) {
    keepOnly({kHat});
    connect();
    open(kCardTaskProp);
    tap("onEnhanceOrUse");
    deliver(Cmd::ConsumeProp, 0, u8(2) + u32(kHat) + u32(2));
    wait(0.5);
    EXPECT_TRUE(find("m_pNoCardText"));
    EXPECT_FALSE(enabled("m_pInfoButton") || enabled("m_pEnhanceButton"));
}

TEST_F(Package, OnlyAGoodReplyIdentifies) {
    connect();
    open(kCardGirl);
    tap(kSecondCard);
    tap("onIdentify");
    wait(1.2);
    const Equipment* girl = card(11404);
    const auto answer = [](int result, const std::string& body) {
        tap("onYes");
        deliver(Cmd::CardIdentify, result, body);
        wait(0.5);
    };

    // This reply ends after the card id and lacks the number that the good one carries. It must
    // leave the dialog open, as the next answer presses its button again.
    answer(0, u32(girl->getId()));
    EXPECT_NE(takeErrors(), "");
    EXPECT_FALSE(role.isCanEquipCard(girl));
    ASSERT_TRUE(find<QXIndentifyDialog>());

    answer(0, u32(girl->getId()) + u32(7));
    EXPECT_TRUE(role.isCanEquipCard(girl));
    EXPECT_FALSE(find<QXIndentifyDialog>() || find("m_pIdentifyButton"));
    EXPECT_TRUE(find("m_pEnhanceButton"));
}

TEST_F(Package, RenamingSendsOnlyASoundNameAndARefusalKeepsTheCard) {
    keepOnly({kRenameCard});
    connect();
    open(kCardTaskProp);
    tap("onEnhanceOrUse");
    const auto submit = [](std::string_view name) {
        find<QXTextInputUI>()->setString(name);
        tap("onOk");
    };
    // Five characters are the most that pass, so a sixth, even a plain digit, is too long. None of
    // these names may reach the server.
    for (const auto& [name, complaint] :
         {std::pair{"", "不能为空"}, {"一二三四五6", "太长"}, {"我是管理员", "敏感词"}}) {
        submit(name);
        EXPECT_TRUE(shows(complaint)) << name;
        wait(3);
    }
    submit("一二三四五");
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // The name is sent in a zero-filled field of 46 bytes: the five characters take 15 in UTF-8,
    // and 31 zeros follow.
    EXPECT_EQ(requests[0].body, u32(kRenameCard) + "一二三四五" + std::string(31, '\0'));

    deliver(Cmd::ChangeName, ResultCode::UserNameTaken);
    wait(0.5);
    EXPECT_TRUE(find<QXChangeNameCard>());
    EXPECT_EQ(role.getLeftSCardNum(kRenameCard), 1u);
}

}  // namespace
