/*
 * Shows a row of stars, either for a stage's record or for a plain count. Both forms of `SetStar`
 * end in `show`, which keeps the count in `m_count` and either sets the stamps at once or leaves
 * them to `ShowStamp` to bring down one by one. The record form also remembers the stage, which
 * `onTip` needs for its dialog.
 */
#include "QXSorceStar.h"

#include "BeatBadManData.h"
#include "GameLogicInfo.h"
#include "QXSaveGirlData.h"
#include "QXStarRewardDialog.h"
#include "Toolkit.h"

REGISTER_CLASS(QXSorceStar, "QXSorceStar.ccbi");

namespace {

/// The first star's place is tagged 11 and its stamp 12, the second's 21 and 22.
constexpr int kTagsPerStar = 10, kPlaceTag = 1, kStampTag = 2;

constexpr float kRaisedScale = 3;
constexpr float kStampSeconds = 0.5f;

// Any kind other than `kBadManVictory` is looked up among the rescues.
victory_state RecordOf(VictoryTypeEnum kind, int stageId) {
    if (kind == kBadManVictory) return QXGame::Logic().badMan().GetPassStarByID(stageId);
    return QXGame::Logic().saveGirl().GetPassStarByID(stageId);
}

}  // namespace

void QXSorceStar::bind(engine::Binder& layout) {
    layout.member("m_pTipButton", m_pTipButton);
    layout.member("m_pGiftButton", m_pGiftButton);
    layout.handler("onTip", &QXSorceStar::onTip);
}

void QXSorceStar::onLoaded() {
    for (int i = 0; i < kStars; ++i) {
        const int tags = (i + 1) * kTagsPerStar;
        m_stamps[i] = childByTag(tags + kStampTag);
        // A stamp missing from the layout stays null in its slot, and the loops below pass over
        // it.
        ENGINE_CHECK(childByTag(tags + kPlaceTag) && m_stamps[i]);
    }
    SetStar(0, false);
}

void QXSorceStar::SetStar(VictoryTypeEnum kind, int stageId, bool animate) {
    m_kind = kind;
    m_stageId = stageId;
    const victory_state record = RecordOf(kind, stageId);
    m_pTipButton->setVisible(true);
    m_pTipButton->setOpacity(0);
    m_pGiftButton->setVisible(record.reward_taken == 0);
    // Animates only a rise: `m_count` still holds the number shown before, so going from 1 to 3 is
    // animated and setting 3 again is not.
    show(record.stars, animate && std::min<int>(record.stars, kStars) > m_count);
}

void QXSorceStar::SetStar(int count, bool animate) {
    SetVisible({m_pTipButton, m_pGiftButton}, false);
    show(count, animate);
}

void QXSorceStar::show(int count, bool animate) {
    m_count = std::clamp(count, 0, kStars);
    for (int i = 0; i < kStars; ++i) {
        if (!m_stamps[i]) continue;
        StopPulse(m_stamps[i]);
        // An animated row starts with its stamps hidden; `ShowStamp` reveals each in its turn.
        m_stamps[i]->setVisible(!animate && i < m_count);
    }
    if (animate) ShowStamp();
}

void QXSorceStar::ShowStamp() {
    for (int i = 0; i < m_count; ++i) {
        if (!m_stamps[i]) continue;
        m_stamps[i]->setScale(kRaisedScale);
        // Each stamp waits for those before it: the second appears after 0.5 seconds at triple
        // size and has shrunk into place after 1.
        m_stamps[i]->run(act::sequence({act::delay(i * kStampSeconds), act::show(), act::scaleTo(kStampSeconds, 1)}));
    }
}

void QXSorceStar::onTip() {
    QXStarRewardDialog::ShowDialog(m_kind, m_stageId, false);
}
