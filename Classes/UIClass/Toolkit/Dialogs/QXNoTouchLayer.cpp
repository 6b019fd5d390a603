/*
 * Sets up a black, modal layer at the dimmed opacity, which takes touches from its construction
 * on.
 */
#include "QXNoTouchLayer.h"

#include "Habits.h"
#include "QXNodeLoaderLibrary.h"

REGISTER_CLASS(QXNoTouchLayer);

QXNoTouchLayer::QXNoTouchLayer() : ColorLayer(engine::kBlack, kDimmed) {
    enableTouch(engine::kControlPriority);
    setModal(true);
}
