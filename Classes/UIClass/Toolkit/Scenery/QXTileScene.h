// A scrolling backdrop from the tile-scene table: three endless strips at their own speeds, and a layer in front.
#pragma once

#include <array>

#include "QXTileTextureLayer.h"

/// The front layer does not move with the camera.
enum class ESceneLayerType { Front = 0, Near = 1, Middle = 2, Far = 3 };

class QXTileScene : public engine::Layer {
public:
    static engine::Ref<QXTileScene> create() { return engine::make<QXTileScene>(); }

    /// An unknown id logs the assertion line and leaves the scene empty.
    void LoadSceneByID(uint32_t sceneId);

    void MoveCameraTo(engine::Point point);
    void MoveCameraBy(engine::Point distance);

    void AddObjectToLayer(const engine::Ref<engine::Node>& node, ESceneLayerType layer);
    /// Null until a scene is loaded.
    QXTileTextureLayer* GetLayer(ESceneLayerType layer) const;
    /// Tints the tiles, not what stands on them.
    void SetColor(engine::Color color);

private:
    std::array<QXTileTextureLayer*, 4> m_layers{};
    engine::Parallax* m_parallax = nullptr;
};
