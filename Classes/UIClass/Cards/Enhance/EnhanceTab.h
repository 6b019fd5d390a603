// One tab of the enhancement screen. Its nodes are part of the screen's layout, and it binds them itself.
#pragma once

#include <vector>

#include "QXUplevelCardUI.h"
#include "Role.h"
#include "engine/Layout.h"

class QXCostLabel;
class QXMicroCardUI;

class EnhanceTab {
public:
    explicit EnhanceTab(QXUplevelCardUI& screen) : m_screen(screen) {}
    virtual ~EnhanceTab() = default;

    virtual void bind(engine::Binder& layout) = 0;
    /// It has come to the front.
    virtual void open() = 0;

protected:
    static constexpr int kCellPitch = 58;

    /// The labels of a card's first range. Layouts call its upper bound Rep and its lower one Glm.
    struct BoundLabels {
        void bind(engine::Binder& layout, const std::string& suffix);
        void show(const RepGlmInfo& attributes) const;

        engine::Label* upper = nullptr;
        engine::Label* lower = nullptr;
    };

    static Role& role() { return *Role::getInstance(); }
    static EquipProxy& inventory() { return role().inventory(); }
    /// Lists keep ids, since a card that is used up is freed.
    static std::vector<uint32_t> idsWorstFirst(std::vector<Card*> cards);
    static engine::Ref<QXMicroCardUI> createCell(const Card* card);

    Equipment& card() const { return m_screen.card(); }

    template <class Tab>
    engine::Button::Handler calling(void (Tab::*method)()) {
        return [tab = static_cast<Tab*>(this), method](engine::Button*) { (tab->*method)(); };
    }

    QXUplevelCardUI& m_screen;
};
