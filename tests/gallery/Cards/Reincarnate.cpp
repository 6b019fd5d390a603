// Reincarnation: three girls in the carousel, the middle one wanting two gifts.

#include "ActivityData.h"
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "QXReincarnateData.h"
#include "QXReincarnateScene.h"

namespace {
// The code given to OnWaitingEnd to finish the scene's wait for its list.
constexpr int kListWait = 529;
}

GALLERY(Cards, Reincarnation) {
    PushScene(QXReincarnateScene::scene());
    wait(0.1);
    const uint32_t now = QXGame::Logic().activity().GetServerTime();
    std::vector<reincarnate_info> known;
    // The end values are written 0u so that the three tuples share one type with now + 2000; a
    // braced list of mixed types would not compile. Only the middle girl has an end time, 2000
    // seconds ahead.
    for (const auto& [templateId, level, order, favour, end] :
         {std::tuple{11104, 110, 2, 90, 0u}, std::tuple{11001, 120, 1, 150, now + 2000},
          std::tuple{11304, 60, 0, 20, 0u}}) {
        dynamic_card_info& info = card(templateId)->getInfo();
        info.level = level;
        info.reincarnation_count = order;
        info.reincarnation_max = 3;
        // The entry takes its card id from the record just changed, so both describe the same
        // card. Braces forbid narrowing, hence the casts.
        known.push_back({info.card_id, static_cast<uint8_t>(order), static_cast<uint32_t>(favour), end});
    }
    auto& list = QXGame::Logic().reincarnation();
    list.entries = known;
    QXWaitingDialog::SetResult(ResultCode::Success);
    find<QXReincarnateScene>()->OnWaitingEnd(kListWait);
    wait(1.5);
    shoot("girls");
    drag({300, 200}, {200, 200});
    wait(1);
    shoot("turned");
}
