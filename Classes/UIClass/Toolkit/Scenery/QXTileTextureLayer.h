// A strip of tiles that never ends: tiles that have scrolled out at one side come in again at the other.
#pragma once

#include "engine/Sprite.h"

class QXTileTextureLayer : public engine::Layer {
public:
    QXTileTextureLayer() { setAnchor(engine::kBottomLeft); }
    static engine::Ref<QXTileTextureLayer> create() { return engine::make<QXTileTextureLayer>(); }

    /// Replaces all children. A strip that wraps repeats the pictures until it can always fill the screen.
    void SetTitles(const std::vector<std::string>& pictures, bool wrap, float scaleX, float scaleY);
    void UpdateTitles();
    void setPosition(engine::Point position) override;

    int tileCount() const { return int(m_tiles.size()); }
    /// Counts round and round; null without tiles.
    engine::Sprite* GetSpriteByIndex(int index) const;

private:
    struct Tile {
        engine::Sprite* sprite;
        float start;
        float width;
    };

    void appendTile(const std::string& picture, float scaleX, float scaleY);

    std::vector<Tile> m_tiles;
    float m_totalWidth = 0;
    bool m_wraps = false;
};
