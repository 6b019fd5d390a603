/*
 * Shows a title and a text in a modal dialog that closes through the inherited popOut; popUp is
 * the path that fills them in, while scene and layer hand out the dialog as loaded.
 */
#include "QXTaskGroupInfoUI.h"

#include "QXLabelTTF.h"
#include "QXSayDialog.h"
#include "Toolkit.h"

REGISTER_CLASS(QXTaskGroupInfoUI, "QXTaskGroupInfoUI.ccbi");

engine::Ref<engine::Scene> QXTaskGroupInfoUI::scene() {
    return LoadScene<QXTaskGroupInfoUI>();
}

engine::Ref<QXTaskGroupInfoUI> QXTaskGroupInfoUI::layer() {
    return LoadLayout<QXTaskGroupInfoUI>();
}

void QXTaskGroupInfoUI::popUp(const std::string& title, const std::string& text) {
    // The text is set only if the dialog was really added.
    if (auto* dialog = AddToScene(layer())) dialog->setData(title, text);
}

void QXTaskGroupInfoUI::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_title", m_title);
    layout.member("m_girlImage", m_girlImage);
    layout.member("m_desc", m_desc);
    layout.handler("onQuit", &QXTaskGroupInfoUI::popOut);
}

void QXTaskGroupInfoUI::setData(const std::string& title, const std::string& text) {
    m_title->setString(title);
    m_desc->setText(text);
}
