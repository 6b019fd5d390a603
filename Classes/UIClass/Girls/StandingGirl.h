// What the girls who stand on a screen share: a name, stars, a body that can be tapped for her card, and a voice.
// They have no layout of their own: the screen's layout gives them their parts, by tag.
#pragma once

#include "GirlTables.h"
#include "QXSayDialog.h"
#include "engine/Button.h"

struct GirlCardRecord;
class QXStarBar;

class StandingGirl : public engine::Layer {
public:
    /// 0 while nobody stands here.
    uint32_t templateId() const { return m_iTemplateId; }

protected:
    /// Finds the name (tag 1), the body (in the holder of tag 2) and the stars; false if it was given no parts.
    bool findParts(int starBarTag, engine::Button::Handler onBodyTapped);
    /// The button in the holder of that tag.
    engine::Button* itemOf(int holderTag) const;

    void showGirl(const GirlCardRecord& girl, int stars);
    void showBody(engine::Frame picture);
    /// One of her lines, in a bubble beside her face.
    void say(EGirlWordType occasion, ESayDialogDirectionType direction, engine::Size bubble);

    engine::Label* m_name = nullptr;
    engine::Button* m_body = nullptr;
    QXStarBar* m_starBar = nullptr;
    uint32_t m_iTemplateId = 0;
};
