/*
 * Lets one ValueCounter show either strength or energy: the type picks the picture and the role's
 * number, and the counter does the effects. SetType and SetValue write to the bound sprites and
 * label, so they need a loaded layout, which CreatePannel makes first.
 */
#include "QXOneValuePannel.h"

#include "Role.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXOneValuePannel, "QXOneValuePannel.ccbi");

namespace {

constexpr const char* kFollowTimer = "follow the role";

}  // namespace

engine::Ref<QXOneValuePannel> QXOneValuePannel::CreatePannel(EOneValuePannelType type, int value) {
    auto panel = LoadLayout<QXOneValuePannel>();
    if (!panel) return nullptr;
    panel->SetType(type);
    panel->SetValue(value);
    return panel;
}

void QXOneValuePannel::configure(engine::Properties& properties) {
    Layer::configure(properties);
    properties.read("type", m_type, {"strength", "energy"});
}

void QXOneValuePannel::bind(engine::Binder& layout) {
    layout.member("m_pIcon", m_counter.icon);
    layout.member("m_pIcon2", m_counter.copy);
    layout.member("m_pValue", m_counter.label);
}

void QXOneValuePannel::SetType(EOneValuePannelType type) {
    m_type = type;
    const engine::Frame icon = Utility::CreateSpriteFrameFromName(
        type == EOneValuePannelType::Strength ? "mainUI.plist:mainTili.png" : "mainUI.plist:mianNengliang.png");
    // The copy flies in the icon's place, so both must carry the same frame.
    m_counter.icon->setFrame(icon);
    m_counter.copy->setFrame(icon);
}

void QXOneValuePannel::ShowValueAdd(int newValue) {
    ShowValueAdd(newValue, engine::director().designSize().centre());
}

void QXOneValuePannel::FollowRole() {
    // roleValue reads m_type on each call, so after a later SetType the same timer follows the
    // other resource.
    m_counter.keepFollowing(*this, kFollowTimer, [this] { return roleValue(); });
}

int QXOneValuePannel::roleValue() const {
    const Role& role = *Role::getInstance();
    return static_cast<int>(m_type == EOneValuePannelType::Strength ? role.getStrength() : role.getEnergy());
}
