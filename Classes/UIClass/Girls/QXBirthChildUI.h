// The nursery: the player picks a girl, may put in two props, and pays strength for a chance of a child.
// A "lucky" girl, won in a bar and not owned, gives a single try.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Equipment.h"
#include "GirlRecords.h"
#include "OpenScreens.h"
#include "QXActor.h"
#include "QXCardType.h"
#include "QXCardUIDelegate.h"
#include "QXCommonConfigTable.h"
#include "QXSaleDialogDelegate.h"
#include "QXSelectListUI.h"

struct BirthChildRecord;
class QXGirlShowBirth;
class QXMicroCardUI;
class QXOneValuePannel;

class QXBirthChildUI : public engine::Layer,
                       public QXGame::BirthChildScreen,
                       public QXCardUIDelegate,
                       public QXSelectUIDelegate,
                       public QXSaleDialogDelegate {
public:
    static engine::Ref<QXBirthChildUI> CreateInstance();
    /// For the lucky girl of that template; null, and logged, if there is no such template.
    static engine::Ref<QXBirthChildUI> CreateInstance(uint32_t luckyGirl);
    static engine::Ref<engine::Scene> scene();
    /// False if it is open already.
    static bool ShowScene();
    static void CleanSceneRef();

    /// The template of a girl to list first. Set it before the screen enters.
    uint32_t m_iFirstGirl = 0;

    void run(const res_birth_child& birth) override;
    void printError(int code) override;

    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
    void onCardSelect(Card* card) override;
    void onSaleDailogEnd(int result) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    /// A place for a prop, beside the chance that it raises.
    struct PropSlot {
        CardSubTypeEnum type;
        uint32_t goodsSetting;
        QXMicroCardUI* card = nullptr;
        engine::Label* rate = nullptr;
        engine::Label* addition = nullptr;
        uint32_t templateId = 0;
    };

    void setMolestData(const CardRecord& luckyGirl);
    void onEnter() override;
    void onExit() override;
    void onQuit();

    void loadGirlList();
    void chooseGirl(int entry);
    void loadSceneData(Equipment* girl);
    const BirthChildRecord* birthRow() const;
    void showRates();
    void clearPropCard();
    std::array<PropSlot*, 2> propSlots() { return {&m_protect, &m_eugenic}; }

    /// True if an attempt can be paid; otherwise offers strength.
    bool checkStrength();
    void onBirth();
    void initBedAnimation();
    void startBedAnimation();
    void toss(engine::Sprite* clothing, float delay, float gravity);
    void onThrowAnimationOver(engine::Sprite* clothing);
    void showResultSoon();
    void onBedAnnimationOver();
    void showFailure();
    void showSuccess();
    void dismissLuckyGirl();

    void checkGuid();

    QXGirlShowBirth* m_girl = nullptr;
    QXTableView* m_childList = nullptr;
    QXTableView* m_girlList = nullptr;
    engine::Sprite* m_head = nullptr;
    engine::Sprite* m_clothes = nullptr;
    engine::Sprite* m_closeLight = nullptr;
    engine::Layer* m_layerScene = nullptr;
    engine::Sprite* m_bonnet = nullptr;
    engine::Sprite* m_bootees = nullptr;
    QXOneValuePannel* m_pOneValuePannel = nullptr;
    PropSlot m_protect{kCardProtectionProp, Setting::ProtectionPropGoods};
    PropSlot m_eugenic{kCardEugenicProp, Setting::EugenicPropGoods};
    Utility::QXActor m_pBed;

    std::vector<Card*> m_girls;
    Equipment* m_pChosenGirl = nullptr;
    engine::Weak<QXTableCellView> m_pSelectedCell;
    bool m_bOwnGirls = true;
    std::optional<Equipment> m_pLuckyGirl;

    bool m_attempting = false;  ///< From the request until its result is shown.
    int m_iError = 0;
    res_birth_child m_result{};
    uint16_t m_iFailBonus = 0;  ///< In ten-thousandths, since the last success on this screen.
    int m_iGuideStep = 0;
};
