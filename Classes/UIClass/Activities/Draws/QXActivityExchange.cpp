/*
 * Lists the exchange offers two to a line and sends the chosen one to the server once the needed
 * cards are found in the package. _LoadData builds the list and sets both countdowns when the
 * layer is entered; a timer then counts them down each second. _updateState rereads the times and
 * redraws the token panels, after a successful exchange and when a countdown ends. It leaves the
 * offers alone, since those come from ListOffers through _LoadData.
 */
#include "QXActivityExchange.h"

#include "ActivityData.h"
#include "CardTables.h"
#include "ExchangeTables.h"
#include "GameLogicInfo.h"
#include "NetFestival.h"
#include "QXActivityExchangeCell.h"
#include "QXCommonConfigTable.h"
#include "QXLabelTTF.h"
#include "QXSayDialog.h"
#include "Role.h"
#include "TimeLeft.h"

REGISTER_CLASS(QXActivityExchange, "QXActivityExchange.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTextHint = 24;
constexpr int kTextTokensShort = 333, kTextExchangeable = 329, kTextClosesIn = 337;
constexpr int kLinePitch = 60;
constexpr float kHintSeconds = 4, kHintFontSize = 10;
constexpr engine::Size kHintSize{95, 55};

/// The first package stack of that card.
uint32_t Owned(uint32_t card) {
    const auto cards = Role::getInstance()->inventory().getCardsByTemplateId(card);
    if (cards.empty()) return 0;
    // A card that is no Item has no stack size and counts as one; with no such card at all the
    // result is 0.
    const auto* stack = dynamic_cast<const Item*>(cards.front());
    return stack ? stack->getNum() : 1;
}

void ShowToken(uint32_t card, QXLabelTTF* name, QXLabelTTF* count, QXLabelTTF* tip) {
    const CardRecord* row = QXCardTable::getInstance()->getData(card);
    // For a card that is not in the table the labels keep the text they had.
    if (!row) return;
    name->setString(Text2(kTextExchangeable, row->name));
    if (tip) tip->setString(Text2(kTextClosesIn, row->name));
    count->setString(std::to_string(Owned(card)));
}

}  // namespace

std::vector<uint32_t> QXActivityExchange::ListOffers(uint32_t* festivalToken) {
    const uint32_t everyday = QXCommonConfigTable::getInstance()->getDValue(Setting::FeaturedExchangeCard);
    const uint32_t weekly = Logic().activity().festival.propId;
    const bool festival = Logic().activity().GetLeftExchangeGiftTime() > 0;
    std::vector<uint32_t> offers;
    for (const ExchangeGiftRecord& row : QXExchangeGiftTable::getInstance()->rows()) {
        // While the festival exchange is open, its rows are listed whatever they cost. Once it is
        // over they fall through to the test below and stay listed only if their first need is the
        // weekly or the everyday token.
        if (festival && row.isFestival) {
            offers.push_back(row.id);
            // Each festival row with needs overwrites the token, so the last one decides. With no
            // such row the caller's value is left as it was.
            if (festivalToken && !row.needs.empty()) *festivalToken = row.needs[0].template_id;
        } else if (!row.needs.empty()) {
            const uint32_t token = row.needs[0].template_id;
            // A propId of 0 means that no weekly token is set, and must not match a row whose
            // first need is 0.
            if ((weekly != 0 && token == weekly) || token == everyday) offers.push_back(row.id);
        }
    }
    return offers;
}

void QXActivityExchange::bind(engine::Binder& layout) {
    layout.member("m_exchangeList", m_exchangeList);
    layout.member("m_pFestivalLayer", m_pFestivalLayer);
    layout.member("m_pLeftGoodName", m_pLeftGoodName);
    layout.member("m_pLeftGoodNum", m_pLeftGoodNum);
    layout.member("m_pLeftGoodTip", m_pLeftGoodTip);
    layout.member("m_pLeftTime", m_pLeftTime);
    layout.member("m_pWeekLayer", m_pWeekLayer);
    layout.member("m_pWeekGoodName", m_pWeekGoodName);
    layout.member("m_pWeekGoodNum", m_pWeekGoodNum);
    layout.member("m_pWeekGoodTip", m_pWeekGoodTip);
    layout.member("m_pWeekTime", m_pWeekTime);
    layout.member("m_pGirlPic", m_pGirlPic);
}

void QXActivityExchange::onEnter() {
    _LoadData();
    every("time", 1, [this](float) { _onTimer(); });
    saySomething();
}

void QXActivityExchange::onExit() {
    stopEverything();
}

void QXActivityExchange::_LoadData() {
    m_offers = ListOffers(&m_festivalToken);
    std::ranges::reverse(m_offers);
    // Two offers a line, from the bottom; an odd one out is not shown.
    const int lines = static_cast<int>(m_offers.size() / 2);
    m_exchangeList->Show(lines, {.pitch = kLinePitch}, [this, lines](int fromTop) {
        // Five offers A to E are stored as E D C B A and make two lines. The top line has fromTop
        // 0, so line is 1 and the cell gets entries 3 and 2, which are B and C. The line below
        // gets D and E. A, the first in table order, is the odd one out.
        const size_t line = static_cast<size_t>(lines - 1 - fromTop);
        const auto cell = QXActivityExchangeCell::CreateCell(m_offers[2 * line + 1], m_offers[2 * line]);
        if (cell) cell->onExchange = engine::whileAlive(this, [this](uint32_t id) { onExchange(id); });
        return cell;
    });

    m_festivalLeft = static_cast<int>(Logic().activity().GetLeftExchangeGiftTime());
    m_pLeftTime->setString(DaysAndTime(m_festivalLeft));
    m_weekLeft = static_cast<int>(Logic().activity().festival.GetLeftWeekExchangeTime());
    m_pWeekTime->setString(DaysAndTime(m_weekLeft));
    _updateState();
}

void QXActivityExchange::_updateState() {
    m_festivalLeft = static_cast<int>(Logic().activity().GetLeftExchangeGiftTime());
    m_weekLeft = static_cast<int>(Logic().activity().festival.GetLeftWeekExchangeTime());

    m_pFestivalLayer->setVisible(true);
    const bool festival = m_festivalLeft > 0;
    const uint32_t everyday = QXCommonConfigTable::getInstance()->getDValue(Setting::FeaturedExchangeCard);
    // The first panel shows the festival token while that exchange is open, and the everyday token
    // otherwise. The everyday token has no closing time, so no tip label is passed and the time
    // and tip are hidden.
    ShowToken(festival ? m_festivalToken : everyday, m_pLeftGoodName, m_pLeftGoodNum,
              festival ? m_pLeftGoodTip : nullptr);
    SetVisible({m_pLeftTime, m_pLeftGoodTip}, festival);

    const uint32_t weekly = Logic().activity().festival.propId;
    m_pWeekLayer->setVisible(weekly != 0);
    if (weekly != 0) ShowToken(weekly, m_pWeekGoodName, m_pWeekGoodNum, m_pWeekGoodTip);
}

void QXActivityExchange::_onTimer() {
    // The pairs hold pointers to the counters, so the decrement below changes the members
    // themselves.
    for (auto [left, label] : {std::pair{&m_festivalLeft, m_pLeftTime}, {&m_weekLeft, m_pWeekTime}}) {
        // A finished countdown is skipped. It cannot go below zero, and the refresh at its end is
        // not repeated every second.
        if (*left <= 0) continue;
        label->setString(DaysAndTime(--*left));
        if (*left == 0) _updateState();
    }
}

void QXActivityExchange::onExchange(uint32_t id) {
    const ExchangeGiftRecord* row = QXExchangeGiftTable::getInstance()->getData(id);
    if (!row || row->needs.empty()) return;
    for (const card_num_info& need : row->needs) {
        // Each need is compared by itself with the first stack of its card. The first one that
        // falls short ends the call with a pop-up, before anything is sent.
        if (Owned(need.template_id) < need.count) return QXErrorPopUI::showErrorPop(Text2(kTextTokensShort));
    }
    AwaitReply(NetFestival::RequestExchangeGift(id), this, [this](int result) {
        if (result == ResultCode::Success) _updateState();
    });
}

void QXActivityExchange::saySomething() {
    engine::Node* parent = this->parent();
    if (!parent) return;
    const engine::Size girl = m_pGirlPic->size();
    // From above her middle, so that the bubble ends before the list does.
    const engine::Point at = m_pGirlPic->positionInWorld() + engine::Point{0, girl.height / 4};
    QXSayDialog::SayWord({.text = Text(kTextHint),
                          .point = parent->toLocal(at),
                          .time = kHintSeconds,
                          .fontSize = kHintFontSize,
                          .size = kHintSize,
                          .parent = parent,
                          .direction = ESayDialogDirectionType::LeftBottom});
}
