/*
 * Applies an outline and a shadow to a label from stored settings. `CreateLabel` stores its shadow
 * offset and applies it at once, while a label from a layout has its settings read by `configure`
 * and applied in `onLoaded`.
 */
#include "QXLabelTTF.h"

#include "ColorProperties.h"
#include "QXNodeLoaderLibrary.h"

REGISTER_CLASS(QXLabelTTF);

engine::Ref<QXLabelTTF> QXLabelTTF::CreateLabel(std::string_view text, int fontSize, int shadowOffsetX,
                                                int shadowOffsetY) {
    auto label = engine::make<QXLabelTTF>(text, float(fontSize));
    label->m_shadowOffset = {float(shadowOffsetX), float(shadowOffsetY)};
    label->createEffectTexs();
    return label;
}

void QXLabelTTF::configure(engine::Properties& properties) {
    Label::configure(properties);
    properties.read("shadowOffsetX", m_shadowOffset.x);
    properties.read("shadowOffsetY", m_shadowOffset.y);
    ReadColorChannels(properties, "shadowColor", m_shadowColor);
    properties.read("shadowOpacity", m_shadowOpacity);
    properties.read("edgeSize", m_edgeSize);
    ReadColorChannels(properties, "edgeColor", m_edgeColor);
    properties.read("edgeOpacity", m_edgeOpacity);
}

// What these properties leave at 0 stays as the layout's text style has it.
void QXLabelTTF::createEffectTexs() {
    if (m_edgeSize != 0) setOutline(m_edgeSize, m_edgeColor, m_edgeOpacity);
    // One coordinate other than 0 is enough, so (0, 2) casts a shadow; a shadow colour or opacity
    // without an offset changes nothing.
    if (m_shadowOffset != engine::Point{}) setShadow(m_shadowOffset, m_shadowColor, m_shadowOpacity);
}
