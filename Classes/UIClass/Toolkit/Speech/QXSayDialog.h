// The speech bubble. It opens from a point toward the middle of the screen, fades in and out, and removes itself.
#pragma once

#include "engine/Label.h"

class QXSayDialogDelegate {
public:
    virtual ~QXSayDialogDelegate() = default;
    virtual void OnSayDialogEnd() = 0;
};

/// The corner of the bubble that touches its point.
enum class ESayDialogDirectionType { ByQuadrant = 0, LeftTop = 1, LeftBottom = 2, RightTop = 3, RightBottom = 4 };

// The usual sizes of an explanation.
inline constexpr engine::Size kSmallBubble{100, 50};
inline constexpr engine::Size kWideBubble{150, 50};

struct SShowSayDialogData {
    std::string text;
    /// In the parent's coordinates.
    engine::Point point;
    /// How long the text is fully shown. The delegate is told one second later than this.
    float time = 1;
    /// Text that would overflow the bubble is set smaller, down to the smallest size, and then the bubble grows. What
    /// it still cannot hold passes through it at a reading pace, and the bubble stays until its last line was shown.
    float fontSize = 14;
    engine::Size size{300, 100};
    /// None is the running scene.
    engine::Weak<engine::Node> parent = {};
    ESayDialogDirectionType direction = ESayDialogDirectionType::ByQuadrant;
    engine::Weak<QXSayDialogDelegate> delegate = {};
    bool startsOnEnter = true;
};

/// One that is part of a layout stays as it is placed there, and only gets `setText`; a text too long for it moves on
/// by itself, and can be dragged.
class QXSayDialog : public engine::Layer {
public:
    static engine::Ref<QXSayDialog> SayWord(const SShowSayDialogData& data);
    /// A bubble that points at the node's position, as a tapped button's explanation does.
    static engine::Ref<QXSayDialog> SayAt(const engine::Node* node, std::string text, engine::Size size);

    /// Shows the same bubble again.
    void ShowWord(std::string_view text);
    void SetSayPosition(engine::Point point);
    void setText(std::string_view text);
    /// Ends it at once, and tells the delegate.
    void FadeOut();
    const engine::Label& label() const { return *m_label; }

    void configure(engine::Properties& properties) override;
    void addChild(engine::Ref<engine::Node> child) override;
    void onLoaded() override;

protected:
    void onEnter() override;
    void onExit() override { stopActions(); }

private:
    void attach();
    ESayDialogDirectionType direction() const;
    void _resetFromData();
    void face(ESayDialogDirectionType direction, float labelOffset);
    void fitText();
    void grow(float extra);
    float roomToGrow() const;
    void _showFadeInOut();

    class TextWindow;

    SShowSayDialogData m_data{.text = {}, .point = {}, .startsOnEnter = false};
    engine::Size m_designSize;
    engine::Size m_pictureDesignSize;
    engine::Size m_labelDesignBox;
    float m_labelDesignOffset = 0;
    engine::Node* m_upperBubble = nullptr;
    engine::Node* m_lowerBubble = nullptr;  ///< a layout may have none
    engine::Label* m_label = nullptr;
    TextWindow* m_window = nullptr;  ///< the label's box, which it scrolls through when the text is longer
    bool m_laidOut = false;          ///< by its own data, not by a screen's layout
};
