// An avatar's head as a cell of a list, with a mark that glows while it is the chosen one.
#pragma once

#include <cstdint>
#include <functional>

#include "QXTableCellView.h"
#include "engine/Sprite.h"

class QXSelectRoleCell : public QXTableCellView {
public:
    static engine::Ref<QXSelectRoleCell> CreateCell(uint32_t avatarId);

    void initUI(uint32_t avatarId);
    uint32_t avatarId() const { return m_avatarId; }
    void setListener(std::function<void(QXSelectRoleCell*)> listener) { m_listener = std::move(listener); }

    void SetSelected(bool selected) override;
    void OnPressIn() override;
    void OnPressUp() override { m_pIcon->setColor(engine::kWhite); }
    void bind(engine::Binder& layout) override;

private:
    void onSelect();

    engine::Sprite* m_pIcon = nullptr;
    engine::Sprite* m_pSelect = nullptr;

    uint32_t m_avatarId = 0;
    std::function<void(QXSelectRoleCell*)> m_listener;
};
