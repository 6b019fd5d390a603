/*
 * Shows one girl of a rescue task on the map, with her name, stars, state picture and a body that
 * can be tapped. addChild picks up the parts as they are attached, and setData needs them all in
 * place before it fills them in. setState decides whether a new state is animated, and
 * modifyStateImg then applies it to the picture and the button. A tap on the body goes through
 * onGoToRescue, which opens the task's dialog through the map.
 */
#include "QXGirlShowRescue.h"

#include "CampaignTables.h"
#include "CardTables.h"
#include "FightEventRecords.h"
#include "GirlTables.h"
#include "LabelHelpers.h"
#include "QXKelmoraUI.h"
#include "QXLabelTTF.h"
#include "QXSayDialog.h"
#include "QXSorceStar.h"
#include "QXStarBar.h"
#include "QXTaskGirlUI.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGirlShowRescue, "QXGirlShowRescue.ccbi");

namespace {

// addChild tells the parts apart by these numbers alone, so they must agree with the tags the
// children carry.
enum ChildTag { kTagName = 1, kTagBodyHolder = 2, kTagStarBar = 3, kTagState = 4, kTagPassStars = 5 };
constexpr int kTagBody = 1;

constexpr float kTurnPauseSeconds = 1, kChangeSeconds = 0.5f, kBurstScale = 2;

constexpr engine::Color kHurt{200, 100, 100};
constexpr float kRecoverSeconds = 1;
constexpr engine::Point kAboveHead{0.5f, 1.1f};
constexpr engine::Size kBubbleSize{100, 50};

const char* PictureOf(TaskStateEnum state) {
    switch (state) {
        case TaskStateEnum::Rescued: return "Kelmora.plist:qxYiJieJiu.png";
        case TaskStateEnum::Current: return "Kelmora.plist:qxJieJiuZhong.png";
        default: return "Kelmora.plist:qxWeiJieJiu.png";
    }
}

}  // namespace

void QXGirlShowRescue::addChild(engine::Ref<engine::Node> child) {
    // The child is attached first because the lookups below search among this node's children.
    Layer::addChild(child);
    switch (child->tag()) {
        case kTagName: m_name = childByTag<QXLabelTTF>(kTagName); break;
        case kTagStarBar: m_starBar = childByTag<QXStarBar>(kTagStarBar); break;
        case kTagState: m_statePicture = childByTag<engine::Sprite>(kTagState); break;
        case kTagPassStars: m_passStars = childByTag<QXSorceStar>(kTagPassStars); break;
        case kTagBodyHolder:
            // The button sits inside the holder, so it must already be there when the holder is
            // added.
            m_body = child->childByTag<engine::Button>(kTagBody);
            m_body->setHandler([this](engine::Button*) { onGoToRescue(); });
            break;
    }
}

void QXGirlShowRescue::setData(uint32_t taskId, TaskStateEnum state, uint32_t girlId, QXKelmoraUI* map) {
    // Another task's state says nothing about this one. Unset makes setState show the picture at
    // once and not play a change that never happened.
    if (taskId != m_taskId) m_state = TaskStateEnum::Unset;
    m_taskId = taskId;
    m_girlId = girlId;
    m_map = map;
    // Placeholders that stay if the girl has no card or no body picture, since the function then
    // returns early.
    m_name->setString("UnLoad");
    m_starBar->setStar(1);
    setState(state);

    const auto* girl = QXCardTable::getInstance()->getAs<GirlCardRecord>(girlId);
    const engine::Frame body = girl ? Utility::CreateBodySpriteFrameFromId(girl->iconId) : engine::Frame();
    if (!body) return;
    Utility::loadCardNameByQuality(m_name, girl->getQuality(), girl->name);
    m_starBar->setStar(girl->star);
    m_body->setFrame(body);
    m_body->setStateFrame(engine::Button::State::Pressed, engine::pictures().frame("blackimage.png"));
    m_body->setStateFrame(engine::Button::State::Disabled, engine::pictures().frame("grayimage.png"));
    // Reads m_state, so it has to follow setState.
    UpdateStarState(true);
}

void QXGirlShowRescue::setState(TaskStateEnum state) {
    const TaskStateEnum before = std::exchange(m_state, state);
    StopPulse(m_statePicture);
    // A fade that was stopped halfway would otherwise leave the picture partly transparent.
    m_statePicture->setOpacity(engine::kOpaque);
    // Only a rise from a known state is animated. A first, repeated or lower state is applied at
    // once.
    if (before == TaskStateEnum::Unset || before >= state) return modifyStateImg();

    // The next girl's turn comes once the last one is seen to be free.
    m_statePicture->run(act::sequence({
        act::delay(state == TaskStateEnum::Current ? kTurnPauseSeconds : 0),
        act::parallel({act::fadeOut(kChangeSeconds), act::scaleTo(kChangeSeconds, kBurstScale)}),
        act::call([this] { modifyStateImg(); }),
        act::parallel({act::fadeIn(kChangeSeconds), act::scaleTo(kChangeSeconds, 1)}),
    }));
}

// In an animated change this runs between fading out and fading in, so the picture is swapped
// while invisible. Until then the button keeps its former enabled state, although m_state is
// already the new one.
void QXGirlShowRescue::modifyStateImg() {
    m_statePicture->setPicture(PictureOf(m_state));
    m_body->setEnabled(m_state >= TaskStateEnum::Current);
    if (m_state == TaskStateEnum::Current) _hitAndSay();
}

void QXGirlShowRescue::_hitAndSay() {
    m_body->setColor(kHurt);
    m_body->run(act::tintTo(kRecoverSeconds, engine::kWhite));

    constexpr size_t kPlaces = TaskGroupSceneData::kTasks;
    // Task ids count from 1. If a group had 6 places, task 5 would give (5 - 1) % 6 = 4, which is
    // in the upper half and so on the right; task 8 would give 1, on the left.
    const bool standsRight = (m_taskId - 1) % kPlaces >= kPlaces / 2;
    QXSayDialog::SayWord(
        {.text = QXGirlScriptTable::getInstance()->getWordByType(m_girlId, EGirlWordType::CallForHelp),
         .point = toLocal(m_body->toWorld(m_body->size().at(kAboveHead))),
         .size = kBubbleSize,
         .parent = this,
         .direction = standsRight ? ESayDialogDirectionType::RightBottom : ESayDialogDirectionType::LeftBottom});
}

void QXGirlShowRescue::UpdateStarState(bool animate) {
    m_passStars->setVisible(m_state == TaskStateEnum::Rescued);
    if (m_passStars->isVisible()) m_passStars->SetStar(kRescueVictory, m_taskId, animate);
}

void QXGirlShowRescue::setDefault() {
    // Running actions are stopped first, or they could move the node again after it has been put
    // back in place.
    StopPulse(this);
    setRotation(0);
    setPosition(m_home);
    setVisible(true);
}

void QXGirlShowRescue::onGoToRescue() {
    if (!m_map) return;
    m_map->checkGuid();
    // A reward that opened while the finger was down comes first: the task's dialog would lie under it, and yet take
    // its taps.
    if (m_map->showsReward()) return;
    QXTaskGirlUI::showDialog(m_taskId, m_map, m_map);
    // Reached only once the dialog has been asked for, so a tap that returns early leaves the
    // map's selection as it was.
    m_map->setSelectedGirl(this);
}
