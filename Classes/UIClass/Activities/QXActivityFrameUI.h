// The activity centre: a tab for each activity that is open to the role, beside the page of the chosen one.
#pragma once

#include <optional>
#include <vector>

#include "Toolkit.h"

class QXActivityFrameUI : public engine::Layer {
public:
    /// Opens on that activity's page, or on none if it has no tab. Does nothing if the activity is over.
    static void ShowDialog(uint32_t activityId);
    /// The activities that have a tab, in their order.
    static std::vector<uint32_t> ListActivities();

    /// Once the activities' states are known.
    void showTabs();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;

    void requestStates();
    void select(int tab);
    void markTab(int tab, bool selected);
    void onClose();

    engine::Node* m_pLayer = nullptr;
    QXTableView* m_activityList = nullptr;

    std::vector<uint32_t> m_activities;
    std::optional<int> m_selected;
    uint32_t m_preselected = 0;
    bool m_closing = false;
};
