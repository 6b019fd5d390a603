/*
 * Turns presses inside a building into buy, sell and pick-up requests and shows their replies. The
 * shared shop state holds the tray, the open price and the selected positions; the widgets merely
 * mirror it. From a sent request until OnWaitingEnd the busy flag holds back further orders. Auto
 * fill is a loop: a buy, its reply, the card's flight, then _onShowBuyEnd, which sends the next
 * buy. The animations are in QXGetEquipUIMotion.cpp and call back into the methods here when they
 * end.
 */
#include "QXGetEquipUI.h"

#include <numeric>

#include "ActivityData.h"
#include "Buildings.h"
#include "CardTables.h"
#include "Format.h"
#include "GameLogicInfo.h"
#include "GetEquipData.h"
#include "NetCardShop.h"
#include "OwnRole.h"
#include "QXActivityFrameUI.h"
#include "QXCostLabel.h"
#include "QXDialogManager.h"
#include "QXExchangeCardDialog.h"
#include "QXGameGuider.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXMicroCardUI.h"
#include "QXPackageUI.h"
#include "QXPropUseDialog.h"
#include "QXStarBar.h"
#include "QXTowValuePannel.h"
#include "QXUserAnalytics.h"
#include "Toolkit.h"
#include "engine/Log.h"

REGISTER_CLASS(QXGetEquipUI, "QXGetEquipUI.ccbi");

using buildings::Shop;

namespace {

constexpr const char* kPage = "getEquip";

// Each id ties a request to its branch in OnWaitingEnd.
enum Wait { kWaitEnter = 520, kWaitBuy = 521, kWaitSale = 522, kWaitPickUp = 523 };

// Tags within a price row. The button sits one step deeper, inside the menu, which is why
// onGenerate climbs two parents to reach the row.
enum RowPart { kRowCost = 1, kRowMenu = 2, kRowStars = 3 };
constexpr int kRowButton = 1;

constexpr int kTextCoinsShort = 54;
constexpr int kTextTrayFull = 161;
constexpr int kTextRoleStarCaps = 424;
constexpr int kTextLevelCaps = 425;
constexpr int kTextMissionDone = 340;
constexpr int kStarsAbove = 4;
/// Sell-all keeps the two best stars of the building.
constexpr int kKeptStarsAbove = 2;
constexpr uint32_t kExtrasLevel = 50;
constexpr uint32_t kExchangeTab = 2;

constexpr const char* kAutoFillOff = "GetEquip.plist:geYiJianManPing.png";
constexpr const char* kAutoFillOn = "Common.plist:cmXiaoQuXiao.png";
constexpr const char* kPressed = "blackimage.png";
constexpr const char* kDisabled = "grayimage.png";
constexpr const char* kCoin = "mainUI.plist:mainQiang.png";

// Two rows of seven make up the fourteen places of kTraySize; changing one means changing the
// other.
constexpr int kColumns = 7;
constexpr float kUpperRow = 65, kLowerRow = -5;

// The house-card mission's hand.
constexpr int kHouseCardType = kCardChildSlave2;
constexpr size_t kHouseCardsWanted = 10;
constexpr uint32_t kScriptAutoFill = 48, kScriptDone = 49;
constexpr engine::Point kCloseHand{457, 296}, kPickAllHand{143, 90}, kAutoFillHand{337, 90};

// Null when the shared state names no known building, so callers check it.
const buildings::Building* Current() {
    return buildings::ByType(Shop().building);
}

int Level() {
    return Player().getGetEquipLevel(Shop().building);
}

void SetFrames(engine::Button* button, std::string_view normal, std::string_view disabled = kDisabled) {
    button->setStateFrame(engine::Button::State::Normal, engine::pictures().frame(normal));
    button->setStateFrame(engine::Button::State::Pressed, engine::pictures().frame(kPressed));
    button->setStateFrame(engine::Button::State::Disabled, engine::pictures().frame(disabled));
}

}  // namespace

engine::Ref<engine::Scene> QXGetEquipUI::scene() {
    return LoadScene<QXGetEquipUI>();
}

void QXGetEquipUI::bind(engine::Binder& layout) {
    layout.member("m_pListLayer", m_pListLayer);
    layout.member("m_pPackage", m_pPackage);
    layout.member("m_pMoneyPannel", m_pMoneyPannel);
    layout.member("m_pBuildingType", m_pBuildingType);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pBackGroundImage", m_pBackGroundImage);
    layout.member("m_pAutoFill", m_pAutoFill);
    layout.member("m_pInfo", m_pInfo);
    layout.member("m_pRebateButton", m_pRebateButton);
    layout.member("m_pExchangeButton", m_pExchangeButton);
    layout.handler("onClose", &QXGetEquipUI::onClose);
    layout.handler("onPickAll", &QXGetEquipUI::onPickAll);
    layout.handler("onSaleAll", &QXGetEquipUI::onSaleAll);
    layout.handler("onFullScreen", &QXGetEquipUI::onFullScreen);
    layout.handler("onPackage", &QXGetEquipUI::onPackage);
    layout.handler("onGenerate", &QXGetEquipUI::onGenerate);
    layout.handler("onRebate", &QXGetEquipUI::onRebate);
    layout.handler("onExchange", &QXGetEquipUI::onExchange);
}

void QXGetEquipUI::onLoaded() {
    m_building = Shop().building;
    for (int k = 1; k <= kPrices; ++k) {
        // The layout tags its rows 1 to 5, the same numbers that a buy request carries.
        engine::Node* row = m_pListLayer->childByTag(k);
        if (!ENGINE_CHECK(row)) continue;
        PriceRow& price = m_rows[k - 1];
        price.cost = row->childByTag<QXCostLabel>(kRowCost);
        price.button = row->childByTag(kRowMenu)->childByTag<engine::Button>(kRowButton);
        price.stars = row->childByTag<QXStarBar>(kRowStars);
    }
    for (int i = 0; i < kTraySize; ++i) {
        auto card = QXMicroCardUI::CreateCard(0u);
        // The tag is the tray position, and OnCardClicked reads it back.
        card->setTag(i);
        card->SetDelegate(this);
        card->setPosition(_getPointByIndex(i));
        card->setVisible(false);
        m_cards[i] = add(card);

        auto coin = engine::make<engine::Sprite>();
        coin->setPicture(kCoin);
        coin->setVisible(false);
        // One layer below the dialogs, so that flying coins pass beneath them.
        m_coins[i] = add(coin, ZOrder::Dialog - 1);
    }
    // Separate widgets for cards in flight, so the tray's own stay in place. Two are enough
    // because a purchase shows at most two flights.
    for (auto& flight : m_flights) {
        auto card = QXMicroCardUI::CreateCard(0u);
        card->SetClickable(false);
        card->setVisible(false);
        flight = add(card);
    }
    _SwitchAutoGenerate(false);
}

// Centres a card in its column. With a window 700 wide a column takes 100: index 0 lies at x 50,
// index 7 at x 50 in the lower row and index 13 at x 650.
engine::Point QXGetEquipUI::_getPointByIndex(int index) const {
    const engine::Size window = size();
    const int column = index < kColumns ? index : index - kColumns;
    return {(column + 0.5f) * window.width / kColumns,
            window.height * 0.5f + (index < kColumns ? kUpperRow : kLowerRow)};
}

// Entering and leaving

void QXGetEquipUI::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    m_pMoneyPannel->SetValue(ETowValueType::Diamonds, Player().getDiamond());
    m_pMoneyPannel->FollowRoleDiamonds();
    m_pMoneyPannel->SetValue(ETowValueType::Coins, Player().getCoin());
    // Another building's school, or the list of buildings, may have been over this one meanwhile: the building and its
    // tray are the server's again once it has been entered anew.
    Shop().building = m_building;
    NextFrame(m_pMoneyPannel, [this] { send(NetCardShop::RequestEnterBuyEquip(m_building), kWaitEnter); });
    // The exchange and rebate buttons appear from role level 50 on.
    const bool extras = Player().getLevel() >= kExtrasLevel;
    m_pExchangeButton->setVisible(extras);
    m_pRebateButton->setVisible(extras);
    m_closeAfterPickUp = false;
}

void QXGetEquipUI::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    // Sent with the scene's own building, since the shared one may name another by now.
    NetCardShop::RequestExitBuyEquip(m_building);
}

bool QXGetEquipUI::send(int request, int waitId) {
    if (!AwaitReply(request, this, waitId)) return false;
    // Set only once the request is out, because OnWaitingEnd is what clears it; after a failed
    // send the screen would stay locked.
    m_busy = true;
    return true;
}

void QXGetEquipUI::_initUIs() {
    const int level = Level();
    const buildings::Building* building = Current();
    // The row of the building's current level holds the five prices. Without it the old display is
    // left as it is.
    const EquipRecord* row = building ? buildings::LevelRow(building->type, level) : nullptr;
    if (!building || !row) {
        engine::logWarning("QXGetEquipUI: building %u has no row for level %d", Shop().building, level);
        return;
    }
    m_pBuildingType->setPicture(building->sign);
    for (int k = 1; k <= kPrices; ++k) {
        PriceRow& price = m_rows[k - 1];
        // The price button's picture number 0 is its grey, closed face.
        SetFrames(price.button, Utility::Format(building->priceButton, k), Utility::Format(building->priceButton, 0));
        // At level 3 the five buttons show stars 3 to 7, and their prices are read from columns 0
        // to 4.
        price.stars->setStar(level + k - 1);
        // Also kept as a number, for _RequestPressIndex to compare with the purse.
        price.price = row->GetCost(k - 1);
        price.cost->setData(CostLabelTypeEnum::Coins, static_cast<int>(price.price));
    }
    m_pLevel->setText(Utility::Format("LV.%d", level));
    m_pBackGroundImage->setPicture(building->backdrop);
    const int roleStar = Player().getStar();
    // Names whichever limit is lower. At level 3 the building reaches star 7: a role of star 5
    // gets the text with 5 and 6, while from role star 6 on the text gives the building's range, 3
    // to 7.
    m_pInfo->setText(roleStar + 1 < level + kStarsAbove ? Text2(kTextRoleStarCaps, roleStar, roleStar + 1)
                                                        : Text2(kTextLevelCaps, level, level + kStarsAbove));
}

void QXGetEquipUI::_resetIndexs() {
    // The first price is open at all times, and at most one other is lit, the one in openPrice.
    // _RequestPressIndex applies the same rule.
    for (int k = 1; k <= kPrices; ++k) m_rows[k - 1].button->setEnabled(k == 1 || Shop().openPrice == k);
}

void QXGetEquipUI::_resetCards() {
    const auto& tray = Shop().tray;
    // The number of cards the screen accounts for. _showBuyAnimation subtracts it from the tray's
    // size to find the new arrivals, so it must change only along with the widgets.
    m_shown = static_cast<int>(tray.size());
    m_animating = false;
    // Never more widgets than the screen has, however many cards the server counts.
    for (int i = 0; i < kTraySize; ++i) {
        QXMicroCardUI* card = m_cards[i];
        // A picked-up card's widget has flown to the package and hidden itself; stopping it and
        // moving it home makes it usable again.
        card->stopActions();
        card->setPosition(_getPointByIndex(i));
        const bool shown = i < std::ssize(tray);
        card->setVisible(shown);
        if (shown) card->SetCard(tray[i].template_id);
    }
}

// Buying

bool QXGetEquipUI::_RequestPressIndex(int index) {
    // This also turns away an openPrice outside 1 to 5 before it is used as an index into the
    // rows.
    if (index < 1 || index > kPrices || (index != 1 && index != Shop().openPrice)) return false;
    if (Player().getCoin() < m_rows[index - 1].price) {
        QXErrorPopUI::showErrorPop(Text2(kTextCoinsShort));
        m_pMoneyPannel->SetValue(ETowValueType::Diamonds, Player().getDiamond());
        offerCoins();
        return false;
    }
    if (std::ssize(Shop().tray) >= kTraySize) {
        QXErrorPopUI::showErrorPop(Text2(kTextTrayFull));
        return false;
    }
    // Flights do not block input, so a buy can be sent while the last card is still in the air.
    // With 5 shown and 6 in the tray, the next reply would otherwise count two arrivals instead of
    // one.
    if (m_shown != std::ssize(Shop().tray)) _resetCards();
    if (!send(NetCardShop::RequestBuyCard(static_cast<uint8_t>(index)), kWaitBuy)) return false;
    // Counted from 0, and the place from which the bought card will fly.
    m_pressed = index - 1;
    return true;
}

void QXGetEquipUI::offerCoins() {
    QXPropUseDialog::ShowDialog(EUseOrBuyType::Coins, this, true);
    const uint32_t mission = Guider().GetCurrentGuidMissionID();
    // These two missions are dropped when coins run out; others keep their id.
    if (mission == kHouseCardsMission || mission == kSecondSkillMission) Guider().m_iGuidMissionId = 0;
}

void QXGetEquipUI::onGenerate(engine::Button* button) {
    if (isBlocked()) return;
    // A press by hand ends auto fill first, so that the flight's end does not send another buy
    // after this one.
    if (m_autoFill) _SwitchAutoGenerate(false);
    _RequestPressIndex(button->parent()->parent()->tag());
}

// Switches auto fill on or off. While a reply is awaited the tap is ignored, so a running fill can
// be stopped here during a card's flight.
void QXGetEquipUI::onFullScreen() {
    if (isBlocked()) return;
    if (m_autoFill) {
        _SwitchAutoGenerate(false);
        return;
    }
    // Switched on only if the first buy went out; its flight then keeps the loop going.
    if (_RequestPressIndex(Shop().openPrice)) _SwitchAutoGenerate(true);
}

void QXGetEquipUI::_SwitchAutoGenerate(bool on) {
    m_autoFill = on;
    SetFrames(m_pAutoFill, on ? kAutoFillOn : kAutoFillOff);
}

// Runs when the newest card has landed, or at once if it had no place on the screen. The tray is
// redrawn before the next buy, so that m_shown is up to date. Auto fill ends with a full tray, too
// few coins, a closed price or a request that did not go out.
void QXGetEquipUI::_onShowBuyEnd() {
    _resetCards();
    if (!m_autoFill) return;
    // A sale or pick-up sent during the flight is still out: its reply must not be taken for a buy's.
    if (m_busy || std::ssize(Shop().tray) >= kTraySize || !_RequestPressIndex(Shop().openPrice))
        _SwitchAutoGenerate(false);
}

// Selling and picking up

void QXGetEquipUI::OnCardClicked(engine::Node* widget, ECardUIType kind) {
    if (isBlocked() || kind != ECardUIType::Micro) return;
    const int position = widget->tag();
    // Checked against the tray as it is now, which may be shorter than what the widgets still
    // show.
    if (position < 0 || position >= std::ssize(Shop().tray) || position >= kTraySize) return;
    // The dialog reports just the button pressed, so the position waits here for onButtonClick.
    m_clicked = position;
    QXDialogManager::GetSingletion().ShowCardDialog(Shop().tray[position].template_id, ECardDialogType::SellReceive,
                                                    this);
}

void QXGetEquipUI::onButtonClick(QXDialogButtonType button) {
    // The tray may have changed while the dialog was open, so the position is checked again.
    if (m_clicked < 0 || m_clicked >= std::ssize(Shop().tray)) return;
    // The left button sells the card, the right one picks it up.
    if (button == QXDialogButtonType::Left) sendSelection({m_clicked}, true);
    if (button == QXDialogButtonType::Right) sendSelection({m_clicked}, false);
}

bool QXGetEquipUI::sendSelection(std::vector<int> positions, bool sell) {
    std::vector<uint32_t> goods;
    // The server is told goods ids, while the reply's animation needs positions. The ids are
    // collected before the positions are moved into the shared selection.
    for (const int position : positions) goods.push_back(uint32_t{Shop().tray[position].goods_id});
    Shop().selection = std::move(positions);
    return sell ? send(NetCardShop::RequestSaleCards(goods), kWaitSale)
                : send(NetCardShop::RequestAdoptCards(goods), kWaitPickUp);
}

void QXGetEquipUI::onSaleAll() {
    const auto& tray = Shop().tray;
    if (isBlocked() || tray.empty()) return;
    // At level 3 this is star 5: cards up to 5 are sold, 6 and 7 stay.
    const int cheapest = Level() + kKeptStarsAbove;
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(tray); ++i) {
        const CardRecord* record = QXCardTable::getInstance()->getData(tray[i].template_id);
        // A card that has no record in the table is sold along with the cheap ones.
        if (!record || record->star <= cheapest) positions.push_back(i);
    }
    if (!positions.empty()) sendSelection(std::move(positions), true);
}

void QXGetEquipUI::onPickAll() {
    if (!isBlocked()) pickAll();
}

bool QXGetEquipUI::pickAll() {
    const auto& tray = Shop().tray;
    // Nothing to send, and false tells the caller that no reply will come.
    if (tray.empty()) return false;
    // Every card, also those beyond the fourteen on the screen.
    std::vector<int> positions(tray.size());
    std::iota(positions.begin(), positions.end(), 0);
    return sendSelection(std::move(positions), false);
}

// Replies

void QXGetEquipUI::OnWaitingEnd(int waitId) {
    // Cleared before the branches run, because a buy's branch may send the next buy at once and
    // set it again.
    m_busy = false;
    const int result = QXWaitingDialog::Result();
    if (result != ResultCode::Success) {
        // A failure of whichever request ends auto fill, so it does not go on repeating a refused
        // buy.
        _SwitchAutoGenerate(false);
        // A refused pick-up before closing leaves the player here, and a later one must not close.
        if (waitId == kWaitPickUp) m_closeAfterPickUp = false;
        if (result == ResultCode::NotEnoughCoins) offerCoins();
        return;
    }
    switch (waitId) {
        case kWaitEnter:
            _initUIs();
            _resetCards();
            _resetIndexs();
            _checkGuid();
            break;
        case kWaitBuy:
            // A purchase may have moved the open price, so the buttons are relit before the card
            // flies.
            _resetIndexs();
            _showBuyAnimation();
            _checkGuid();
            break;
        case kWaitSale:
            // The sold cards vanish first, and coins then rise from their old places. A pick-up is
            // the other way round: the card widgets fly themselves, so the redraw waits for
            // _onShowAdoptEnd.
            _resetCards();
            _showSaleAnimation();
            break;
        case kWaitPickUp:
            _showAdoptAnimation();
            _checkGuid();
            break;
        default: break;
    }
}

void QXGetEquipUI::onSaleDailogEnd(int result) {
    // The purse is read again only for result 0.
    if (result != 0) return;
    m_pMoneyPannel->SetValue(ETowValueType::Diamonds, Player().getDiamond());
    m_pMoneyPannel->SetValue(ETowValueType::Coins, Player().getCoin());
}

void QXGetEquipUI::_checkGuid() {
    if (Guider().GetCurrentGuidMissionID() != kHouseCardsMission) return;
    const auto houseCards = Inventory().getAllCardInPackagebyType(kHouseCardType);
    // Counts cards in the package, not in the tray, so bought cards help the mission only after
    // being picked up.
    if (houseCards.size() >= kHouseCardsWanted) {
        // Cleared as the mission ends, so that its closing words are not repeated by the next
        // reply.
        Guider().m_iGuidMissionId = 0;
        QXGuidIndex::ShowGuid(true, kCloseHand, kGuidAuto, nullptr, true);
        QXGuidDialog::ShowDialog(kScriptDone);
        QXErrorPopUI::showPop(Text2(kTextMissionDone), EPopMsgType::Success);
        return;
    }
    const bool full = std::ssize(Shop().tray) >= kTraySize;
    // The hand follows the next useful step: hidden while auto fill works, on the pick-all button
    // when the tray is full, otherwise on the auto-fill button.
    if (m_autoFill && !full) {
        QXGuidIndex::ShowGuid(false);
    } else if (full) {
        QXGuidIndex::ShowGuid(true, kPickAllHand, kGuidAuto, nullptr, true);
    } else {
        QXGuidDialog::ShowDialog(kScriptAutoFill);
        QXGuidIndex::ShowGuid(true, kAutoFillHand, kGuidAuto, nullptr, true);
    }
}

// The other buttons

void QXGetEquipUI::onClose() {
    if (isBlocked()) return;
    if (Shop().tray.empty()) {
        engine::director().popScene();
        return;
    }
    // Set only if the request went out, or a later pick-up would close the scene unexpectedly.
    if (pickAll()) m_closeAfterPickUp = true;
}

void QXGetEquipUI::onYesNoChoose(bool yes, int tag) {
    // Yes acts like the close button, including the pick-up of what is in the tray.
    if (yes && tag == kTagAwaitedCard) onClose();
}

void QXGetEquipUI::onPackage() {
    // The package stays shut during a guide step, which keeps the player on the guided path.
    if (isBlocked() || Guider().GetCurrentGuidStep() != kGuidStepNone) return;
    if (const buildings::Building* building = Current()) QXPackageUI::showPackge(building->packagePage);
}

void QXGetEquipUI::onRebate() {
    QXExchangeCardDialog::ShowDialog();
}

void QXGetEquipUI::onExchange() {
    // The tab is chosen before the activity window opens.
    QXGame::Logic().activity().collect.presetTab = kExchangeTab;
    QXActivityFrameUI::ShowDialog(QXGame::kCollectActivity);
}
