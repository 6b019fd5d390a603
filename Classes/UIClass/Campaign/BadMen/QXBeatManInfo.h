// A bad man up close: the girl he holds under his spell, and what he says.
#pragma once

#include "ModalDialog.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXSayDialog;

class QXBeatManInfo : public ModalDialog {
public:
    static void showDialog(uint32_t badManId);

    void bind(engine::Binder& layout) override;

private:
    void setData(uint32_t badManId);

    engine::Label* m_title = nullptr;
    QXSayDialog* m_desc = nullptr;
    engine::Sprite* m_girlImage = nullptr;
};
