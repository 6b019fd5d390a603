/*
 * Shows the first seven sign-in days: six gift cells, and the seventh day with its girl. On
 * entering and at the turn of the day it asks SignInDays for the state; showDays then hands a day
 * to each cell and the seventh to _LoadSevenDayDaya. Receiving the girl sends the sign-in and, on
 * success, runs _LoadSevenDayDaya again to set the buttons anew.
 */
#include "QXActivityFirstSevenDayReward.h"

#include "ActivityData.h"
#include "CardTables.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXActivityFirstSevenDayRewardCell.h"
#include "QXDialogManager.h"
#include "RewardTables.h"
#include "SignInDays.h"
#include "SpriteHelpers.h"

REGISTER_CLASS(QXActivityFirstSevenDayReward, "QXActivityFirstSevenDayReward.ccbi");

QXActivityFirstSevenDayReward* QXActivityFirstSevenDayReward::ShowDialog() {
    return AddToScene(LoadLayout<QXActivityFirstSevenDayReward>(), ZOrder::Dialog);
}

void QXActivityFirstSevenDayReward::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    // The first day is at index 0; showDays pairs these places with SignInDays::Days() by index.
    layout.member("m_pOneDay", m_pDays[0]);
    layout.member("m_pTwoDay", m_pDays[1]);
    layout.member("m_pThreeDay", m_pDays[2]);
    layout.member("m_pFourDay", m_pDays[3]);
    layout.member("m_pFiveDay", m_pDays[4]);
    layout.member("m_pSixDay", m_pDays[5]);
    layout.member("m_pReceiveGirl", m_pReceiveGirl);
    layout.member("m_pReceiveGirlInfo", m_pReceiveGirlInfo);
    layout.member("m_pGirlDay", m_pGirlDay);
    layout.member("m_pGirlPicture", m_pGirlPicture);
    layout.handler("onClose", &QXActivityFirstSevenDayReward::popOut);
    layout.handler("onReceiveGirl", &QXActivityFirstSevenDayReward::onReceiveGirl);
    layout.handler("OnShowGirlInfo", &QXActivityFirstSevenDayReward::onShowGirl);
    layout.handler("onReceiveGirlInfo", &QXActivityFirstSevenDayReward::onShowGirl);
}

void QXActivityFirstSevenDayReward::onLoaded() {
    Pulse(m_pReceiveGirl);
}

void QXActivityFirstSevenDayReward::onEnter() {
    ModalDialog::onEnter();
    // Until showDays has run, m_seventhDay is still 0, so a tap now would sign in and then reload
    // the wrong day.
    m_pReceiveGirl->setEnabled(false);
    SignInDays::Request(this, [this] { showDays(); });
    // Whether today is signed is the sign-in state's own, which a new day opens again.
    m_dayTurn.Start(this, [this] { SignInDays::Request(this, [this] { showDays(); }); });
}

void QXActivityFirstSevenDayReward::showDays() {
    // A shorter table leaves its missing days hidden.
    const std::vector<uint32_t> days = SignInDays::Days();
    for (size_t i = 0; i < kGiftDays; ++i) {
        if (i < days.size())
            m_pDays[i]->SetInfo(days[i]);
        else
            m_pDays[i]->setVisible(false);
    }
    // Index 6 is the seventh day, so at least seven are needed; further ones are not shown.
    if (days.size() > kGiftDays)
        _LoadSevenDayDaya(days[kGiftDays]);
    else
        m_pGirlDay->setVisible(false);
}

void QXActivityFirstSevenDayReward::_LoadSevenDayDaya(uint32_t day) {
    m_seventhDay = day;
    const GiftPackageRecord* package = SignInDays::PackageOf(day);
    // Without the day's girl the dialog has nothing to offer: all of it goes out of sight.
    if (!ENGINE_CHECK(package)) return setVisible(false);
    // The package's first entry is taken as the girl. Without entries m_girlId keeps its value, at
    // first 0, for which onShowGirl does nothing.
    if (!package->contents.empty()) m_girlId = package->contents.front().template_id;
    if (const CardRecord* girl = QXCardTable::getInstance()->getData(m_girlId))
        m_pGirlPicture->setFrame(Utility::CreateBodySpriteFrameFromId(girl->iconId));
    // With six days signed, 6 + 1 makes day 7 the next, and the receive button takes the info
    // button's place. Being next only makes it visible; whether it can be pressed is up to
    // IsToSignNow.
    const bool toSign = day == QXGame::Logic().activity().signIn.info.days_signed + 1u;
    m_pReceiveGirl->setEnabled(SignInDays::IsToSignNow(day));
    m_pReceiveGirl->setVisible(toSign);
    m_pReceiveGirlInfo->setVisible(!toSign);
}

void QXActivityFirstSevenDayReward::onReceiveGirl() {
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::DoSignIn), this, [this](int result) {
        // Reads the sign-in state again, so that state has to be up to date before this callback
        // runs.
        if (result == ResultCode::Success) _LoadSevenDayDaya(m_seventhDay);
    });
}

void QXActivityFirstSevenDayReward::onShowGirl() {
    if (m_girlId != 0) QXDialogManager::GetSingletion().ShowCardDialog(m_girlId);
}
