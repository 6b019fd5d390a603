// One line of mark-up (see QXRichTextPaser.h): coloured runs, pictures and links side by side. It never wraps.
#pragma once

#include "QXLinkLayer.h"
#include "QXRichTextPaser.h"

class QXRichLabelDelegate {
public:
    virtual ~QXRichLabelDelegate() = default;
    /// The whole link, such as "card:12".
    virtual void onLinkerClick(const std::string& link) = 0;
};

class QXRichLabel : public engine::Layer, public QXLinkLayerDelegate {
public:
    /// Centred lines are also centred in the height; the others stand on the label's bottom edge.
    enum Alignment { kLeft = 0, kCentre = 1, kRight = 2 };

    static engine::Ref<QXRichLabel> CreateLabel(const std::string& markup, int horizontal, int vertical);

    // Without `relayout` a setter only stores its value.
    void SetString(const std::string& markup, bool relayout = true);
    void SetAlign(int horizontal, int vertical, bool relayout = true);
    void SetAutoBroke(bool autoBroke, bool relayout = true);
    void SetDefaultFont(const std::string& name, int size, bool relayout = true);
    void SetDefaultColor(uint32_t argb, bool relayout = true);
    void SetPicScale(float scale, bool relayout = true);

    const std::string& markup() const { return m_strText; }
    /// Of all runs together, as last laid out.
    float textWidth() const { return m_textWidth; }

    void configure(engine::Properties& properties) override;
    void onLoaded() override { _updateChilds(); }

    void onLinkPressDown(QXLinkLayer* area) override;
    void onLinkPressUp(QXLinkLayer* area) override;
    void onLinkClick(QXLinkLayer* area) override;

    engine::Weak<QXRichLabelDelegate> delegate;

private:
    static constexpr const char* kFallbackFont = "Helvetica";
    static constexpr int kFallbackFontSize = 12;

    void _updateChilds();
    engine::Ref<engine::Node> makeNode(Utility::SLabelComponent& run) const;
    void addLinkArea(Utility::SLabelComponent& run);
    void placeRuns();
    const Utility::SLinkComponent* linkOf(const QXLinkLayer* area) const;
    void light(const QXLinkLayer* area, uint8_t opacity);

    Utility::QXRichTextPaser m_parser;
    std::string m_strText;
    bool m_bAutoBroke = false;
    int m_iAlignH = kLeft;
    int m_iAlignV = 0;
    std::string m_defaultFont = kFallbackFont;
    int m_defaultFontSize = kFallbackFontSize;
    uint32_t m_defaultColor = 0xFFFFFFFF;
    float m_textWidth = 0;
    float m_pictureScale = 1;
};
