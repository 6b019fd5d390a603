// The day's tasks with their activeness points, and the rewards that the points open. A scene of its own.
#pragma once

#include <optional>

#include "DayTurn.h"
#include "Toolkit.h"

class QXLabelTTF;

class QXActivityDayMission : public engine::Layer {
public:
    static bool ShowDialog();
    static void CleanSceneRef();

    /// Once the day's tasks are known.
    void showTasks();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;

    void requestTasks();
    void select(int entry);
    void onGo();
    void onClose();

    QXTableView* m_pMissionList = nullptr;
    QXTableView* m_pRewardList = nullptr;
    QXLabelTTF* m_pProgressNum = nullptr;

    std::optional<int> m_selected;
    DayTurnWatch m_dayTurn;
};
