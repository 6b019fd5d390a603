// Shows what was gained: cards one by one in the reward view, items as icons that rise from the middle of the screen.
#pragma once

#include <deque>
#include <vector>

#include "QXCardRewardDialog.h"
#include "engine/Label.h"

class Card;
class QXMicroCardUI;
namespace QXGame {
struct SRewardTemplateData;
}

class QXFlyIconUI : public engine::Layer, public QXCardRewardDialogDelegate {
public:
    static engine::Ref<QXFlyIconUI> CreateIcon();

    static void ShowFly(uint32_t templateId, int count, float /*unused*/, float delay, float duration);
    /// One icon after another, each reading "x1".
    static void ShowCardsFly(const std::vector<Card*>& cards);
    static void ShowCardRewards(const QXGame::SRewardTemplateData& rewards);

    void onRewardShowFinished() override;
    void bind(engine::Binder& layout) override;

private:
    static void flyInTurn(const std::vector<uint32_t>& templateIds);
    void presentNext();

    QXMicroCardUI* m_pCard = nullptr;
    engine::Label* m_pNum = nullptr;

    // Template ids: the cards themselves may be gone before their turn comes.
    std::deque<uint32_t> m_toPresent;
    std::vector<uint32_t> m_toFly;
};
