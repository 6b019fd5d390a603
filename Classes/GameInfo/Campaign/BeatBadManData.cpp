/*
 * Lists the bad men open to the player and uses up the chosen helper after a fight. The choice is
 * an index, so GetChosenHelper checks it against the present list.
 */
#include "BeatBadManData.h"

#include "FightTables.h"
#include "Role.h"
#include "engine/Log.h"

namespace QXGame {

void BeatBadManData::ReloadBadMan(EBadManType) {
    // Progress 4 lists the rows with ids up to 5.
    const uint32_t next = Role::getInstance()->record().bad_man_progress + 1;
    badMen.clear();
    for (const RogueRecord& row : QXRogueTable::getInstance()->rows())
        if (row.id <= next) badMen.push_back(row.id);
}

const helper_info* BeatBadManData::GetChosenHelper() const {
    return chosenHelper < helpers.size() ? &helpers[chosenHelper] : nullptr;
}

void BeatBadManData::OnBeatManOver(uint32_t) {
    if (ENGINE_CHECK(GetChosenHelper())) helpers.erase(helpers.begin() + chosenHelper);
}

}  // namespace QXGame
