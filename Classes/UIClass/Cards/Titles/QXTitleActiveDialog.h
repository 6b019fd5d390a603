// The band that slides in to announce that a skill or a title has become active.
#pragma once

#include "engine/Label.h"
#include "engine/Particles.h"

class QXTitleActiveDialog : public engine::Layer {
public:
    /// Appears after `delay` seconds and stays for two. An unknown id shows nothing and gives null.
    static QXTitleActiveDialog* Show(bool isSkill, uint32_t id, float delay);

    void bind(engine::Binder& layout) override;

private:
    bool _SetInfo(bool isSkill, uint32_t id);
    void appear(float delay);
    void _onShowEnd() { removeFromParent(); }

    engine::ColorLayer* m_pBackColor = nullptr;
    engine::Label* m_pActiveTip = nullptr;
    engine::Label* m_pTipName = nullptr;
    engine::Label* m_pEffect = nullptr;
    engine::Particles* m_pStar = nullptr;
};
