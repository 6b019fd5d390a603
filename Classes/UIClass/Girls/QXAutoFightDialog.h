// Grabs the current gift from its holders one after another, without playing the fights, and keeps a log.
#pragma once

#include "AutoFightCycle.h"
#include "engine/Label.h"

class QXGrabGiftUI;

class QXAutoFightDialog : public AutoFightCycle {
public:
    QXAutoFightDialog();

    /// Null if its layout cannot be read.
    static QXAutoFightDialog* ShowDialog(QXGrabGiftUI* owner);

    void onFightEnd(bool won, int code);
    void onRefreshEnd();
    void onEnergyChange();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void _initUIs();
    void onRunStarts() override;
    void _startFight() override;
    void onClosed() override;
    void showCount();
    int owned() const;

    engine::Label* m_pGiftName = nullptr;
    engine::Label* m_pGiftNum = nullptr;

    engine::Weak<QXGrabGiftUI> m_owner;
    uint32_t m_gift = 0;
    int m_wanted = 0;
    int m_iNext = 0;
};
