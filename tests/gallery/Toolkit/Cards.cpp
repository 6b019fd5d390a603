/*
 * Lays out the pieces that show cards, models and players in many screens, mostly several states
 * side by side in one picture. Large cards stand in thirds of the screen, small ones on a grid,
 * and the rest at fixed points. Most pieces are made from a template id, an owned card or nullptr
 * for an empty place, and a call on the placed piece then sets its state. Changes to an owned
 * card's info are made before the piece that shows it is created.
 */
#include "ActivityData.h"
#include "FightTables.h"
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "GirlRecords.h"
#include "QXDayMissionTip.h"
#include "QXDialogManager.h"
#include "QXDropBoxUI.h"
#include "QXDropCardDialog.h"
#include "QXDynamicCardUI.h"
#include "QXFlagIconCardUI.h"
#include "QXFlashGirlCard.h"
#include "QXFlyIconUI.h"
#include "QXIconCardUI.h"
#include "QXLittleSkillIcon.h"
#include "QXMainModelUI.h"
#include "QXMicroCardUI.h"
#include "QXPropCardUI.h"
#include "QXRadioUI.h"
#include "QXReincarnateData.h"
#include "QXReincarnateGirl.h"
#include "QXRoleTopPannel.h"
#include "QXSelectListUI.h"
#include "QXUserInfoCard.h"
#include "QXVIPListCell.h"
#include "QXWeboIcon.h"
#include "SRewardTemplateData.h"
#include "TitleTables.h"

namespace {

/// Three large cards fill the screen's width.
engine::Point third(int column) {
    // Columns 0, 1 and 2 are centred at x 80, 240 and 400.
    return {80.f + 160 * column, 160};
}

}  // namespace

GALLERY(Cards, Girls) {
    // A reference, so the values are written into the card itself. The third card below asks for
    // the same template and counts on getting this card back.
    dynamic_card_info& grown = card(11104)->getInfo();
    grown.level = 128;
    grown.star = 7;
    grown.grade = 4;
    grown.experience = 9000;
    grown.reincarnation_max = 8;
    grown.reincarnation_count = 3;
    place(QXDynamicCardUI::CreateCard(role.inventory().getGirlCard(kFirstGirlSlot)), third(0))->ShowEuipTip(true);
    place(QXDynamicCardUI::CreateCard(5001), third(1));
    place(QXDynamicCardUI::CreateCard(card(11104)), third(2));
}

GALLERY(Cards, ChildEquipmentProp) {
    place(QXDynamicCardUI::CreateCard(1302), third(0));
    place(QXDynamicCardUI::CreateCard(150502), third(1));
    place(QXPropCardUI::CreateCard(141601), third(2))->ShowCardNum(true, 12);
}

GALLERY(Cards, LockedEmptyFlashSale) {
    place(QXDynamicCardUI::CreateCard(13004), third(0))->CheckLockShow(true);
    // Empty, with only a shadow for its kind in place of a card.
    place(QXDynamicCardUI::CreateCard(nullptr), third(1))->SetShadow(1);
    place(QXFlashGirlCard::CreateCard(11502), third(2));
}

GALLERY(Cards, Small) {
    // Columns are 58 apart from x 37, so the eighth is at 443. Rows go down by 62: 284, 222, 160
    // and 98.
    const auto at = [](int column, int row) { return engine::Point{37.f + 58 * column, 284.f - 62 * row}; };
    int column = 0;
    for (const uint32_t id : {5001, 11203, 11504, 1302, 120201, 150602, 200203, 141601})
        place(QXMicroCardUI::CreateCard(id), at(column++, 0));

    place(QXMicroCardUI::CreateCard(200101), at(0, 1))->SetShowCorner(true, 5, 3);
    place(QXMicroCardUI::CreateCard(141302), at(1, 1))->SetShowCountCorner(true, 1200);
    place(QXMicroCardUI::CreateCard(card(11004)), at(2, 1))->SetSelected(true);
    // Single select is set before selecting, to have this card marked otherwise than the one
    // beside it.
    auto* ticked = place(QXMicroCardUI::CreateCard(card(1101)), at(3, 1));
    ticked->SetToSingleSelect();
    ticked->SetSelected(true);
    place(QXMicroCardUI::CreateCard(card(11404)), at(4, 1))->ShowEquipState(kCardGirl);
    place(QXMicroCardUI::CreateCard(nullptr), at(5, 1))->ShowEquipState(kCardGirlSlave2);
    place(QXMicroCardUI::CreateCard(nullptr), at(6, 1))->SetToLock(120);
    place(QXMicroCardUI::CreateCard(nullptr), at(7, 1));

    // Starts the third row; the counter is shared between rows and has to be reset for each.
    column = 0;
    for (const int type : {1, 2, 11, 12, 13, 14, 15, 16})
        place(QXMicroCardUI::CreateCard(nullptr), at(column++, 2))->SetShadow(type);

    column = 0;
    // The first pair is spelled out because the type of the list is taken from it; the braced ones
    // after it are converted. The last two slots have no card, hence the id 0.
    for (const auto& [slot, id] : {std::pair{ESlotType::Wife, 11002},
                                   {ESlotType::Goddess, 11304},
                                   {ESlotType::Housekeeper, 1202},
                                   {ESlotType::Child, 0},
                                   {ESlotType::LockedGirl, 0}})
        place(QXIconCardUI::CreateCard(nullptr), at(column++, 3))->SetToSlot(slot, id);
    // The counter goes on from the five slots, so this one lands in column 5 and the two flagged
    // cards below in 6 and 7.
    auto* second = place(QXIconCardUI::CreateCard(11101), at(column++, 3));
    second->SetToLineupSlot(ESlotType::Order2);
    second->SetSelected(true);

    mgirl_info girl{};
    girl.template_id = 11003;
    girl.state = mgirl_info::kStaying;
    // The same girl twice, once with much time left and once with little, to show both looks of
    // the flag.
    for (const uint32_t seconds : {7000, 900}) {
        girl.stay_seconds = seconds;
        place(LoadLayout<QXFlagIconCardUI>(), at(column++, 3))->SetCard(&girl);
    }

    column = 0;
    for (const SkillRecord& skill : QXFightMagicTable::getInstance()->rows())
        if (column++ < 5) place(QXLittleSkillIcon::CreateCell(skill.id, column % 2), {92.f * column - 36, 40});
}

GALLERY(Cards, Models) {
    setBackdrop("bg_street.png");
    // Models are 75 apart from x 52, so the sixth stands at 427, inside the screen.
    const auto stand = [](uint32_t modelId, int column) {
        return place(QXMainModelUI::CreateModel(modelId), {52.f + 75 * column, 130});
    };
    QXMainModelUI* rival = stand(101, 0);
    rival->ShowTitle("渔港之星", 36);
    rival->ShowRelationFlag(3);
    QXMainModelUI* girl = stand(20103, 1);
    stand(2006, 2)->setForceShutEye(true);
    stand(20404, 3)->ShowShadow(true, true);
    stand(4, 4)->SetModelState(EMainModelState::Dead);
    QXMainModelUI* lout = stand(3, 5);
    lout->setRotationY(180);
    lout->ShowMonstorName("黄毛混混", false);
    wait(2);
    // Spoken after the long wait, so that the words are fresh when the entry ends.
    girl->SayWord("今天的栀子花开得正好。");
}

GALLERY(Cards, Picker) {
    setBackdrop("bg_home.png");
    const QXSelectListUI::Cards cards = {card(5001), card(11103), card(11404), card(1202), card(11002)};
    QXSelectListUI::ShowMultiSelect(nullptr, cards, {cards[1]}, 3);
}

GALLERY(Cards, Reward) {
    setBackdrop("bg_home.png");
    QXDialogManager::GetSingletion().ShowCardReward(11204);
}

GALLERY(Cards, Newborn) {
    setBackdrop("bg_home.png");
    QXDropCardDialog::showDropCard(1403);
}

GALLERY(Cards, Players) {
    opponent_brief_info first = player(1), second = player(2), rival = player(3);
    // Both borrow the id of the last title in the table, which therefore must not be empty. The
    // second player keeps his own.
    first.shown_title = rival.shown_title = QXTitleTable::getInstance()->last()->id;
    place(QXUserInfoCard::CreateCard(&first), {74, 210})->setInfo(&first, "晚风集团(董事长)");
    place(QXUserInfoCard::CreateCard(&second), {209, 210})->SetSelected(true);
    place(QXRoleTopPannel::CreatePannel(&rival), {380, 282});
    place(QXVIPListCell::CreateCell(3), {336, 226});
    place(QXVIPListCell::CreateCell(12), {420, 226})->SetSelected(true);
    place(LoadLayout<QXDayMissionTip>(), {380, 184})->ShowTip("去酒吧邂逅三次(1/3)");
    place(LoadLayout<QXWeboIcon>(), {310, 140})->setVisible(true);

    const auto radios = engine::make<QXRadioUI>();
    radios->setSize({240, 28});
    radios->SetWithNames({"全部", "户籍", "学历", "才艺"}, 12);
    place(radios, {130, 60})->SetSelected(1);

    place(QXDropBoxUI::CreateDropBox(), {330, 56});
    auto* box = place(QXDropBoxUI::CreateDropBox(), {420, 56});
    QXFlyIconUI::ShowFly(200202, 3, 0, 0, 4);
    // The icon is let fly for a moment, then moved to a fixed point and its actions stopped, so
    // the picture does not depend on where the flight had got to.
    wait(0.7);
    box->SetOpen(true);
    find<QXFlyIconUI>()->setPosition({390, 130});
    find<QXFlyIconUI>()->stopActions();
    wait(0.4);
    shoot();
}

// Each entry of a stack flies as one of its own.
GALLERY(Cards, RewardItems) {
    setBackdrop("bg_home.png");
    Card* flowers = role.inventory().getSCard(200202);
    // The same card three times, as three entries of the reward rather than one with a count.
    QXFlyIconUI::ShowCardRewards({0, {flowers, flowers, flowers}});
    wait(0.8);
    shoot();
}

GALLERY(Cards, ReincarnatePages) {
    setBackdrop("bg_home.png");
    auto& list = QXGame::Logic().reincarnation();
    // The list is set to girls before any entry goes in, since the pages below read it by index.
    list.ResetData(QXGame::EReincarnateType::Girl);
    // Ends are given in server time, so now + 5000 is still ahead; the other two girls have 0.
    const uint32_t now = QXGame::Logic().activity().GetServerTime();
    // Each row is template, order reached, highest order, favour and end time.
    const std::array<std::tuple<uint32_t, uint8_t, uint8_t, uint32_t, uint32_t>, 3> shown = {{
        {11104, 3, 8, 12, 0},
        {5001, 1, 3, 95, now + 5000},
        {11304, 0, 2, 30, 0},
    }};
    for (const auto& [templateId, order, most, favour, end] : shown) {
        dynamic_card_info& info = card(templateId)->getInfo();
        info.reincarnation_count = order;
        info.reincarnation_max = most;
        // The entry is tied to the owned card by its card id, not by the template id used to find
        // it.
        list.entries.push_back({info.card_id, order, favour, end});
    }
    for (int index = 0; index < 3; ++index) {
        auto page = LoadLayout<QXReincarnateGirl>();
        // The middle page is the larger one, as if it were in front, with its neighbours at 0.8 to
        // either side.
        page->setScale(index == 1 ? 1.1f : 0.8f);
        place(page, {90.f + 150 * index, 170})->SetCard(index);
    }
}
