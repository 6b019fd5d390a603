// Takes a logged-in account into the game: session check, role, cards, tutorial, and at last the first scene.
#pragma once

#include <string>

#include "LoginChainStage.h"

namespace QXGame {

class EnterGameStage final : public LoginChainStage {
public:
    void OnEnter() override;
    void OnLeave() override {}
    void Update(float total, float delta) override;
    KXAppFrameWork::StageId GetSwitchState() override;

    // For the create-role screen.
    RequestResult SendCreateRoleRequest(int head, const std::string& name);
    void onCreateRoleOK(bool startTutorial);

private:
    /// What the stage waits for.
    enum class Step { SessionCheck, RoleList, RoleCreation, RoleCreated, UseRole, Listing, Cards, Tutorial, Entered };

    void OnAnswer();
    void ChooseRole();
    void StartNewRole();
    void ResumeRole();
    void AwaitListing();
    void AskForFirstStates();
    void OpenFirstScene();

    Step m_step = Step::SessionCheck;
    bool m_storyShown = false;
    bool m_startTutorial = true;
};

}  // namespace QXGame
