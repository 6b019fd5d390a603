// The screen that raises one owned card, in four ways with a tab each. The tabs are classes of their own; here is what
// they share: the card, the money, the replies, the questions and the hints.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Equipment.h"
#include "HintMarker.h"
#include "OpenScreens.h"
#include "QXSaleDialogDelegate.h"
#include "QXSelectCardEffect.h"
#include "QXYesNoDialog.h"
#include "RequestResult.h"
#include "engine/Button.h"

class EnhanceTab;
class FeedingTab;
class QXDynamicCardUI;
class QXTowValuePannel;
class TrainTab;
class UpgradeTab;
class UplevelTab;
class UpstarTab;
enum class CostTypeEnum : int;

/// Where the screen was opened from. It only decides what the attributes are called.
enum class EnhanceType { Package = 0, HouseSlot = 1, GirlSlot = 2 };

class QXUplevelCardUI : public engine::Layer,
                        public QXGame::UplevelCardScreen,
                        public QXSelectCardEffectDelegate,
                        public QXSaleDialogDelegate,
                        public QXYesNoDialogDelegate {
public:
    /// For the caller to push; it pops itself.
    static engine::Ref<engine::Scene> scene(Equipment* card, EnhanceType type);

    QXUplevelCardUI();
    ~QXUplevelCardUI() override;

    void runUplevel(const res_card_uplevel_info& answer) override;
    void runUpgrade(const res_card_upgrade_info& answer) override;
    void runUpstar(const res_card_upstar_info& answer) override;
    void runTrain(const res_card_train_info& answer) override;
    void printError(int code) override;

    const std::vector<int>& onGetSelectCellList() override;
    void onEffectOver() override;
    void onAddChild(engine::Ref<engine::Node> node) override { add(node); }
    void onRunAction(engine::ActionRef action) override { run(action); }

    void onYesNoChoose(bool yes, int tag) override;
    void onSaleDailogEnd(int result) override;

    void bind(engine::Binder& layout) override;

private:
    friend class EnhanceTab;
    friend class FeedingTab;
    friend class TrainTab;
    friend class UpgradeTab;
    friend class UplevelTab;
    friend class UpstarTab;

    enum Tab { kUplevelTab, kUpgradeTab, kUpstarTab, kTrainTab, kTabCount };
    enum Question { kAskToUpgrade = 0, kConfirmUplevel = 714, kConfirmUpgrade = 715 };
    enum class Sale { None, Coins, UpstarProps };

    void onEnter() override;
    void onExit() override;
    void onCloseClick();
    void onTypeSelect(engine::Button* sender);

    void switchTo(Tab tab);
    void showTab();
    std::array<EnhanceTab*, kTabCount> tabs() const;
    /// Null on the tabs that feed no cards.
    FeedingTab* feedingTab() const;
    void playFeeding(std::function<void()> apply);
    /// Whether the reply is the one that a cancelled training did not wait for.
    bool skipCancelReply();

    // For the tabs.
    Equipment& card();
    void showCard();
    /// From a feeding's reply until it has been applied.
    bool isBusy() const { return m_keptReply != nullptr; }
    bool await(RequestResult request);
    /// Each offers more of what is short.
    bool checkCoin(uint32_t price);
    bool checkDiamond(uint32_t price);
    void offerCoins();
    void offerUpstarProps();
    void setBalance(CostTypeEnum currency, uint32_t balance);
    /// Only shows a balance that is filed already.
    void showBalance(CostTypeEnum currency, uint32_t balance);
    /// Call it before the card changes, or say what the card had.
    void updateAttrFly(const RepGlmInfo& next);
    void updateAttrFly(const RepGlmInfo& next, const RepGlmInfo& before);
    void askToUpgrade();
    void _checkGuid();

    QXDynamicCardUI* m_pCardUI = nullptr;
    QXTowValuePannel* m_twoValuePannel = nullptr;
    engine::Sprite* m_sprite9ForTable = nullptr;
    QXTableView* m_pCardTable = nullptr;
    std::array<engine::Button*, kTabCount> m_pTypeButtons{};
    std::array<engine::Sprite*, kTabCount> m_pTypeTexts{};
    std::array<engine::Node*, kTabCount> m_tabLayers{};

    std::unique_ptr<UplevelTab> m_uplevel;
    std::unique_ptr<UpgradeTab> m_upgrade;
    std::unique_ptr<UpstarTab> m_upstar;
    std::unique_ptr<TrainTab> m_train;
    Tab m_tab = kUplevelTab;

    /// The card as it came, which stands in should the inventory lose it while this screen lives.
    std::optional<Equipment> m_cardAtOpening;
    EnhanceType m_type = EnhanceType::Package;
    std::function<void()> m_keptReply;
    Sale m_sale = Sale::None;
    bool m_awaiting = false;
    bool m_askingToUpgrade = false;

    QXSelectCardEffect m_effect;
    HintMarker m_marker;
};
