/*
 * Builds chat rows from markup and rolls single lines across the running scene. A row gets its
 * text first and is fitted afterwards, because the scale depends on the measured width. Rolling
 * goes round in a circle: ShowMsgRoll queues the markup, the row's move ends in OnMsgRollEnd, and
 * that removes the row and starts the next line. Tapped links reach the click delegate through the
 * base class both rows share.
 */
#include "QXChatMsgCell.h"

#include "QXHeadIcon.h"
#include "Relations.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXChatMsgCell, "QXChatMsgCell.ccbi", "QXChatMsgLittleCell.ccbi");
REGISTER_CLASS(QXChatMsgCellHead, "QXChatMsgCellHead.ccbi");

namespace {

constexpr engine::Point kRollFrom{480, 295};
constexpr engine::Point kRollTo{0, 295};
constexpr float kRollSeconds = 1;

/// One queue of rolling lines for each kind of row: its first line is the one on the screen.
template <class Row>
class RollIn {
public:
    // The line on the screen stays at the front until its roll ends, so a size of 1 after the push
    // means that nothing was rolling. A second line makes the size 2 and is left for End to start.
    static void Show(const std::string& markup, engine::Ref<Row> (*create)(const std::string&)) {
        queue().push_back(markup);
        if (queue().size() == 1) start(create);
    }

    /// The banner has arrived: the next line, if any, follows.
    static void End(Row* row, engine::Ref<Row> (*create)(const std::string&)) {
        row->stopActions();
        row->removeFromParent();
        if (!queue().empty()) queue().erase(queue().begin());
        start(create);
    }

private:
    static std::vector<std::string>& queue() {
        // There is one static per Row type, so plain and spoken lines queue apart and can roll at
        // the same time.
        static std::vector<std::string> texts;
        return texts;
    }

    static void start(engine::Ref<Row> (*create)(const std::string&)) {
        while (!queue().empty()) {
            Row* row = AddToScene(create(queue().front()), ZOrder::AboveConfirm);
            if (!row) {
                // A line whose row cannot be made is dropped and the next one tried; left at the
                // front, it would hold up the lines behind it.
                queue().erase(queue().begin());
                continue;
            }
            row->setPosition(kRollFrom);
            row->run(act::sequence({act::moveTo(kRollSeconds, kRollTo), act::call([row] { Row::OnMsgRollEnd(row); })}));
            return;
        }
    }
};

engine::Ref<QXChatMsgCell> PlainRow(const std::string& markup) {
    return QXChatMsgCell::CreateCell(markup, false);
}

engine::Ref<QXChatMsgCellHead> SpokenRow(const std::string& markup) {
    return QXChatMsgCellHead::CreateCell(markup, 0);
}

}  // namespace

void QXChatRow::onLinkerClick(const std::string& link) {
    // Only the first colon splits: "user:42" gives "user" and "42", and a value may hold colons of
    // its own. A link without a colon is ignored.
    const size_t colon = link.find(':');
    if (colon == std::string::npos || !m_clickDelegate) return;
    m_clickDelegate->onLinkClick(link.substr(0, colon), link.substr(colon + 1));
}

engine::Ref<QXChatMsgCell> QXChatMsgCell::CreateCell(const std::string& markup, bool little) {
    auto row = LoadLayout<QXChatMsgCell>(little ? "QXChatMsgLittleCell.ccbi" : "QXChatMsgCell.ccbi");
    if (row) row->SetString(markup);
    return row;
}

void QXChatMsgCell::ShowMsgRoll(const std::string& markup) {
    RollIn<QXChatMsgCell>::Show(markup, PlainRow);
}

void QXChatMsgCell::OnMsgRollEnd(QXChatMsgCell* row) {
    RollIn<QXChatMsgCell>::End(row, PlainRow);
}

void QXChatMsgCell::bind(engine::Binder& layout) {
    layout.member("m_pRichLabel", m_pRichLabel);
}

void QXChatMsgCell::onLoaded() {
    // The label reports taps on links to this row, whose onLinkerClick splits them.
    m_pRichLabel->delegate = this;
}

void QXChatMsgCell::SetString(const std::string& markup) {
    constexpr float kMargin = 4;
    m_pRichLabel->SetString(markup);
    // With 300 units of room, a text 400 wide is scaled to 0.75. A text that fits sets the scale
    // back to 1, which undoes the shrinking for an earlier line in the same row.
    const float room = size().width - m_pRichLabel->position().x - kMargin;
    const float textWidth = m_pRichLabel->textWidth();
    m_pRichLabel->setScale(textWidth > room ? room / textWidth : 1);
}

engine::Ref<QXChatMsgCellHead> QXChatMsgCellHead::CreateCell(const std::string& markup, uint32_t roleId) {
    auto row = LoadLayout<QXChatMsgCellHead>();
    if (!row) return nullptr;
    row->m_pRichLabel->SetString(markup);
    row->showSpeaker(roleId);
    // Comes last because it measures the text set above.
    row->fitBubble();
    return row;
}

void QXChatMsgCellHead::ShowMsgRoll(const std::string& markup) {
    RollIn<QXChatMsgCellHead>::Show(markup, SpokenRow);
}

void QXChatMsgCellHead::OnMsgRollEnd(QXChatMsgCellHead* row) {
    RollIn<QXChatMsgCellHead>::End(row, SpokenRow);
}

void QXChatMsgCellHead::bind(engine::Binder& layout) {
    layout.member("m_pHeadIcon", m_pHeadIcon);
    layout.member("m_pBackGround", m_pBackGround);
    layout.member("m_pRichLabel", m_pRichLabel);
}

void QXChatMsgCellHead::onLoaded() {
    m_pRichLabel->delegate = this;
}

void QXChatMsgCellHead::showSpeaker(uint32_t roleId) {
    const std::optional<opponent_brief_info> speaker = social::HeardOf(roleId);
    // A speaker not heard of gets the icon of an empty record, and the glamour colouring is
    // skipped.
    m_pHeadIcon->SetIcon(speaker.value_or(opponent_brief_info{}));
    if (speaker) Utility::setColorByGlam(m_pHeadIcon->getShowingIcon(), static_cast<int>(speaker->glamour));
}

// The bubble is the text's width and a margin, starting just right of the head; a line too long for the row
// shrinks to fit it.
void QXChatMsgCellHead::fitBubble() {
    constexpr float kMargin = 30, kUnderHead = 22;
    const float bubbleLeft = m_pHeadIcon->position().x + m_pHeadIcon->size().width - kUnderHead;
    // In a row 600 wide with bubbleLeft at 68, room is 502. A text 1004 wide is halved to 502, and
    // with the margin the bubble is 532 wide and ends at 600, the row's right edge.
    const float room = size().width - bubbleLeft - kMargin;
    const float textWidth = m_pRichLabel->textWidth();
    m_pRichLabel->setScale(textWidth > room ? room / textWidth : 1);
    const float width = textWidth * m_pRichLabel->scaleX() + kMargin;
    m_pBackGround->setSize({width, m_pBackGround->size().height});
    // The x set here is the bubble's middle, hence half the width.
    m_pBackGround->setX(bubbleLeft + width / 2);
}
