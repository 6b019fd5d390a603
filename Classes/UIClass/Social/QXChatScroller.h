// The ticker: one node for the whole game that slides each new world or system line across whatever scene runs.
// A tap on it takes it away, and the tap goes on to what lies below; the next new line brings it back.
#pragma once

#include <string>
#include <vector>

#include "ChatData.h"
#include "engine/Sprite.h"

class QXRichLabel;

class QXChatScroller : public engine::Layer {
public:
    /// Creates the ticker on first use, and brings it into the running scene if it hangs elsewhere.
    static QXChatScroller* ShowChatScroller(Utility::EChatType channel);
    static engine::Ref<QXChatScroller> CreateScroller(Utility::EChatType channel);

    void SetTipType(Utility::EChatType channel);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr size_t kMostWaiting = 3;

    void checkChange();
    void ShowInfo(const std::string& markup);

    engine::Sprite* m_pBackGround = nullptr;
    QXRichLabel* m_pRichLabel = nullptr;
    QXGame::EMsgType m_channel = QXGame::EMsgType::World;
    engine::Point m_restPosition;
    std::vector<std::string> m_pending;
    uint32_t m_seenChanges = 0;
    uint32_t m_seenSystemChanges = 0;
};
