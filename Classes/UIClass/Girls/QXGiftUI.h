// The girls whom the player has met: a carousel of them and of the slots, the gifts that the girl in the middle wants,
// and what can be done for her: let her go, keep her, pacify her, shop or grab for her gifts, give them, adopt her.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "GirlRecords.h"
#include "GirlTables.h"
#include "OpenScreens.h"
#include "QXCardUIDelegate.h"
#include "QXDialog.h"
#include "QXYesNoDialog.h"
#include "engine/Button.h"

class QXCostLabel;
class QXGirlShowGift;
class QXMicroCardUI;
class QXTowValuePannel;

class QXGiftUI : public engine::Layer,
                 public QXGame::GiftScreen,
                 public QXDialogDelegate,
                 public QXCardUIDelegate,
                 public QXYesNoDialogDelegate {
public:
    static engine::Ref<QXGiftUI> createUI();
    /// Pushes a scene of it that opens on that girl.
    static bool ShowScene(uint32_t girlId);
    static void CleanSceneRef();

    void setSelectGirlId(uint32_t girlId) { m_selectGirlId = girlId; }

    void runEnterUI(size_t listed) override;
    void runMGirlOpt(const opt_mgirl_res& answer) override;
    void runGirlReback(uint32_t girlId) override;
    void printError(int code) override;

    void OnCardClicked(engine::Node* card, ECardUIType kind) override;
    void onYesNoChoose(bool yes, int tag) override;
    void onButtonClick(QXDialogButtonType button) override;

    // For its cells.
    void unlock();
    void onCellTapped(const QXGirlShowGift& cell);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    static constexpr int kGiftCount = 6;

    /// The slots for met girls that the player has opened.
    static int slotsOpen();
    /// The gifts that a girl of that template wants, with their counts.
    static std::vector<card_num_info> wantedBy(uint32_t templateId);

    enum Place { kLeft, kCentre, kRight, kSpare, kPlaces };
    struct Asked {
        uint8_t option = 0;
        uint32_t girlId = 0;
    };

    void onEnter() override;
    void onExit() override;
    /// Centres the selected girl; without one, or when she is no longer listed, the first.
    void loadGirl();
    /// Builds the carousel again about the selected girl, now or once the slide under way has ended.
    void reloadGirls();
    /// Fills the cells anew about the index in the middle, which stays.
    void placeCells();
    void fillCell(QXGirlShowGift* cell, int index);
    void loadGift();
    void loadMenuLayer(bool allOwned);
    void loadAdoptCountdown(uint32_t seconds, bool withPrice);
    void onUpdateMeetCountdown();

    void slideToRight();
    void slideToLeft();
    void slide(float by, QXGirlShowGift* growing, QXGirlShowGift* last);
    void partGifts(float direction);
    void onMoveGirlLayerOver();

    const mgirl_info* centreGirl() const;
    uint32_t leftGirlId() const;
    uint32_t adoptNowPrice(const mgirl_info& girl) const;
    void ask(uint8_t option, EGirlWordType words, uint32_t price = 0);
    void send(Asked asked);
    /// Her card is filed by now; this only shows it.
    void adopGirl(uint32_t cardId);
    void showDiamonds(uint32_t diamonds);

    void onDeleteGirl();
    void onKeepGirl();
    void onPacifyGirl();
    void onGiveGift();
    void onAdopt();
    void onAdoptNow();
    void onBuyGift();
    void onGrabGift();
    void onQuit();

    QXTowValuePannel* m_MoneyPannel = nullptr;
    std::array<QXGirlShowGift*, kPlaces> m_girls{};
    engine::Node* m_girlLayer = nullptr;
    engine::Node* m_leftGift = nullptr;
    engine::Node* m_rightGift = nullptr;
    std::array<QXMicroCardUI*, kGiftCount> m_gifts{};
    engine::Node* m_meetLayer = nullptr;
    QXCostLabel* m_keepPrice = nullptr;
    engine::Button* m_pButtonBuyGift = nullptr;
    engine::Button* m_pButtonGrabGift = nullptr;
    engine::Node* m_giveLayer = nullptr;
    engine::Node* m_adoptLayer = nullptr;
    QXCostLabel* m_adoptNowPrice = nullptr;
    engine::Label* m_adoptCountdown = nullptr;
    engine::Button* m_menuAdopt = nullptr;

    uint32_t m_selectGirlId = 0;
    int m_leftIndex = -1, m_centreIndex = 0, m_rightIndex = 1;
    /// In carousel order, by Place.
    std::array<QXGirlShowGift*, kPlaces> m_cells{};
    std::array<engine::Point, kPlaces> m_homes{};
    Asked m_pending;
    /// The request that is out, whose answer is for this girl.
    Asked m_asked;
    bool m_sliding = false;
    /// The girls changed during a slide: the carousel is built again at its end.
    bool m_reloadAfterSlide = false;
    /// The list was asked for on entry, behind the waiting dialog.
    bool m_listAsked = false;
    engine::Point m_touchStart;
};
