#include "StandingGirl.h"

#include "CardTables.h"
#include "LabelHelpers.h"
#include "QXStarBar.h"
#include "SpriteHelpers.h"

using engine::Button;

namespace {

enum ChildTag { kTagName = 1, kTagBody = 2 };
constexpr int kTagItemInHolder = 1;

constexpr float kSaySeconds = 2;
constexpr float kSayFontSize = 10;
/// From the middle of her body, in fractions of its size.
constexpr engine::Point kBubbleOffset{1.f / 8, 10.f / 24};

}  // namespace

bool StandingGirl::findParts(int starBarTag, Button::Handler onBodyTapped) {
    if (children().empty()) return false;
    m_name = childByTag<engine::Label>(kTagName);
    m_starBar = childByTag<QXStarBar>(starBarTag);
    m_body = itemOf(kTagBody);
    m_body->setHandler(std::move(onBodyTapped));
    m_body->setStateFrame(Button::State::Pressed, Utility::CreateSpriteFrameFromName("blackimage.png"));
    m_body->setStateFrame(Button::State::Disabled, Utility::CreateSpriteFrameFromName("grayimage.png"));
    return true;
}

Button* StandingGirl::itemOf(int holderTag) const {
    return childByTag(holderTag)->childByTag<Button>(kTagItemInHolder);
}

void StandingGirl::showGirl(const GirlCardRecord& girl, int stars) {
    m_iTemplateId = girl.id;
    Utility::loadCardNameByQuality(m_name, girl.quality, girl.name);
    m_starBar->setStar(stars);
    showBody(Utility::CreateBodySpriteFrameFromId(girl.iconId));
}

void StandingGirl::showBody(engine::Frame picture) {
    m_body->setStateFrame(Button::State::Normal, std::move(picture));
}

void StandingGirl::say(EGirlWordType occasion, ESayDialogDirectionType direction, engine::Size bubble) {
    if (m_iTemplateId == 0) return;
    engine::Point offset = m_body->size().at(kBubbleOffset);
    if (direction == ESayDialogDirectionType::RightBottom) offset.x = -offset.x;
    QXSayDialog::SayWord({.text = QXGirlScriptTable::getInstance()->getWordByType(m_iTemplateId, occasion),
                          .point = m_body->positionInWorld() + offset,
                          .time = kSaySeconds,
                          .fontSize = kSayFontSize,
                          .size = bubble,
                          .parent = parent(),
                          .direction = direction});
}
