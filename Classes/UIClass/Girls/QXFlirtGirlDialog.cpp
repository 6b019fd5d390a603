/*
 * Shows one opponent, the reward for beating him and the cards his girl may bring, then reports
 * the player's choice. ShowDialog fills in the opponent, index and delegate before the dialog
 * joins the scene, because onEnter draws from them. Both buttons end in answer, which closes the
 * dialog and passes the choice with the index to the delegate. The check mark is kept in the
 * guider and not here, so it outlasts the dialog.
 */
#include "QXFlirtGirlDialog.h"

#include "CardTables.h"
#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "OwnRole.h"
#include "QXDropTable.h"
#include "QXFlirtGirlUI.h"
#include "QXGameGuider.h"
#include "QXLineUpDialog.h"
#include "QXMainModelUI.h"
#include "QXMicroCardUI.h"
#include "RoleTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFlirtGirlDialog, "QXFlirtGirlDialog.ccbi");

namespace {

constexpr int kText2WinReward = 343;
constexpr int kCardPitch = 58;
constexpr uint32_t kLowestSkillLineLevel = 50;

engine::Ref<QXMicroCardUI> cardCell(uint32_t templateId) {
    // A null card is passed on as it is, so the table's cell maker can return nothing for an id
    // without a card.
    auto card = QXMicroCardUI::CreateCard(templateId);
    if (card) card->SetClickable(false);
    return card;
}

}  // namespace

void QXFlirtGirlDialog::ShowDialog(const opponent_brief_info& opponent, int index,
                                   QXFlirtGirlDialogDelegate* delegate) {
    auto dialog = LoadLayout<QXFlirtGirlDialog>();
    if (!dialog) return;
    dialog->SetCard(opponent);
    dialog->m_index = index;
    dialog->m_delegate = delegate;
    AddToScene(dialog);
}

void QXFlirtGirlDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pMenu", m_pMenu);
    layout.member("m_pSkillLine", m_pSkillLine);
    layout.member("m_pModelUI", m_pModelUI);
    layout.member("m_pSayAt", m_pSayAt);
    layout.member("m_pWinReward", m_pWinReward);
    layout.member("m_pMyAtrr", m_pMyAtrr);
    layout.member("m_pOppAtrr", m_pOppAtrr);
    layout.member("m_pDropTable", m_pDropTable);
    layout.member("m_pBoyTable", m_pBoyTable);
    layout.member("m_pGou", m_pGou);
    layout.handler("onOK", [this](engine::Button*) { answer(true); });
    layout.handler("onCancel", [this](engine::Button*) { answer(false); });
    layout.handler("onCheck", &QXFlirtGirlDialog::onCheck);
    layout.handler("onSkillLine", &QXFlirtGirlDialog::onSkillLine);
}

void QXFlirtGirlDialog::SetCard(const opponent_brief_info& opponent) {
    // Copied before the avatar check, so the rest of the dialog has its data even when no model
    // can be shown.
    m_opponent = opponent;
    const RoleAvatarRecord* avatar = QXRoleAvatarTable::getInstance()->getData(opponent.user_type);
    // onEnter reads this visibility later: without a model there is no speech bubble either.
    m_pModelUI->setVisible(ENGINE_CHECK(avatar));
    if (!avatar) return;
    m_pModelUI->SetGlamour(opponent.glamour);
    m_pModelUI->SetModel(avatar->modelId);
    m_pModelUI->ShowTitle(opponent.name.str().c_str(), opponent.glamour);
}

void QXFlirtGirlDialog::onEnter() {
    ModalDialog::onEnter();
    _initUIs();
    // The bubble belongs to the dialog, so that it springs open with it from where the layout has it.
    if (m_pModelUI->isVisible())
        m_pSay = QXSayDialog::SayWord({.text = Utility::QXTextData::GetFlirtGirlTip(),
                                       .point = m_pSayAt->position(),
                                       .size = kWideBubble,
                                       .parent = m_pSayAt->parent(),
                                       .direction = ESayDialogDirectionType::LeftBottom,
                                       .delegate = this})
                     .get();
    m_pGou->setVisible(Guider().m_bFlirtTipOn);
    // Strictly above, so the button first appears at level 51.
    m_pSkillLine->setVisible(Player().getLevel() > kLowestSkillLineLevel);
}

void QXFlirtGirlDialog::_initUIs() {
    const uint32_t girl = m_opponent.wife_template_id;
    // Without a girl's card record the reward labels and both tables are left as the layout has
    // them.
    if (!ENGINE_CHECK(QXCardTable::getInstance()->getAs<GirlCardRecord>(girl))) return;

    const auto bar = static_cast<uint8_t>(QXGame::Logic().barLevel);
    if (const MolestRewardRecord* pay = QXMolestRewardTable::getInstance()->getData(bar)) {
        // A local copy, since calcExprBySexyValue works on it and the table's record must stay as
        // it is.
        uint32_t experience = pay->experience;
        calcExprBySexyValue(static_cast<int8_t>(m_opponent.glamour), experience);
        m_pWinReward->setText(Text2(kText2WinReward, experience, pay->coins));
        const RepGlmInfo own = Player().GetRepGlmInfo();
        // Shows the middle of the attack range, each end passed through FixHP first. The division
        // is whole: 100 and 105 give 102.
        m_pMyAtrr->setText(std::to_string((Player().FixHP(own.a_min) + Player().FixHP(own.a_max)) / 2));
        m_pOppAtrr->setText(std::to_string(m_opponent.shown_power));
    }

    std::vector<uint32_t> drops, boys;
    if (const BirthChildRecord* birth = QXBirthChildTable::getInstance()->getData(girl)) {
        QXDropTable::getInstance()->getDropCardIds(birth->dropRules[0], drops);
        // The second list starts from the first rule's cards, before the second rule is read into
        // it. Without a birth record both tables are shown empty.
        boys = drops;
        QXDropTable::getInstance()->getDropCardIds(birth->dropRules[1], boys);
    }
    m_pDropTable->Show(std::move(drops), {.pitch = kCardPitch}, cardCell);
    m_pBoyTable->Show(std::move(boys), {.pitch = kCardPitch}, cardCell);
}

void QXFlirtGirlDialog::answer(bool fight) {
    // Only the first press counts; a second one while the dialog is closing would otherwise report
    // another choice.
    if (std::exchange(m_answered, true)) return;
    if (QXSayDialog* say = m_pSay.get()) say->FadeOut();
    m_pSay = nullptr;
    popOut();
    // Told last, after the dialog has been asked to close, since the delegate may start a fight at
    // once. The weak reference covers a delegate that has gone.
    if (QXFlirtGirlDialogDelegate* delegate = m_delegate.get()) delegate->onOpponentChosen(fight, m_index);
}

void QXFlirtGirlDialog::onCheck() {
    // The flirt screen reads the same flag after a win, when it decides whether to offer the
    // follow-up dialog.
    Guider().m_bFlirtTipOn = !Guider().m_bFlirtTipOn;
    m_pGou->setVisible(Guider().m_bFlirtTipOn);
}

void QXFlirtGirlDialog::onSkillLine() {
    QXLineUpDialog::ShowDialog();
}
