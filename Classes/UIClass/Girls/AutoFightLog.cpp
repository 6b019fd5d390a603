#include "AutoFightLog.h"

#include <vector>

#include "QXDialogManager.h"
#include "QXRichLabel.h"
#include "QXTableView.h"
#include "StringUtility.h"

namespace {

constexpr int kLinePitch = 21;
constexpr int kTextSize = 11;
constexpr float kMargin = 4;

/// One line of rich text.
class LogLine : public QXTableCellView, public QXRichLabelDelegate {
public:
    LogLine(const std::string& markup, float width) {
        setSize({width, kLinePitch});
        auto label = QXRichLabel::CreateLabel(markup, QXRichLabel::kLeft, 0);
        label->SetDefaultFont("", kTextSize);
        label->delegate = this;
        label->setPosition({kMargin, kMargin});
        add(label);
    }
    void onLinkerClick(const std::string& link) override {
        const size_t colon = link.find(':');
        if (colon != std::string::npos) OpenAutoFightLink(link.substr(0, colon), link.substr(colon + 1));
    }
};

}  // namespace

void ShowAutoFightLog(QXTableView* table, const std::deque<std::string>& lines) {
    std::vector<std::string> newestFirst(lines.rbegin(), lines.rend());
    const float width = table->size().width;
    table->Show(std::move(newestFirst), {.pitch = kLinePitch},
                [width](const std::string& line) { return engine::make<LogLine>(line, width); });
}

void OpenAutoFightLink(const std::string& kind, const std::string& value) {
    uint32_t id = 0;
    StringUtility::str2any(value, id);
    if (kind == "card" && id != 0) QXDialogManager::GetSingletion().ShowCardDialog(id);
}
