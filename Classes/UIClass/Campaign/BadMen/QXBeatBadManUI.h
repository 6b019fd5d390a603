// The ladder of bad men: each is fought with a helper's girl for energy, pays coins, may drop a card, and once beaten
// opens the next. A bad man with all three stars can be swept with sweep items.
#pragma once

#include <array>
#include <string>

#include "QXBeatHelperListDelegate.h"
#include "QXCardRewardDialog.h"
#include "QXSaleDialogDelegate.h"
#include "QXYesNoDialog.h"
#include "engine/Button.h"

class QXBadGayCell;
class QXDropBoxUI;
class QXOneValuePannel;
class QXTableView;

class QXBeatBadManUI : public engine::Layer,
                       public QXSaleDialogDelegate,
                       public QXBeatHelperListDelegate,
                       public QXYesNoDialogDelegate,
                       public QXCardRewardDialogDelegate {
public:
    static constexpr int kTypeCount = 2;

    static void showDialog();
    static void CleanSceneRef();

    void onHelperListSelect(int index) override;
    void onSaleDailogEnd(int result) override;
    void onYesNoChoose(bool yes, int tag) override;
    void onRewardShowFinished() override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    static constexpr int kNoType = -1;
    static constexpr int kNoRow = -1;

    void onEnter() override;
    void onExit() override;
    void onClose();
    void onTypeSelect(engine::Button* tab);
    void onVisit(engine::Button* button);
    void OnWaitingEnd(int waitId, int result);

    void SetSelectedType(int type);
    void UpdateSelectedInfo();
    void loadData();
    void _updateSelectType();
    void _resetSelectButton();
    void _setButtonSelected(int index, bool selected);
    void selectRow(int index);
    void ShowFightOver();
    void ShowDropOver();
    void sweep(uint8_t count);
    void askFriendship();

    std::array<engine::Button*, kTypeCount> m_pTypeButtons{};
    std::array<engine::Sprite*, kTypeCount> m_pTypeTexts{};
    engine::Button* m_pVisitButton1 = nullptr;
    engine::Button* m_pVisitButton2 = nullptr;
    engine::Button* m_pVisitButton3 = nullptr;
    engine::Button* m_pVisitButton4 = nullptr;
    QXTableView* m_pCardTable = nullptr;
    QXOneValuePannel* m_pEnergyPannel = nullptr;
    QXDropBoxUI* m_pDropBox = nullptr;

    int m_selectedType = kNoType;
    int m_selectedRow = kNoRow;
    float m_captionY = 0;
    /// Copied when he is chosen: the fight's record erases his entry.
    uint32_t m_friendToBe = 0;
    std::string m_friendToBeName;
    bool m_fightOverPending = false;
    bool m_busy = false;
};
