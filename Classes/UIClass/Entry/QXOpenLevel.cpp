/*
 * Writes the level a feature opens at into the badge's label, which is hidden for levels below 1.
 */
#include "QXOpenLevel.h"

#include "QXNodeLoaderLibrary.h"
#include "Texts.h"

REGISTER_CLASS(QXOpenLevel, "QXOpenLevel.ccbi");

void QXOpenLevel::bind(engine::Binder& layout) {
    layout.member("m_pOpenLevel", m_pOpenLevel);
}

void QXOpenLevel::setOpenLevel(int level) {
    constexpr int kTextOpensAt = 326;
    m_pOpenLevel->setVisible(level > 0);
    m_pOpenLevel->setText(Text2(kTextOpensAt, level));
}
