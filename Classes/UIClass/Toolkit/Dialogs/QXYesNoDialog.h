// The confirm dialog: a girl asks a question. It tells a delegate the answer, or acts on it itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "ModalDialog.h"
#include "ZOrder.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXSayDialog;

class QXYesNoDialogDelegate {
public:
    virtual ~QXYesNoDialogDelegate() = default;
    virtual void onYesNoChoose(bool yes, int tag) = 0;
};

enum class YesNoEvent : uint32_t {
    None = 0,
    GuildJoinRequest = 134,
    GuildInvitation = 136,
    RechargeOffer = 3000,
    TutorialHint = 3001,
    HydrangeaBall = 3002,
};

/// With an empty caption, the layout's stays.
class QXYesNoDialog : public ModalDialog {
public:
    static QXYesNoDialog* ShowDialog(QXYesNoDialogDelegate* delegate, int tag, std::string_view text,
                                     std::string_view caption = {}, int z = ZOrder::Confirm);
    static QXYesNoDialog* ShowEvent(YesNoEvent event, uint32_t value, QXYesNoDialogDelegate* delegate, int tag,
                                    std::string_view text, std::string_view caption = {}, int z = ZOrder::Confirm);
    /// Calls back on yes, unless the owner has died.
    static QXYesNoDialog* Ask(std::string_view text, const engine::Mortal* owner, std::function<void()> onYes,
                              std::string_view caption = {}, int z = ZOrder::Confirm);

    void SetTipGirlByID(uint32_t cardId);

    void bind(engine::Binder& layout) override;

private:
    static QXYesNoDialog* show(std::function<void(bool yes)> onAnswer, std::string_view text, std::string_view caption,
                               int z);
    void onYes() { answer(true); }
    void onNo() { answer(false); }
    void answer(bool yes);

    engine::Label* m_title = nullptr;
    engine::Sprite* m_tipImage = nullptr;
    QXSayDialog* m_desc = nullptr;
    std::function<void(bool yes)> m_onAnswer;
};

inline constexpr int kTextRechargeOffer = 238;

/// Says that diamonds are short, and on yes opens the shop's recharge tab.
void OfferRecharge();

/// The picture with which that card's girl asks or tells something; for any other card, the default girl's.
engine::Frame TipGirlPicture(uint32_t cardId);
