// The activity centre's invite-code page: the role's own code to share, a friend's code and a gift code to redeem,
// and rewards for numbers of invited friends.
#pragma once

#include <vector>

#include "CardInfoOnTap.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXMicroCardUI;
class QXTextInputUI;

class QXActivityInviteKey : public engine::Layer, public CardInfoOnTap {
public:
    static engine::Ref<QXActivityInviteKey> CreateLayer() { return LoadLayout<QXActivityInviteKey>(); }

    /// Shows the invite state as it is known.
    void _InitUI();
    void _LoadData();

    void bind(engine::Binder& layout) override;

private:
    void onLoaded() override;
    void onEnter() override;
    void redeem(QXTextInputUI* input, uint8_t kind);
    void onShare();

    engine::Button* m_pRewardButton1 = nullptr;
    engine::Button* m_pRewardButton2 = nullptr;
    engine::Button* m_pShareButton = nullptr;
    engine::Node* m_pActivityCDLayer = nullptr;
    QXTextInputUI* m_pNewKeyInput = nullptr;
    QXTextInputUI* m_pInviteKeyInput = nullptr;
    QXLabelTTF* m_pMyKey = nullptr;
    QXLabelTTF* m_pInviteNum = nullptr;
    QXMicroCardUI* m_pRewardCard1 = nullptr;
    QXMicroCardUI* m_pRewardCard2 = nullptr;
    QXTableView* m_pRewardList = nullptr;
};
