// One round of the playback: the skill is announced, takes effect and is explained; then comes the attack itself.
#include "FightHabits.h"
#include "FightTables.h"
#include "QXFightAttackCard.h"
#include "QXFightBomb.h"
#include "QXFightBoy.h"
#include "QXFightGirl.h"
#include "QXFightReflectSheild.h"
#include "QXFightScene.h"
#include "QXFightSkillLine.h"
#include "QXFightSkillName.h"
#include "QXFightSkillShout.h"
#include "QXFightTopPannel.h"
#include "Toolkit.h"

using fight::Record;
using QXGame::AttackKind;
using QXGame::SAttackRoundInfo;

namespace {

// The band hides after half of the time it is given, so a skill with an id is announced for one
// second.
constexpr float kShoutSeconds = 2;
constexpr float kCurseSeconds = 0.75f;
constexpr float kShoeSeconds = 1;
constexpr float kShoeDegreesPerSecond = 720;
constexpr float kPause = 0.5f;
constexpr float kStunnedPause = 1.25f;

// The test takes Drain and NoAction as the two ends of the range. An unknown kind plays without
// shout, effect or tip and goes on to the cards in attack().
bool isKnown(AttackKind kind) {
    return kind >= AttackKind::Drain && kind <= AttackKind::NoAction;
}

/// Whether the other side's ring turned the skill on its user.
bool backfires(const SAttackRoundInfo& round) {
    return round.value < 0;
}

// A Ban that backfires stuns its thrower, so the blow of the same round is lost. One that merely
// failed, with value 0, still goes on to attack.
bool isLostTurn(const SAttackRoundInfo& round) {
    return round.kind == AttackKind::NoAction || (round.kind == AttackKind::Ban && backfires(round));
}

}  // namespace

// m_step names the step to run next. A step that has to wait returns with m_step unchanged until
// the animation before it is idle. The round and its actor are chosen here, since the later steps
// read both.
void QXFightScene::beginRound() {
    if (m_roundIndex >= Record().rounds.size() || (!m_left.hasGirl() && !m_right.hasGirl())) {
        m_step = &QXFightScene::concedeOnTime;
        return;
    }
    m_round = Record().rounds[m_roundIndex];
    ENGINE_CHECK(isKnown(m_round.kind));
    // The opener takes the even rounds, the other side the odd ones. If the first striker has no
    // girl, the other side opens and gets rounds 0, 2 and 4.
    Side& opener = firstStriker().hasGirl() ? firstStriker() : opposite(firstStriker());
    m_actor = m_roundIndex % 2 == 0 ? &opener : &opposite(opener);

    m_step = &QXFightScene::_showSkillShout;
    if (m_round.cardModelId == 0 || m_round.cardModelId == m_actor->girlModelId) return;
    m_actor->girl->ShowEffect(EFightGirlEffect::GoOut);
    m_step = &QXFightScene::swapGirl;
}

// Takes effect twice in a swap. Once the old girl is out the models differ, so the new one is set
// and comes in; once she is in they match, and the round moves on.
void QXFightScene::swapGirl() {
    if (!m_actor->girl->IsStopAction()) return;
    if (m_actor->girlModelId == m_round.cardModelId) {
        m_step = &QXFightScene::_showSkillShout;
        return;
    }
    m_actor->girlModelId = m_round.cardModelId;
    m_actor->girl->ChangeGirl(m_round.cardModelId, m_round.cardQuality);
    m_actor->girl->ShowEffect(EFightGirlEffect::ComeIn);
}

void QXFightScene::_showSkillShout() {
    m_step = &QXFightScene::_showSkillEffect;
    if (m_round.kind == AttackKind::Plain || m_round.kind == AttackKind::NoAction || !isKnown(m_round.kind)) return;

    FightActor* speaker = m_actor->girl;
    if (m_round.kind == AttackKind::Strike) speaker = m_actor->boy;
    // With id 0 the round's own skill name is passed on to be said; with an id, the band below
    // reads the name from the skill table.
    speaker->SaySkill(m_round.skillId == 0 ? m_round.skillName : "", m_actor->skillName);
    if (m_round.skillId != 0) {
        // A monster's skill may come from no card: it is then the girl who stands there that uses it.
        m_actor->skillShout->ShowEffect(m_round.skillId, m_actor->girlModelId, kShoutSeconds);
    }
    // NoContest shouts but leaves the row of icons alone, so the next pop still takes the same
    // skill.
    if (m_round.kind != AttackKind::NoContest) m_actor->skillLine->ShowEffect(EFightSkillLineEffect::PopNext);
}

bool QXFightScene::_isSkillShoutEnd() const {
    return m_actor->skillName->IsStopAction() && m_actor->skillShout->IsStopAction();
}

void QXFightScene::_showSkillEffect() {
    if (!_isSkillShoutEnd()) return;
    m_step = &QXFightScene::_showSkillTip;
    Side& side = *m_actor;
    switch (m_round.kind) {
        case AttackKind::Drain: return side.girl->ShowEffect(EFightGirlEffect::Flash);
        case AttackKind::Strike: return side.boy->ShowEffect(EFightBoyEffect::Heart);
        case AttackKind::Absorb: return throwCurse();
        case AttackKind::Rebound: return side.girl->ShowEffect(EFightGirlEffect::ShieldRing);
        case AttackKind::Ban: return throwShoe();
        case AttackKind::Reflect: return side.shield->ShowEffectSheild(side.boy);
        case AttackKind::ChanceHit: return m_pFightBomb->ShowEffectShot(side.boy, target().boy, backfires(m_round));
        case AttackKind::Cleanse: return side.girl->ShowCleanseEffect(side.panel, m_round.value);
        default: return;
    }
}

// Drain, Rebound and Reflect fall to the default and count as ended at once, so their tip may come
// up while the effect still plays.
bool QXFightScene::_isSkillEffectEnd() const {
    switch (m_round.kind) {
        case AttackKind::Strike: return m_actor->boy->IsStopAction();
        case AttackKind::Absorb: return fight::IsIdle({m_curse});
        case AttackKind::Ban: return fight::IsIdle({m_shoeLayer});
        case AttackKind::ChanceHit: return m_pFightBomb->IsStopAction();
        case AttackKind::Cleanse: return m_actor->girl->IsStopCleanseAction();
        default: return true;
    }
}

void QXFightScene::throwCurse() {
    PlaySound(kSoundAttackChange);
    throwAtGirl(m_curse, m_curse, EFightGirlPoint::Middle, kCurseSeconds, EFightGirlEffect::AttackDown);
}

void QXFightScene::throwShoe() {
    PlaySound(kSoundSkill);
    m_shoe->stopActions();
    // The spin covers a flight there and back: 2 legs of 1 second at 720 degrees a second make
    // 1440 degrees. A shoe that does not come back ends its flight after one leg with spin left
    // over, hence the stop before each throw.
    m_shoe->run(act::rotateBy(2 * kShoeSeconds, 2 * kShoeSeconds * kShoeDegreesPerSecond));
    throwAtGirl(m_shoeLayer, m_shoeTrail, EFightGirlPoint::Head, kShoeSeconds, EFightGirlEffect::Stun);
}

/// The status falls on the other girl, on the thrower if the skill backfires, or on nobody if it fails.
void QXFightScene::throwAtGirl(engine::Node* missile, engine::Particles* trail, EFightGirlPoint aim, float seconds,
                               EFightGirlEffect status) {
    QXFightGirl* thrower = m_actor->girl;
    // A value of 2500 strikes the target, -2500 the thrower and 0 nobody. The flight to the target
    // takes place in all three cases.
    QXFightGirl* victim = m_round.value == 0 ? nullptr : backfires(m_round) ? thrower : target().girl;

    std::vector steps{act::moveTo(seconds, target().girl->GetGirlPosition(aim))};
    if (backfires(m_round)) steps.push_back(act::moveTo(seconds, thrower->GetGirlPosition(aim)));
    // This runs after the method has returned, so it works on copies of the pointers. Being last
    // in the sequence, it has applied the status by the time the missile is idle.
    steps.push_back(act::call([=] {
        fight::Extinguish(trail);
        missile->setVisible(false);
        if (victim) victim->ShowEffect(status);
    }));
    missile->setPosition(thrower->GetGirlPosition(EFightGirlPoint::Middle));
    missile->setVisible(true);
    fight::Emit(trail);
    missile->run(act::sequence(steps));
}

void QXFightScene::_showSkillTip() {
    if (!_isSkillEffectEnd()) return;
    m_step = &QXFightScene::attack;
    if (m_round.kind == AttackKind::Cleanse) {
        m_actor->girl->ShowEffect(EFightGirlEffect::Stun, false);
        m_actor->girl->ShowEffect(EFightGirlEffect::AttackDown, false);
    }

    // Null tells attack() that there is nothing to wait for. Without this, a kind that has no tip
    // would wait on the panel of an earlier round.
    m_tipPanel = nullptr;
    const auto tip = [this](const Side& side, int value) {
        side.panel->ShowSkillTip(m_round.kind, value);
        m_tipPanel = side.panel;
    };
    const SkillRecord* skill = QXFightMagicTable::getInstance()->getData(m_round.skillId);
    switch (m_round.kind) {
        case AttackKind::Drain:
        case AttackKind::Strike: return tip(*m_actor, m_round.value);
        // The 1 picks the text of a raised ring even if m_round.value is 0; the failure is told by
        // _ResetEffects when the ring is taken down.
        case AttackKind::Rebound: return tip(*m_actor, 1);
        case AttackKind::Absorb:
        case AttackKind::Ban:
            // The tip goes to the side that suffers, without the sign: -2500 appears on the
            // actor's own panel as 2500. A failure is shown there too.
            tip(m_round.value > 0 ? target() : *m_actor, std::abs(m_round.value));
            // Nobody waits to read of a failure.
            if (m_round.value == 0) m_tipPanel = nullptr;
            return;
        case AttackKind::Reflect:
        case AttackKind::Cleanse:
            if (skill) tip(*m_actor, skill->value);
            return;
        case AttackKind::ChanceHit:
            if (skill) tip(*m_actor, skill->damageBonus);
            return;
        default: return;
    }
}

bool QXFightScene::_isSkillTipEnd() const {
    return !m_tipPanel || m_tipPanel->IsStopAction();
}

void QXFightScene::attack() {
    if (!_isSkillTipEnd()) return;
    m_step = &QXFightScene::reflect;
    if (isLostTurn(m_round)) return m_actor->girl->ShowEffect(EFightGirlEffect::SkipTip);

    if (m_round.kind == AttackKind::ChanceHit) {
        const Side& victim = backfires(m_round) ? *m_actor : target();
        // A blow with no damage of its own but some reflected still counts as a hit.
        const bool hit = m_round.damage != 0 || m_round.reflected != 0;
        return m_pFightBomb->ShowEffectDamage(victim.boy, hit, victim.panel, m_round.damage);
    }
    // Only for Drain is the value an amount healed, so for other kinds it must not reach the cards
    // as a heal.
    m_actor->cards->ShowEffect({.target = target().boy,
                                .damage = m_round.damage,
                                .heal = m_round.kind == AttackKind::Drain ? m_round.value : 0,
                                .quality = m_round.cardQuality,
                                .reflected = m_round.reflected > 0});
}

void QXFightScene::reflect() {
    // Which of the three is busy depends on the path attack() took; waiting on all of them serves
    // every kind of round.
    if (!m_actor->cards->IsStopAction() || !m_actor->girl->IsStopAction() || !m_pFightBomb->IsStopAction()) return;
    if (m_round.reflected > 0) target().shield->ShowEffectReflect(m_actor->boy, m_actor->panel, m_round.reflected);
    m_step = &QXFightScene::pause;
}

void QXFightScene::pause() {
    if (!target().shield->IsStopAction()) return;
    // _ResetEffects waits until the scene itself is idle, so its leftover actions are stopped and
    // only the delay remains to be outlasted.
    stopActions();
    run(act::delay(isLostTurn(m_round) ? kStunnedPause : kPause));
    m_step = &QXFightScene::_ResetEffects;
}

/// What lies on a side lasts to the end of its next round; a ring or shield outlives the round that raised it.
void QXFightScene::_ResetEffects() {
    if (!fight::IsIdle({this})) return;
    m_actor->girl->EndStatuses();
    if (!m_round.shieldKept) {
        m_actor->girl->ShowEffect(EFightGirlEffect::ShieldRing, false);
        const bool ringFailed = m_round.kind == AttackKind::Rebound && m_round.value == 0;
        // Plain has no text, so ShowSkillTip only hides the old tip; a ring that failed gets its
        // message here instead.
        m_actor->panel->ShowSkillTip(ringFailed ? AttackKind::Rebound : AttackKind::Plain, 0);
    }
    if (!m_round.reflectKept) m_actor->shield->setVisible(false);

    ++m_roundIndex;
    m_step = &QXFightScene::beginRound;
}
