// The glamour heart: the role's glamour as a bar, or, when others flirted with his girls, robbed his gifts or beat him
// in the arena while he was away, a broken heart that pulses. Either way a tap offers the bar district.
#pragma once

#include "QXYesNoDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXProgressBar;

class QXGirlHeart : public engine::Layer, public QXYesNoDialogDelegate {
public:
    void onYesNoChoose(bool yes, int tag) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;
    void _initUI();
    void onBreakHeart();

    engine::Label* m_pGlamNum = nullptr;
    QXProgressBar* m_pRedProgress = nullptr;
    QXProgressBar* m_pGreedProgress = nullptr;
    engine::Button* m_pBreakHeart = nullptr;
    /// What `_initUI` last showed, so that news that comes while the heart is shown is seen at once.
    bool m_showedNews = false;
    int m_showedGlamour = 0;
};
