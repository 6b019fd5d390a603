// One group of the handbook in its category's list: the name in the colour of its progress, and a mark while it can
// be activated. The list selects it; the button takes no touches itself.
#pragma once

#include "QXTableCellView.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXTuJianXiaoButton : public QXTableCellView {
public:
    static engine::Ref<QXTuJianXiaoButton> CreateButton(const std::string& name, engine::Color colour,
                                                        bool canActivate);

    void SetButtonName(const std::string& name, engine::Color colour);
    void SetIsKeJiHuo(bool canActivate);
    void SetSelected(bool selected) override;

    void bind(engine::Binder& layout) override;

private:
    engine::Label* m_ButtonName = nullptr;
    engine::Sprite* m_selectBack = nullptr;
    engine::Sprite* m_pKeJiHuoFlag = nullptr;
};
