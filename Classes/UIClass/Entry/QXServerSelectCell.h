// One game server with its state: a line of the server list, or the choice on the login screen's start panel.
#pragma once

#include <cstdint>

#include "QXTableCellView.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXServerSelectCell : public QXTableCellView {
public:
    static engine::Ref<QXServerSelectCell> CreateCell(uint32_t serverId);

    void SetInfo(uint32_t serverId, bool withState);

    void SetSelected(bool selected) override;
    void OnPressIn() override;
    void OnPressUp() override;
    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pSelected = nullptr;
    engine::Label* m_pServerDesc = nullptr;

    bool m_selected = false;
};
