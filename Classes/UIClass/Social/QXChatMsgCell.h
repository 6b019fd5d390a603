// The rows of chat lists: a plain line, and a spoken line beside its speaker's head. Both pass a tapped link on as
// kind and value ("user" and a role id, "card" and a template id).
#pragma once

#include <string>
#include <vector>

#include "QXRichLabel.h"
#include "QXTableCellView.h"
#include "engine/Sprite.h"

class QXHeadIcon;

class QXChatMsgClickDelegate {
public:
    virtual ~QXChatMsgClickDelegate() = default;
    virtual void onLinkClick(const std::string& kind, const std::string& value) = 0;
};

/// What both rows do with a tapped link.
class QXChatRow : public QXTableCellView, public QXRichLabelDelegate {
public:
    void SetClickDelegate(QXChatMsgClickDelegate* delegate) { m_clickDelegate = delegate; }
    void onLinkerClick(const std::string& link) override;

protected:
    engine::Weak<QXChatMsgClickDelegate> m_clickDelegate;
};

class QXChatMsgCell : public QXChatRow {
public:
    /// The little row serves narrow lists of other screens. Null if the layout cannot be read.
    static engine::Ref<QXChatMsgCell> CreateCell(const std::string& markup, bool little);
    /// Rolls the line in across the top of the running scene; lines that come meanwhile wait their turn.
    static void ShowMsgRoll(const std::string& markup);
    static void OnMsgRollEnd(QXChatMsgCell* row);

    /// Shrinks a line that is too long for the row.
    void SetString(const std::string& markup);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    QXRichLabel* m_pRichLabel = nullptr;
};

class QXChatMsgCellHead : public QXChatRow {
public:
    static engine::Ref<QXChatMsgCellHead> CreateCell(const std::string& markup, uint32_t roleId);
    static void ShowMsgRoll(const std::string& markup);
    static void OnMsgRollEnd(QXChatMsgCellHead* row);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void showSpeaker(uint32_t roleId);
    void fitBubble();

    QXHeadIcon* m_pHeadIcon = nullptr;
    engine::Sprite* m_pBackGround = nullptr;
    QXRichLabel* m_pRichLabel = nullptr;
};
