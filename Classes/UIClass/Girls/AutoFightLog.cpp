/*
 * Fills a table with the log lines of an automatic fight and handles the card links in them.
 */
#include "AutoFightLog.h"

#include <vector>

#include "CardTables.h"
#include "Markup.h"
#include "QXChatMsgCell.h"
#include "QXDialogManager.h"
#include "QXTableView.h"
#include "StringUtility.h"
#include "Texts.h"

namespace {

constexpr int kLinePitch = 21;

}  // namespace

void ShowAutoFightLog(QXTableView* table, const std::deque<std::string>& lines, QXChatMsgClickDelegate* delegate) {
    // The newest line on the bottom line, and the list not scrolled.
    std::vector<std::string> newestFirst(lines.rbegin(), lines.rend());
    // The row builder keeps the delegate as a plain pointer, so the delegate has to outlive the
    // table's use of it.
    table->Show(std::move(newestFirst), {.pitch = kLinePitch, .topDown = false}, [delegate](const std::string& line) {
        engine::Ref<QXChatMsgCell> cell = QXChatMsgCell::CreateCell(line, true);
        if (cell) cell->SetClickDelegate(delegate);
        return cell;
    });
}

void OpenAutoFightLink(const std::string& kind, const std::string& value) {
    uint32_t id = 0;
    StringUtility::str2any(value, id);
    // An id of 0, which is also the starting value above, counts as no card.
    if (kind == "card" && id != 0) QXDialogManager::GetSingletion().ShowCardDialog(id);
}

std::string CardLogLine(int text, uint32_t templateId) {
    const CardRecord* card = QXCardTable::getInstance()->getData(templateId);
    // An unknown card gives a line with an empty name. Escaping keeps characters in a name from
    // being read as markup of the line.
    return Text2(text, templateId, Utility::EscapeMarkup(card ? card->name : ""));
}
