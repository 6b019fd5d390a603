/*
 * Fills an SFightInfo from a FightResult without fighting anything again. startSide resets a side
 * and sets what players and monsters have in common; the _GetRoleFightData overloads add names,
 * models and, for a side that deals damage, its girl. recordActions reads the girl models set
 * there to choose between the full list of actions, a single blow and none, and may then swap in
 * the girl whose skill came first. The lines spoken depend on who struck first and on whether the
 * rounds ran to the limit.
 */
#include "FightPlayback.h"

#include <algorithm>

#include "CardTables.h"
#include "FightTables.h"
#include "Format.h"
#include "GirlTables.h"
#include "QXTextData.h"
#include "Role.h"
#include "engine/Log.h"

using QXGame::AttackKind;
using QXGame::SAttackRoundInfo;
using QXGame::SFightRoleInfo;
using Utility::QXTextData;

namespace {

constexpr int kTextUnnamedGirl = 205;
constexpr int kTextNoContest = 206;

/// The lines of a fight script.
enum ScriptLine : unsigned {
    // The values go to getShoutWord as they are, so renumbering them would pick other lines.
    kChallenge = 0,
    kAnswerWhenFirst = 1,
    kAnswerWhenSecond = 2,
    kGirlEntersFirst = 3,
    kGirlEntersSecond = 4,
    kClosing = 5,
    kGirlLeaves = 6,
    kWentTheDistance = 7,
};

enum Summons : unsigned { kSummonFirst = 0, kSummonSecond = 1, kSummonNobody = 3 };

// SkillType and AttackKind number the same skills differently, Cleanse being 8 in one and 7 in the
// other, so a cast would not do.
AttackKind kindOf(SkillType type) {
    switch (type) {
        case SkillType::Ban: return AttackKind::Ban;
        case SkillType::Strike: return AttackKind::Strike;
        case SkillType::Rebound: return AttackKind::Rebound;
        case SkillType::Absorb: return AttackKind::Absorb;
        case SkillType::Drain: return AttackKind::Drain;
        case SkillType::Reflect: return AttackKind::Reflect;
        case SkillType::ChanceHit: return AttackKind::ChanceHit;
        case SkillType::Cleanse: return AttackKind::Cleanse;
        default: return AttackKind::Plain;
    }
}

SAttackRoundInfo actionOf(const SkillEffect& effect) {
    SAttackRoundInfo action;
    action.value = effect.value;
    // A blow of 100 with 30 reflected is shown as 70 dealt and 30 returned.
    action.damage = static_cast<int32_t>(effect.damage - effect.counter);
    action.reflected = static_cast<int32_t>(effect.counter);

    if (effect.skillId == 0) {
        // A turn lost to a ban, or not taken because the fight was over, leaves an all-zero effect
        // and ends up here.
        if (effect.damage == 0) action.kind = AttackKind::NoAction;
    } else if (const SkillRecord* skill = QXFightMagicTable::getInstance()->getData(effect.skillId)) {
        action.kind = kindOf(skill->type);
        action.skillName = skill->name;
        action.skillId = effect.skillId;
        // For these two types a positive value means that the skill took hold; a rebound that
        // failed its roll has 0.
        action.shieldKept = action.kind == AttackKind::Rebound && effect.value > 0;
        action.reflectKept = action.kind == AttackKind::Reflect && effect.value > 0;
        if (effect.cardId != 0) {
            action.cardModelId = Role::getCardModel(effect.cardId);
            action.cardQuality = QXCardTable::getInstance()->getCardQuality(effect.cardId);
        }
    }
    return action;
}

// The single blow takes the full HP of the side without a girl, in place of the rounds.
SAttackRoundInfo noContestAgainst(const SFightRoleInfo& sideWithoutGirl) {
    SAttackRoundInfo action;
    action.kind = AttackKind::NoContest;
    action.skillName = QXTextData::GetString2(kTextNoContest);
    action.value = 1;
    action.damage = sideWithoutGirl.totalHp;
    return action;
}

/// The card that brought the first skill among one striker's actions, or 0.
uint32_t firstSkillCard(std::span<const RoundInfo> rounds, SkillEffect RoundInfo::*striker) {
    // Plain attacks and idle turns carry a card of 0 and are passed over, so the skill found may
    // come from a later round.
    for (const RoundInfo& round : rounds) {
        if ((round.*striker).cardId != 0) return (round.*striker).cardId;
    }
    return 0;
}

bool dealsDamage(const fight_info& side) {
    // Asks a temporary Battler so that the scene follows the same rule as the fight. Building one
    // draws no random numbers, and its HP stays 0.
    return Battler(side).hasGirl();
}

}  // namespace

uint32_t meanDamage(const fight_info& side) {
    // Adds the means of both ranges with one division: 10 to 20 and 4 to 6 give 40 / 2 = 20, which
    // is 15 + 5. An odd sum is rounded down.
    return (side.damage.a_min + side.damage.a_max + side.damage.b_min + side.damage.b_max) / 2;
}

SFightRoleInfo& FightPlayback::startSide(FightSide side, uint32_t scriptId, const fight_info& info,
                                         std::span<const uint32_t> attachedCards) {
    const bool attacks = side == FightSide::Attacker;
    const bool first = struckFirst(side);
    // Only the number of rounds counts: a side that falls in the tenth round still gets the lines
    // for going the distance, while a fight without rounds counts as ended early.
    const bool endedEarly = m_result.rounds.size() < BattleSystem::kMaxRounds;
    const auto line = [&](ScriptLine which) {
        return QXFightScriptTable::getInstance()->getShoutWord(scriptId, which);
    };

    // The reset clears whatever an earlier fight left here, so it has to come before any other
    // field is set.
    SFightRoleInfo& role = shown(side) = {};
    role.totalHp = role.hp = static_cast<int32_t>(attacks ? m_result.attackerStart : m_result.defenderStart);
    // The attacker always speaks the challenge, even when the defender strikes first; only the
    // defender's answer depends on the order.
    role.openingLine = line(attacks ? kChallenge : first ? kAnswerWhenFirst : kAnswerWhenSecond);
    role.closingLine = line(endedEarly ? kClosing : kWentTheDistance);
    role.girlEntryLine = line(first ? kGirlEntersFirst : kGirlEntersSecond);
    role.girlFarewellLine = line(endedEarly ? kGirlLeaves : kWentTheDistance);
    // Stays in place for a side without a girl; summonGirl replaces it otherwise.
    role.girlShoutLine = QXTextData::GetShoutGirlWord(kSummonNobody);

    role.attachedCards.assign(attachedCards.begin(), attachedCards.end());
    if (role.attachedCards.empty()) role.attachedCards = {0};
    for (const skill_pair& pair : info.skills) {
        if (pair.skill_id != 0) role.skills.push_back({pair.skill_id, true});
    }
    return role;
}

void FightPlayback::_GetRoleFightData(FightSide side, const opponent_brief_info& brief, const opponent_info& info,
                                      std::span<const uint32_t> slaveIds) {
    SFightRoleInfo& role = startSide(side, QXFightScriptTable::kAnyScript, info.fight, slaveIds);
    role.brief = brief;
    role.name = brief.name.str();
    role.glamour = brief.glamour;
    std::string head;
    Role::getPlayerShowImage(brief.user_type, role.avatarModelId, role.avatarModelName, head);
    for (int position = 0; position < QXCardType::kSlavePositions; ++position) {
        role.modelValues.push_back(uint32_t{info.host_slaves[position]});
    }

    // A girl who deals no damage is not shown, as the fight does not count her either. girlModelId
    // then stays 0, which recordActions relies on.
    if (info.girl_template_id == 0 || !dealsDamage(info.fight)) return;
    role.girlPower = meanDamage(info.fight);
    // Sets the default name first, because _changeFightGirl returns without naming anyone if the
    // template has no girl record.
    summonGirl(side, {});
    _changeFightGirl(side, info.girl_template_id);
}

void FightPlayback::_GetRoleFightData(const NPCShowRecord& show, const fight_info& info) {
    // Has to be set before recordActions, where _changeFightGirl uses it to keep the monster's own
    // name and lines.
    m_defenderIsMonster = true;
    SFightRoleInfo& role = startSide(FightSide::Defender, show.scriptId, info, show.attachedCardIds);
    role.name = show.name;
    role.avatarModelId = show.modelId;
    // Ids that the card table does not know are dropped, so positions in modelValues may differ
    // from those in the record.
    std::ranges::copy_if(show.cardIds, std::back_inserter(role.modelValues),
                         [](uint32_t id) { return QXCardTable::getInstance()->getData(id) != nullptr; });

    if (!dealsDamage(info)) return;
    role.girlModelId = show.girlModelId;
    role.girlPower = meanDamage(info);
    summonGirl(FightSide::Defender, show.girlName);
}

void FightPlayback::summonGirl(FightSide side, const std::string& name) {
    SFightRoleInfo& role = shown(side);
    role.girlName = name.empty() ? QXTextData::GetString2(kTextUnnamedGirl) : name;
    role.girlShoutLine =
        Utility::Format(QXTextData::GetShoutGirlWord(struckFirst(side) ? kSummonFirst : kSummonSecond), role.girlName);
}

void FightPlayback::_changeFightGirl(FightSide side, uint32_t templateId) {
    const auto* girl = QXCardTable::getInstance()->getAs<GirlCardRecord>(templateId);
    // Also covers a side that used no skill, for which _RoundFight passes 0: the girl already
    // shown stays.
    if (!girl) return;

    SFightRoleInfo& role = shown(side);
    role.girlQuality = girl->getQuality();
    // A side that lost its girl here would be played back out of turn.
    if (const uint32_t modelId = Role::getCardModel(templateId)) role.girlModelId = modelId;
    // Quality and model have changed by now; the name and lines from the monster's own record
    // stay.
    if (side == FightSide::Defender && m_defenderIsMonster) return;

    const QXGirlScriptTable& scripts = *QXGirlScriptTable::getInstance();
    // Without a script of her own, she takes the name on her card and keeps the entry and farewell
    // lines from startSide.
    if (!scripts.getData(templateId)) return summonGirl(side, girl->name);
    role.girlEntryLine = scripts.getWordByType(templateId, EGirlWordType::EnterFight);
    role.girlFarewellLine = scripts.getWordByType(templateId, EGirlWordType::LeaveFight);
    summonGirl(side, scripts.getWordByType(templateId, EGirlWordType::Nickname));
}

void FightPlayback::recordActions() {
    m_fight.rounds.clear();
    const bool ownShowsGirl = m_fight.own.girlModelId != 0;
    const bool otherShowsGirl = m_fight.other.girlModelId != 0;
    if (ownShowsGirl && otherShowsGirl) {
        _RoundFight();
    } else if (ownShowsGirl || otherShowsGirl) {
        // The side that shows no girl is the one that takes the blow.
        m_fight.rounds.push_back(noContestAgainst(ownShowsGirl ? m_fight.other : m_fight.own));
    } else {
        ENGINE_CHECK(m_result.rounds.empty());
    }
}

void FightPlayback::_RoundFight() {
    std::vector<SAttackRoundInfo>& actions = m_fight.rounds;
    for (const RoundInfo& round : m_result.rounds) {
        actions.push_back(actionOf(round.first));
        // Both actions are added even when one is idle, since the scene alternates sides by
        // position; leaving one out would hand later blows to the wrong side.
        actions.push_back(actionOf(round.second));
    }
    // Only an idle action at the very end can go without shifting turns. If the first striker wins
    // in round three, six actions are added and five remain.
    if (!actions.empty() && actions.back().kind == AttackKind::NoAction) actions.pop_back();

    // The girl who enters is the one who brings the side's first skill.
    for (const FightSide side : {FightSide::Attacker, FightSide::Defender}) {
        _changeFightGirl(side,
                         firstSkillCard(m_result.rounds, struckFirst(side) ? &RoundInfo::first : &RoundInfo::second));
    }
}
