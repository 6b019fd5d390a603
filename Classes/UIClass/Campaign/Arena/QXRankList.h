// The three ranking boards, worth, attack and overall: the player's place, the first-placed player, and the rows.
// The arena and the rank rewards open for the board that is chosen here.
#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/Sprite.h"

class QXLabelTTF;
class QXMainModelUI;
class QXTableView;

class QXRankList : public engine::Layer {
public:
    static constexpr int kBoards = 3;

    static void ShowDialog();
    static void CleanSceneRef();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void onClose();
    void onReward();
    void onRank();
    void chooseBoard(int tab);
    void DelayRequest();
    void _reloadData();

    engine::Label* m_pMyRank = nullptr;
    QXTableView* m_pRankList = nullptr;
    QXMainModelUI* m_pModel = nullptr;
    QXLabelTTF* m_pName = nullptr;
    std::array<engine::Sprite*, kBoards> m_pRankTypes{};
    std::array<engine::Node*, kBoards> m_pRankTypeMenus{};
    QXLabelTTF* m_pRankTypeName = nullptr;
    QXLabelTTF* m_pDesenseRule = nullptr;
    QXLabelTTF* m_pAttackRule = nullptr;
    QXLabelTTF* m_pSynthesisRule = nullptr;

    bool m_firstEntry = true;
    bool m_attackBoard = false;
};
