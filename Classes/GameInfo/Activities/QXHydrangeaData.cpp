/*
 * Mirrors the server's hydrangea balls and the player's own one. Update merges each batch of
 * changes by ball id and marks the special balls on the way in; OrderBall then sorts the list for
 * grabbing. The countdowns are worked out from stored server times at each call, so nothing here
 * has to tick.
 */
#include "QXHydrangeaData.h"

#include <algorithm>
#include <cstdlib>

#include "ActivityData.h"
#include "ActivityTables.h"
#include "GameLogicInfo.h"
#include "QXDropTable.h"
#include "Role.h"

namespace QXGame {
namespace {

uint32_t SecondsUntilServerTime(uint32_t time) {
    return SecondsBetween(Logic().activity().GetServerTime(), time);
}

}  // namespace

void QXHydrangeaData::Update(std::span<const db_hydrangea_struct> changes) {
    if (changes.empty()) return;
    // Iterates over copies, because the special check below rewrites the ball and the batch is
    // read-only.
    for (db_hydrangea_struct ball : changes) {
        // Template id 0 is the sign that a ball is gone.
        if (ball.template_id == 0) {
            DeleteBall(ball.ball_id);
            listChanged = true;
            continue;
        }
        _CheckSpecailBall(ball);
        // A known ball is overwritten in place and keeps its position, so `listChanged` is not
        // raised.
        if (db_hydrangea_struct* known = GetHydrangeaByID(ball.ball_id)) {
            *known = ball;
            if (ball.owner_id == Role::getInstance()->GetRoleID()) ownBall = ball;
        } else {
            balls.push_back(ball);
            listChanged = true;
        }
    }
    ++changeCounter;
}

void QXHydrangeaData::DeleteBall(uint32_t id) {
    // Erasing shifts the later balls, so pointers from GetHydrangeaByID do not outlast it.
    if (const db_hydrangea_struct* ball = GetHydrangeaByID(id)) balls.erase(balls.begin() + (ball - balls.data()));
}

void QXHydrangeaData::OrderBall() {
    const rep_glm_info household = Role::getInstance()->record().household_sum;
    // Signed 64-bit, so that neither the sum nor the difference below can wrap.
    const int64_t ownPower = (int64_t{household.a_min} + household.a_max) / 2;
    std::ranges::stable_sort(balls, std::greater(), [ownPower](const db_hydrangea_struct& ball) {
        // With a household of 100 to 300 the own power is 200: owners of 500 and 150 score 300 and
        // 50, and -1 ranks below any distance.
        return ball.owner_id == 0 ? -1 : std::abs(ownPower - ball.owner_power);
    });
}

void QXHydrangeaData::OnBallLost(uint32_t ballId, std::string grabber) {
    pendingScene = kBallLost;
    grabNotice = {true, ballId, std::move(grabber)};
    // With id 0 the ball no longer counts as one that can be opened.
    ownBall = {};
}

db_hydrangea_struct* QXHydrangeaData::GetHydrangeaByID(uint32_t id) {
    const auto found = std::ranges::find_if(balls, [id](const auto& ball) { return ball.ball_id == id; });
    return found == balls.end() ? nullptr : &*found;
}

uint32_t QXHydrangeaData::GetNextFightCD() const {
    return SecondsUntilServerTime(nextGrabTime);
}

uint32_t QXHydrangeaData::GetNextPushBallCD() const {
    return SecondsUntilServerTime(nextThrowTime);
}

uint32_t QXHydrangeaData::GetMyBallOpenCD() const {
    return SecondsUntilServerTime(ownBall.open_time);
}

bool QXHydrangeaData::IsBallCanOpen() const {
    // The id is checked because an empty `ownBall` has an opening time of 0, which could pass for
    // one already reached.
    return ownBall.ball_id != 0 && GetMyBallOpenCD() == 0;
}

bool QXHydrangeaData::IsSpecailBall(const db_hydrangea_struct* ball) {
    return ball && ball->special == db_hydrangea_struct::kSpecial;
}

bool QXHydrangeaData::_CheckSpecailBall(db_hydrangea_struct& ball) {
    const HydrangeaRecord* grade = QXHydrangeaTable::getInstance()->getData(ball.grade);
    if (grade && ball.special != 0) {
        std::vector<uint32_t> specialCards;
        QXDropTable::getInstance()->getDropCardIds(grade->specialDropRule, specialCards);
        // `special` may arrive as a card id; if the grade's special drop rule contains that card,
        // the marker replaces it, otherwise it stays as it came.
        if (std::ranges::count(specialCards, uint32_t{ball.special}) > 0) ball.special = db_hydrangea_struct::kSpecial;
    }
    return IsSpecailBall(&ball);
}

}  // namespace QXGame
