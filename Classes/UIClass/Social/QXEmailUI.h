// The mailbox, a scene of its own: the player's mails and the system's, to open, take from, delete or answer.
#pragma once

#include <array>
#include <vector>

#include "MailRecords.h"
#include "QXEmailCell.h"
#include "QXWaitingDialog.h"
#include "QXYesNoDialog.h"
#include "engine/Button.h"

class QXTableView;

// The values are compared with the type buttons' tags. 0 is left out because m_current uses it for
// no tab chosen yet.
enum EEamilType { kInbox = 1, kSystemMail = 2 };

class QXEmailUI : public engine::Layer,
                  public QXWaitingDialogDelegate,
                  public QXYesNoDialogDelegate,
                  public QXEmailAdopDelegate {
public:
    static bool showDialog(EEamilType tab);

    void SetSelectedType(int tab);

    void OnWaitingEnd(int waitId) override;
    void onYesNoChoose(bool yes, int tag) override;
    void onEmailAdopt(uint32_t mailId) override;
    // Holds the periodic rebuild, which would replace the row that is the receiver of the reply.
    void onEmailAdoptSent() override { m_waiting = true; }
    void onEmailAdoptEnded() override { m_waiting = false; }

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onClose();
    void onReply();
    void onOpt(engine::Button* sender);
    void onTypeSelect(engine::Button* sender);
    void onCellClicked(int index);
    void _updateSelectType();
    void _updateTip();
    void _onCheckUpdate();
    void showButtons();
    void deleteMail(uint32_t mailId);
    void clearNext();
    const mail_info* selected();

    int m_current = 0;
    // Used by the first onEnter only; later entries keep m_current.
    int m_initial = kInbox;
    std::array<engine::Button*, 2> m_pTypeButtons{};
    std::array<engine::Sprite*, 2> m_pTypeTexts{};
    std::array<engine::Button*, 3> m_pOptButtons{};
    engine::Button* m_pVisitButton1 = nullptr;
    engine::Label* m_pTip = nullptr;
    QXTableView* m_pCardTable = nullptr;
    // Index into m_shownIds, or -1 for none.
    int m_selected = -1;
    engine::Label* m_pNoCardText = nullptr;
    // Change counter of the mail data at the last rebuild.
    uint32_t m_shownChanges = 0;
    bool m_waiting = false;
    // Ids in the order of the table's entries, fixed until the next rebuild, so an id here may
    // outlive its mail.
    std::vector<uint32_t> m_shownIds;
    bool m_clearing = false;
    // Ids whose deletion has not been sent yet; the one awaiting its reply is already removed.
    std::vector<uint32_t> m_toClear;
    /// The mail that a confirmed delete is for, whatever is selected by then.
    uint32_t m_askedDelete = 0;
    float m_captionY = 0;
};
