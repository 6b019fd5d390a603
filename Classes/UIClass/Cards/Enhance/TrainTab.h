// Paying for a roll of changes to the card's four values, which the player then saves or cancels.
#pragma once

#include "CardRecords.h"
#include "EnhanceTab.h"

class QXFloatLabel;

class TrainTab : public EnhanceTab {
public:
    using EnhanceTab::EnhanceTab;

    void bind(engine::Binder& layout) override;
    /// A roll that was not settled is shown again.
    void open() override;
    void apply(const res_card_train_info& answer);
    /// Goes back to where it was before its request, if it has one out.
    void onRefused();

    /// Nobody waits for a cancel, so its reply may come when the next request is out. True if one was due.
    bool takeCancelReply();
    void forgetCancelReplies() { m_cancelRepliesDue = 0; }

private:
    enum class State { Idle, Rolling, Rolled, Saving };

    struct ValueRow {
        void bind(engine::Binder& layout, const std::string& name);
        void show(uint32_t value, uint32_t change) const;

        engine::Label* now = nullptr;
        QXFloatLabel* changed = nullptr;
    };

    uint32_t priceIn(CostTypeEnum currency) const;
    RequestResult request(card_train_info::Action action) const;
    void roll(CostTypeEnum currency);
    void save(const res_card_train_info& answer);
    void finish();
    void onButtonTrainSaveClick();
    void onButtonTrainCancelClick();

    ValueRow m_repTop, m_repBottom, m_glmTop, m_glmBottom;
    QXFloatLabel* m_floatLabelTotalTop = nullptr;
    QXFloatLabel* m_floatLabelTotalBottom = nullptr;
    QXCostLabel* m_trainPrice = nullptr;
    QXCostLabel* m_trainDiamondPrice = nullptr;
    engine::Button* m_pButtonTrain = nullptr;
    engine::Button* m_pButtonDiamondTrain = nullptr;
    engine::Button* m_pButtonTrainSave = nullptr;
    engine::Button* m_pButtonTrainCancel = nullptr;

    State m_state = State::Idle;
    CostTypeEnum m_currency = CostTypeEnum::Coins;
    /// Signed.
    RepGlmInfo m_changes;
    int m_cancelRepliesDue = 0;
};
