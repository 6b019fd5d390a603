// The tyrant's page of the activity centre: whether the event runs or when it opens, the day's three tycoons with
// how far each has come, the way into the scene, and the rules.
#pragma once

#include <array>

#include "QXMainModelUI.h"
#include "engine/Button.h"

class QXLabelTTF;

class QXActivityBeatRich : public engine::Layer, public QXMainModelUIDelegate {
public:
    static constexpr int kTyrants = 3;

    static engine::Ref<QXActivityBeatRich> CreateLayer();
    /// The picture of a tyrant's state: not yet challenged, under challenge, or challenged.
    static const char* StatePicture(int index, int current, bool open);

    void OnModelClicked(QXMainModelUI* model) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;
    void onGo();
    void onRule();
    void DelayRequest();
    void OnWaitingEnd(int waitId, int result);
    void _setInfo();
    void _setModel(int record);
    void _onTimeUpdate();
    std::string tyrantName(int index) const;

    engine::Label* m_pTimer = nullptr;
    QXLabelTTF* m_pTitle = nullptr;
    engine::Label* m_pTip = nullptr;
    engine::Button* m_pGoButton = nullptr;
    std::array<QXMainModelUI*, kTyrants> m_pModels{};
    std::array<engine::Sprite*, kTyrants> m_pStates{};

    bool m_requestPending = false;
};
