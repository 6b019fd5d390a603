/*
 * Opens the dialogs, toasts and floating texts of the toolkit through the same static calls that
 * the game uses, so that each can be seen in a picture. Where the picture depends on the moment,
 * an entry waits and calls shoot itself.
 */
#include "Gallery.h"
#include "HJFloatTipUI.h"
#include "QXErrorDialog.h"
#include "QXFloatLabel.h"
#include "QXFlyTextUI.h"
#include "QXLoadingDialog.h"
#include "QXTipDialog.h"
#include "ScriptTables.h"

GALLERY(Toolkit, ConfirmDialog) {
    setBackdrop("bg_home.png");
    OfferRecharge();
}

GALLERY(Toolkit, ConfirmDialogLongText) {
    setBackdrop("bg_home.png");
    constexpr int kTextCardsLacking = 44;
    const std::string card = "暮歌音符";
    QXYesNoDialog::ShowDialog(nullptr, 0, Text(kTextCardsLacking, 12, card, 18, card, 30, card), "兑换女神")
        ->SetTipGirlByID(11504);
}

GALLERY(Toolkit, ConfirmDialogLongestNotice) {
    setBackdrop("bg_home.png");
    std::string notice = "维护公告\n";
    // The size counts bytes, and a Chinese character takes three in UTF-8, so 6000 bytes are about
    // 2000 characters, or 58 parts. The size is checked before a part is added, so the last one
    // passes the limit and stays whole.
    for (int part = 1; notice.size() < 6000; ++part)
        notice += std::to_string(part) + "、本岛将于今晚零点停服维护两小时，期间无法登录，请提前领取每日奖励。";
    QXYesNoDialog::ShowDialog(nullptr, 0, notice);
    wait(1);
    // The word joins the entry's name in the file name, which keeps the two pictures apart.
    shoot("first");
    wait(30);
    shoot("on");
}

GALLERY(Toolkit, ErrorDialog) {
    setBackdrop("bg_home.png");
    QXErrorDialog::ShowDialog(Utility::ELoginErrorType::LoggedInElsewhere);
}

GALLERY(Toolkit, TipDialog) {
    setBackdrop("bg_home.png");
    QXTipDialog::ShowTipDialog("每天登录都能领取一份礼物哦！");
    // The dialog is looked up by its type, so it must already be open.
    find<QXTipDialog>()->SetTipGirlByID(11001);
}

GALLERY(Toolkit, LoadingDialog) {
    QXLoadingDialog::ShowProgress(64);
}

GALLERY(Toolkit, WaitingAndToast) {
    setBackdrop("bg_home.png");
    QXWaitingDialog::ShowDialog(true);
    ShowError(ResultCode::NotEnoughDiamonds);
}

GALLERY(Toolkit, FloatingTexts) {
    setBackdrop("bg_street.png");
    QXFlyTextUI::ShowValueFly(1380, EFlyTextType::Coins, 60);
    QXFlyTextUI::ShowValueFly(-20, EFlyTextType::Diamonds, -20);
    HJFloatTipUI::showTip("20级开启花园", {90, 250});
    place(LoadLayout<QXFloatLabel>(), {400, 250})->setData(123456, -30);
    place(LoadLayout<QXFloatLabel>(), {400, 226})->setData(8650, 420);
    wait(0.6);
    shoot();
}
