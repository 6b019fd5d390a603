/*
 * Lets the player try for a child with one of his girls, or with a girl won in the bar. Choosing a
 * girl clears the props and fills in the rates and the possible children; onBirth then sends the
 * girl and the props. The answer arrives through run or printError, which keep the outcome, and
 * after a pause onBedAnnimationOver lights the room and shows it. m_attempting is set from the
 * sent request until then, and holds off quitting, choosing and a second try. m_iFailBonus grows
 * with failures and ends with a success.
 */
#include "QXBirthChildUI.h"

#include "CardTables.h"
#include "MusicPlayer.h"
#include "NetGirls.h"
#include "QXCheerDialog.h"
#include "QXDialogManager.h"
#include "QXDropCardDialog.h"
#include "QXGameGuider.h"
#include "QXGirlShowBirth.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXIconCardUI.h"
#include "QXMicroCardUI.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXSaleDialog.h"
#include "QXThrowAction.h"
#include "QXUserAnalytics.h"
#include "Role.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXBirthChildUI, "QXBirthChildUI.ccbi");

namespace {

constexpr const char* kPage = "birthChild";

constexpr int kTextSuccessRate = 6;
constexpr int kTextEugenicRate = 7;
constexpr int kTextGirlHasLeft = 15;

/// The girl whom every role starts with.
constexpr uint32_t kUnlistedGirl = 5001;
constexpr int kGirlPitch = 48;
constexpr int kChildPitch = 58;
// Rates are kept in hundredths of a percent: 2500 is shown as 25%. The division drops the rest, so
// 2550 reads 25% too.
constexpr int kRatePerPercent = 100;

// The values are positions in the cradle's list of animations in initBedAnimation, so both must
// keep the same order.
enum BedAnimation { kRocking, kAtRest };
constexpr int kBedFrames = 5;
/// In fractions of the screen.
constexpr engine::Point kBedPlace{0.5f, 0.25f};
constexpr engine::Point kClothingPlace{0.5f, 0.4f};
constexpr float kNightfallSeconds = 1;
constexpr float kSuspenseSeconds = 2;
constexpr float kFarewellSeconds = 1;

constexpr float kTossSeconds = 1.5f;
constexpr float kTossDegrees = 720;
constexpr engine::Point kTossVelocity{300, 300};
constexpr float kBonnetGravity = 600;
constexpr float kBooteesGravity = 700;
constexpr float kBooteesDelay = 0.5f;

constexpr uint32_t kBirthScript = 30;
/// A step that the birth screen ends when strength runs short, though no guide of today's tutorial sets it; a
/// player in the rescue tasks who comes here without strength keeps his tutorial.
constexpr auto kGuidStepShortOfStrength = static_cast<EGameGuidStep>(8);
constexpr engine::Point kBirthPoint{422, 16};
constexpr engine::Point kQuitPoint{457, 294};

OpenCounter openCounter;

// The list handles the tap on an entry, so the card within it must not take it. A card that could
// not be made is passed on as null.
template <class Widget>
engine::Ref<Widget> asCell(engine::Ref<Widget> card) {
    if (card) card->SetClickable(false);
    return card;
}

// The best girls come first, except that the one of firstTemplate is moved to the front while the
// others keep their order: A, B, C, D with C asked for becomes C, A, B, D. If she is not found,
// the order stays.
std::vector<Card*> ownGirls(uint32_t firstTemplate) {
    const EquipProxy& inventory = Role::getInstance()->inventory();
    std::vector<Card*> girls = inventory.getAllGirls();
    inventory.SortCard(girls, ECardSortType::BestFirst);
    const auto first = std::ranges::find(girls, firstTemplate, &Card::getTemplateId);
    if (first != girls.end()) std::rotate(girls.begin(), first, first + 1);
    return girls;
}

}  // namespace

// Opening and closing

engine::Ref<QXBirthChildUI> QXBirthChildUI::CreateInstance() {
    return LoadLayout<QXBirthChildUI>();
}

// Opens the screen for a girl won in the bar; null if her template has no card record or the
// layout cannot be read.
engine::Ref<QXBirthChildUI> QXBirthChildUI::CreateInstance(uint32_t luckyGirl) {
    const CardRecord* record = QXCardTable::getInstance()->getData(luckyGirl);
    if (!ENGINE_CHECK(record)) return nullptr;
    auto screen = CreateInstance();
    if (screen) screen->setMolestData(*record);
    return screen;
}

// The girl is held by the screen itself and is not in the inventory. m_bOwnGirls tells
// loadGirlList and the request to the server which kind she is.
void QXBirthChildUI::setMolestData(const CardRecord& luckyGirl) {
    m_bOwnGirls = false;
    m_pLuckyGirl.emplace(0, 0, luckyGirl);
}

engine::Ref<engine::Scene> QXBirthChildUI::scene() {
    return LoadScene<QXBirthChildUI>();
}

bool QXBirthChildUI::ShowScene() {
    return openCounter.PushOnce(&scene);
}

void QXBirthChildUI::CleanSceneRef() {
    openCounter.Reset();
}

void QXBirthChildUI::bind(engine::Binder& layout) {
    layout.member("m_girl", m_girl);
    layout.member("m_protectCard", m_protect.card);
    layout.member("m_protectProb", m_protect.rate);
    layout.member("m_protectProbAdd", m_protect.addition);
    layout.member("m_eugenicCard", m_eugenic.card);
    layout.member("m_eugenicProb", m_eugenic.rate);
    layout.member("m_eugenicProbAdd", m_eugenic.addition);
    layout.member("m_childList", m_childList);
    layout.member("m_girlList", m_girlList);
    layout.member("m_head", m_head);
    layout.member("m_clothes", m_clothes);
    layout.member("m_closeLight", m_closeLight);
    layout.member("m_layerScene", m_layerScene);
    layout.member("m_spriteNeiKu", m_bonnet);
    layout.member("m_spriteWenXiong", m_bootees);
    layout.member("m_pOneValuePannel", m_pOneValuePannel);
    layout.handler("onBirth", &QXBirthChildUI::onBirth);
    layout.handler("onQuit", &QXBirthChildUI::onQuit);
}

void QXBirthChildUI::onLoaded() {
    for (PropSlot* slot : propSlots()) slot->card->SetDelegate(this);
    initBedAnimation();
}

void QXBirthChildUI::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    // Makes the screen reachable from outside while it is shown; onExit takes it back, so nobody
    // is handed a screen that has been left.
    QXGame::UI().birthChild = this;
    const Role& role = *Role::getInstance();
    m_pOneValuePannel->FollowRole();
    m_head->setFrame(Utility::CreateSpriteFrameFromName(Role::getPlayerShowHead(role.getUserType())));
    loadGirlList();
    m_iGuideStep = 0;
    NextFrame(this, [this] { checkGuid(); });
}

void QXBirthChildUI::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    QXGame::UI().birthChild = nullptr;
    openCounter.Leave();
}

void QXBirthChildUI::onQuit() {
    // Closing waits until the result of a running attempt has been shown.
    if (!m_attempting) engine::director().popScene();
}

// The girl

void QXBirthChildUI::loadGirlList() {
    m_girls.clear();
    // The girl to put first is used up by this call, so a later reload lists the girls by rank
    // alone.
    if (m_bOwnGirls) m_girls = ownGirls(std::exchange(m_iFirstGirl, 0));
    std::erase_if(m_girls, [](const Card* girl) { return girl->getTemplateId() == kUnlistedGirl; });
    // A girl won in the bar is the one try that she came for, whoever she is: another player's starting girl too.
    if (m_pLuckyGirl) m_girls = {&*m_pLuckyGirl};

    m_girlList->Show(
        m_girls.size(), {.pitch = kGirlPitch, .topDown = false},
        [this](int entry) { return asCell(QXIconCardUI::CreateCard(m_girls[entry])); },
        [this](int entry) { chooseGirl(entry); });
    // With no girl to show, the stage, the rates and the children are emptied instead of keeping
    // the last girl's.
    if (m_girls.empty())
        loadSceneData(nullptr);
    else
        chooseGirl(0);
}

// Moves the mark from the old cell to the new one and loads the girl. It does nothing during an
// attempt, so the girl on the stage remains the one that the request named.
void QXBirthChildUI::chooseGirl(int entry) {
    if (m_attempting) return;
    if (m_pSelectedCell) m_pSelectedCell->SetSelected(false);
    m_pSelectedCell = m_girlList->CellOfEntry(entry);
    if (m_pSelectedCell) m_pSelectedCell->SetSelected(true);
    loadSceneData(m_girls[entry]->asEquipment());
}

void QXBirthChildUI::loadSceneData(Equipment* girl) {
    // Set first, because showRates and birthRow below work from the chosen girl. Null is allowed
    // and leaves the rates blank and the list of children empty.
    m_pChosenGirl = girl;
    m_girl->setData(girl);
    clearPropCard();
    showRates();

    std::vector<uint32_t> children;
    if (const BirthChildRecord* row = birthRow()) row->getChildList(children);
    m_childList->Show(
        std::move(children), {.pitch = kChildPitch},
        [](uint32_t child) { return asCell(QXMicroCardUI::CreateCard(child)); },
        [](uint32_t child) { QXDialogManager::GetSingletion().ShowCardDialog(child); });
}

// Null without a chosen girl or without a row for her; the callers treat both alike.
const BirthChildRecord* QXBirthChildUI::birthRow() const {
    return m_pChosenGirl ? QXBirthChildTable::getInstance()->getData(m_pChosenGirl->getTemplateId()) : nullptr;
}

void QXBirthChildUI::showRates() {
    const BirthChildRecord* row = birthRow();
    const auto caption = [](int text, int rate) {
        return Utility::Format("%s%d%%", Text(text), rate / kRatePerPercent);
    };
    // Earlier failures raise only the success rate: 3000 with a bonus of 500 is shown as 35%.
    m_protect.rate->setText(row ? caption(kTextSuccessRate, row->successRate + m_iFailBonus) : "");
    m_eugenic.rate->setText(row ? caption(kTextEugenicRate, row->eugenicRate) : "");
}

// The props

void QXBirthChildUI::clearPropCard() {
    for (PropSlot* slot : propSlots()) {
        // A template of 0 stands for an empty slot, and is sent as such with the next attempt.
        slot->templateId = 0;
        slot->card->SetCard(nullptr);
        slot->card->SetShadow(slot->type);
        slot->addition->setText("");
    }
}

// Offers the player's props of the slot's type, or the shop's goods for that slot if he has none.
// A prop picked from the list comes back through onCardSelect.
void QXBirthChildUI::OnCardClicked(engine::Node* widget, ECardUIType) {
    if (m_attempting) return;
    const PropSlot& slot = widget == m_protect.card ? m_protect : m_eugenic;
    const std::vector<Card*> props = Role::getInstance()->inventory().getAllCardInPackagebyType(slot.type);
    if (props.empty())
        QXSaleDialog::ShowDialog(nullptr, QXCommonConfigTable::getInstance()->getDValue(slot.goodsSetting));
    else
        QXSelectListUI::popup(this, props, false);
}

void QXBirthChildUI::onCardSelect(Card* card) {
    const auto* prop = card ? QXCardTable::getInstance()->getAs<PropCardRecord>(card->getTemplateId()) : nullptr;
    // A cancelled choice, a card that is not a prop, and a girl without a birth row leave the
    // slots as they are.
    if (!prop || !birthRow()) return;
    for (PropSlot* slot : propSlots()) {
        // The prop's own type decides its slot, so the slot that was tapped need not be
        // remembered.
        if (slot->type != prop->type) continue;
        slot->templateId = prop->id;
        slot->card->SetCard(prop->id);
        slot->card->SetShadow(0);
        slot->addition->setText(Utility::Format("+%d%%", prop->value / kRatePerPercent));
    }
}

// The attempt

bool QXBirthChildUI::checkStrength() {
    const uint32_t cost = QXBirthChildTable::getInstance()->strengthCostOf(m_pChosenGirl->getTemplateId());
    if (Role::getInstance()->checkStrength(cost, false)) return true;

    if (Guider().GetCurrentGuidStep() == kGuidStepShortOfStrength) {
        Guider().SetGuidStep(kGuidStepNone);
        QXGuidIndex::ShowGuid(false);
    }
    QXPropUseDialog::ShowDialog(EUseOrBuyType::Strength, this);
    return false;
}

void QXBirthChildUI::onSaleDailogEnd(int result) {
    if (result == kSaleDone) m_pOneValuePannel->SetValue(Role::getInstance()->getStrength());
}

void QXBirthChildUI::onBirth() {
    if (m_attempting) return;
    if (!m_pChosenGirl) return ShowError(ResultCode::NoGirlYet);
    if (!checkStrength()) return;
    // If AwaitReply gives false, the screen is not locked and the night doesn't fall, so the
    // player can try again at once.
    m_attempting = AwaitReply(NetGirls::RequestBirthChild(
        {m_bOwnGirls, m_pChosenGirl->getTemplateId(), m_protect.templateId, m_eugenic.templateId}));
    if (m_attempting) startBedAnimation();
}

// A child was born: the answer is kept for showSuccess, and the bonus from earlier failures ends.
// The raised guide step makes the next checkGuid point to the way out.
void QXBirthChildUI::run(const res_birth_child& birth) {
    m_result = birth;
    m_iError = ResultCode::Success;
    m_iFailBonus = 0;
    ++m_iGuideStep;
    showResultSoon();
}

void QXBirthChildUI::printError(int code) {
    m_iError = code;
    showResultSoon();
    // Only a real failed try earns the bonus; a refusal with another code is just shown.
    if (code != ResultCode::BirthFailed || !m_pChosenGirl) return;
    // The bonus adds up: two failures at 200 each make 400, which is 4% more on the shown success
    // rate.
    if (const BirthChildRecord* row = birthRow()) m_iFailBonus += row->failureBonus;
    checkGuid();
}

// Both outcomes pass through here, so success and failure keep the player waiting equally long,
// two seconds from the answer.
void QXBirthChildUI::showResultSoon() {
    QXWaitingDialog::ShowDialog(false);
    Later(m_closeLight, kSuspenseSeconds, [this] { onBedAnnimationOver(); });
}

void QXBirthChildUI::onBedAnnimationOver() {
    // Must come before dismissLuckyGirl, whose reload of the list goes through chooseGirl, and
    // that does nothing while an attempt runs.
    m_attempting = false;
    m_layerScene->setVisible(true);
    m_closeLight->setVisible(false);
    m_pBed.PlayUvAnimation(kAtRest, true);

    // Before the newborn's dialog, which a tap anywhere must close: the last shown gets the tap.
    checkGuid();

    // The answer's handler has filed what the attempt cost and brought.
    const bool wasTried = m_iError == ResultCode::Success || m_iError == ResultCode::BirthFailed;
    if (wasTried) clearPropCard();
    if (m_iError == ResultCode::Success)
        showSuccess();
    else
        showFailure();
    // Comes after the outcome because the failure bonus may have grown or been cleared.
    showRates();
    if (wasTried && !m_bOwnGirls) dismissLuckyGirl();
}

void QXBirthChildUI::showFailure() {
    m_pOneValuePannel->ShowValueSub(Role::getInstance()->getStrength());
    ShowError(m_iError);
    PlaySound(kSoundFail);
}

void QXBirthChildUI::showSuccess() {
    // The kept answer is emptied as it is taken, so it can't be shown a second time.
    const res_birth_child birth = std::exchange(m_result, {});
    // Without a card there is no child to present, and only the strength is updated.
    if (birth.card_id != 0) {
        QXDropCardDialog::showDropCard(birth.child.template_id);
        QXCheerDialog::ShowCheer(ECheerDialogType::ChildBorn);
        m_girl->saySomething(EGirlWordType::AfterBirth);
        PlaySound(kSoundBaby);
    }
    m_pOneValuePannel->ShowValueSub(birth.strength);
}

void QXBirthChildUI::dismissLuckyGirl() {
    m_pLuckyGirl.reset();
    // Has to follow the reset at once, because m_girls and the chosen girl still refer to the one
    // just destroyed. m_bOwnGirls stays false, so the list comes out empty and no further try is
    // possible.
    loadGirlList();
    QXErrorPopUI::showErrorPop(Text(kTextGirlHasLeft), kFarewellSeconds);
}

// The cradle

void QXBirthChildUI::initBedAnimation() {
    const std::string strip = "bcBeiZiDongHua.png";
    const Utility::SActorDesc cradle{
        .animations = {{.picture = strip, .frameCount = kBedFrames, .loops = Utility::kEndlessLoops},
                       {.picture = strip, .skipFrames = {2, 3, 4, 5}, .frameCount = kBedFrames}},
        .name = "seesee",
        .sizeMode = Utility::SActorDesc::kPictureSize};
    if (!m_pBed.InitWith(cradle)) return;
    m_pBed.PlayUvAnimation(kAtRest, true);
    // Anchored at the middle of its foot, so the cradle stands on its place whatever the picture's
    // height.
    m_pBed.sprite()->setAnchor({0.5f, 0});
    m_pBed.sprite()->setPosition(size().at(kBedPlace));
    add(engine::share(m_pBed.sprite()), 0);
    // Puts both pieces, hidden, at the place where a toss begins.
    for (engine::Sprite* clothing : {m_bonnet, m_bootees}) onThrowAnimationOver(clothing);
}

// Darkens the stage, rocks the cradle and throws both pieces; onBedAnnimationOver undoes the first
// two. The bootees start 0.5 seconds late and fly for 1.5, so all is over after 2 seconds, no
// later than the earliest result.
void QXBirthChildUI::startBedAnimation() {
    m_layerScene->setVisible(false);
    m_closeLight->setVisible(true);
    m_closeLight->setOpacity(0);
    m_closeLight->run(act::fadeIn(kNightfallSeconds));
    m_pBed.PlayUvAnimation(kRocking, true);
    toss(m_bonnet, 0, kBonnetGravity);
    toss(m_bootees, kBooteesDelay, kBooteesGravity);
    PlaySound(kSoundToss);
}

// Gravity is given as a positive number and turned downwards here. The piece makes two full turns
// during its flight, and the closing call hides it and puts it back for the next toss.
void QXBirthChildUI::toss(engine::Sprite* clothing, float delay, float gravity) {
    const auto flight = QXGame::QXThrowAction::create(kTossSeconds, kTossVelocity, {0, -gravity});
    clothing->setVisible(true);
    clothing->run(act::sequence({act::delay(delay), act::parallel({flight, act::rotateBy(kTossSeconds, kTossDegrees)}),
                                 act::call([this, clothing] { onThrowAnimationOver(clothing); })}));
}

void QXBirthChildUI::onThrowAnimationOver(engine::Sprite* clothing) {
    clothing->setPosition(size().at(kClothingPlace));
    clothing->setVisible(false);
}

// The tutorial

void QXBirthChildUI::checkGuid() {
    const EGameGuidStep step = Guider().GetCurrentGuidStep();
    // With no tutorial running, a pointer left over from elsewhere is taken away; other steps keep
    // theirs.
    if (step == kGuidStepNone || step == kGuidStepOver) QXGuidIndex::ShowGuid(false);
    if (step != kGuidStepMoreRescues) return;
    if (m_iGuideStep > 0) return QXGuidIndex::ShowGuid(true, kQuitPoint);

    QXGuidIndex::Suggest(kBirthPoint);
    QXGuidDialog::ShowDialog(kBirthScript);
    ++m_iGuideStep;
}
