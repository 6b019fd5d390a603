// A game stage is a small state machine that the stage machine drives once a frame.
#pragma once

namespace KXAppFrameWork {

enum class StageId { None = 0, Propel = 1, Gift = 2, LoginServer = 3, EnterGame = 4, Empty = 5 };

class GameStage {
public:
    virtual ~GameStage() = default;

    /// Once, right after construction, and once before deletion.
    virtual void Initialize() = 0;
    virtual void UnInitialize() = 0;

    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;

    /// Seconds since the machine started, and since the last frame.
    virtual void Update(float total, float delta) = 0;

    /// The stage that should be current: its own id to stay.
    virtual StageId GetSwitchState() = 0;

    /// Called in place of `Update` while `IsLoading`.
    virtual bool OnLoadRes() { return true; }
    virtual bool IsLoading() { return false; }

    /// A walk lies somewhere down the stack of scenes while it is under way. Asked for again, it brings the player
    /// back to itself and says so; a stage that is not a walk says no.
    virtual bool ComeBack() { return false; }
};

}  // namespace KXAppFrameWork

namespace Utility {

/// Why the player is sent back to the login screen.
enum class ELoginErrorType {
    Unknown = 0,
    LoggedInElsewhere = 1,
    ConnectionLost = 2,
    LoginServerFailed = 3,
    Relogin = 6
};

}  // namespace Utility
