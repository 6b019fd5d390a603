// Grabs the current gift from its holders one after another, without playing the fights, and keeps a log.
#pragma once

#include "ModalDialog.h"
#include "QXChatMsgCell.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXGrabGiftUI;
class QXOneValuePannel;
class QXTableView;

class QXAutoFightDialog : public ModalDialog, public QXChatMsgClickDelegate {
public:
    /// Null if its layout cannot be read.
    static QXAutoFightDialog* ShowDialog(QXGrabGiftUI* owner);

    void onFightEnd(bool won, int code);
    void onRefreshEnd();
    void onEnergyChange();

    void onLinkClick(const std::string& kind, const std::string& value) override;

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void _initUIs();
    void onOK();
    void onCancel();
    void onCheck();
    void _onTimer();
    void _startFight();
    void stop(int text);
    void log(const std::string& line);
    void showCount();
    int owned() const;
    void showButton(const char* picture);

    QXOneValuePannel* m_pEnergyPannel = nullptr;
    engine::Label* m_pGiftName = nullptr;
    engine::Label* m_pGiftNum = nullptr;
    QXTableView* m_pDropTable = nullptr;
    engine::Sprite* m_pGou = nullptr;
    engine::Button* m_pRightButton = nullptr;

    engine::Weak<QXGrabGiftUI> m_owner;
    uint32_t m_gift = 0;
    int m_wanted = 0;
    int m_iTick = 0;
    int m_iNext = 0;
    bool m_bStopWhenEnough = true;
    bool m_bStop = false;
    /// A fight or a refresh went out, and its answer has not come.
    bool m_bWaiting = false;
};
