// Fights the bar's strangers one after another, without playing the fights, and keeps a log and the totals.
#pragma once

#include "AutoFightCycle.h"
#include "engine/Label.h"

class QXFlirtGirlUI;

class QXAutoFlirtDialog : public AutoFightCycle {
public:
    QXAutoFlirtDialog();

    /// Null if its layout cannot be read.
    static QXAutoFlirtDialog* ShowDialog(QXFlirtGirlUI* owner);

    /// The end of a cycle: `fought` when its fight was played, whose outcome the fight record holds; result 0 goes
    /// on, any other code is the refusal of the last request.
    void onFightEnd(bool fought, int result);
    void onRefreshEnd();
    void onStrengthChange();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onRunStarts() override;
    void _startFight() override;
    void onClosed() override;
    void showTotals();
    void logFight();
    /// Tells of the cards in the list of what the fight found, and empties it, so that each is told once.
    void logFoundCards();

    engine::Label* m_pExpNum = nullptr;
    engine::Label* m_pCoinNum = nullptr;

    engine::Weak<QXFlirtGirlUI> m_owner;
    int m_iCoinTotal = 0;
    int m_iExpTotal = 0;
    int m_iCursor = 0;
    /// The last fight has been told of, and what it found may still come; until the next request.
    bool m_bCardsMayCome = false;
};
