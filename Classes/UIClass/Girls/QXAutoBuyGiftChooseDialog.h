// How the gift board plays by itself: always picking up, trying for stars, or only throwing. There is no way out but
// to choose.
#pragma once

#include <array>

#include "ModalDialog.h"
#include "engine/Button.h"

class QXAutoBuyGiftChooseDialog : public ModalDialog {
public:
    static void ShowDialog();

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onCheck(engine::Button* sender);

    std::array<engine::Button*, 3> m_pSelects{};
};
