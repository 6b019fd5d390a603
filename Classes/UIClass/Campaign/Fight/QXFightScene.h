// Plays back the fight in the role's fight record: an introduction, the rounds, the loser's exit and the result.
// It decides nothing. A timer takes the steps, each as soon as the actors that it waits for are at rest.
#pragma once

#include "QXFightOverDialog.h"
#include "QXGuidDialog.h"
#include "SFightInfo.h"
#include "engine/Particles.h"

class QXFightAttackCard;
class QXFightBomb;
class QXFightBoy;
class QXFightFailBoy;
class QXFightGirl;
class QXFightReflectSheild;
class QXFightSkillLine;
class QXFightSkillName;
class QXFightSkillShout;
class QXFightTopPannel;
enum class EFightGirlEffect;
enum class EFightGirlPoint;

class QXFightScene : public engine::Layer, public QXFightOverDialogDelegate, public QXGuidDialogDelegate {
public:
    /// Pushes the scene. When the player leaves it, the record's `sceneShown` is cleared.
    static void ShowFight(bool skipAllowed);
    static engine::Ref<engine::Scene> scene();

    void onFightOverChoose(bool quit) override;
    void onGuidDialogFinished() override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    struct Side {
        QXFightGirl* girl = nullptr;
        QXFightBoy* boy = nullptr;
        QXFightFailBoy* failBoy = nullptr;
        QXFightTopPannel* panel = nullptr;
        QXFightAttackCard* cards = nullptr;
        QXFightSkillName* skillName = nullptr;
        QXFightSkillShout* skillShout = nullptr;
        QXFightSkillLine* skillLine = nullptr;
        QXFightReflectSheild* shield = nullptr;
        const QXGame::SFightRoleInfo* info = nullptr;
        /// Of the girl who stands there now.
        uint32_t girlModelId = 0;

        bool hasGirl() const { return info->girlModelId != 0; }
    };

    /// A step returns at once, to be tried again, while what it waits for is still moving.
    using Step = void (QXFightScene::*)();

    void onEnter() override;
    void onExit() override;
    void onEnd();

    void _CreateResource();
    void _SetDatas();
    void _ResetState();
    void _StartShow();
    void _OnTime();
    void _showGuid(uint32_t script);

    Side& opposite(const Side& side) { return &side == &m_left ? m_right : m_left; }
    Side& firstStriker();
    Side& loser();
    Side& target() { return opposite(*m_actor); }

    // The introduction. The steps from `callGirl` to `endEntrance` are taken for each side.
    void countWorths();
    void showFirstStriker();
    void taunt();
    void callGirl();
    void bringGirlIn();
    void greet();
    void endEntrance();

    // One round (QXFightSceneRounds.cpp).
    void beginRound();
    void swapGirl();
    void _showSkillShout();
    void _showSkillEffect();
    void _showSkillTip();
    void attack();
    void reflect();
    void pause();
    void _ResetEffects();
    bool _isSkillShoutEnd() const;
    bool _isSkillEffectEnd() const;
    bool _isSkillTipEnd() const;
    void throwCurse();
    void throwShoe();
    void throwAtGirl(engine::Node* missile, engine::Particles* trail, EFightGirlPoint aim, float seconds,
                     EFightGirlEffect status);

    // The end.
    void concedeOnTime();
    void giveUp();
    void concede();
    void sayFarewell();
    void sendGirlOut();
    void showResult();

    engine::Node* m_pSceneLayer = nullptr;
    engine::Button* m_pEndButton = nullptr;
    engine::Button* m_pSkipButton = nullptr;
    engine::Node* m_pVS = nullptr;
    engine::Label* m_pFightMode = nullptr;
    QXFightBomb* m_pFightBomb = nullptr;
    Side m_left;
    Side m_right;

    engine::Particles* m_curse = nullptr;
    engine::Node* m_shoeLayer = nullptr;
    engine::Sprite* m_shoe = nullptr;
    engine::Particles* m_shoeTrail = nullptr;

    /// Null while nothing is to happen.
    Step m_step = nullptr;
    Side* m_actor = nullptr;
    size_t m_roundIndex = 0;
    QXGame::SAttackRoundInfo m_round;
    const QXFightTopPannel* m_tipPanel = nullptr;
    bool m_resultOpen = false;
    bool m_guideOpen = false;
};
