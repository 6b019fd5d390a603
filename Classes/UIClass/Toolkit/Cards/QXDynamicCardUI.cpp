/*
 * Dresses the large card from a ShownCard and animates its level. Setting a card stores it and
 * draws everything; the lock, the stamp, the tips and the level then work from the stored card, so
 * it has to be set before them. A level-up is an engine action that repeats one step, with its
 * progress kept in m_levelUp.
 */
#include "QXDynamicCardUI.h"

#include "CardLook.h"
#include "CardTables.h"
#include "GrowthTables.h"
#include "Proportion.h"
#include "QXMainModelUI.h"
#include "QXProgressBar.h"
#include "QXReincarnateIcon.h"
#include "QXSayDialog.h"
#include "QXStarBar.h"
#include "Role.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXDynamicCardUI, "QXDynamicCard.ccbi");

namespace {

// Each of these lists is numbered from 1.
constexpr int kTextFirstSpeed = 5;
// The five names take texts 5 to 9, and their descriptions follow from 10. Growth class 3 has
// index 2, and so reads texts 7 and 12.
constexpr int kTextFirstSpeedDescription = 10;

constexpr int kTextStarNeeded = 221;

constexpr float kFull = kPercent;

engine::Color EdgeTint(int quality) {
    constexpr engine::Color kBluish{188, 188, 255}, kReddish{255, 188, 188};
    return quality >= kRareQuality ? kReddish : quality == kFineQuality ? kBluish : engine::kWhite;
}

engine::Color NameColor(int quality) {
    constexpr engine::Color kBlue{0, 128, 255}, kPurple{200, 0, 200};
    return quality == kRareQuality ? kPurple : quality == kFineQuality ? kBlue : engine::kBlack;
}

// 0 stands for a card without a growth class, which is any record that is not a slave's.
int GrowthClassOf(const CardRecord& record) {
    const auto* slave = dynamic_cast<const SlaveCardRecord*>(&record);
    return slave ? slave->growthClass : 0;
}

/// What leads from this level to the next; 0 at the highest.
uint32_t ExperienceNeeded(int type, int level) {
    // The table is asked for the level to be reached: at level 9 it is the entry for 10. Where it
    // has none, the failed lookup becomes 0, and callers must not divide by that.
    uint32_t need = 0;
    return QXUplevelExprTable::getInstance()->getNeedExpr(type, level + 1, need) ? need : 0;
}

}  // namespace

void QXDynamicCardUI::bind(engine::Binder& layout) {
    CardWidget::bind(layout);
    layout.member("m_pModel", m_pModel);
    layout.member("m_pPicture", m_pPicture);
    layout.member("m_pCardEdge", m_pCardEdge);
    layout.member("m_pShadow", m_pShadow);
    layout.member("m_pCardName", m_pCardName);
    layout.member("m_pStarBar", m_pStarBar);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pExpBar", m_pExpBar);
    layout.member("m_pTypeTag", m_pTypeTag);
    layout.member("m_pStyleBack", m_pStyleBack);
    layout.member("m_pStyle", m_pStyle);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pSpeed", m_pSpeed);
    layout.member("m_pReincarnateIcon", m_pReincarnateIcon);
    layout.member("m_pEquipMark", m_pEquipMark);
    layout.member("m_pLockMark", m_pLockMark);
    layout.member("m_pLockText", m_pLockText);
    layout.handler("onQualityTip", &QXDynamicCardUI::onQualityTip);
    layout.handler("onSpeedTip", &QXDynamicCardUI::onSpeedTip);
}

void QXDynamicCardUI::show(const ShownCard& card) {
    m_card = card;
    m_locked = false;
    const CardRecord* record = card.record();
    // An empty card passes and gets just the frame. An id without a record is reported, and the
    // face drawn before stays, although m_card holds the new card already.
    if (!ENGINE_CHECK(record || card.empty())) return;
    m_pCardLayer->setVisible(record != nullptr);
    m_pBackItem->setFrame(LargeQualityFrame(record));
    if (!record) return;

    // An item has no card of its own, and is shown as one all the same.
    const Equipment shown = card.equipment() ? *card.equipment() : Equipment(0, 0, *record);
    m_pCardEdge->setColor(EdgeTint(record->getQuality()));
    m_pCardName->setText(record->name);
    m_pCardName->setColor(NameColor(record->getQuality()));
    m_pStarBar->setStar(shown.getStar());
    showFigure(*record);
    showBadges(*record, shown.getGrade());
    ResetLevelAndExp();
    // Asked once, here. CheckLockShow only reads the answer, so when the role changes, the card
    // has to be set again.
    m_locked = !Role::getInstance()->isCanEquipCard(&shown);

    m_pReincarnateIcon->setVisible(card.isOwned() && shown.getOrderMax() > 0);
    m_pReincarnateIcon->SetOrder(shown.getOrderCur(), shown.getOrderMax());
}

void QXDynamicCardUI::showFigure(const CardRecord& record) {
    const bool isFigure = QXCardType::isMainType(record.type);
    m_pModel->setVisible(isFigure);
    m_pPicture->setVisible(!isFigure);
    if (isFigure)
        ShowFigureOf(record, m_pModel);
    else
        ShowIfAny(m_pPicture, Illustration(record));
}

void QXDynamicCardUI::showBadges(const CardRecord& record, int grade) {
    ShowIfAny(m_pTypeTag, TypeTag(record.type));
    ShowIfAny(m_pGrade, GradeSeal(grade));
    ShowIfAny(m_pSpeed, CardPicture({"cardMan.png", "cardKuai.png", "cardXun.png", "cardJi.png", "cardFei.png"},
                                    GrowthClassOf(record)));

    const auto* girl = dynamic_cast<const GirlCardRecord*>(&record);
    SetVisible({m_pStyleBack, m_pStyle}, girl != nullptr);
    if (!girl) return;
    ShowIfAny(m_pStyle,
              CardPicture({"cardDianYa.png", "cardGuAo.png", "cardQingChun.png", "cardShiShang.png", "cardYaoMei.png"},
                          girl->style));
}

void QXDynamicCardUI::SetToMultiSelect() {
    steadyMark();
    m_pSelectImage->setFrame(CardPicture("cardGou.png"));
}

void QXDynamicCardUI::CheckLockShow(bool show) {
    m_pLockMark->setVisible(show && m_locked);
    // m_locked turns true only after a record was found, so a visible lock means that the record
    // is not null.
    if (m_pLockMark->isVisible()) m_pLockText->setText(Text2(kTextStarNeeded, m_card.record()->star));
}

void QXDynamicCardUI::ShowEuipTip(bool show) {
    const Equipment* card = m_card.equipment();
    // A template without equipment never gets the stamp, and neither does a card that still lies
    // in the package.
    m_pEquipMark->setVisible(show && card && !QXCardType::isInPackage(card->getLocation()));
}

void QXDynamicCardUI::SetShadow(int kind) {
    m_pShadow->setVisible(kind > 0);
    if (kind > 0) m_pShadow->setFrame(Utility::CreateSpriteFrameFromName(kind % 2 ? "a_mz00.png" : "a_jz00.png"));
}

void QXDynamicCardUI::SetTipsEnabled(bool enabled) {
    m_pGrade->setEnabled(enabled);
    m_pSpeed->setEnabled(enabled);
}

void QXDynamicCardUI::onQualityTip(engine::Button* sender) {
    if (!m_card.record()) return;
    const Equipment* card = m_card.equipment();
    // Only an owned card speaks for its own grade; anything else is explained as grade 1.
    const int grade = m_card.isOwned() && card ? card->getGrade() : 1;
    QXSayDialog::SayAt(sender, GradeName(grade) + "(" + LevelCapText(grade) + ")", kWideBubble);
}

void QXDynamicCardUI::onSpeedTip(engine::Button* sender) {
    if (!m_card.record()) return;
    const int index = GrowthClassOf(*m_card.record()) - 1;
    // Without a growth class the index is -1, which would read texts 4 and 9, and the latter is
    // the name of the last speed.
    if (index < 0) return;
    const std::string& description = Text2(kTextFirstSpeedDescription + index);
    QXSayDialog::SayAt(sender, Text2(kTextFirstSpeed + index) + "(" + description + ")", kWideBubble);
}

// Level and experience

void QXDynamicCardUI::showLevel(int level) {
    m_pLevel->setText(Utility::Format("LV%d", level));
}

void QXDynamicCardUI::ResetLevelAndExp() {
    const CardRecord* record = m_card.record();
    if (!record) return;
    const Equipment* card = m_card.equipment();
    const int level = card ? card->getLevel() : 1;
    const uint32_t experience = card ? card->getInfo().experience : 0;
    showLevel(level);
    // A card with 30 of 120 points fills a quarter of the bar. At the highest level the need is 0
    // and is raised to 1, which keeps the division valid.
    m_pExpBar->setProgress(kFull * experience / std::max(ExperienceNeeded(record->type, level), 1u));
}

void QXDynamicCardUI::ShowLevelUp(int targetLevel, int targetExperience, int steps, float secondsPerStep) {
    const Equipment* card = m_card.equipment();
    // Needs a card with equipment, at least one step and a positive time. A refused call leaves a
    // running show as it is. The target may equal the card's level, and then only the bar moves.
    if (!card || steps < 1 || secondsPerStep <= 0 || card->getLevel() > targetLevel) return;

    // Two actions at once would both advance m_levelUp and count its steps twice.
    if (m_levelUp.action) stop(m_levelUp.action);
    // Read from the card itself, so a card that has already been raised to the target has no
    // levels left to count.
    const int start = card->getLevel();
    const uint32_t need = ExperienceNeeded(card->getType(), targetLevel);
    // One step per level, and one more for the rest: from 5 to 8 no more than 4 steps are run,
    // whatever the caller allows. stepsDone is not named and so starts at 0 again.
    m_levelUp = {.steps = std::min(steps, targetLevel - start + 1),
                 .startLevel = start,
                 .shownLevel = start,
                 .targetLevel = targetLevel,
                 .targetPercent = need ? kFull * targetExperience / need : 0,
                 .secondsPerStep = secondsPerStep,
                 .action = nullptr};
    m_pExpBar->setProgress(0);
    // The call stands before the delay, so the first step shows at once, and each bar has the
    // whole step to fill.
    const auto step = act::sequence({act::call([this] { stepLevelUp(); }), act::delay(secondsPerStep)});
    m_levelUp.action = run(act::repeat(step, m_levelUp.steps));
}

void QXDynamicCardUI::stepLevelUp() {
    LevelUp& show = m_levelUp;
    const bool last = ++show.stepsDone == show.steps;
    // Multiplied before the integer division, so the last step lands exactly on the target. From 5
    // to 8 in 4 steps this gives 5, 6, 7, 8; in 2 steps it gives 6, 8.
    const int level = show.startLevel + (show.targetLevel - show.startLevel) * show.stepsDone / show.steps;
    // A new level starts from an empty bar. The first step may stay on the starting level, whose
    // bar ShowLevelUp has emptied.
    if (level > show.shownLevel) {
        show.shownLevel = level;
        m_pExpBar->setProgress(0);
        showLevel(level);
    }
    // Set for this one fill and put back to 0, so that emptying the bar and ResetLevelAndExp are
    // not animated.
    m_pExpBar->animationDuring = show.secondsPerStep;
    m_pExpBar->setProgress(last ? show.targetPercent : kFull);
    m_pExpBar->animationDuring = 0;
}
