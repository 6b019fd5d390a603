// One girl on the rescue map: caged, calling for help, or free and crowned with her task's stars.
#pragma once

#include "engine/Button.h"

class QXKelmoraUI;
class QXLabelTTF;
class QXSorceStar;
class QXStarBar;

enum class TaskStateEnum { Unset = 0, Locked = 1, Current = 2, Rescued = 3 };

class QXGirlShowRescue : public engine::Layer {
public:
    void setData(uint32_t taskId, TaskStateEnum state, uint32_t girlId, QXKelmoraUI* map);
    uint32_t getTaskId() const { return m_taskId; }
    /// A rise is animated.
    void setState(TaskStateEnum state);
    TaskStateEnum getState() const { return m_state; }
    void UpdateStarState(bool animate);

    /// Takes her present place as the one that `setDefault` brings her back to.
    void markHome() { m_home = position(); }
    void setDefault();

    /// Its parts are known by their tags.
    void addChild(engine::Ref<engine::Node> child) override;

private:
    void modifyStateImg();
    void _hitAndSay();
    void onGoToRescue();

    QXLabelTTF* m_name = nullptr;
    engine::Button* m_body = nullptr;
    QXStarBar* m_starBar = nullptr;
    engine::Sprite* m_statePicture = nullptr;
    QXSorceStar* m_passStars = nullptr;

    engine::Point m_home;
    uint32_t m_taskId = 0;
    uint32_t m_girlId = 0;
    TaskStateEnum m_state = TaskStateEnum::Unset;
    QXKelmoraUI* m_map = nullptr;
};
