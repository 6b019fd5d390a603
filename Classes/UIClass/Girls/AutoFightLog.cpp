#include "AutoFightLog.h"

#include <vector>

#include "QXDialogManager.h"
#include "QXRichLabel.h"
#include "QXTableView.h"
#include "StringUtility.h"

namespace {

constexpr int kLinePitch = 21;
constexpr int kTextSize = 11;

/// One line of rich text.
class LogLine : public QXTableCellView, public QXRichLabelDelegate {
public:
    explicit LogLine(const std::string& markup) {
        auto label = QXRichLabel::CreateLabel(markup, QXRichLabel::kLeft, 0);
        label->SetDefaultFont("", kTextSize);
        label->delegate = this;
        m_label = add(label);
    }
    void setSize(engine::Size size) override {
        QXTableCellView::setSize(size);
        m_label->setSize({size.width, size.height});
        m_label->setPosition({0, 0});
    }
    void onLinkerClick(const std::string& link) override {
        const size_t colon = link.find(':');
        if (colon != std::string::npos) OpenAutoFightLink(link.substr(0, colon), link.substr(colon + 1));
    }

private:
    QXRichLabel* m_label = nullptr;
};

}  // namespace

void ShowAutoFightLog(QXTableView* table, const std::deque<std::string>& lines) {
    std::vector<std::string> newestFirst(lines.rbegin(), lines.rend());
    table->Show(std::move(newestFirst), {.pitch = kLinePitch},
                [](const std::string& line) { return engine::make<LogLine>(line); });
}

void OpenAutoFightLink(const std::string& kind, const std::string& value) {
    uint32_t id = 0;
    StringUtility::str2any(value, id);
    if (kind == "card" && id != 0) QXDialogManager::GetSingletion().ShowCardDialog(id);
}
