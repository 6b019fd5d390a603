/*
 * Builds fights from sample data, plays them in the fight scene and stops at chosen moments for
 * pictures. The fight must be complete before ShowFight(); after that playUntilShown() runs on to
 * a named part of the scene, and wait() lets its movement reach the point worth showing. The hand
 * of cards is also shown alone, without the scene.
 */
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "QXFightScene.h"
#include "QXFightSlideCard.h"
#include "QXGameGuider.h"
#include "SampleFights.h"

using QXGame::AttackKind;
using test::playUntilShown;
using test::skillAction;

GALLERY(Fight, Entrance) {
    test::buildFight(test::kEvenMonster);
    QXFightScene::ShowFight(true);
    playUntilShown("m_pShoutWord");
    wait(0.6);
    shoot("call");
    playUntilShown("m_pRightGirl");
    wait(1.5);
    shoot("greeting");
}

GALLERY(Fight, Skills) {
    auto ring = skillAction(AttackKind::Rebound, SkillType::Rebound, 1, 120);
    auto mirror = skillAction(AttackKind::Reflect, SkillType::Reflect, 1, 90);
    // Set before the list below is made, since it takes copies of both actions.
    ring.shieldKept = mirror.reflectKept = true;
    test::stageFight({ring, mirror, skillAction(AttackKind::ChanceHit, SkillType::ChanceHit, 1, 700),
                      skillAction(AttackKind::Cleanse, SkillType::Cleanse, 100, 60)});
    QXFightScene::ShowFight(true);
    // The names stand in the order in which the fight reaches them, as it only plays forward. Each
    // has its own delay.
    for (const auto& [name, seconds] : {std::pair{"m_pLeftSkillShout", 0.5},
                                        {"m_pRightAttackCard", 0.3},
                                        {"m_pBombEffect1", 0.45},
                                        {"m_pFightCleanse", 0.5},
                                        {"m_pRightFailBoy", 0.6}}) {
        playUntilShown(name);
        wait(seconds);
        // std::size counts the closing zero, so 4 - 1 = 3 characters are skipped and
        // "m_pBombEffect1" gives a picture named "BombEffect1".
        shoot(name + std::size("m_p") - 1);
    }
}

GALLERY(Fight, LargestNumbers) {
    QXGame::SFightInfo& fight = test::buildFight(test::kEvenMonster);
    fight.own.name = "暮歌岛之王";
    fight.other.name = "WWWWWWWWWWWWWWW";
    fight.own.totalHp = fight.other.totalHp = 999'999'999;
    QXFightScene::ShowFight(true);
    playUntilShown("m_pLeftGirl");
}

GALLERY(Fight, NoContest) {
    // stageFight() hands back the staged fight, so the other side's model can be taken away before
    // the scene is built.
    test::stageFight({{.kind = AttackKind::NoContest, .skillName = "小孩，一边玩去！", .damage = 1000}})
        .other.girlModelId = 0;
    QXFightScene::ShowFight(true);
    playUntilShown("m_pLeftSkillName");
    wait(0.1);
    shoot();
}

GALLERY(Fight, Result) {
    for (const uint32_t monster : {test::kWeakMonster, test::kStrongMonster}) {
        QXGame::SFightInfo& fight = test::buildFight(monster);
        fight.wonCards = {{11003}, {150301}, {141201}};
        QXGame::Logic().guide.finishedFlags = kGuidFlagFightFailure;
        QXFightScene::ShowFight(true);
        playUntilShown("onEnd");
        tap("onEnd");
        playUntilShown("onQuit");
        wait(1);
        // Named after the fight's real outcome and not after the monster, so a change in balance
        // shows up in the picture's name.
        shoot(fight.won ? "won" : "lost");
    }
}

GALLERY(Fight, SlideCard) {
    setBackdrop("bg_arena.png");
    QXFightSlideCard* hand = scene().add(QXFightSlideCard::CreateModel(true));
    // The cards go in before the effect starts, which has them to fan out.
    hand->SetData(test::buildFight(test::kEvenMonster).own);
    hand->ShowEffect(EFightSlideCardEffect::FanOut);
    wait(0.55);
    shoot();
}
