// The guide introduces a chapter of the rescue campaign.
#pragma once

#include <string>

#include "ModalDialog.h"
#include "engine/Sprite.h"

class QXLabelTTF;
class QXSayDialog;

class QXTaskGroupInfoUI : public ModalDialog {
public:
    // scene and layer return the dialog without a title or text, since setData is private and
    // popUp is what calls it.
    static engine::Ref<engine::Scene> scene();
    static engine::Ref<QXTaskGroupInfoUI> layer();
    static void popUp(const std::string& title, const std::string& text);

    void bind(engine::Binder& layout) override;

private:
    void setData(const std::string& title, const std::string& text);

    // Null until bind has run, and setData writes through m_title and m_desc.
    QXLabelTTF* m_title = nullptr;
    engine::Sprite* m_girlImage = nullptr;
    QXSayDialog* m_desc = nullptr;
};
