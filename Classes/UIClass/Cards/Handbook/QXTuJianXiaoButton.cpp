#include "QXTuJianXiaoButton.h"

#include "Toolkit.h"

REGISTER_CLASS(QXTuJianXiaoButton, "QXTuJianXiaoButton.ccbi");

namespace {

constexpr const char* kLit = "TuJianButtonLiang.png";
constexpr const char* kDark = "TuJianButtonAn.png";
constexpr engine::Size kBackSize{96, 20};

}  // namespace

engine::Ref<QXTuJianXiaoButton> QXTuJianXiaoButton::CreateButton(const std::string& name, engine::Color colour,
                                                                 bool canActivate) {
    auto button = LoadLayout<QXTuJianXiaoButton>();
    if (!button) return nullptr;
    button->SetButtonName(name, colour);
    button->SetIsKeJiHuo(canActivate);
    return button;
}

void QXTuJianXiaoButton::bind(engine::Binder& layout) {
    layout.member("m_ButtonName", m_ButtonName);
    layout.member("m_selectBack", m_selectBack);
    layout.member("m_pKeJiHuoFlag", m_pKeJiHuoFlag);
}

void QXTuJianXiaoButton::SetButtonName(const std::string& name, engine::Color colour) {
    m_ButtonName->setText(name);
    m_ButtonName->setColor(colour);
}

void QXTuJianXiaoButton::SetIsKeJiHuo(bool canActivate) {
    m_pKeJiHuoFlag->setVisible(canActivate);
}

void QXTuJianXiaoButton::SetSelected(bool selected) {
    m_selectBack->setPicture(selected ? kLit : kDark);
    m_selectBack->setSize(kBackSize);
}
