/*
 * Shows a short line with a name, a value and an arrow that drifts up or down and then vanishes.
 * The public calls settle name, direction and starting point and meet in fly, which builds the
 * line, queues its entire motion and adds it to the scene. The last action removes the line, so
 * callers keep nothing.
 */
#include "QXFlyTextUI.h"

#include "Toolkit.h"

REGISTER_CLASS(QXFlyTextUI, "QXFlyTextUI.ccbi");

namespace {

constexpr float kDistance = 100;
/// The share of its time in which it moves; for the rest it stands.
constexpr float kMovingShare = 0.75f;
constexpr float kGapAfterName = 2;
constexpr engine::Color kLossColor{255, 100, 100};
constexpr engine::Color kGainColor{100, 255, 100};

const std::string& NameOf(EFlyTextType type) {
    return Utility::QXTextData::GetValueName(static_cast<int>(type));
}

}  // namespace

engine::Ref<QXFlyTextUI> QXFlyTextUI::CreateText() {
    return LoadLayout<QXFlyTextUI>();
}

void QXFlyTextUI::bind(engine::Binder& layout) {
    layout.member("m_pIcon", m_pIcon);
    layout.member("m_pName", m_pName);
    layout.member("m_pValue", m_pValue);
}

void QXFlyTextUI::ShowAddValue(int value, std::string_view name, engine::Point from, float delay, float duration) {
    fly(value, name, false, from, delay, duration);
}

void QXFlyTextUI::ShowSubValue(int value, std::string_view name, engine::Point from, float delay, float duration) {
    fly(value, name, true, from, delay, duration);
}

void QXFlyTextUI::ShowAddValue(int value, EFlyTextType type, engine::Point from, float delay, float duration) {
    ShowAddValue(value, NameOf(type), from, delay, duration);
}

void QXFlyTextUI::ShowSubValue(int value, EFlyTextType type, engine::Point from, float delay, float duration) {
    ShowSubValue(value, NameOf(type), from, delay, duration);
}

void QXFlyTextUI::ShowValueFly(int value, std::string_view name, float offsetY, float delay, float duration) {
    const bool sinking = value <= 0;
    // Starts half the distance before the middle, so the flight is centred on it: a rising line
    // goes from -50 to +50 around the screen's centre plus offsetY.
    const engine::Point offset{0, offsetY + (sinking ? kDistance : -kDistance) / 2};
    fly(value, name, sinking, engine::director().designSize().centre() + offset, delay, duration);
}

void QXFlyTextUI::ShowValueFly(int value, EFlyTextType type, float offsetY, float delay, float duration) {
    ShowValueFly(value, NameOf(type), offsetY, delay, duration);
}

void QXFlyTextUI::fly(int value, std::string_view name, bool sinking, engine::Point from, float delay, float duration) {
    // A value of 0 shows nothing at all.
    const auto text = value != 0 ? CreateText() : nullptr;
    if (!text) return;
    text->setValue(value, name, sinking);
    text->setAnchor(engine::kCentre);
    // It joins the scene at once but must not be seen until the delay has passed and act::show
    // runs.
    text->setVisible(false);
    text->setPosition(from);
    // A duration of 2 means 1.5 seconds of moving and 0.5 of standing, with the delay on top.
    text->run(act::sequence({act::delay(delay), act::show(),
                             act::moveBy(kMovingShare * duration, {0, sinking ? -kDistance : kDistance}),
                             act::delay((1 - kMovingShare) * duration), act::removeSelf()}));
    AddToScene(text, ZOrder::FlyText);
}

void QXFlyTextUI::setValue(int value, std::string_view name, bool sinking) {
    m_pIcon->setPicture(sinking ? "Common.plist:cmXiaJiang.png" : "Common.plist:cmShangSheng.png");
    m_pValue->setColor(sinking ? kLossColor : kGainColor);
    // The sign comes from the value, while arrow and colour follow `sinking`, so a loss needs a
    // negative value to show a minus.
    m_pValue->setText(Utility::Format(value > 0 ? "+%d" : "%d", value));
    m_pName->setText(name);
    // Name, value and arrow are lined up from left to right. Each place depends on the width
    // before it, so the texts have to be set first.
    m_pValue->setPosition(m_pName->position() + engine::Point{m_pName->size().width + kGapAfterName, 0});
    m_pIcon->setPosition(m_pValue->position() + engine::Point{m_pValue->size().width, 0});
    setSize({m_pIcon->boxInParent().right(), size().height});  // so that the whole line is centred on its position
}
