/*
 * Fills one list row from the shared ball list by its index and passes a press of the grab button
 * on through onGrab. The row keeps the id of the ball it last drew, so a press names that ball
 * even if the list has shifted since. It also keeps its index and the hit points shown, which lets
 * a redraw tell a change worth flashing.
 */
#include "QXActivityHydrangeaCell.h"

#include "CardTables.h"
#include "GameLogicInfo.h"
#include "QXActivityHydrangea.h"
#include "QXHydrangeaData.h"
#include "QXLabelTTF.h"

REGISTER_CLASS(QXActivityHydrangeaCell, "QXActivityHydrangeaCell.ccbi");

using QXGame::Logic;

namespace {

constexpr engine::Color kSpecialName{255, 0, 255};
constexpr float kFlashScale = 3, kFlashSeconds = 1;

}  // namespace

engine::Ref<QXActivityHydrangeaCell> QXActivityHydrangeaCell::CreateCell(int row) {
    const auto cell = LoadLayout<QXActivityHydrangeaCell>();
    if (cell) cell->SetInfo(row);
    return cell;
}

void QXActivityHydrangeaCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pBody", m_pBody);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pBallNo", m_pBallNo);
    layout.member("m_pBallName", m_pBallName);
    layout.member("m_pBallBlood", m_pBallBlood);
    layout.member("m_pOwnner", m_pOwnner);
    layout.handler("onReward", &QXActivityHydrangeaCell::onReward);
}

void QXActivityHydrangeaCell::SetInfo(int row) {
    const auto& balls = Logic().hydrangea().balls;
    const bool sameRow = row == m_row;
    m_row = row;
    // An index outside the list, or an entry whose ball id is 0, hides the body and clears
    // m_ballId, which makes onReward do nothing.
    if (row < 0 || static_cast<size_t>(row) >= balls.size() || balls[row].ball_id == 0) {
        m_ballId = 0;
        return m_pBody->setVisible(false);
    }
    const db_hydrangea_struct& ball = balls[row];
    m_pBody->setVisible(true);
    m_ballId = ball.ball_id;
    m_pBallNo->setString(std::to_string(ball.ball_id));

    const CardRecord* card = QXCardTable::getInstance()->getData(ball.template_id);
    const bool special = QXGame::QXHydrangeaData::IsSpecailBall(&ball);
    m_pBallName->setString(card ? (special ? "特." : "") + card->name : "");
    m_pBallName->setColor(special ? kSpecialName : engine::kWhite);

    const engine::Color colour = hydrangeaBloodColor(ball.hp);
    m_pBallBlood->setString(std::to_string(ball.hp));
    m_pOwnner->setString(ball.owner_name.view());
    // Only a redraw at the same index flashes: 300 falling to 250 shows 250 in red at three times
    // the size, which shrinks and tints to its usual colour within a second.
    if (sameRow && m_shownHp != 0 && m_shownHp != ball.hp) {
        m_pBallBlood->stopActions();
        m_pBallBlood->setScale(kFlashScale);
        m_pBallBlood->setColor({255, 0, 0});
        m_pBallBlood->run(act::parallel({act::scaleTo(kFlashSeconds, 1), act::tintTo(kFlashSeconds, colour)}));
    } else {
        m_pBallBlood->setColor(colour);
    }
    m_shownHp = ball.hp;
}

void QXActivityHydrangeaCell::onReward() {
    if (m_ballId != 0 && onGrab) onGrab(m_ballId);
}
