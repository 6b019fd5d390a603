// The helpers on offer before a bad-man fight: up to eight other players' girls, one of which fights along.
#pragma once

#include "ModalDialog.h"
#include "QXBeatHelperListDelegate.h"

class QXTableView;

class QXBeatHelpListUI : public ModalDialog {
public:
    static constexpr int kMostShown = 8;

    static void showDialog(QXBeatHelperListDelegate* delegate);

    void bind(engine::Binder& layout) override;

private:
    static constexpr int kNoRow = -1;

    void onEnter() override;
    void DelayCheckLoad();
    void loadData();
    void selectRow(int row);
    void onBeat();
    void onClose();
    void report(int index);

    QXTableView* m_pCardTable = nullptr;
    engine::Weak<QXBeatHelperListDelegate> m_delegate;
    int m_selectedRow = kNoRow;
    int m_shown = 0;
};
