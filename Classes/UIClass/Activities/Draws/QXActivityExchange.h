// The activity centre's gift exchange: token cards from the package for reward cards, two offers to a line. Panels
// show the tokens owned and how long their exchange stays open.
#pragma once

#include "Toolkit.h"

class QXLabelTTF;

class QXActivityExchange : public engine::Layer {
public:
    static engine::Ref<QXActivityExchange> CreateLayer() { return LoadLayout<QXActivityExchange>(); }

    /// The exchange ids listed now, in table order.
    static std::vector<uint32_t> ListOffers(uint32_t* festivalToken = nullptr);

    void onExchange(uint32_t id);

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;

    void _LoadData();
    void _updateState();
    void _onTimer();
    void saySomething();

    QXTableView* m_exchangeList = nullptr;
    engine::Node* m_pFestivalLayer = nullptr;
    QXLabelTTF* m_pLeftGoodName = nullptr;
    QXLabelTTF* m_pLeftGoodNum = nullptr;
    QXLabelTTF* m_pLeftGoodTip = nullptr;
    QXLabelTTF* m_pLeftTime = nullptr;
    engine::Node* m_pWeekLayer = nullptr;
    QXLabelTTF* m_pWeekGoodName = nullptr;
    QXLabelTTF* m_pWeekGoodNum = nullptr;
    QXLabelTTF* m_pWeekGoodTip = nullptr;
    QXLabelTTF* m_pWeekTime = nullptr;
    engine::Sprite* m_pGirlPic = nullptr;

    std::vector<uint32_t> m_offers;  ///< Reversed, as the lines take them from the bottom.
    int m_festivalLeft = 0;
    int m_weekLeft = 0;
    uint32_t m_festivalToken = 0;
};
