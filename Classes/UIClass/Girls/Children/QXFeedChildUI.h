// Raising children: a child rises to its next order for the milk powder that it wants, after its rest, and with a
// chance that grows with its favour. The milk that is missing is won on the gift board.
#pragma once

#include <vector>

#include "QXReincarnateGirl.h"
#include "QXSelectCardEffect.h"
#include "Toolkit.h"

class QXTowValuePannel;

class QXFeedChildUI : public engine::Layer, public QXReincarnateGirlDelegate, public QXSelectCardEffectDelegate {
public:
    /// Chooses that entry of the list first.
    static engine::Ref<engine::Scene> scene(int index);
    static engine::Ref<QXFeedChildUI> CreateInstance();

    void setSelectIndex(int index) { m_iSelectIndex = index; }
    /// Lists the children of the reincarnation state, as the answer to asking for it does.
    void loadChildList();

    void OnModelClicked(QXReincarnateGirl* page) override;
    const std::vector<int>& onGetSelectCellList() override { return m_needCells; }
    void onEffectOver() override {}
    void onAddChild(engine::Ref<engine::Node> node) override { add(node); }
    void onRunAction(engine::ActionRef action) override { run(action); }

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;
    void DelayRequest();
    void chooseChild(int index);
    void loadSceneData(int index);
    void OnEffectEnd();
    Equipment* chosenCard() const;

    void onButtonCloseClick();
    void onButtonFeedClick();
    void onButtonGetMilkClick();
    void onButtonBuyMilkClick() {}

    QXReincarnateGirl* m_pCardUI = nullptr;
    QXTableView* m_pChildTable = nullptr;
    QXTableView* m_pGiftTable = nullptr;
    engine::Label* m_pNoCardDesc = nullptr;
    engine::Node* m_pStateLayer = nullptr;
    engine::Label* m_pUpCondition = nullptr;
    engine::Label* m_pUpProp = nullptr;
    engine::Label* m_pPropDesc = nullptr;
    engine::Label* m_pOpenTitleDesc = nullptr;
    engine::Label* m_pAtrrButtom = nullptr;
    engine::Label* m_pAtrrButtomUp = nullptr;
    engine::Label* m_pAtrrTop = nullptr;
    engine::Label* m_pAtrrTopUp = nullptr;
    engine::Button* m_pFeedButton = nullptr;
    engine::Button* m_pGuyMilkButton = nullptr;
    engine::Button* m_buttonGetMilk = nullptr;
    engine::Button* m_buttonBuyMilk = nullptr;
    engine::Label* m_pMaxDesc = nullptr;
    QXTowValuePannel* m_twoValuePannel = nullptr;

    std::vector<uint32_t> m_childIds;
    int m_iSelectIndex = 0;
    std::vector<card_num_info> m_needs;
    std::vector<int> m_needCells;
    engine::Weak<QXTableCellView> m_pSelectedCell;
    QXSelectCardEffect m_effect;
    bool m_bRaising = false;
};
