// The player or his opponent in a fight: he calls his girl, takes the blows and has the last word.
#pragma once

#include <memory>

#include "DazedFace.h"
#include "FightActor.h"
#include "engine/Sprite.h"

class QXFightGirl;
class QXMainModelUI;

namespace Utility {
class QXActor;
}

enum class EFightBoyEffect { Reset = 0, Shout, Hit, HardHit, Heart, Vanish, Jump, Sweat };

class QXFightBoy : public FightActor {
public:
    static engine::Ref<QXFightBoy> CreateModel(bool left);

    QXFightBoy();
    ~QXFightBoy() override;

    void SetData(const QXGame::SFightRoleInfo& side);
    /// Who catches his heart.
    void SetGirl(QXFightGirl* girl);

    /// `dazed` makes his eyes spin at a hit.
    void ShowEffect(EFightBoyEffect effect, bool dazed = false);
    /// A blow from the left or from the right.
    void ShowBeatEffect(bool left, bool dazed);
    /// A heal shows on his panel alone.
    void ShowHealEffect(engine::Point) {}
    void SayWord(const std::string& text, float rise = 0);
    void Reset();
    bool IsStopAction() const;

    /// What blows aim at, in the world.
    engine::Point GetAttackPos() const;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void shout();
    void showLetters();
    void stopLetters();
    void throwHeart();
    void sweat();
    void recover();

    QXMainModelUI* m_pModel = nullptr;
    DazedFace m_face;
    engine::Node* m_pModelLayer = nullptr;
    engine::Node* m_pTrickLayer = nullptr;
    engine::Sprite* m_pShoutGround1 = nullptr;
    engine::Sprite* m_pShoutGround2 = nullptr;
    engine::BitmapLabel* m_pShoutWord = nullptr;
    engine::Sprite* m_pSweat = nullptr;

    engine::Sprite* m_heart = nullptr;
    std::unique_ptr<Utility::QXActor> m_blow;
    engine::Ref<QXFightGirl> m_girl;
    engine::Point m_home;
    engine::Point m_shoutHome;
};
