/*
 * Picks out the badge and the title by tag as the children arrive, then gives one star count to
 * both, so both must be in before SetStar.
 */
#include "QXCertifyShowUI.h"

#include "QXNodeLoaderLibrary.h"
#include "QXTextData.h"

REGISTER_CLASS(QXCertifyShowUI, "QXCertifyShowUI.ccbi");

namespace {

enum ChildTag { kTagBadge = 1, kTagTitle = 2 };

}  // namespace

void QXCertifyShowUI::addChild(engine::Ref<engine::Node> child) {
    Layer::addChild(child);
    if (child->tag() == kTagBadge) m_badge = childByTag<QXStarCertifyUI>(kTagBadge);
    if (child->tag() == kTagTitle) m_title = childByTag<engine::Label>(kTagTitle);
}

void QXCertifyShowUI::SetStar(int star) {
    // 0 passes even when it equals m_shownStar: the field starts at 0, and a first SetStar(0) must
    // still write both children.
    if (star < 0 || star > QXStarCertifyUI::kMostStars || (star != 0 && star == m_shownStar)) return;
    m_shownStar = star;
    m_badge->SetStar(star);
    m_title->setText(Utility::QXTextData::GetStarCertifyName(star));
}
