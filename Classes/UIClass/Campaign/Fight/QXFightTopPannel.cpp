/*
 * Keeps a side's worth and attack and animates them as numbers, a bar, a flag and tips. SetData
 * stores the totals, and the count effects later bring them on screen. m_worth is the true state
 * and changes at once, while label and bar catch up through showWorth. Reset hides the animated
 * parts and undoes what their effects left behind.
 */
#include "QXFightTopPannel.h"

#include <algorithm>

#include "FightHabits.h"
#include "ModelTables.h"
#include "Proportion.h"
#include "QXFlyTextUI.h"
#include "QXHeadIcon.h"
#include "QXProgressBar.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

using engine::Color;
using engine::Point;
using QXGame::AttackKind;

REGISTER_CLASS(QXFightTopPannel, "QXFightTopPannel.ccbi", "QXFightTopRightPannel.ccbi");

namespace {

constexpr int kTextAttack = 201;
constexpr int kTextDrain = 209;
constexpr int kTextAttackUp = 210;
constexpr int kTextAttackDown = 211;
constexpr int kTextRebound = 212;
constexpr int kTextStunned = 213;
constexpr int kTextDamage = 214;
constexpr int kTextHealth = 215;
constexpr int kTextStunFailed = 291;
constexpr int kTextWorth = 292;
constexpr int kTextShieldFailed = 314;
constexpr int kTextReflect = 446;
constexpr int kTextBomb = 447;
constexpr int kTextHeal = 449;

constexpr Color kCyan{0, 255, 255};
constexpr Color kStronger{255, 128, 128};
constexpr Color kWeaker{128, 255, 128};
constexpr Color kAlarm{255, 50, 50};

/// Flags and tips drop onto the panel from this size.
constexpr float kDropScale = 3;
constexpr Point kTipDrop{0, 100};
constexpr float kValueOutward = 40;
constexpr float kLossBelowBar = 170;
constexpr float kGainBelowBar = 250;

struct SkillTip {
    std::string text;
    Color color = kCyan;
};

// An empty text means that there is no tip. For Rebound, Ban and ChanceHit a value of 0 selects
// the message of failure.
SkillTip tipOf(AttackKind kind, int value) {
    // Shares are cut down to whole percents: 2550 ten-thousandths give 25.
    const int percent = value / (kWhole / kPercent);
    switch (kind) {
        case AttackKind::Drain: return {Text2(kTextDrain)};
        case AttackKind::Strike: return {Text2(kTextAttackUp, percent), kStronger};
        case AttackKind::Absorb: return {Text2(kTextAttackDown, percent), kWeaker};
        case AttackKind::Rebound: return {Text2(value != 0 ? kTextRebound : kTextShieldFailed)};
        case AttackKind::Ban: return {Text2(value != 0 ? kTextStunned : kTextStunFailed)};
        case AttackKind::Reflect: return {Text2(kTextReflect, percent)};
        case AttackKind::ChanceHit:
            // The bonus is shown as a factor on the normal damage: 5000 gives 1.5.
            return {value != 0 ? Text2(kTextBomb, double(value) / kWhole + 1) : Text2(fight::kTextBombFailed),
                    kStronger};
        // Rounded to the nearest percent, unlike the others: 2550 gives 26.
        case AttackKind::Cleanse: return {Text2(kTextHeal, int(double(value) * kPercent / kWhole + 0.5))};
        case AttackKind::Plain:
        case AttackKind::NoContest:
        case AttackKind::NoAction: return {};
    }
    engine::logAssertion();
    return {};
}

/// From white through gold to magenta.
Color colorOfAttack(int64_t attack) {
    constexpr int64_t kGoldAt = 10000, kMagentaAt = 100000;
    constexpr uint8_t kBright = 255;
    // Each share rises from 0 to 255 and stays there once the attack reaches the full amount.
    const auto shareOf = [&](int64_t full) { return std::min<int64_t>(kBright, attack * kBright / full); };
    const int64_t great = shareOf(kMagentaAt);
    // An attack of 10000 has shares 255 and 25, which gives 255, 230, 25; one of 100000 gives 255,
    // 0, 255. Blue falls on the way to gold and rises again, and stays in range because the share
    // for magenta never exceeds the one for gold.
    return {kBright, uint8_t(kBright - great), uint8_t(kBright - shareOf(kGoldAt) + great)};
}

/// Shows a tenth more of the total every tenth of a second, and lingers one beat on the whole.
engine::ActionRef countUp(int64_t total, const std::function<void(int64_t)>& show) {
    constexpr int kSteps = 10;
    constexpr float kStepSeconds = 0.1f;
    std::vector<engine::ActionRef> steps;
    for (int step = 1; step <= kSteps; ++step) {
        steps.push_back(act::delay(kStepSeconds));
        // Multiplying before dividing makes the last step exactly the total: 57 shows 17 at step 3
        // and 57 at step 10. The call holds its own copy of show, since it runs after countUp has
        // returned.
        steps.push_back(act::call([=] { show(total * step / kSteps); }));
    }
    steps.push_back(act::delay(kStepSeconds));
    return act::sequence(std::move(steps));
}

}  // namespace

engine::Ref<QXFightTopPannel> QXFightTopPannel::CreatePannel(bool left) {
    return LoadLayout<QXFightTopPannel>(left ? "QXFightTopPannel.ccbi" : "QXFightTopRightPannel.ccbi");
}

void QXFightTopPannel::bind(engine::Binder& layout) {
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pFightValue", m_pFightValue);
    layout.member("m_pBloodValue", m_pBloodValue);
    layout.member("m_pName", m_pName);
    layout.member("m_pHeadIcon", m_pHeadIcon);
    layout.member("m_pFirstFlag", m_pFirstFlag);
    layout.member("m_pSkillTip", m_pSkillTip);
}

void QXFightTopPannel::onLoaded() {
    // Both places are kept before any effect moves the flag or the tip, as each flight ends at
    // them.
    m_flagHome = m_pFirstFlag->position();
    m_tipHome = m_pSkillTip->position();
}

void QXFightTopPannel::SetData(const QXGame::SFightRoleInfo& side) {
    // A negative total counts as 0, for which percentLeft gives 0 instead of dividing by it.
    m_worth = m_totalWorth = std::max(side.totalHp, 0);
    m_attack = side.girlPower;
    m_pName->setText(side.name);
    showHead(side);
}

void QXFightTopPannel::showHead(const QXGame::SFightRoleInfo& side) {
    // A user type other than 0 takes the icon from the brief; type 0 falls back on the model's
    // head picture, and the head is hidden if there is none.
    if (side.brief.user_type != 0) {
        m_pHeadIcon->SetIcon(side.brief);
    } else {
        const ModelRecord* model = QXModelTable::getInstance()->getData(side.avatarModelId);
        if (!model || model->headPicture.empty()) return m_pHeadIcon->setVisible(false);
        m_pHeadIcon->SetDefaultIcon(model->headPicture);
    }
    m_pHeadIcon->setVisible(true);
    if (engine::Sprite* head = m_pHeadIcon->getShowingIcon()) Utility::setColorByGlam(head, side.glamour);
}

void QXFightTopPannel::Reset() {
    stopActions();
    fight::StopAndHide({m_pFirstFlag, m_pFightValue, m_pBloodValue, m_pSkillTip});
    m_pProgress->setProgress(0);
    for (engine::Label* value : {m_pFightValue, m_pBloodValue}) {
        // The attack count colours its label and the first flag tints the worth, so an effect cut
        // short would otherwise leave its colour or fade behind.
        value->setColor(engine::kWhite);
        value->setOpacity(engine::kOpaque);
    }
}

bool QXFightTopPannel::IsStopAction() const {
    return fight::IsIdle({m_pFirstFlag, m_pFightValue, m_pBloodValue, m_pSkillTip});
}

void QXFightTopPannel::ShowEffect(EFightTopPannelEffect effect) {
    switch (effect) {
        case EFightTopPannelEffect::Reset: return Reset();
        case EFightTopPannelEffect::CountWorth: return countWorth();
        case EFightTopPannelEffect::FirstFlag: return flyFirstFlag();
        case EFightTopPannelEffect::CountAttack: return countAttack();
    }
}

void QXFightTopPannel::countWorth() {
    // The worth goes back to the full total, and the bar fills at once while the number is still
    // counting.
    m_worth = m_totalWorth;
    m_pProgress->setProgress(percentLeft());
    m_pBloodValue->setVisible(true);
    m_pBloodValue->setText("0");
    const auto count = countUp(m_totalWorth, [this](int64_t worth) { m_pBloodValue->setText(std::to_string(worth)); });
    // The last call replaces the bare number with worth and total. It reads m_worth at that
    // moment, so a loss taken during the count is included.
    m_pBloodValue->run(act::sequence({count, act::call([this] { showWorth(); })}));
}

void QXFightTopPannel::showWorth() {
    m_pBloodValue->setText(Text2(kTextWorth, m_worth, m_totalWorth));
    m_pProgress->setProgress(percentLeft());
}

void QXFightTopPannel::countAttack() {
    constexpr float kFlickerSeconds = 0.1f;
    m_pFightValue->setVisible(true);
    // The first step of the count comes only after a tenth of a second; this fills the label until
    // then.
    showAttack(0);
    const auto count = countUp(m_attack, [this](int64_t attack) { showAttack(attack); });
    m_pFightValue->run(act::sequence({count, act::fadeOut(kFlickerSeconds), act::fadeIn(kFlickerSeconds)}));
}

void QXFightTopPannel::showAttack(int64_t attack) {
    m_pFightValue->setText(Text2(kTextAttack, attack));
    m_pFightValue->setColor(colorOfAttack(attack));
}

void QXFightTopPannel::flyFirstFlag() {
    constexpr float kSeconds = 0.25f, kShownSeconds = 0.75f;
    constexpr float kShareOfHome = 0.7f;
    constexpr engine::Point kShareOfScreen{0.15f, -0.15f};
    m_pFirstFlag->setVisible(true);
    m_pFirstFlag->setPosition(m_flagHome * kShareOfHome + engine::director().designSize().at(kShareOfScreen));
    m_pFirstFlag->setScale(kDropScale);
    // The flag lands after 0.25 second, but the parallel delay keeps the panel busy for 0.75, so
    // whoever waits on IsStopAction leaves time to see it.
    m_pFirstFlag->run(
        act::parallel({act::moveTo(kSeconds, m_flagHome), act::scaleTo(kSeconds, 1), act::delay(kShownSeconds)}));
    m_pBloodValue->run(act::sequence({act::tintTo(kSeconds, kAlarm), act::tintTo(kSeconds, engine::kWhite)}));
}

void QXFightTopPannel::ShowAddBlood(int delta, float delay) {
    // A heal is shown before the reflected damage that made room for it, so a sound fight may pass the total.
    m_worth = std::clamp<int64_t>(m_worth + delta, 0, m_totalWorth);

    const Point bar = GetCenterPoint();
    // The number starts 40 further out than the bar's middle, and a gain 80 lower than a loss, so
    // the two do not cover each other. A delta of 0 sends up no number but still refreshes the
    // display.
    const Point from = bar - Point{kValueOutward * fight::TowardCentre(bar), delta < 0 ? kLossBelowBar : kGainBelowBar};
    if (delta < 0) QXFlyTextUI::ShowSubValue(delta, Text2(kTextDamage), from, delay, 1);
    if (delta > 0) QXFlyTextUI::ShowAddValue(delta, Text2(kTextHealth), from, delay, 1);
    // The worth is read when the delay ends, not now. If two changes are pending, the first
    // refresh already shows the result of both.
    Later(this, delay, [this] { showWorth(); });
}

void QXFightTopPannel::ShowSkillTip(AttackKind kind, int value) {
    // The old tip goes first, even if the new kind has no text; that is how a caller clears it.
    fight::StopAndHide({m_pSkillTip});
    const SkillTip tip = tipOf(kind, value);
    if (tip.text.empty()) return;

    constexpr float kSeconds = 0.5f;
    m_pSkillTip->setText(tip.text);
    m_pSkillTip->setColor(tip.color);
    m_pSkillTip->setPosition(m_tipHome - kTipDrop);
    m_pSkillTip->setScale(kDropScale);
    m_pSkillTip->setVisible(true);
    const auto land = act::sineIn(act::parallel({act::moveTo(kSeconds, m_tipHome), act::scaleTo(kSeconds, 1)}));
    // The delay after landing keeps the label busy for another half second, so a scene waiting on
    // the panel gives a full second to the tip, which then stays visible.
    m_pSkillTip->run(act::sequence({land, act::delay(kSeconds)}));
}

Point QXFightTopPannel::GetCenterPoint() const {
    return m_pProgress->positionInWorld();
}

Point QXFightTopPannel::GetBloodPoint() const {
    // The end of the fill moves in whole percents: a worth of 3339 out of 10000 gives 33, a point
    // at 0.33 of the bar's width and half its height.
    return m_pProgress->toWorld(m_pProgress->size().at({percentLeft() / float{kPercent}, 0.5f}));
}
