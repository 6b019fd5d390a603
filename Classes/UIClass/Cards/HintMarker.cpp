#include "HintMarker.h"

namespace {

constexpr const char* kFollowTimer = "follow";

void Follow(engine::Sprite& marker, const engine::Node* target, float factor) {
    const engine::Rect box = target ? target->boxInWorld() : engine::Rect{};
    marker.setVisible(target && target->isHit(box.centre()));
    marker.setPosition(marker.parent()->toLocal(box.centre()));
    marker.setScale(factor * box.width / marker.size().width);
}

}  // namespace

void HintMarker::AddTo(engine::Node* screen) {
    constexpr int kFrames = 8;
    constexpr float kFramesPerSecond = 10;
    m_actor = Utility::CreateSpriteActor("ceGuidEffect.png", "indexEffect", kFrames, Utility::kEndlessLoops,
                                         kFramesPerSecond);
    if (!m_actor) return;
    m_actor->sprite()->setAnchor(engine::kCentre);
    m_actor->AddToLayer(screen);
    Hide();
}

void HintMarker::ShowAt(engine::Point point, float scale) {
    if (!m_actor) return;
    engine::Sprite* marker = m_actor->sprite();
    marker->cancel(kFollowTimer);
    marker->setVisible(true);
    marker->setPosition(point);
    marker->setScale(scale);
}

void HintMarker::PointAt(engine::Node* target, float factor) {
    if (!m_actor || !target) return Hide();
    engine::Sprite* marker = m_actor->sprite();
    Follow(*marker, target, factor);
    marker->every(kFollowTimer, 0, [=, followed = engine::Weak(target)](float) { Follow(*marker, followed, factor); });
}

void HintMarker::Hide() {
    if (!m_actor) return;
    m_actor->sprite()->cancel(kFollowTimer);
    m_actor->Show(false);
}
