// One activity's page over the running scene, only to be read.
#pragma once

#include "Toolkit.h"

class QXActivityInfoDialog : public ModalDialog {
public:
    static void ShowDialog(uint32_t activityId);

    void bind(engine::Binder& layout) override;

private:
    void onClose() { removeFromParent(); }

    engine::Node* m_pInfoLayer = nullptr;
};
