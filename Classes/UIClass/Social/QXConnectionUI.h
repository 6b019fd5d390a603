// The relations hub: friends, enemies, provokers, the own guild's members and a search, as cards of players, with
// what can be done to the chosen one and, on the guild's tab, to the guild. It also chooses a garden to visit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "QXSociatyCreateDelegate.h"
#include "QXWaitingDialog.h"
#include "QXYesNoDialog.h"
#include "SociatyData.h"
#include "engine/Button.h"
#include "engine/TextField.h"

struct BlocRecord;
class QXRelationFlag;
class QXTableView;
class QXTextInputUI;
class QXUserInfoCard;

// As a garden chooser the hub hides the mail button and the guild buttons, and a visit is reported
// to the delegate instead of opening the garden scene.
enum EConnectionListType { kConnectionHub = 0, kConnectionGardenChooser = 1 };

/// Who opened the hub to choose a garden to visit.
class QXConnectionListDelegate {
public:
    virtual ~QXConnectionListDelegate() = default;
    // Called just before the hub closes itself.
    virtual void onSelectRole(uint32_t roleId) = 0;
};

class QXConnectionUI : public engine::Layer,
                       public QXWaitingDialogDelegate,
                       public engine::TextFieldDelegate,
                       public QXYesNoDialogDelegate,
                       public QXSociatyCreateDelegate {
public:
    static QXConnectionUI* showDialog(Utility::EConnectionSubType sub, EConnectionListType type,
                                      QXConnectionListDelegate* delegate);
    static void CleanSceneRef();

    void SetSelectedType(Utility::EConnectionSubType sub);
    void UpdateSelectedInfo();

    void OnWaitingEnd(int waitId) override;
    void onYesNoChoose(bool yes, int tag) override;
    void onSociatyCreateReslut(bool created) override;
    bool onFieldDetach(engine::TextField& field) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    // The values are used beyond this enum: they pick the pictures in OperationPicture, and
    // prepare adds them to the first text numbers. Renumbering one means changing those too.
    enum Operation { kNone = 0, kAddEnemy = 1, kAddFriend = 2, kDelete = 3, kUpgrade = 4, kInvite = 5, kKick = 6 };
    // Handed over with a request and given back to OnWaitingEnd, which tells by it what was
    // answered.
    enum WaitId {
        kWaitRelations = 507,
        kWaitBriefs = 508,
        kWaitRelationChange = 509,
        kWaitMembers = 510,
        kWaitUpgrade = 511,
        kWaitDissolve = 512,
        kWaitQuit = 513,
        kWaitKick = 514,
    };
    static constexpr int kNoSub = -1;

    static QXGame::SociatyData& Sociaty();
    static uint32_t OwnGuild();
    static const BlocRecord* LevelRow(uint32_t level);

    // Meaningful only once a tab is chosen; before that it casts kNoSub.
    Utility::EConnectionSubType sub() const { return static_cast<Utility::EConnectionSubType>(m_current); }
    void onClose();
    void onVisit(engine::Button* sender);
    void onOpt(engine::Button* sender);
    void onTypeSelect(engine::Button* sender);
    void onCellClicked(int index);
    void _updateSelectType();
    void showRows();
    void showTabs();
    void showFooters();
    void showButtons();
    void prepare(Operation code, const opponent_brief_info& player);
    void askUpgrade();
    void search();
    void visitGarden(uint32_t roleId);
    void reselectAt(int index);
    const opponent_brief_info* selected() const;
    int selectedIndex() const { return m_selected; }

    // Stays at kNoSub until the relation list has come, which is also how onEnter knows a first
    // entry.
    int m_current = kNoSub;
    // The tab to open when the relation list arrives; SetSelectedType keeps it in step with the
    // current one.
    Utility::EConnectionSubType m_requested = Utility::kConnectionFriends;
    std::array<engine::Button*, 5> m_pTypeButtons{};
    std::array<engine::Sprite*, 5> m_pTypeTexts{};
    std::array<engine::Button*, 3> m_pOptButtons{};
    // Runs parallel to m_pOptButtons and is refilled by showButtons for each tab.
    std::array<int, 3> m_optCodes{};
    std::array<engine::Button*, 4> m_pVisitButtons{};
    std::array<engine::Node*, 3> m_pLayers{};
    QXRelationFlag* m_pRelationFlag = nullptr;
    engine::Label* m_pRoleNum = nullptr;
    engine::Label* m_pSociatyName = nullptr;
    QXTextInputUI* m_pTextInput = nullptr;
    QXTableView* m_pCardTable = nullptr;
    // An index into m_rows, or -1 for no choice. Each rebuild of the rows resets it.
    int m_selected = -1;
    engine::Label* m_pNoCardText = nullptr;
    EConnectionListType m_listType = kConnectionHub;
    // Held weakly and tested before use, since the hub does not keep its opener alive.
    engine::Weak<QXConnectionListDelegate> m_delegate;
    std::vector<QXGame::SRoleBriefInfo> m_rows;
    // Written by prepare while the player's name is at hand, and shown once the server has agreed.
    std::string m_successText;
    float m_captionY = 0;
};
