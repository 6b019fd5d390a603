// The street of the four card buildings: their levels, raising a level for coins, the way into each, and the
// rebate coupons that buying earns.
#pragma once

#include <array>

#include "QXWaitingDialog.h"
#include "QXYesNoDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXGetEquipScene : public engine::Layer, public QXWaitingDialogDelegate, public QXYesNoDialogDelegate {
public:
    static engine::Ref<engine::Scene> scene();
    /// Pushes the scene unless it is open; tells whether it did.
    static int ShowScene();
    static void CleanSceneRef();
    static int getEquipTypeByTag(int tag);
    /// Straight into a building's interior, without the street below it.
    static void goToBuilding(int tag);

    void InitUIs();
    void OnWaitingEnd(int waitId) override;
    void onYesNoChoose(bool yes, int tag) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void checkGuid();
    void onClose();
    void onUpLevel(engine::Button* sender);
    void onEnterBuilding(engine::Button* sender);
    void onRebate();

    std::array<engine::Button*, 4> m_pBuilds{};
    std::array<engine::Button*, 4> m_pUpLevels{};
    std::array<engine::Point, 4> m_upLevelHomes{};
    std::array<engine::Label*, 4> m_pLevels{};
    engine::Label* m_pRebate = nullptr;

    uint8_t m_pendingType = 0;
    uint32_t m_pendingCost = 0;
};
