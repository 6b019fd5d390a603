/*
 * Builds a scene from its table row: a front layer, a parallax node holding one strip per layer
 * row, and decorations on the tiles of the nearest strip. Loading clears the old scene first. The
 * camera then moves by shifting the parallax node the opposite way.
 */
#include "QXTileScene.h"

#include "CampaignTables.h"
#include "SpriteHelpers.h"
#include "engine/Log.h"

namespace {

constexpr int kFrontZ = 1;

/// The table's lengths count in whole points.
float fromQuarters(int quarterPoints) {
    constexpr int kQuartersPerPoint = 4;
    // Integer division drops the remainder: 10 quarters give 2 points, not 2.5.
    const int points = quarterPoints / kQuartersPerPoint;
    return float(points);
}

void decorate(engine::Sprite& tile, const TileSceneRecord& scene) {
    if (scene.decoration.empty()) return;
    for (uint32_t i = 0; i < scene.decorationsPerTile; ++i) {
        // Centres the decorations in equal shares of the tile: three on a width of 300 stand at
        // 50, 150 and 250.
        const float spacing = tile.size().width / float(scene.decorationsPerTile);
        auto decoration = engine::make<engine::Sprite>(Utility::CreateSpriteFrameFromName(scene.decoration));
        decoration->setAnchor({0.5f, 0});
        decoration->setPosition({(float(i) + 0.5f) * spacing, fromQuarters(scene.decorationHeight)});
        tile.add(decoration, scene.decorationZ);
    }
}

}  // namespace

void QXTileScene::LoadSceneByID(uint32_t sceneId) {
    removeChildren();
    setAnchor(engine::kBottomLeft);
    setPosition({});
    // These pointers own nothing and must go with the children; after an unknown id they stay
    // null.
    m_layers = {};
    m_parallax = nullptr;
    const TileSceneRecord* scene = QXTileSceneTable::getInstance()->getData(sceneId);
    if (!ENGINE_CHECK(scene)) return;

    m_layers[int(ESceneLayerType::Front)] = add(QXTileTextureLayer::create(), kFrontZ);
    m_parallax = add(engine::make<engine::Parallax>());
    int depth = int(ESceneLayerType::Near);
    for (const TileSceneRecord::Layer& row : scene->layers) {
        const auto strip = QXTileTextureLayer::create();
        strip->SetTitles(row.pictures, true, scene->scale, scene->scale);
        // Depth counts up from 1, so the strips get z -1, -2, -3 and farther ones lie behind. The
        // rows must run from near to far.
        m_parallax->addStrip(strip, -depth, {row.ratio, 1}, {0, fromQuarters(row.offset)});
        m_layers[depth++] = strip.get();
    }
    const QXTileTextureLayer* ground = GetLayer(ESceneLayerType::Near);
    for (int i = 0; i < ground->tileCount(); ++i) decorate(*ground->GetSpriteByIndex(i), *scene);
}

void QXTileScene::MoveCameraTo(engine::Point point) {
    if (m_parallax) m_parallax->setPosition(-point);
}

void QXTileScene::MoveCameraBy(engine::Point distance) {
    // The camera stands at minus the parallax position: from -100, a distance of 30 leads to 130.
    if (m_parallax) MoveCameraTo(distance - m_parallax->position());
}

void QXTileScene::AddObjectToLayer(const engine::Ref<engine::Node>& node, ESceneLayerType layer) {
    if (QXTileTextureLayer* parent = GetLayer(layer)) parent->add(node);
}

QXTileTextureLayer* QXTileScene::GetLayer(ESceneLayerType layer) const {
    return m_layers[int(layer)];
}

void QXTileScene::SetColor(engine::Color color) {
    for (const QXTileTextureLayer* layer : m_layers)
        for (int i = 0; layer && i < layer->tileCount(); ++i) layer->GetSpriteByIndex(i)->setColor(color);
}
