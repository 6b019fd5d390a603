// The card handbook, with a group complete and one claimed.

#include "Gallery.h"
#include "GameLogicInfo.h"
#include "HandBookData.h"
#include "QXActivityCollectionTuJian.h"

namespace {
constexpr int kWaitClaimed = 1210;
}

GALLERY(Cards, Handbook) {
    setBackdrop("bg_home.png");
    auto& handbook = QXGame::Logic().handbook();
    handbook.ownedOnce = {1101, 1102, 1201, 1202, 1301, 1401, 11001, 11002, 11003, 11004};
    handbook.claimedGroups = {101};
    QXActivityCollectionTuJian::ShowDialog();
    wait(0.1);
    QXWaitingDialog::SetResult(ResultCode::Success);
    find<QXActivityCollectionTuJian>()->OnWaitingEnd(kWaitClaimed);
    wait(1);
    shoot("children");
    tap(engine::Point{67, 141});  // the girls' big button
    wait(1);
    shoot("girls");
}
