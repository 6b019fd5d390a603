/*
 * Turns a title or skill record into two lines of mark-up and fits them to the row. The create
 * functions choose a layout and its Kind, which later decides how SetSkill words the lines.
 * SetTitle and SetSkill both call beginFill first, which resets the row and stops them if the
 * record is missing, and end in showLines. That sets the labels and calls fitLines, as do SetWidth
 * and Fit, because the room for text depends on the row's width.
 */
#include "QXTitleCellView.h"

#include "CardTables.h"
#include "FightTables.h"
#include "GameInfoCenter.h"
#include "GirlSlots.h"
#include "Markup.h"
#include "QXNodeLoaderLibrary.h"
#include "QXRichLabel.h"
#include "QXTitleShowUI.h"
#include "Texts.h"
#include "TitleTables.h"

REGISTER_CLASS(QXTitleCellView, "QXTitleCell.ccbi", "QXTitleCellLittle.ccbi", "QXSkillLineCell.ccbi");

namespace {

constexpr int kTextOpensAtOrder = 64;  // of the first list
constexpr int kTextEquipment = 76;
constexpr int kTextName = 249;
constexpr int kTextEffect = 250;
constexpr int kTextInactive = 251;
constexpr int kTextActive = 252;

constexpr const char* kGreen = "#FF55FF11";
constexpr const char* kYellow = "#FFFFFF55";
constexpr const char* kGrey = "#FF7F7F7F";

// The text is escaped, so a name that contains mark-up characters shows as written. Run(kGreen,
// "A") gives <label color="#FF55FF11">A</label>.
std::string Run(const char* color, std::string_view text) {
    return Utility::Format("<label color=\"%s\">%s</label>", color, Utility::EscapeMarkup(text));
}

std::string StateRun(bool active, std::string_view text) {
    return Run(active ? kGreen : kGrey, text);
}

// The brackets stay yellow in both states, and only the text between them turns green or grey.
std::string Effect(bool active, std::string_view text) {
    return Run(kYellow, " [") + StateRun(active, text) + Run(kYellow, "] ");
}

// A template because titles and skills have separate record types with the same two fields.
// Without the name only the bracketed effect remains.
template <class Record>
std::string Heading(const Record& record, bool active, bool showName) {
    return (showName ? StateRun(active, record.name) : "") + Effect(active, record.description);
}

/// `cards` is mark-up already.
std::string Requirement(const std::string& cards) {
    // The cards are appended outside Run, which would escape their tags and make them show as
    // text.
    return Run(kGreen, Text2(kTextEquipment)) + cards;
}

}  // namespace

engine::Ref<QXTitleCellView> QXTitleCellView::CreateCell(bool little) {
    return little ? create(Kind::Little, "QXTitleCellLittle.ccbi") : create(Kind::Normal, "QXTitleCell.ccbi");
}

engine::Ref<QXTitleCellView> QXTitleCellView::CreateLineSkillCell() {
    return create(Kind::LineUp, "QXSkillLineCell.ccbi");
}

engine::Ref<QXTitleCellView> QXTitleCellView::create(Kind kind, const char* layout) {
    auto cell = LoadLayout<QXTitleCellView>(layout);
    // The kind is set after loading, so bind still sees the default, Normal.
    if (cell) cell->m_kind = kind;
    return cell;
}

void QXTitleCellView::bind(engine::Binder& layout) {
    layout.member("m_pBackGround", m_pBackGround);
    layout.member("m_pRichLabel1", m_pRichLabel1);
    layout.member("m_pRichLabel2", m_pRichLabel2);
    layout.member("m_pSelectedIcon", m_pSelectedIcon);
    // Stays null if the layout has no such icon, so each use of it tests the pointer first.
    layout.optional().member("m_pSkillIcon", m_pSkillIcon);
}

void QXTitleCellView::SetWidth(float width) {
    setSize({width, size().height});
    m_pBackGround->setSize({width, m_pBackGround->size().height});
    fitLines();
}

// Heights and vertical positions scale by the same share, while the width is simply taken over.
// For a cell 80 high and a row of 40 the share is 0.5, and a part at y 60 moves to 30.
void QXTitleCellView::Fit(engine::Size row) {
    // Must be read before setSize below replaces the height that it is worked out from.
    const float share = row.height / size().height;
    for (const auto& part : children()) part->setY(part->position().y * share);
    if (m_pSkillIcon) m_pSkillIcon->setScale(share);
    m_pBackGround->setSize({row.width, m_pBackGround->size().height * share});
    setSize(row);
    // Comes last, because it needs the new width and the icon at its new scale.
    fitLines();
}

// The skill icon stays hidden after beginFill, so a title's lines start at the plain left margin.
void QXTitleCellView::SetTitle(const QXGame::SChenHaoDesc& title, bool, bool showName) {
    constexpr float kIconScale = 0.7f;
    const TitleRecord* record = QXTitleTable::getInstance()->getData(title.titleId);
    if (!beginFill(record)) return;

    std::string heading = "<label>#" + TitleIcon(*record) + "#</label>" + Heading(*record, title.active, showName);
    // The order needed is added only to an inactive title that has one; 0 means that there is
    // nothing to tell.
    if (!title.active && title.levelNeeded != 0)
        heading += Run(kYellow, " (") + Run(kGrey, Text(kTextOpensAtOrder, title.levelNeeded)) + Run(kYellow, ") ");
    m_pRichLabel1->SetPicScale(kIconScale, false);
    showLines(heading, Requirement(title.text));
}

void QXTitleCellView::SetSkill(const GirlSkillState& skill, bool showName, bool) {
    const SkillRecord* record = QXFightMagicTable::getInstance()->getData(skill.skillId);
    if (!beginFill(record)) return;
    const bool active = skill.active;
    // Must come before showLines, because fitLines looks at whether the icon is visible to find
    // where the text starts.
    showSkillIcon(*record, active);

    // Only the Normal kind heeds showName and tells which cards are needed. Little spells out the
    // name, state and effect, and LineUp puts the girl's name before the skill's.
    switch (m_kind) {
        case Kind::Normal: return showLines(Heading(*record, active, showName), Requirement(skill.reason));
        case Kind::Little:
            return showLines(Run(kGreen, Text2(kTextName)) +
                                 StateRun(active, record->name + Text2(active ? kTextActive : kTextInactive)),
                             Run(kGreen, Text2(kTextEffect)) + Effect(active, record->description));
        case Kind::LineUp:
            const CardRecord* girl = QXCardTable::getInstance()->getData(skill.templateId);
            // If the card table lacks the girl, the general name caption stands in for hers.
            return showLines(Run(kGreen, girl ? girl->name + ":" : Text2(kTextName)) + StateRun(active, record->name),
                             StateRun(active, record->description));
    }
}

// Callers pass the record pointer, which converts to false when null. Marks and icons left from an
// earlier fill are hidden, so a row can be filled again with something else.
bool QXTitleCellView::beginFill(bool found) {
    ENGINE_CHECK(found);
    m_pSelectedIcon->setVisible(false);
    if (m_pSkillIcon) m_pSkillIcon->setVisible(false);
    m_pRichLabel1->setVisible(found);
    m_pRichLabel2->setVisible(found);
    return found;
}

void QXTitleCellView::showSkillIcon(const SkillRecord& skill, bool active) {
    if (!m_pSkillIcon) return;
    m_pSkillIcon->setVisible(true);
    m_pSkillIcon->setEnabled(active);
    const std::string& picture = Utility::QXTextData::GetSkillIcon(static_cast<unsigned>(skill.type));
    // If the picture cannot be found, the button keeps the frame it had.
    if (const engine::Frame icon = engine::pictures().frame(picture)) m_pSkillIcon->setFrame(icon);
}

void QXTitleCellView::showLines(const std::string& first, const std::string& second) {
    m_pRichLabel1->SetString(first);
    m_pRichLabel2->SetString(second);
    fitLines();
}

void QXTitleCellView::fitLines() {
    constexpr float kMargin = 6;
    const bool besideIcon = m_pSkillIcon && m_pSkillIcon->isVisible();
    const float left = besideIcon ? m_pSkillIcon->boxInParent().right() + kMargin / 2 : kMargin;
    const float room = size().width - left - kMargin;
    for (QXRichLabel* line : {m_pRichLabel1, m_pRichLabel2}) {
        line->setX(left);
        // The scale is set even when the line fits, so that one shrunk for an earlier text returns
        // to full size.
        line->setScale(line->textWidth() > room ? room / line->textWidth() : 1);
    }
}

void QXTitleCellView::SetTitleToSelect(bool selected) {
    m_pSelectedIcon->setPicture(selected ? "Common.plist:cmDanXuanYes.png" : "Common.plist:cmDanXuanNo.png");
}

void QXTitleCellView::OnPressIn() {
    constexpr engine::Color kPressed{100, 100, 255};
    m_pBackGround->setColor(kPressed);
}

void QXTitleCellView::OnPressUp() {
    // White is the neutral tint, so it takes the pressed colour off again.
    m_pBackGround->setColor(engine::kWhite);
}
