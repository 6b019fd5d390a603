// The gift board's choice: take the gift as it is (left), or try for its next star with diamonds (middle) or without
// (right).
#pragma once

#include <string>

#include "QXDialog.h"
#include "engine/Label.h"

class QXLabelTTF;
class QXPropCardUI;
struct BuyGiftRecord;

/// The button that the dialog recommends.
enum class EStarUpTipType { None, PickUp, StarUp };

class QXStarUpDialog : public QXDialog {
public:
    static engine::Ref<QXStarUpDialog> CreateInstance();

    /// Shown the next time that the dialog enters a scene.
    void SetCard(uint32_t templateId) { m_templateId = templateId; }
    void SetTipType(EStarUpTipType type);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void _initUIs();
    /// Null leaves price and rates blank.
    void showTerms(const BuyGiftRecord* terms);

    QXPropCardUI* m_pCurrentCard = nullptr;
    QXPropCardUI* m_pUpCard = nullptr;
    engine::Label* m_pUpTipText = nullptr;
    QXLabelTTF* m_pNeedDiamond = nullptr;
    QXLabelTTF* m_pDiamondUpProp = nullptr;
    QXLabelTTF* m_pNormalUpProp = nullptr;
    QXLabelTTF* m_pChooseText = nullptr;
    engine::Sprite* m_pChooseGround = nullptr;

    uint32_t m_templateId = 0;
    std::string m_starUpTip;  ///< the layout's own text
};
