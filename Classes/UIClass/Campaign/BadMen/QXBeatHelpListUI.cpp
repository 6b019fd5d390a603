/*
 * Shows the helper entries, lets one be marked, and hands its index to the delegate. Entering the
 * stage leads, one frame later, to loadData, either directly or after a successful reply when a
 * request went out. Beat and close both leave through report, which takes the dialog away and then
 * gives the delegate an index or kNoHelper.
 */
#include "QXBeatHelpListUI.h"

#include "BeatBadManData.h"
#include "GameLogicInfo.h"
#include "QXHelperCell.h"
#include "RequestResult.h"
#include "Toolkit.h"

REGISTER_CLASS(QXBeatHelpListUI, "QXHelperList.ccbi");

namespace {

constexpr int kHelperPitch = 68;

}  // namespace

void QXBeatHelpListUI::showDialog(QXBeatHelperListDelegate* delegate) {
    if (auto* list = AddToScene(LoadLayout<QXBeatHelpListUI>())) list->m_delegate = delegate;
}

void QXBeatHelpListUI::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pCardTable", m_pCardTable);
    layout.handler("onClose", &QXBeatHelpListUI::onClose);
    layout.handler("onBeat", &QXBeatHelpListUI::onBeat);
}

void QXBeatHelpListUI::onEnter() {
    ModalDialog::onEnter();
    m_pCardTable->stopActions();
    NextFrame(this, [this] { DelayCheckLoad(); });
}

void QXBeatHelpListUI::DelayCheckLoad() {
    if (!QXGame::Logic().badMan().CheckGetHelper()) return loadData();
    // A failed reply leaves m_selectedRow at kNoRow, so a press on the beat button then reports
    // kNoHelper.
    AwaitReply(kRequestSent, this, [this](int result) {
        if (result == ResultCode::Success) loadData();
    });
}

/// Entry 0 is the top row, and the one chosen.
void QXBeatHelpListUI::loadData() {
    m_selectedRow = kNoRow;
    // With 11 helpers 8 rows appear, with 3 only 3. Rows keep the order of the helpers, so a row
    // number is also the helper's index.
    m_shown = std::min<int>(kMostShown, static_cast<int>(QXGame::Logic().badMan().helpers.size()));
    m_pCardTable->Show(
        m_shown, {.pitch = kHelperPitch}, [](int entry) { return QXHelperCell::CreateCard(entry); },
        [this](int entry) { selectRow(entry); });
    if (m_shown > 0) selectRow(0);
}

void QXBeatHelpListUI::selectRow(int row) {
    // The old mark has to go before m_selectedRow is overwritten, as nothing else remembers it. An
    // entry without a cell is skipped.
    if (auto* previous = m_pCardTable->CellOfEntry(m_selectedRow)) previous->SetSelected(false);
    m_selectedRow = row;
    if (auto* chosen = m_pCardTable->CellOfEntry(row)) chosen->SetSelected(true);
}

void QXBeatHelpListUI::onBeat() {
    report(m_selectedRow == kNoRow ? QXBeatHelperListDelegate::kNoHelper : m_selectedRow);
}

void QXBeatHelpListUI::onClose() {
    report(QXBeatHelperListDelegate::kNoHelper);
}

void QXBeatHelpListUI::report(int index) {
    // Removed first, so that a dialog which the choice opens takes the taps; it lives to the end of the frame.
    removeFromParent();
    if (m_delegate) m_delegate->onHelperListSelect(index);
}
