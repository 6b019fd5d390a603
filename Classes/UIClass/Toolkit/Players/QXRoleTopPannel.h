// An opponent in brief: head, star, name, level and title.
#pragma once

#include "SharedRecords.h"
#include "engine/Sprite.h"

class QXHeadIcon;
class QXLabelTTF;
class QXStarCertifyUI;
class QXTitleShowUI;

class QXRoleTopPannel : public engine::Layer {
public:
    static engine::Ref<QXRoleTopPannel> CreatePannel(const opponent_brief_info* player);

    /// Null hides the panel.
    void setRoleInfo(const opponent_brief_info* player);

    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pIconCycle = nullptr;
    QXHeadIcon* m_pHeadIcon = nullptr;
    QXStarCertifyUI* m_pStar = nullptr;
    QXTitleShowUI* m_pTitleShow = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXLabelTTF* m_pLevel = nullptr;

    opponent_brief_info m_player{};
};
