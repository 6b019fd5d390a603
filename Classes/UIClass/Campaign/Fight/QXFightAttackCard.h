// A side's attack: its cards fly at the other boy three at a time, and each deals its share when it lands.
#pragma once

#include <array>

#include "engine/Particles.h"

class QXFightBoy;
class QXFightFlyCard;
class QXFightTopPannel;

namespace QXGame {
struct SFightRoleInfo;
}

class QXFightAttackCard : public engine::Layer {
public:
    struct Attack {
        QXFightBoy* target = nullptr;
        int damage = 0;
        int heal = 0;
        uint32_t quality = 0;
        /// Behind his shield the target flinches only when he is nearly beaten.
        bool reflected = false;
    };

    static engine::Ref<QXFightAttackCard> CreateModel();

    void SetData(const QXGame::SFightRoleInfo& side);
    /// The panels, like the target, must outlast the attack.
    void SetPannels(QXFightTopPannel* own, QXFightTopPannel* target);
    void ShowEffect(const Attack& attack);
    void Reset();
    bool IsStopAction() const;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    static constexpr size_t kLanes = 3;

    int _getEffectValue(int whole) const;
    engine::Ref<engine::Action> loadNextCard(size_t lane);
    void _onAnimationEnd(size_t lane);
    void sendHealHome(size_t lane);

    std::array<QXFightFlyCard*, kLanes> m_pCards{};
    std::array<engine::Node*, kLanes> m_pModelLayers{};

    std::array<engine::Particles*, kLanes> m_heals{};
    std::array<engine::Particles*, kLanes> m_trails{};
    std::vector<uint32_t> m_cards;
    /// They fly from the end of the list.
    size_t m_cardsLeft = 0;
    Attack m_attack;
    engine::Point m_targetPoint;
    QXFightTopPannel* m_ownPanel = nullptr;
    QXFightTopPannel* m_targetPanel = nullptr;
};
