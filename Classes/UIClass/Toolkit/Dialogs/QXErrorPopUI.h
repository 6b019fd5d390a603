// The toast: one line that slides up from the bottom edge, stays a while and slides away.
#pragma once

#include <string_view>

#include "QXUIWrapper.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXErrorPopUI : public engine::Layer {
public:
    static engine::Ref<QXErrorPopUI> layer();

    /// In red, above the dialogs of the running scene or of that parent.
    static void showErrorPop(std::string_view text, float seconds = QXGame::kToastSeconds);
    static void showErrorPop(std::string_view text, engine::Node* parent, float seconds);
    /// In the type's colour. With a parent it is an ordinary child of that.
    static void showPop(std::string_view text, EPopMsgType type, engine::Node* parent = nullptr,
                        float seconds = QXGame::kToastSeconds);

    /// Fits the strip to the text.
    void setMsg(std::string_view text);
    void close() { removeFromParent(); }

    void bind(engine::Binder& layout) override;

private:
    static engine::Ref<QXErrorPopUI> create(std::string_view text, EPopMsgType type, float seconds);
    void onEnter() override;

    engine::Label* m_msgLabel = nullptr;
    engine::Sprite* m_strip = nullptr;
    engine::Sprite* m_well = nullptr;
    float m_staySeconds = QXGame::kToastSeconds;
};

/// A red toast with the dictionary's text for a result code, on the running scene or on that parent.
void ShowError(unsigned code, engine::Node* parent = nullptr, float seconds = QXGame::kToastSeconds);
