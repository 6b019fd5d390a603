/*
 * Lays tiles edge to edge from x 0 and records where each starts and how wide it is. Setting the
 * strip's position places them anew from these records and the screen's left edge, not from where
 * they last stood, so a jump of any length takes one pass.
 */
#include "QXTileTextureLayer.h"

#include "SpriteHelpers.h"
#include "engine/Director.h"

void QXTileTextureLayer::SetTitles(const std::vector<std::string>& pictures, bool wrap, float scaleX, float scaleY) {
    m_wraps = wrap;
    removeChildren();
    m_tiles.clear();
    m_totalWidth = 0;

    // On a screen 1000 wide, pictures of 300 and 400 need 1400, which makes four tiles.
    float widest = 0;
    for (const std::string& picture : pictures) {
        appendTile(picture, scaleX, scaleY);
        widest = std::max(widest, m_tiles.back().width);
    }
    // One tile may be almost out of sight, and the rest must still fill the screen.
    const float needed = wrap && widest > 0 ? engine::director().designSize().width + widest : m_totalWidth;
    while (m_totalWidth < needed) appendTile(pictures[m_tiles.size() % pictures.size()], scaleX, scaleY);
    UpdateTitles();
}

void QXTileTextureLayer::appendTile(const std::string& picture, float scaleX, float scaleY) {
    engine::Sprite* sprite = add(engine::make<engine::Sprite>(Utility::CreateSpriteFrameFromName(picture)));
    sprite->setAnchor(engine::kBottomLeft);
    sprite->setScale(scaleX, scaleY);
    sprite->setX(m_totalWidth);
    m_tiles.push_back({sprite, m_totalWidth, sprite->size().width * scaleX});
    m_totalWidth += m_tiles.back().width;
}

void QXTileTextureLayer::UpdateTitles() {
    constexpr float kNarrowest = 0.0001f;
    if (!m_wraps || m_totalWidth <= kNarrowest) return;
    const float screenEdge = toLocal({0, 0}).x;
    // Rounding down also holds left of zero: with a total of 1400 and the edge at -100, the period
    // starts at -1400.
    const float periodStart = std::floor(screenEdge / m_totalWidth) * m_totalWidth;
    for (const auto& [sprite, start, width] : m_tiles) {
        const float x = periodStart + start;
        sprite->setX(x + width <= screenEdge ? x + m_totalWidth : x);
    }
}

void QXTileTextureLayer::setPosition(engine::Point position) {
    // The move comes first, since UpdateTitles reads the screen edge through the new position.
    Layer::setPosition(position);
    UpdateTitles();
}

engine::Sprite* QXTileTextureLayer::GetSpriteByIndex(int index) const {
    return m_tiles.empty() ? nullptr : m_tiles[size_t(index) % m_tiles.size()].sprite;
}
