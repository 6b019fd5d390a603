/*
 * Draws either one of two glamour bars or a pulsing heart, and turns a tap into a question that
 * can lead to the bar district. A timer compares the present state once a second with what
 * `_initUI` last drew and calls it again only on a difference. The news lives in the shared
 * activity data: a tap tells it, clears its counters and redraws, which brings the glamour bar
 * back.
 */
#include "QXGirlHeart.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "OwnRole.h"
#include "QXMainUILayer.h"
#include "QXProgressBar.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGirlHeart, "QXGirlHeart.ccbi");

using QXGame::Logic;

namespace {

constexpr const char* kNewsTimer = "news";
constexpr int kNewsTag = 115, kGlamourTag = 116;
constexpr engine::Point kFromTheBottom{1, 0}, kUpwards{0, 1};
constexpr float kLoadedPercent = 60;
constexpr float kPulseSeconds = 1;
constexpr unsigned kPulses = 10000;

QXGame::SAwayNews& news() {
    return Logic().activity().news;
}

// Lost points do not count as news by themselves; they are only told along with the rest.
bool hasNews() {
    const QXGame::SAwayNews& away = news();
    return away.flirted != 0 || away.robbed != 0 || away.arenaLosses != 0;
}

}  // namespace

void QXGirlHeart::bind(engine::Binder& layout) {
    layout.member("m_pGlamNum", m_pGlamNum);
    layout.member("m_pRedProgress", m_pRedProgress);
    layout.member("m_pGreedProgress", m_pGreedProgress);
    layout.member("m_pBreakHeart", m_pBreakHeart);
    layout.handler("onBreakHeart", &QXGirlHeart::onBreakHeart);
}

void QXGirlHeart::onLoaded() {
    for (QXProgressBar* bar : {m_pRedProgress, m_pGreedProgress}) {
        bar->SetDirect(kFromTheBottom, kUpwards);
        bar->setProgress(kLoadedPercent);
    }
}

void QXGirlHeart::onEnter() {
    _initUI();
    every(kNewsTimer, 1, [this](float) {
        // Redrawing without a change would restart the pulse each second, and the two-second beat
        // would never reach its shrinking half.
        if (hasNews() != m_showedNews || Player().GetGlam() != m_showedGlamour) _initUI();
    });
}

void QXGirlHeart::onExit() {
    cancel(kNewsTimer);
}

void QXGirlHeart::_initUI() {
    m_showedNews = hasNews();
    m_showedGlamour = Player().GetGlam();
    m_pBreakHeart->stopActions();
    m_pGlamNum->setVisible(false);
    if (m_showedNews) {
        m_pBreakHeart->setScale(1);
        // One beat lasts 2 seconds, so 10000 of them run for 20000 seconds, about five and a half
        // hours.
        m_pBreakHeart->run(act::repeat(
            act::sequence({act::scaleTo(kPulseSeconds, 1.05f), act::scaleTo(kPulseSeconds, 0.95f)}), kPulses));
        m_pBreakHeart->setOpacity(engine::kOpaque);
        SetVisible({m_pRedProgress, m_pGreedProgress}, false);
        return;
    }
    m_pBreakHeart->setOpacity(0);  // it still takes the tap
    const int glamour = m_showedGlamour;
    m_pRedProgress->setVisible(glamour >= 0);
    // Below zero the other bar shows the size of the value: a glamour of -35 hides the red bar and
    // sets this one to 35.
    m_pGreedProgress->setVisible(glamour < 0);
    (glamour >= 0 ? m_pRedProgress : m_pGreedProgress)->setProgress(static_cast<float>(std::abs(glamour)));
}

void QXGirlHeart::onBreakHeart() {
    if (hasNews()) {
        QXGame::SAwayNews& away = news();
        // The text is put together before the counters are cleared below, or it would tell of
        // zeros.
        QXYesNoDialog::ShowDialog(this, kNewsTag,
                                  Utility::QXTextData::GetFlirtMeString(
                                      static_cast<int>(away.flirted), static_cast<int>(away.robbed),
                                      static_cast<int>(away.arenaLosses), static_cast<int>(away.pointsLost)));
        // Whatever the answer, the news has been told.
        away.seen = true;
        away.flirted = away.robbed = away.arenaLosses = away.pointsLost = 0;
        return _initUI();
    }
    const int glamour = Player().GetGlam();
    QXYesNoDialog::ShowDialog(
        this, kGlamourTag, Utility::Format(Utility::QXTextData::GetGlamTip(glamour), glamour, Player().GetFortune()));
}

void QXGirlHeart::onYesNoChoose(bool yes, int tag) {
    if (!yes || (tag != kNewsTag && tag != kGlamourTag)) return;
    // Set before the screen changes, so that the choice of tab is already filed: true after the
    // news, false after the glamour tip.
    news().openEnemiesTab = tag == kNewsTag;
    QXMainUILayer::GoMission(kSkipBar);
}
