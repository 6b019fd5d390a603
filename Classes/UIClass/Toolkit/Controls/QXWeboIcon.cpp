/*
 * Registers the icon's class with its layout and passes a tap on to the shared QXUserShare object.
 */
#include "QXWeboIcon.h"

#include "QXNodeLoaderLibrary.h"
#include "QXUserShare.h"

REGISTER_CLASS(QXWeboIcon, "QXWeboIcon.ccbi");

void QXWeboIcon::bind(engine::Binder& layout) {
    layout.handler("onWebo", &QXWeboIcon::onWebo);
}

void QXWeboIcon::onWebo() {
    QXUserShare::GetSigleton().Share();
}
