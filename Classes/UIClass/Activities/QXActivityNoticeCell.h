// One notice, or one page of tips, with a button to the feature that it speaks of.
#pragma once

#include "Toolkit.h"

class QXLabelTTF;

class QXActivityNoticeCell : public QXTableCellView {
public:
    static engine::Ref<QXActivityNoticeCell> CreateCell(int index);

    void bind(engine::Binder& layout) override;

private:
    void SetInfo(int index);
    void onGo();

    engine::Node* m_pBody = nullptr;
    engine::Button* m_pButton = nullptr;
    QXLabelTTF* m_pTitle = nullptr;
    QXLabelTTF* m_pContent = nullptr;
    uint32_t m_target = 0;
};
