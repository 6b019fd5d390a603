// The strip that other screens carry: it flashes each new line of one chat channel, and opens the chat window when
// tapped. Screens bind it as m_pChatTipper and call SetTipType once it is loaded.
#pragma once

#include <string>
#include <vector>

#include "ChatData.h"
#include "engine/Sprite.h"

class QXRichLabel;

class QXChatTipper : public engine::Layer {
public:
    static engine::Ref<QXChatTipper> CreateTipper(Utility::EChatType channel);

    /// Watches that channel from now on: lines that came before are not shown.
    void SetTipType(Utility::EChatType channel);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onChat();
    void checkChange();
    void clearPending();
    void setToNoInfo();
    void ShowInfo(const std::string& markup);

    engine::Sprite* m_pBackGround = nullptr;
    QXRichLabel* m_pRichLabel = nullptr;
    QXGame::EMsgType m_channel = QXGame::EMsgType::World;
    engine::Point m_restPosition;
    std::vector<std::string> m_pending;
    uint32_t m_seenChanges = 0;
};
