/*
 * Asks for the star milestones on the frame after entry and lists one row for each when the reply
 * comes. Leaving the page sends ImpactLeave, the counterpart of that request, and waits for no
 * answer.
 */
#include "QXActivityUpStar.h"

#include <algorithm>

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXImpactRewardCell.h"

REGISTER_CLASS(QXActivityUpStar, "QXActivityUpStar.ccbi");

namespace {

constexpr int kStarPitch = 135;
constexpr size_t kMostStars = 7;

}  // namespace

void QXActivityUpStar::bind(engine::Binder& layout) {
    layout.member("m_cardTable", m_cardTable);
}

void QXActivityUpStar::onEnter() {
    m_cardTable->stopActions();
    NextFrame(m_cardTable, [this] {
        AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::ImpactGet), this, [this](int result) {
            // After a garbled list, the states known before still serve.
            if (result == ResultCode::Success || result == ResultCode::BodySizeMismatch) showStars();
        });
    });
}

void QXActivityUpStar::onExit() {
    NetWorker::SendSingleRequestCMD(Cmd::ImpactLeave);
}

void QXActivityUpStar::showStars() {
    // Rows are capped at 7, so 9 milestones still give stars 1 to 7.
    const size_t count = std::min(QXGame::Logic().activity().impactStar.milestones.size(), kMostStars);
    m_cardTable->Show(count, {.pitch = kStarPitch, .topDown = false}, [](int entry) {
        // Entries count from 0 and stars from 1, hence the added one. A row that couldn't be
        // loaded is handed on as null.
        auto row = QXImpactRewardCell::CreateCard(entry + 1);
        if (row) row->SetClickable(false);
        return row;
    });
}
