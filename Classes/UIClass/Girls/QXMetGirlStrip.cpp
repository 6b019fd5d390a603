/*
 * Keeps a row of icons in step with the met-girl list by reading it again every second while
 * shown, and opens the met-girls screen for a tapped icon.
 */
#include "QXMetGirlStrip.h"

#include "GameLogicInfo.h"
#include "MeetGirlData.h"
#include "QXFlagIconCardUI.h"
#include "QXGiftUI.h"
#include "Toolkit.h"

REGISTER_CLASS(QXMetGirlStrip, "QXMetGirlStrip.ccbi");

namespace {

constexpr const char* kRefreshTimer = "metGirls";
constexpr float kRefreshSeconds = 1;

}  // namespace

void QXMetGirlStrip::bind(engine::Binder& layout) {
    layout.members("m_pGirl", m_pGirls);
}

void QXMetGirlStrip::onEnter() {
    refresh();
    // The list comes when the game is entered and after each meeting, perhaps while this is shown.
    every(kRefreshTimer, kRefreshSeconds, [this](float) { refresh(); });
}

void QXMetGirlStrip::onExit() {
    cancel(kRefreshTimer);
}

void QXMetGirlStrip::refresh() {
    const std::vector<mgirl_info>& girls = QXGame::Logic().metGirls().metGirls;
    for (size_t i = 0; i < kShown; ++i) {
        QXFlagIconCardUI* icon = m_pGirls[i];
        const bool shown = i < girls.size();
        icon->setVisible(shown);
        if (!shown) continue;
        // The card is set only when another girl takes the place. If the first of girls 7, 8 and 9
        // leaves, the icons change to 8 and 9 and the third is hidden.
        if (icon->getId() != girls[i].girl_id) icon->SetCard(&girls[i]);
        icon->SetDelegate(this);
    }
}

void QXMetGirlStrip::OnCardClicked(engine::Node* card, ECardUIType kind) {
    const auto* girl = dynamic_cast<QXFlagIconCardUI*>(card);
    // The id comes from the icon, so the right girl opens even if the list has shifted since the
    // last refresh.
    if (girl && kind == ECardUIType::MetGirl) QXGiftUI::ShowScene(girl->getId());
}
