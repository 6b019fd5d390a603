// Asks before something is done with a met girl: she stands beside her own words about it. It also sees off a girl
// whose time is up, with no question.
#pragma once

#include <cstdint>

#include "GirlTables.h"
#include "ModalDialog.h"
#include "QXDialog.h"
#include "engine/Label.h"

class QXMainModelUI;
class QXSayDialog;

class QXMeetGirlOptUI : public ModalDialog {
public:
    /// Her line of that kind; for the kind that asks a price, with the price in it.
    static QXMeetGirlOptUI* showOptDialog(uint32_t templateId, QXDialogDelegate* delegate, EGirlWordType wordType,
                                          uint32_t value = 0);

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onVerify();
    void onQuit();

    engine::Label* m_title = nullptr;
    QXSayDialog* m_desc = nullptr;
    QXMainModelUI* m_pMainModelUI = nullptr;

    uint32_t m_templateId = 0;
    EGirlWordType m_wordType = EGirlWordType::None;
    uint32_t m_value = 0;
    engine::Weak<QXDialogDelegate> m_delegate;
};
