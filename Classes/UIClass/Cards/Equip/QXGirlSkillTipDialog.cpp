/*
 * Shows a skill or title with the cards it needs, and leads the player to one that is lacking.
 * ShowDialog fills the dialog before it joins the scene; from then on the card cells report to it
 * through onSuggusetClick, whose code decides between the equip screen, the nursery, a card dialog
 * and a question about where to get the card. The answer comes back through onYesNoChoose. Beside
 * this, the dialog takes part in two guides, and has to give back the guiding hand on closing if
 * it hid it.
 */
#include "QXGirlSkillTipDialog.h"

#include "ActivityData.h"
#include "CardSources.h"
#include "CardTables.h"
#include "FightTables.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "NetRole.h"
#include "QXActivityFrameUI.h"
#include "QXBirthChildUI.h"
#include "QXDialogManager.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXMainUILayer.h"
#include "QXShopData.h"
#include "QXShopUI.h"
#include "QXTitleCellView.h"
#include "Role.h"
#include "TitleTables.h"

REGISTER_CLASS(QXGirlSkillTipDialog, "QXGirlSkillTipDialog.ccbi");

namespace {

constexpr int kTextTitle = 284;
constexpr int kTextSkill = 285;
// Goes out with the question and comes back as the tag, so that onYesNoChoose can tell its answer
// from another's.
constexpr int kWhereToGetQuestion = 311;
/// The titles after it are earned by girls, and cannot stand beside the player's name.
constexpr uint32_t kLastShowableTitle = 20000;

void OpenCollectActivity() {
    constexpr uint32_t kSlaveCardsTab = 3;
    // Set before the dialog opens, so that it is in place when the dialog comes to read it.
    QXGame::Logic().activity().collect.presetTab = kSlaveCardsTab;
    QXActivityFrameUI::ShowDialog(QXGame::kCollectActivity);
}

void OpenShopAtRareCards() {
    QXGame::Logic().shop().tabToOpen = kRareCardsSubTag;
    QXShopUI::showShop(SalePropTypeEnum::Props);
}

}  // namespace

template <class Subject>
QXGirlSkillTipDialog* QXGirlSkillTipDialog::show(const Subject& subject, unsigned slot,
                                                 QXCardEquipTipDelegate* delegate) {
    const auto dialog = LoadLayout<QXGirlSkillTipDialog>();
    if (!dialog) return nullptr;
    dialog->m_delegate = delegate;
    // The type of the subject picks the overload of _setInfo.
    dialog->_setInfo(subject, slot);
    return AddToScene(dialog);
}

QXGirlSkillTipDialog* QXGirlSkillTipDialog::ShowDialog(const GirlSkillState& skill, unsigned slot,
                                                       QXCardEquipTipDelegate* delegate) {
    return show(skill, slot, delegate);
}

QXGirlSkillTipDialog* QXGirlSkillTipDialog::ShowDialog(const QXGame::SChenHaoDesc& title, unsigned slot,
                                                       QXCardEquipTipDelegate* delegate) {
    return show(title, slot, delegate);
}

void QXGirlSkillTipDialog::bind(engine::Binder& layout) {
    layout.member("m_pTipType", m_pTipType);
    layout.member("m_SetTitleTip", m_SetTitleTip);
    layout.member("m_pSkillName", m_pSkillName);
    layout.member("m_pTitleSetButton", m_pTitleSetButton);
    layout.member("m_pSkillShow", m_pSkillShow);
    layout.member("m_pNeededCards", m_pNeededCards);
    layout.members("m_pCard", m_pCards);
    layout.members("m_pAddFlag", m_pAddFlags);
    layout.handler("onSetTitle", &QXGirlSkillTipDialog::onSetTitle);
    layout.handler("onClose", &QXGirlSkillTipDialog::onClose);
}

void QXGirlSkillTipDialog::onLoaded() {
    constexpr float kMargin = 18;
    m_pSkillShow->SetWidth(m_pSkillShow->parent()->size().width - 2 * kMargin);
}

void QXGirlSkillTipDialog::_setInfo(const GirlSkillState& skill, unsigned slot) {
    const SkillRecord* record = QXFightMagicTable::getInstance()->getData(skill.skillId);
    if (!ENGINE_CHECK(record)) return;
    m_pTipType->setText(Text2(kTextSkill));
    m_pSkillName->setText(record->name);
    m_pSkillShow->SetSkill(skill, false);
    showNeededCards(record->cardIds, slot);
}

void QXGirlSkillTipDialog::_setInfo(const QXGame::SChenHaoDesc& title, unsigned slot) {
    const TitleRecord* record = QXTitleTable::getInstance()->getData(title.titleId);
    if (!ENGINE_CHECK(record)) return;
    // Must be set before showRadio, which compares it with the title now shown.
    m_titleId = title.titleId;
    m_pTipType->setText(Text2(kTextTitle));
    m_pSkillName->setText(record->name);
    // The limit is inclusive: an active title 20000 can be chosen, 20001 cannot.
    SetVisible({m_SetTitleTip, m_pTitleSetButton}, title.active && m_titleId <= kLastShowableTitle);
    showRadio();
    m_pSkillShow->SetTitle(title, false, false);
    showNeededCards(record->cardIds, slot);
}

void QXGirlSkillTipDialog::showNeededCards(std::span<const uint32_t> templateIds, unsigned slot) {
    // Reads one id for each of the four cells, so templateIds must hold at least four, with 0 for
    // a cell not needed. Flag i - 1 stands between cards i - 1 and i: three cards show two flags.
    // The last needed card settles the shift: with cells at x 0, 100, 200 and 300 and three cards,
    // the row moves by (300 - 200) / 2 = 50.
    for (size_t i = 0; i < m_pCards.size(); ++i) {
        m_pCards[i]->SetWantedCard(slot, templateIds[i], this);
        if (i > 0) m_pAddFlags[i - 1]->setVisible(templateIds[i] != 0);
        // Keeps those that show in the middle.
        if (templateIds[i] != 0) m_pNeededCards->setX((m_pCards.back()->position().x - m_pCards[i]->position().x) / 2);
    }
}

// The shown title

bool QXGirlSkillTipDialog::isShownTitle() const {
    const TitleRecord* shown = Role::getInstance()->getShowingTile();
    return shown && shown->id == m_titleId;
}

void QXGirlSkillTipDialog::showRadio() {
    m_pTitleSetButton->setPicture(isShownTitle() ? "CardEquip3.plist:ceDanXuanGou.png"
                                                 : "CardEquip3.plist:ceDanXuanKuang.png");
}

void QXGirlSkillTipDialog::onSetTitle() {
    // If the request does not go out, nothing changes here. If it does, the title is switched at
    // once, without waiting for a reply.
    if (isShownTitle() || NetRole::RequestSetChenHao(m_titleId) != kRequestSent) return;
    Role::getInstance()->SetChenHao(m_titleId);
    showRadio();
    if (m_delegate) m_delegate->onSuggusetClick(kShownTitleChanged, 0, 0);
}

// The way to a card

void QXGirlSkillTipDialog::onSuggusetClick(unsigned code, unsigned templateId, unsigned value) {
    switch (code) {
        case kWantedInPackage:
            // The delegate is told before the dialog closes, as onClose takes the dialog off the
            // scene and nothing of it should be used afterwards.
            if (m_delegate) m_delegate->onSuggusetClick(code, templateId, value);
            return onClose();
        case kWantedCanBeBorn: {
            // Over a nursery the way leads back to it: one more on top of it would lengthen the way home each time.
            if (QXGame::UI().birthChild) return onClose();
            const auto nursery = QXBirthChildUI::CreateInstance();
            // For this code the value names the girl to start with, and she is set before the
            // nursery's scene is pushed. This dialog stays open beneath it.
            if (nursery) nursery->m_iFirstGirl = value;
            PushScene(engine::Scene::with(nursery));
            break;
        }
        case kWantedSlaveMissing: return tellWhereToGet(templateId);
        case kWantedHostMissing: QXDialogManager::GetSingletion().ShowCardDialog(templateId);
    }
}

void QXGirlSkillTipDialog::tellWhereToGet(uint32_t templateId) {
    const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
    if (!record) return;
    uint32_t needed = 0;
    const ESlaveCardTip tip = Guider().CheckGetSlaveCardTipByCard(templateId, needed);
    if (tip == kSlaveTipInBuilding) {
        // Noted before leaving, since the way now leads to the building and no question is asked.
        Guider().m_iAwaitedCardId = templateId;
        return GoToBuildingOf(record->type);
    }

    const std::string& text = Utility::QXTextData::GetSlaveCardTipString(tip);
    // Only these four texts have a place for the number; the others are passed on as they are.
    const bool namesNumber = tip == kSlaveTipNeedStar || tip == kSlaveTipNeedLevel || tip == kSlaveTipStarOrShop ||
                             tip == kSlaveTipLevelOrShop;
    QXYesNoDialog::ShowDialog(this, kWhereToGetQuestion, namesNumber ? Utility::Format(text, needed) : text);
}

void QXGirlSkillTipDialog::onYesNoChoose(bool yes, int tag) {
    if (!yes || tag != kWhereToGetQuestion) {
        // Declining also drops the card that the shop was to look for.
        QXGame::Logic().shop().cardToFind = 0;
        return;
    }

    uint32_t needed = 0;
    // The tip was not kept when the question was asked, so the guider is asked for it again. Tips
    // that only name a star or level have nowhere to lead and end in the default. The ways to the
    // shop close this dialog; the activity opens with it still there.
    switch (Guider().GetSlaveCardTip(needed)) {
        case kSlaveTipNone: return OpenCollectActivity();
        case kSlaveTipNeedBuilding: QXMainUILayer::GoMission(kSkipCardBuildings); return;
        case kSlaveTipInShop:
        case kSlaveTipRareInShop:
        case kSlaveTipStarOrShop:
        case kSlaveTipLevelOrShop: OpenShopAtRareCards(); return onClose();
        default: return;
    }
}

// The guides

void QXGirlSkillTipDialog::onEnter() {
    // Waits a frame, so that the dialog has finished entering when the guide speaks.
    NextFrame(m_pTipType, [this] { _checkGuid(); });
}

void QXGirlSkillTipDialog::_checkGuid() {
    constexpr uint32_t kNeededCardsScript = 53;
    constexpr int kLastGuidedStar = 3;
    Utility::QXGameGuider& guider = Guider();
    if (guider.GetCurrentGuidStep() == kGuidStepNone && guider.m_iPendingExtraGuid == kGuidFlagSkillsAndTitles) {
        QXGuidIndex::ShowGuid(false);
        QXGuidDialog::ShowDialog(kNeededCardsScript);
        // The equip screen tests this flag on each check and repeats its script while it is set,
        // so clearing it here is what ends that.
        guider.m_iPendingExtraGuid = kGuidFlagNone;
        guider.SetFlagGuidFinish(kGuidFlagSkillsAndTitles);
    } else if (guider.GetCurrentGuidMissionID() == kSecondSkillMission) {
        // Tells onClose to undo the hiding; without it the hand would stay hidden after the dialog
        // is gone.
        m_hidesHand = true;
        QXGuidIndex::HideGuid(true);
        const CardRecord* girl = QXCardTable::getInstance()->getData(Role::getInstance()->getPlayerGirlID());
        // With a girl of up to 3 stars the mission goes on and the hand is only hidden for now.
        // From 4 stars, or with no girl's record, the mission is ended and the hand put away.
        if (girl && girl->star <= kLastGuidedStar) return;
        guider.m_iGuidMissionId = 0;
        QXGuidIndex::ShowGuid(false);
    }
}

void QXGirlSkillTipDialog::onClose() {
    if (m_hidesHand) QXGuidIndex::HideGuid(false);
    removeFromParent();
}
