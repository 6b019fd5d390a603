// The activity centre's page of beginners' goals: those to be claimed on top, the finished ones at the bottom.
#pragma once

#include "Toolkit.h"

class QXActivityGuidMission : public engine::Layer {
public:
    static engine::Ref<QXActivityGuidMission> CreateLayer() { return LoadLayout<QXActivityGuidMission>(); }

    /// Works the goals out afresh and lists them.
    void LoadData();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;

    QXTableView* m_missionList = nullptr;
};
