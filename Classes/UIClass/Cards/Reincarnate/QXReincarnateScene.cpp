/*
 * Lets the player leaf through the girls who can reincarnate, see what the next order costs and
 * brings, and ask the server for it. onEnter requests the list; its reply reaches OnWaitingEnd,
 * which sets the pages, then the gifts, then the figures. m_index points into List().entries and
 * is shared by all of these, so it is checked against the list before use. _UpdateGiftState also
 * stores the centre girl's needs in GrabGift().wantedGifts, which onGift and OnCardClicked read
 * later.
 */
#include "QXReincarnateScene.h"

#include "CardTables.h"
#include "FightTables.h"
#include "Format.h"
#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "GrabGiftPlayerData.h"
#include "GrowthTables.h"
#include "NetCards.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXCommonConfigTable.h"
#include "QXGameGuider.h"
#include "QXGrabGiftUI.h"
#include "QXGuidDialog.h"
#include "QXMicroCardUI.h"
#include "QXReincarnateData.h"
#include "QXTextData.h"
#include "QXUIWrapper.h"
#include "QXUserAnalytics.h"
#include "Toolkit.h"

REGISTER_CLASS(QXReincarnateScene, "QXReincarnateScene.ccbi");

namespace {

constexpr const char* kPage = "QXReincarnateScene";
constexpr const char* kTimerKey = "reincarnateTalk";

// AwaitReply hands these back to OnWaitingEnd, which tells the two replies apart by them.
enum Wait { kWaitList = 529, kWaitReincarnate = 601 };
constexpr int kTagGrabGift = 602;
constexpr int kCoolingDown = 6646;

constexpr int kTextNeedLevel = 457;
constexpr int kTextSkillNeedsStar = 459;
constexpr int kTextGiftsShort = 461;
constexpr uint32_t kGuideScript = 65;
constexpr int kEveryFifthOrder = 5;

// The carousel.
constexpr engine::Point kPageAnchor{0.5f, 0.25f};
constexpr float kPageY = 138;
// Places from left to right, 154 apart, with the centre at 240. Four pages share five places: the
// outer two are where a page enters or leaves during a turn.
constexpr std::array<float, 5> kPageX = {-68, 86, 240, 394, 548};
constexpr float kCentreScale = 1.1f, kSideScale = 0.8f, kTurningScale = 0.9f;
constexpr float kTurnSeconds = 0.5f;
constexpr engine::Color kLit{255, 255, 255}, kGrey{128, 128, 128};
// A touch must start at this height or above to count as a swipe, and must travel more than the
// step to turn a page.
constexpr float kSwipeFloor = 80, kSwipeStep = 20;

constexpr float kGiftNudge = 80, kGiftNudgeSeconds = 0.4f;

constexpr int kTalkSeconds = 30;
constexpr auto kWantsMore = EGirlWordType::Waiting;
constexpr auto kResting = EGirlWordType::Resting;

constexpr engine::Color kShort{255, 100, 100}, kEnough{100, 255, 100};
constexpr float kPercent = 100;

QXGame::QXReincarnateData& List() {
    return QXGame::Logic().reincarnation();
}

QXGame::GrabGiftPlayerData& GrabGift() {
    return QXGame::Logic().grabGift();
}

uint32_t OwnedCount(uint32_t templateId) {
    const Item* stack = Inventory().getSCard(templateId);
    return stack ? stack->getNum() : 0;
}

// Takes hundredths of a percent: 1250 gives "12.5%".
std::string Percent(double tenThousandths) {
    return Utility::Format("%3.1f%%", tenThousandths / kPercent);
}

}  // namespace

engine::Ref<engine::Scene> QXReincarnateScene::scene() {
    return LoadScene<QXReincarnateScene>();
}

void QXReincarnateScene::bind(engine::Binder& layout) {
    // The layout names hold only at the start. Each turn moves the pages to other roles in
    // m_pages, so reach a page by its role.
    layout.member("m_pModel1", m_pages[kSpare]);
    layout.member("m_pModel2", m_pages[kLeft]);
    layout.member("m_pModel3", m_pages[kCentre]);
    layout.member("m_pModel4", m_pages[kRight]);
    layout.member("m_pGift1", m_pGifts[0]);
    layout.member("m_pGift2", m_pGifts[1]);
    layout.member("m_pUpCondition", m_pUpCondition);
    layout.member("m_pUpProp", m_pUpProp);
    layout.member("m_pPropDesc", m_pPropDesc);
    layout.member("m_pMaxDesc", m_pMaxDesc);
    layout.member("m_pSkillActiveTip", m_pSkillActiveTip);
    layout.member("m_pAtrrTop", m_pAtrrTop);
    layout.member("m_pAtrrTopUp", m_pAtrrTopUp);
    layout.member("m_pAtrrButtom", m_pAtrrButtom);
    layout.member("m_pAtrrButtomUp", m_pAtrrButtomUp);
    // In both skill arrays, 0 and 2 hold the values after the next order, and 1 and 3 the change
    // in each. _UpdateCardInfo relies on this order.
    layout.member("m_pSkillAEffect1", m_pSkillA[0]);
    layout.member("m_pSkillAEffect1Up", m_pSkillA[1]);
    layout.member("m_pSkillAEffect2", m_pSkillA[2]);
    layout.member("m_pSkillAEffect2Up", m_pSkillA[3]);
    layout.member("m_pSkillBEffect1", m_pSkillB[0]);
    layout.member("m_pSkillBEffect1Up", m_pSkillB[1]);
    layout.member("m_pSkillBEffect2", m_pSkillB[2]);
    layout.member("m_pSkillBEffect2Up", m_pSkillB[3]);
    layout.handler("onClose", &QXReincarnateScene::onClose);
    layout.handler("onGift", &QXReincarnateScene::onGift);
    layout.handler("onRule", &QXReincarnateScene::onRule);
}

void QXReincarnateScene::onLoaded() {
    for (int page = kSpare; page <= kRight; ++page) {
        QXReincarnateGirl* girl = m_pages[page];
        girl->setAnchor(kPageAnchor);
        girl->setPosition({kPageX[page], kPageY});
        girl->setScale(page == kCentre ? kCentreScale : kSideScale);
        girl->SetClickable(page != kCentre);
        girl->SetDelegate(this);
    }
    for (size_t i = 0; i < m_pGifts.size(); ++i) {
        m_pGifts[i]->SetDelegate(this);
        // Remembered because the nudge in _UpdateGiftState moves the gifts and can be cut off
        // midway.
        m_giftHomes[i] = m_pGifts[i]->position();
    }
    enableTouch(0);
}

void QXReincarnateScene::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    // Runs on every entry, so coming back from the gift scene fetches the list again. m_index
    // survives that and is clamped when the reply arrives.
    NextFrame(m_pUpCondition, [this] { requestList(); });
    every(kTimerKey, 1, [this](float) { _onTimer(); });
    // The level-50 guide ends here, however the list turns out.
    if (Guider().GetCurrentGuidStep() == kGuidStepReincarnate) {
        Guider().SetGuidStep(kGuidStepNone);
        Guider().SetFlagGuidFinish(kGuidFlagReincarnate);
        QXGuidDialog::ShowDialog(kGuideScript);
    }
}

void QXReincarnateScene::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    // onEnter starts the timer anew each time, so it has to end with each exit.
    cancel(kTimerKey);
}

void QXReincarnateScene::requestList() {
    List().ResetData(QXGame::EReincarnateType::Girl);
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::ReincarnateList), this, kWaitList);
}

void QXReincarnateScene::OnWaitingEnd(int waitId) {
    // After a failed request the page stays as it was.
    if (QXWaitingDialog::Result() != ResultCode::Success) return;
    if (waitId == kWaitList) {
        // This must come first: it clamps m_index to the new list, and the two calls after it use
        // that index.
        _UpdateCardState();
        _UpdateGiftState();
        _UpdateCardInfo();
    } else if (waitId == kWaitReincarnate) {
        _ShowReincarnateEffect();
    }
}

// The carousel

void QXReincarnateScene::_UpdateCardState() {
    const int count = static_cast<int>(List().entries.size());
    m_index = count == 0 ? 0 : std::clamp(m_index, 0, count - 1);
    for (int page = kLeft; page <= kRight; ++page) {
        // The side pages may get an index outside the list. With m_index 0 of three girls, left
        // gets -1, centre 0 and right 1.
        m_pages[page]->SetCard(m_index + page - kCentre);
        m_pages[page]->TurnToColor(0, page == kCentre ? kLit : kGrey);
    }
    m_pages[kSpare]->SetCard(-1);
}

// The step must be -1 or 1, as it also serves as an offset into kPageX: the right page moving back
// takes place 3 + 1 = 4, the last one. Turning past either end, or in an empty list, does nothing.
void QXReincarnateScene::turnPages(int step) {
    const bool back = step < 0;
    if (isBusy() || (back ? m_index <= 0 : m_index + 1 >= std::ssize(List().entries))) return;
    const int next = m_index + step;
    // The pages slide the other way: the spare one comes in at the near edge, the one at the far edge goes spare.
    const int edge = back ? 0 : static_cast<int>(kPageX.size()) - 1;
    QXReincarnateGirl* spare = m_pages[kSpare];
    // The spare page shows the girl beyond the new centre. Going from 4 to 5, the right page
    // already holds 5, so the spare gets 6.
    spare->SetCard(next + step);
    spare->SetClickable(true);
    spare->TurnToColor(0, kGrey);
    spare->setScale(kSideScale);
    // Forward, it starts at 548 and slides to 394; back, it starts at -68 and slides to 86.
    spare->setPosition({kPageX[edge], kPageY});
    spare->run(act::moveTo(kTurnSeconds, {kPageX[edge - step], kPageY}));
    for (int page = kLeft; page <= kRight; ++page) {
        QXReincarnateGirl* girl = m_pages[page];
        const bool toCentre = page == (back ? kLeft : kRight);
        // All three pages carry the callback, so _onMoveEnd runs three times in a turn and must
        // bear being repeated.
        girl->run(act::sequence({
            act::parallel({act::moveTo(kTurnSeconds, {kPageX[page - step], kPageY}),
                           act::scaleTo(kTurnSeconds, toCentre ? kCentreScale : kTurningScale)}),
            act::call([this] { _onMoveEnd(); }),
        }));
        girl->TurnToColor(kTurnSeconds, toCentre ? kLit : kGrey);
        girl->SetClickable(!toCentre);
    }
    // Roles change only after the animations were set up from the old ones. The order is spare,
    // left, centre, right: going back, the old right page becomes the spare and the old left one
    // the centre.
    if (back)
        m_pages = {m_pages[kRight], m_pages[kSpare], m_pages[kLeft], m_pages[kCentre]};
    else
        m_pages = {m_pages[kLeft], m_pages[kCentre], m_pages[kRight], m_pages[kSpare]};
    m_moving = true;
    m_index = next;
    // The gifts change as the turn starts, while the figures wait for _onMoveEnd.
    _UpdateGiftState();
}

void QXReincarnateScene::_onMoveEnd() {
    _UpdateCardInfo();
    m_moving = false;
    // At 0 the timer skips both countdown and draw, so the new girl speaks at the next free tick.
    m_talkCountdown = 0;
}

void QXReincarnateScene::OnModelClicked(QXReincarnateGirl* page) {
    if (page == m_pages[kLeft]) _MoveToLeft();
    if (page == m_pages[kRight]) _MoveToRight();
}

bool QXReincarnateScene::onTouchBegan(const engine::Touch& touch) {
    if (!isHit(touch.location) || touch.location.y < kSwipeFloor) return false;
    m_lastTouch = touch.location;
    return true;
}

void QXReincarnateScene::onTouchMoved(const engine::Touch& touch) {
    swipe(touch);
}

void QXReincarnateScene::onTouchEnded(const engine::Touch& touch) {
    swipe(touch);
}

// m_lastTouch moves on only after a travel above the step, so slow drags add up: from x 100, a
// move to 112 does nothing, and one to 124 makes 24 and turns. A drag to the right brings in the
// left page, as a click on that page does.
void QXReincarnateScene::swipe(const engine::Touch& touch) {
    if (!isHit(touch.location)) return;
    const float travel = touch.location.x - m_lastTouch.x;
    if (std::abs(travel) <= kSwipeStep) return;
    if (travel > 0) _MoveToLeft();
    if (travel < 0) _MoveToRight();
    m_lastTouch = touch.location;
}

// What she wants and what she would gain

void QXReincarnateScene::_UpdateGiftState() {
    for (size_t i = 0; i < m_pGifts.size(); ++i) {
        QXMicroCardUI* gift = m_pGifts[i];
        const float away = i == 0 ? -kGiftNudge : kGiftNudge;
        // The old nudge is stopped and the gift put home first. The moves are relative, so
        // starting from a half-finished one would leave the gift off its place.
        gift->stopActions();
        gift->setPosition(m_giftHomes[i]);
        gift->run(act::sequence({act::exponentialIn(act::moveBy(kGiftNudgeSeconds, {away, 0})),
                                 act::exponentialOut(act::moveBy(kGiftNudgeSeconds, {-away, 0}))}));
        // Hidden until a need is found for it, so the early returns below leave no gift of the
        // previous girl on show.
        gift->setVisible(false);
    }
    const int count = static_cast<int>(List().entries.size());
    if (m_index < 0 || m_index >= count) return;
    const Equipment* girl = Inventory().getDCard(List().entries[m_index].card_id);
    if (!girl) return;

    // Fills wantedGifts for the girl at m_index, so this method has to run whenever m_index
    // changes.
    GrabGift().SetNeedsByMainCard(girl->getTemplateId());
    const auto& needs = GrabGift().wantedGifts;
    for (size_t i = 0; i < m_pGifts.size() && i < needs.size(); ++i) {
        m_pGifts[i]->setVisible(true);
        m_pGifts[i]->SetCard(needs[i].template_id);
        m_pGifts[i]->SetShowCorner(true, needs[i].count, OwnedCount(needs[i].template_id));
    }
}

// Starts from the blank state, zeros and the m_pMaxDesc text, and overwrites it as data is found.
// Each early return thus leaves a consistent page, be it for an empty list, a girl at her highest
// order or a missing record.
void QXReincarnateScene::_UpdateCardInfo() {
    for (engine::Label* value : {m_pUpCondition, m_pUpProp, m_pAtrrTop, m_pAtrrTopUp, m_pAtrrButtom, m_pAtrrButtomUp})
        value->setText("0");
    for (const auto* skill : {&m_pSkillA, &m_pSkillB})
        for (engine::Label* value : *skill) value->setText("0");
    m_pUpCondition->setColor(kLit);
    SetVisible({m_pPropDesc, m_pSkillActiveTip}, false);
    m_pMaxDesc->setVisible(true);

    if (m_index < 0 || m_index >= std::ssize(List().entries)) return;
    const reincarnate_info& entry = List().entries[m_index];
    const Equipment* girl = Inventory().getDCard(entry.card_id);
    if (!girl || girl->getOrderCur() >= girl->getOrderMax()) return;
    // The cast gives null for a card that is no girl, which ends here like a missing record.
    const auto* record =
        dynamic_cast<const GirlCardRecord*>(QXCardTable::getInstance()->getData(girl->getTemplateId()));
    if (!record) return;

    const int next = girl->getOrderCur() + 1;
    if (const ReinProbRecord* chance =
            QXReincarnateProbTable::getInstance()->getRecord(record->star, record->quality, next)) {
        m_pUpCondition->setText(Text2(kTextNeedLevel, chance->neededLevel));
        m_pUpCondition->setColor(girl->getLevel() < chance->neededLevel ? kShort : kEnough);
        // Her favour counts one more than she has.
        m_pUpProp->setText(Utility::Format("%3.2f%%", chance->chanceAt(entry.favour + 1) / kPercent));
    }
    // A girl of order 4 is shown the skill tip, as her next order is 5; at order 5 the next is 6
    // and the plain description appears.
    if (next % kEveryFifthOrder == 0) {
        m_pSkillActiveTip->setText(Text2(kTextSkillNeedsStar, next));
        m_pSkillActiveTip->setVisible(true);
    } else {
        m_pPropDesc->setVisible(true);
    }
    m_pMaxDesc->setVisible(false);

    const ReinGirlRecord* gains = QXReincarnateGirlTable::getInstance()->getRecord(record->id, next);
    if (!gains) return;
    const RepGlmInfo values = girl->getRepGlm();
    // The first label shows the value after the gain, the second the gain alone: 120 with a gain
    // of 15 reads 135 and 15. gains[1] belongs to the maximum and gains[0] to the minimum.
    m_pAtrrTop->setText(std::to_string(values.a_max + gains->gains[1]));
    m_pAtrrTopUp->setText(std::to_string(gains->gains[1]));
    m_pAtrrButtom->setText(std::to_string(values.a_min + gains->gains[0]));
    m_pAtrrButtomUp->setText(std::to_string(gains->gains[0]));

    const GirlCardRecord::Skills now = record->getSkills(girl->getOrderCur());
    const auto* skills = QXFightMagicTable::getInstance();
    for (int which = 0; which < 2; ++which) {
        const SkillRecord* before = skills->getData(now[which]);
        const SkillRecord* after = skills->getData(gains->skillIds[which]);
        // A missing skill record ends the loop, so that skill and any after it keep their zeros.
        if (!before || !after) return;
        auto& labels = which == 0 ? m_pSkillA : m_pSkillB;
        // Widened to signed 64 bits before subtracting, since a drop from 300 to 250 would wrap
        // around in uint32_t; here it gives -50.
        const auto change = [](uint32_t was, uint32_t will) { return int64_t{will} - int64_t{was}; };
        labels[0]->setText(Utility::QXTextData::GetSkillName(static_cast<unsigned>(after->type)) +
                           Percent(after->value));
        labels[1]->setText(Percent(static_cast<double>(change(before->value, after->value))));
        labels[2]->setText(Percent(after->damageBonus));
        labels[3]->setText(Percent(after->damageBonus - before->damageBonus));
    }
}

// Trying

void QXReincarnateScene::onGift() {
    // The checks run from cheap to final: a turn in progress or no girl, then the cooling time,
    // then the gifts. The request goes out only when none of them stops it.
    if (isBusy() || m_index < 0 || m_index >= std::ssize(List().entries)) return;
    if (List().GetLeftTime(m_index) > 0) {
        QXGame::QXUIWrapper::ShowError(kCoolingDown);
        return;
    }
    for (const card_num_info& need : GrabGift().wantedGifts) {
        const uint32_t owned = OwnedCount(need.template_id);
        // Only the first gift that falls short is reported; a second one shows up at the next try.
        if (owned >= need.count) continue;
        GrabGift().Clean();
        // Set before the dialog opens, because onYesNoChoose receives only the answer and a tag,
        // not the gift.
        GrabGift().currentGift = need.template_id;
        if (const CardRecord* gift = QXCardTable::getInstance()->getData(need.template_id))
            QXYesNoDialog::ShowDialog(this, kTagGrabGift, Text2(kTextGiftsShort, gift->name, need.count, owned));
        return;
    }
    AwaitReply(NetCards::RequestReincarnateCard(List().entries[m_index].card_id), this, kWaitReincarnate);
}

void QXReincarnateScene::onYesNoChoose(bool yes, int tag) {
    if (yes && tag == kTagGrabGift) PushScene(QXGrabGiftUI::scene());
}

void QXReincarnateScene::OnCardClicked(engine::Node* widget, ECardUIType) {
    const auto& needs = GrabGift().wantedGifts;
    // Gift widgets and needs are paired by position, as _UpdateGiftState laid them out. A tap
    // leads to the gift scene even if she has enough of that gift.
    for (size_t i = 0; i < m_pGifts.size() && i < needs.size(); ++i)
        if (widget == m_pGifts[i]) grabGift(needs[i].template_id);
}

void QXReincarnateScene::grabGift(uint32_t giftId) {
    GrabGift().Clean();
    GrabGift().currentGift = giftId;
    PushScene(QXGrabGiftUI::scene());
}

// Talk and the other buttons

void QXReincarnateScene::_onTimer() {
    if (isBusy()) return;
    // The countdown starts at 30 after a word and reaches 1 after 29 free ticks; ticks while busy
    // do not count.
    if (m_talkCountdown > 1) {
        --m_talkCountdown;
        return;
    }
    constexpr int kOutOfTen = 10, kHalf = 4;
    const int draw = static_cast<int>(lrand48() % kOutOfTen);
    // At 1, each tick speaks on a draw of 0 to 4 out of 0 to 9, an even chance, so the pauses vary
    // in length. The countdown stays at 1 until a draw succeeds.
    if (m_talkCountdown == 1 && draw > kHalf) return;
    if (m_index < 0 || m_index >= std::ssize(List().entries)) return;
    const Equipment* girl = Inventory().getDCard(List().entries[m_index].card_id);
    if (!girl) return;
    // A girl at her highest order, or one still cooling down, gets the resting words.
    const bool wantsMore = girl->getOrderCur() < girl->getOrderMax() && List().GetLeftTime(m_index) <= 0;
    m_pages[kCentre]->SayWord(
        QXGirlScriptTable::getInstance()->getWordByType(girl->getTemplateId(), wantsMore ? kWantsMore : kResting));
    m_talkCountdown = kTalkSeconds;
}

void QXReincarnateScene::onRule() {
    // Without a text in the settings no dialog opens. The delegate is null because the answer has
    // no effect.
    if (const char* rules = QXCommonConfigTable::getInstance()->getSValue(Setting::ReincarnationRules))
        QXYesNoDialog::ShowDialog(nullptr, 0, rules);
}

void QXReincarnateScene::onClose() {
    // Closing is ignored while busy, so the scene is not popped in the middle of a turn.
    if (!isBusy()) engine::director().popScene();
}
