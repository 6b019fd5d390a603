// The tutorial's pointing hand. There is one; it moves from scene to scene and keeps taps away from all but its target.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

/// The way that the arrow points.
enum EGuidIndexDirectionType { kGuidAuto = 0, kGuidTop, kGuidBottom, kGuidLeft, kGuidRight };

class QXGuidIndex : public engine::Layer {
public:
    static QXGuidIndex* GetSigletion();

    /// With a tip it is an arrow that bears the text, else a hand. `passThrough` lets every tap by.
    static void ShowGuid(bool show, engine::Point target = {}, EGuidIndexDirectionType direction = kGuidAuto,
                         const char* tip = nullptr, bool passThrough = false);
    /// At the node's position; a null node changes nothing.
    static void ShowGuid(bool show, const engine::Node* target, EGuidIndexDirectionType direction = kGuidAuto,
                         const char* tip = nullptr, bool passThrough = false);
    /// A hand that only suggests.
    static void Suggest(engine::Point target) { ShowGuid(true, target, kGuidAuto, nullptr, true); }

    /// Two independent reasons to hide it. They outlast `ShowGuid`: to put the hand away, use `ShowGuid(false)`.
    static void HideGuid(bool hide);
    static void HideGuid2(bool hide);

    void bind(engine::Binder& layout) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    static void setHideFlag(bool QXGuidIndex::*flag, bool hide);
    /// A dialog that came up over the target, with nothing of its own to tap there, would keep the player from the
    /// target and, with the hand refusing every other tap, from closing it: while one does, the hand lets taps by.
    bool isTargetCovered() const;
    void onEnter() override;
    void onExit() override;
    void pointAt(engine::Point target, EGuidIndexDirectionType direction, const char* tip);
    void showRings();
    void flyHand();
    void bobArrow();

    engine::Node* m_pIndexLayer = nullptr;
    engine::Node* m_pCycleLayer = nullptr;
    engine::Node* m_pTopIndex = nullptr;
    engine::Node* m_pButtomIndex = nullptr;
    engine::Node* m_pLeftIndex = nullptr;
    engine::Node* m_pRightIndex = nullptr;
    engine::Label* m_pTipWord = nullptr;
    engine::Sprite* m_pIndexCycle = nullptr;
    engine::Sprite* m_pSubCycle = nullptr;
    engine::Sprite* m_pHand = nullptr;

    engine::Point m_lastPoint{240, 160};
    engine::Point m_target;
    engine::Point m_restPoint;
    engine::Point m_bobPoint;
    bool m_hidden = false;
    bool m_hidden2 = false;
    bool m_passThrough = false;
    bool m_handMode = true;
};
