/*
 * Shows what the player has won: a stamped title first, then a text and a table of cards.
 * ShowDialog decides whether there is anything to show and has setInfo gather text and prizes,
 * from the gift package table for a guide reward or from the results held by the game logic for an
 * activity. The button closes an activity's summary at once, but a guide reward is first claimed
 * from the server, and the delegate hears of it when the reply is in.
 */
#include "QXGuidTaskRewardDialog.h"

#include "ActivityData.h"
#include "Card.h"
#include "Fanfare.h"
#include "GameLogicInfo.h"
#include "NetRole.h"
#include "QXBeatRichData.h"
#include "QXGameGuider.h"
#include "QXMicroCardUI.h"
#include "QXSaveGirlData.h"
#include "RewardTables.h"
#include "Role.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGuidTaskRewardDialog, "QXGuidTaskRewardDialog.ccbi");

using QXGame::Logic;
using Prize = QXGuidTaskRewardDialog::Prize;

namespace {

constexpr int kTextCards = 353;

/// Guide reward n is due at rescue progress n + 2, and holds gift package n + 20.
constexpr int kFirstGuideReward = 1, kLastGuideReward = 2;
// Reward 1 is due at progress 3 and holds package 21; reward 2 is due at progress 4 and holds
// package 22.
constexpr int kProgressOverReward = 2, kPackageOverReward = 20;
constexpr int kCardPitch = 60;

// A bare list of ids carries no amounts, so a card that comes twice makes two prizes of one.
std::vector<Prize> PrizesOf(const std::vector<uint32_t>& templateIds) {
    std::vector<Prize> prizes;
    for (const uint32_t id : templateIds) prizes.push_back({ShownCard(id)});
    return prizes;
}

std::vector<Prize> PrizesOf(const QXGame::SRewardTemplateData& reward) {
    std::vector<Prize> prizes;
    for (const Card* card : reward.cards) prizes.push_back({ShownCard(card)});
    return prizes;
}

std::vector<Prize> PrizesOf(const GiftPackageRecord& package) {
    std::vector<Prize> prizes;
    for (const card_num_info& entry : package.contents) {
        // The first zero id ends the list; entries after it are not read.
        if (entry.template_id == 0) break;
        prizes.push_back({ShownCard(entry.template_id), static_cast<int>(entry.count)});
    }
    return prizes;
}

// A type without cards, such as the tyrant challenge, gets an empty list, and the dialog then
// shows its text alone.
std::vector<Prize> ActivityPrizes(int type) {
    switch (type) {
        case kTaskRewardLuckyViewer:
        case kTaskRewardMvp: return PrizesOf(Logic().tyrant().sceneCards);
        case kTaskRewardTyrantSummary: return PrizesOf(Logic().tyrant().allCards);
        case kTaskRewardLastHit: return PrizesOf(Logic().tyrant().lastHitCards);
        case kTaskRewardGuardFight:
        case kTaskRewardGuardFinished: return PrizesOf(Logic().saveGirl().rewardCards);
        case kTaskRewardSpending: return PrizesOf(Logic().activity().rebateReward);
        case kTaskRewardSweep: return PrizesOf(Logic().sweep.reward);
        case kTaskRewardRecharge: return PrizesOf(Logic().activity().rechargeReward);
        default: return {};
    }
}

std::string ActivityDescription(int type, int value) {
    using Utility::Format;
    const std::string& text = Utility::QXTextData::GetBeatRewardDesc(type);
    const QXGame::QXBeatRichData& tyrant = Logic().tyrant();
    // What came on top of the base, never below zero: 120 over a base of 100 gives 20, while 80
    // gives 0, where plain unsigned subtraction would wrap round to a huge number.
    const auto bonus = [](uint32_t total, uint32_t base) { return total - std::min(total, base); };

    // The arguments must keep the order of the placeholders in the text table. Types not listed
    // here show their text unformatted.
    switch (type) {
        case kTaskRewardTyrantSummary: return Format(text, tyrant.totalCoins, tyrant.totalExperience);
        case kTaskRewardSpending:
        case kTaskRewardRecharge: return Format(text, value);
        case kTaskRewardTyrantChallenge:
            return Format(text, tyrant.ownDamage, tyrant.baseCoins, bonus(tyrant.lastCoins, tyrant.baseCoins),
                          tyrant.baseExperience, bonus(tyrant.lastExperience, tyrant.baseExperience));
        case kTaskRewardSweep: return Format(text, Logic().sweep.coins, Logic().sweep.experience);
        default: return text;
    }
}

engine::Ref<QXMicroCardUI> MakeCell(const Prize& prize) {
    const auto cell = QXMicroCardUI::CreateCard(prize.card);
    if (!cell) return nullptr;
    // The table handles the taps and opens the card's details itself, see showReward.
    cell->SetClickable(false);
    cell->SetShowCountCorner(true, prize.count);
    return cell;
}

}  // namespace

bool QXGuidTaskRewardDialog::ShowDialog(QXRewardOverDialogDelegate* delegate, int type, int value) {
    // Converted to a signed number before the subtraction, so that progress 1 gives -1 and falls
    // outside the range instead of wrapping round.
    const int guideReward = static_cast<int>(Role::getInstance()->data().propelProgress) - kProgressOverReward;
    const bool guideRewardDue =
        guideReward >= kFirstGuideReward && guideReward <= kLastGuideReward && !Guider().IsGuidRewardAdopt(guideReward);
    // Only the guide type depends on a reward being due. Activity types pass whatever the progress
    // is, and negative types are refused.
    if (type < kTaskRewardGuide || (type == kTaskRewardGuide && !guideRewardDue)) return false;

    const auto dialog = LoadLayout<QXGuidTaskRewardDialog>();
    if (!dialog) return false;
    dialog->m_delegate = delegate;
    // Must come before setInfo, which works out the gift package from it.
    dialog->m_guideReward = guideReward;
    dialog->setInfo(type, value);
    return AddToScene(dialog);
}

void QXGuidTaskRewardDialog::bind(engine::Binder& layout) {
    layout.member("m_noTouchLayer", m_noTouchLayer);
    layout.member("m_rootLayer", m_rootLayer);
    layout.member("m_pWinTitle", m_pWinTitle);
    layout.member("m_pWinLight", m_pWinLight);
    layout.member("m_pWinGround", m_pWinGround);
    layout.member("m_pWinWord", m_pWinWord);
    layout.member("m_pWinLayer", m_pWinLayer);
    layout.member("m_pRewardTip", m_pRewardTip);
    layout.member("m_pTaskDesc", m_pTaskDesc);
    layout.member("m_pCardTip", m_pCardTip);
    layout.member("m_pRewardTable", m_pRewardTable);
    layout.member("m_pRewardButton", m_pRewardButton);
    layout.handler("onAdapt", &QXGuidTaskRewardDialog::onAdapt);
}

void QXGuidTaskRewardDialog::setInfo(int type, int value) {
    m_type = type;
    if (type == kTaskRewardGuide) {
        const auto* package = QXGiftPackageTable::getInstance()->getData(m_guideReward + kPackageOverReward);
        // A package that is not in the table leaves the description and the prizes empty; the
        // dialog still opens and the reward can still be claimed.
        m_pTaskDesc->setText(package ? package->name : "");
        if (package) m_prizes = PrizesOf(*package);
        return;
    }

    m_pRewardTip->setText(Utility::QXTextData::GetBeatRewardTip(type));
    m_pTaskDesc->setText(ActivityDescription(type, value));
    m_prizes = ActivityPrizes(type);
    // The summary alone changes the card caption and the button's picture; other types keep those
    // of the layout.
    if (type == kTaskRewardTyrantSummary) {
        m_pCardTip->setText(Text2(kTextCards));
        m_pRewardButton->setPicture("Common.plist:cmXiaoQueDing.png");
    }
}

void QXGuidTaskRewardDialog::onEnter() {
    m_noTouchLayer->setOpacity(kDimmed);
    // The reward part stays hidden until the title has been stamped, and showReward brings it
    // back.
    m_pWinLayer->setVisible(false);
    m_pWinTitle->setVisible(true);
    ShineBehindTitle(m_pWinLight);
    StampTitle(m_pWinGround, m_pWinWord, [this] { showReward(); });
}

void QXGuidTaskRewardDialog::onExit() {
    m_pWinTitle->stopEverything();
}

void QXGuidTaskRewardDialog::showReward() {
    // The caption and its well stay though no card came.
    m_pWinLayer->setVisible(true);
    // Cells are made on demand from m_prizes, so the list must stay unchanged while the table is
    // up.
    m_pRewardTable->Show(
        m_prizes.size(), {.pitch = kCardPitch}, [this](int entry) { return MakeCell(m_prizes[entry]); },
        [this](int entry) {
            // There may be no cell for the entry, for instance when its card could not be created.
            if (auto* card = m_pRewardTable->CellOfEntry<QXMicroCardUI>(entry)) card->ShowInfoDialog();
        });
}

void QXGuidTaskRewardDialog::onAdapt() {
    // An activity's reward needs no claim from here, so the button only closes the dialog.
    if (m_type != kTaskRewardGuide) return finish();

    // Marked before the answer: after a refusal the map would otherwise offer it for ever. Login reads the marks anew.
    Guider().SetGuidRewardAdopt(m_guideReward);
    // The reply's number is ignored: whatever the answer, the dialog finishes. If no reply is to
    // be awaited, it closes without telling the delegate.
    if (!AwaitReply(NetRole::RequestAdoptGuidReward(m_guideReward, true), this, [this](int) { finish(); }))
        removeFromParent();
}

void QXGuidTaskRewardDialog::finish() {
    if (m_delegate) m_delegate->onRewardOver(m_type);
    removeFromParent();
}
