// Role creation: choose one of three men, name him, and say whether the tutorial is wanted.
#pragma once

#include <array>

#include "QXWaitingDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXMainModelUI;
class QXTextInputUI;

class QXGameCreateRole : public engine::Layer, public QXWaitingDialogDelegate {
public:
    // Sizes the model and motto arrays and the list of avatar rows, and bounds the index that
    // onSelectType accepts.
    static constexpr size_t kTypeCount = 3;

    static engine::Ref<engine::Scene> scene();

    void OnWaitingEnd(int waitId) override;
    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;

    void onSelectType(engine::Button* sender);
    void onRandom();
    void onSkipGuid() { setSkipTutorial(!m_skipTutorial); }
    void onCreate();
    // Sets the flag and the tick together; change the flag only through this, or the two will
    // disagree.
    void setSkipTutorial(bool skip);

    // Visible while a type is being chosen. onSelectType hides it and shows m_pNameLayer, so one
    // of the two shows at a time.
    engine::Node* m_pRoleLayer = nullptr;
    std::array<QXMainModelUI*, kTypeCount> m_pRoleModels{};
    std::array<engine::Label*, kTypeCount> m_pRoleWords{};
    engine::Node* m_pNameLayer = nullptr;
    QXMainModelUI* m_pNameModel = nullptr;
    QXTextInputUI* m_pName = nullptr;
    engine::Label* m_pNameWord = nullptr;
    // The tick, visible exactly while the tutorial is to be skipped.
    engine::Sprite* m_pGou = nullptr;

    bool m_skipTutorial = false;
    /// From 0; the buttons' tags count from 1.
    uint32_t m_chosenType = 0;
    // Where the layout put m_pNameModel, and where its slide ends.
    engine::Point m_nameModelRest;
};
