// The stage machine. Once a frame it pumps the connection, moves the music on and drives the current stage, and it
// turns every failure of connection or login into one way back to the login screen.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "GameStage.h"
#include "QXUIWrapper.h"

namespace KXAppFrameWork {

class MainGameStage final : public QXGame::StageControl {
public:
    static constexpr int kLastInitializeStep = 6;

    static MainGameStage& GetSigleton();

    /// Step 0 starts sound and network, steps 1 to 5 load the game state and the tables, the last makes the stages.
    void Initialize(int step);
    void UnInitialize();

    void Run();

    StageId GetCurrentStage() const { return m_current; }
    StageId GetNextStage() const { return m_next; }
    /// The switch happens in the next `Run`.
    void SetNextStage(StageId id) { m_next = id; }
    /// Neither leaves nor enters a stage. It lets a stage that is already current be entered afresh.
    void SetCurrentStage(StageId id) { m_current = id; }
    /// Null before the stages exist.
    GameStage* GetStage(StageId id) const;
    /// Only one walk is ever under way, the rescue's or the gift board's. Asked for another, this brings the player
    /// back to that one and returns true.
    bool ReturnToWalkUnderWay() const;

    void ProcessError(Utility::ELoginErrorType type) override;
    /// Closes the connection, saves the account and forgets it.
    void CloseToRelogin();

    static void onItemClickMusic();

private:
    MainGameStage() = default;

    void _CreateStages();
    double _TakeFrameTime();
    void _RunRefreshTimer(double delta);
    static void _UpdateEnergyCD();
    static void _UpdateServerRequest();
    static void _CheckDayTurn();
    void _SwitchStage();
    void _RunCurrentStage(double delta);

    int m_initStep = 0;
    std::map<StageId, std::unique_ptr<GameStage>> m_stages;
    StageId m_current = StageId::None;
    StageId m_next = StageId::None;

    std::optional<double> m_previousTime;
    double m_totalTime = 0;
    double m_sinceRefresh = 0;
};

}  // namespace KXAppFrameWork
