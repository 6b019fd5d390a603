/*
 * Keeps the lothario event in step with the server's replies and the clock. `stamp` is renewed
 * together with the cooldown, so that time already counted off is not taken off twice.
 */
#include "QXSaveGirlData.h"

#include "Countdown.h"
#include "Role.h"
#include "TemplateIds.h"

namespace QXGame {

void QXSaveGirlData::UpdateData(const lothario_data& data) {
    lothario = data;
    stamp = LocalNow();
}

void QXSaveGirlData::ProcessFightRes(const fight_lothario_res& reply) {
    UpdateData(reply.lothario);
    won = Role::getInstance()->fightRecord().won;
    // Must run before lossStreak changes: a win after three losses gives 3 and 0, and a loss after
    // that gives 0 and 1.
    lastStreak = won ? lossStreak : 0;
    lossStreak = won ? 0 : lossStreak + 1;
}

void QXSaveGirlData::ProcessReward(const CommonReward& reward) {
    rewardKind = reward.entries.empty() ? 0 : reward.kind;
    rewardCards = TemplateIdsOf(reward.entries);
}

void QXSaveGirlData::UpdateTime() {
    if (lothario.cooldown != 0) {
        lothario.cooldown = Countdown{lothario.cooldown, stamp}.Left();
        stamp = LocalNow();
        if (lothario.cooldown == 0) lastStreak = 0;
    }
    if (lothario.cooldown == 0) won = false;
}

}  // namespace QXGame
