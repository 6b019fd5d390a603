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

GALLERY(Toolkit, ErrorDialog) {
    setBackdrop("bg_home.png");
    QXErrorDialog::ShowDialog(Utility::ELoginErrorType::LoggedInElsewhere);
}

// It comes before the tables are loaded.
GALLERY(Toolkit, UpdateUnreachableDialog) {
    setBackdrop("bg_home.png");
    QXNoticeTable::getInstance()->ClearData();
    QXErrorDialog::ShowDialog(Utility::ELoginErrorType::UpdateUnreachable);
}

GALLERY(Toolkit, TipDialog) {
    setBackdrop("bg_home.png");
    QXTipDialog::ShowTipDialog("每天登录都能领取一份礼物哦！");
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
