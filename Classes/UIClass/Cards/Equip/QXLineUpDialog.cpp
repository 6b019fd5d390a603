/*
 * Lets the player set the order in which the girls line up, and sends it as one packed number.
 * onEnter unpacks the stored order into m_order, which holds a girl's number for each position;
 * taps change it through _lineUp, and the icons and the skill list are redrawn from it once the
 * flying icon lands. Nothing leaves the dialog until onYes, so closing it drops the changes.
 */
#include "QXLineUpDialog.h"

#include <algorithm>

#include "NetCards.h"
#include "QXIconCardUI.h"
#include "QXTitleCellView.h"
#include "Role.h"

REGISTER_CLASS(QXLineUpDialog, "QXLineUpDialog.ccbi");

namespace {

constexpr int kTextLineUpSet = 253;
constexpr int kBitsPerPosition = 4;
constexpr int kPositionMask = 0xf;

/// Null for nobody, for an empty slot and for one that is not open yet.
const Equipment* CardOf(int girl) {
    return Role::getInstance()->inventory().getGirlCard(kGirlSlotBase + girl);
}

void AppendSkillsOf(int girl, std::vector<GirlSkillState>& skills) {
    const Equipment* card = CardOf(girl);
    if (!card) return;
    const EquipProxy& inventory = Role::getInstance()->inventory();
    std::ranges::copy(inventory.getGirlSkills(card->getLocation(), card->getTemplateId(), card->getOrderCur()),
                      std::back_inserter(skills));
}

}  // namespace

void QXLineUpDialog::ShowDialog() {
    AddToScene(LoadLayout<QXLineUpDialog>(), ZOrder::Confirm);
}

void QXLineUpDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pSkillTable", m_pSkillTable);
    layout.member("m_pFlyIcon", m_pFlyIcon);
    layout.members("m_pOrderIcon", m_pOrderIcons);
    layout.members("m_pGirlIcon", m_pGirlIcons);
    layout.handler("onYes", &QXLineUpDialog::onYes);
    layout.handler("onClose", [this](engine::Button*) { removeFromParent(); });
}

void QXLineUpDialog::onEnter() {
    // Runs backwards: position 0, the lowest four bits of the word, bears the mark Order4.
    constexpr std::array kOrderMarks = {ESlotType::Order4, ESlotType::Order3, ESlotType::Order2, ESlotType::Order1};
    ModalDialog::onEnter();
    for (int i = 0; i < kPositions; ++i) {
        m_pOrderIcons[i]->SetToLineupSlot(kOrderMarks[i]);
        m_pOrderIcons[i]->SetDelegate(this);
        m_pGirlIcons[i]->SetToLineupSlot(ESlotType::LineupGoddess);
        m_pGirlIcons[i]->SetDelegate(this);
    }
    m_pFlyIcon->SetClickable(false);
    _setLineUp(Role::getInstance()->record().skill_order);
    _resetUIStates();
    _reloadSkills();
}

void QXLineUpDialog::_setLineUp(uint16_t word) {
    // The lowest four bits are position 0: 0x4321 gives 1, 2, 3, 4. The shift binds tighter than
    // the mask, so no more brackets are needed.
    for (int i = 0; i < kPositions; ++i) m_order[i] = word >> (i * kBitsPerPosition) & kPositionMask;
}

uint16_t QXLineUpDialog::_getLineUp() const {
    uint16_t word = 0;
    // The reverse of _setLineUp: the order 1, 0, 3, 0 gives 0x0301.
    for (int i = 0; i < kPositions; ++i) word |= m_order[i] << (i * kBitsPerPosition);
    return word;
}

bool QXLineUpDialog::isPlaced(int girl) const {
    return std::ranges::count(m_order, girl) != 0;
}

void QXLineUpDialog::OnCardClicked(engine::Node* widget, ECardUIType) {
    for (int i = 0; i < kPositions; ++i) {
        if (widget == m_pOrderIcons[i]) _lineUp(i, kNobody);
        // Girls count from 1 and icons from 0.
        if (widget == m_pGirlIcons[i]) _autoLine(i + 1);
    }
}

void QXLineUpDialog::_autoLine(int girl) {
    // Looks for the first position without a card, so a number whose girl slot is now empty counts
    // as vacant too. With no vacancy, or a girl already placed, the tap does nothing.
    const auto vacant = std::ranges::find(m_order, nullptr, CardOf);
    if (!isPlaced(girl) && vacant != m_order.end()) _lineUp(vacant - m_order.begin(), girl);
}

void QXLineUpDialog::_lineUp(int position, int girl) {
    constexpr float kFlySeconds = 0.25f;
    const bool leaving = girl == kNobody;
    // Read before the position is overwritten below, or the girl who leaves would be lost.
    const int moved = leaving ? m_order[position] : girl;
    if (!CardOf(moved)) return;
    m_order[position] = girl;
    m_movedGirl = moved;

    engine::Point from = m_pGirlIcons[moved - 1]->position(), to = m_pOrderIcons[position]->position();
    if (leaving) std::swap(from, to);
    m_pFlyIcon->SetCard(CardOf(moved));
    m_pFlyIcon->setPosition(from);
    m_pFlyIcon->setVisible(true);
    // Cuts off a flight still under way, together with its redraw. Nothing is lost by that, since
    // m_order is already up to date and the new flight ends with a redraw of everything.
    m_pFlyIcon->stopActions();
    m_pFlyIcon->run(act::sequence({act::moveTo(kFlySeconds, to), act::hide(), act::call([this] {
                                       _resetUIStates();
                                       _reloadSkills();
                                   })}));
}

void QXLineUpDialog::_resetUIStates() {
    constexpr uint8_t kFaint = 110;
    for (int i = 0; i < kPositions; ++i) {
        m_pOrderIcons[i]->SetCard(CardOf(m_order[i]));
        m_pOrderIcons[i]->SetClickable(CardOf(m_order[i]));

        const int girl = i + 1;
        // Only a girl with a card and no position yet can be tapped; the others are faint.
        const bool waiting = CardOf(girl) && !isPlaced(girl);
        m_pGirlIcons[i]->SetCard(CardOf(girl));
        m_pGirlIcons[i]->SetClickable(waiting);
        m_pGirlIcons[i]->setOpacity(waiting ? engine::kOpaque : kFaint);
    }
}

void QXLineUpDialog::_reloadSkills() {
    constexpr int kPitch = 32;
    std::vector<GirlSkillState> skills;
    // Placed girls come first in line-up order, then the rest by number: for 3, 0, 1, 0 the list
    // has the skills of 3, 1, 2 and 4.
    for (const int girl : m_order) AppendSkillsOf(girl, skills);
    for (int girl = 1; girl <= kPositions; ++girl)
        if (!isPlaced(girl)) AppendSkillsOf(girl, skills);

    m_pSkillTable->Show(std::move(skills), {.pitch = kPitch}, [this](const GirlSkillState& skill) {
        const auto cell = QXTitleCellView::CreateLineSkillCell();
        if (!cell) return cell;
        cell->Fit({m_pSkillTable->size().width, kPitch});
        cell->SetSkill(skill, true, true);
        // Marks the skills of the girl moved last, so that the player sees where they went in the
        // list.
        if (int(skill.slot) == kGirlSlotBase + m_movedGirl) cell->OnPressIn();
        return cell;
    });
}

void QXLineUpDialog::onYes() {
    AwaitReply(NetCards::RequestLineUp(_getLineUp()), this, [this](int result) {
        // On failure the dialog stays open with the chosen order, and the player can try again.
        if (result != ResultCode::Success) return;
        removeFromParent();
        QXErrorPopUI::showPop(Text2(kTextLineUpSet), EPopMsgType::Success);
    });
}
