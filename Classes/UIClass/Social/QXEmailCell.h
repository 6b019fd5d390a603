// One mail in the mailbox: who wrote it, what it says, whether it is new and whether it carries something to take.
#pragma once

#include "QXTableCellView.h"
#include "QXWaitingDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXHeadIcon;

class QXEmailAdopDelegate {
public:
    virtual ~QXEmailAdopDelegate() = default;
    /// After the attachment was taken.
    virtual void onEmailAdopt(uint32_t mailId) = 0;
    /// Around the request, so that the list is not rebuilt under the row that waits for its reply.
    virtual void onEmailAdoptSent() {}
    virtual void onEmailAdoptEnded() {}
};

class QXEmailCell : public QXTableCellView, public QXWaitingDialogDelegate {
public:
    static engine::Ref<QXEmailCell> CreateCard(uint32_t mailId);

    void setInfo(uint32_t mailId);
    void SetClickable(bool clickable);
    void SetAdoptDelegate(QXEmailAdopDelegate* delegate) { m_adoptDelegate = delegate; }
    uint32_t mailId() const { return m_mailId; }

    void SetSelected(bool selected) override;
    void OnPressIn() override;
    void OnPressUp() override;
    void OnWaitingEnd(int waitId) override;
    void bind(engine::Binder& layout) override;

private:
    void onClicked() {}
    void onReward();

    bool m_clickable = false;
    bool m_selected = false;
    engine::Button* m_pBackItem = nullptr;
    engine::Node* m_pCardLayer = nullptr;
    engine::Sprite* m_pSelectImage = nullptr;
    engine::Label* m_pName = nullptr;
    engine::Label* m_pContent = nullptr;
    QXHeadIcon* m_pHeadIcon = nullptr;
    engine::Sprite* m_pReadFlag = nullptr;
    engine::Button* m_pRewardButton = nullptr;
    engine::Weak<QXEmailAdopDelegate> m_adoptDelegate;
    uint32_t m_mailId = 0;
};
