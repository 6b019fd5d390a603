// The game's plain label, with an optional outline and drop shadow.
#pragma once

#include "engine/Label.h"

class QXLabelTTF : public engine::Label {
public:
    using Label::Label;

    static engine::Ref<QXLabelTTF> CreateLabel(std::string_view text, int fontSize, int shadowOffsetX = 0,
                                               int shadowOffsetY = 0);

    /// Outline and shadow follow the text by themselves.
    void setString(std::string_view text) { setText(text); }

    void configure(engine::Properties& properties) override;
    void onLoaded() override { createEffectTexs(); }

private:
    void createEffectTexs();

    engine::Point m_shadowOffset;
    engine::Color m_shadowColor = engine::kBlack;
    uint8_t m_shadowOpacity = engine::kOpaque;
    float m_edgeSize = 0;
    engine::Color m_edgeColor = engine::kBlack;
    uint8_t m_edgeOpacity = engine::kOpaque;
};
