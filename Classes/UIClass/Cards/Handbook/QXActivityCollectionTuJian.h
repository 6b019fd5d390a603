// The card handbook: groups of children and of girls. A group whose every card was once owned can be activated once,
// which raises the role's worth (children) or girls' damage (girls) by its percentage.
#pragma once

#include <vector>

#include "QXTableView.h"
#include "QXTuJianLeft.h"
#include "QXWaitingDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXActivityCollectionTuJian : public engine::Layer, public QXTuJianLeftDelegate, public QXWaitingDialogDelegate {
public:
    static void ShowDialog();

    void OnTuJianLeftCellClicked(QXTuJianLeft* left, int entryIndex, int row) override;
    void OnWaitingEnd(int waitId) override;

    void bind(engine::Binder& layout) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildAccordion();
    void showCards();
    void activated();
    void showGain(uint32_t bonusBefore);
    void onClose();
    void OnActivation();

    QXTuJianLeft* m_TuJianLeft = nullptr;
    QXTableView* m_CardList = nullptr;
    engine::Label* m_CollectionNum = nullptr;
    engine::Label* m_TuJianType = nullptr;
    engine::Label* m_CardRewardComments = nullptr;
    engine::Button* m_pActivation = nullptr;
    engine::Sprite* m_pYiLingQu = nullptr;

    std::vector<uint32_t> m_cardIds;
    uint32_t m_kind = 0;
    uint32_t m_groupId = 0;
    int m_groupRow = -1;
    uint32_t m_bonusBefore = 0;
};
