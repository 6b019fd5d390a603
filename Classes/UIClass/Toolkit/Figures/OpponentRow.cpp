/*
 * Prepares hidden figures and turns a touch into a figure's place, which the caller keeps from
 * PressFigure and gives back to ReleaseFigure.
 */
#include "OpponentRow.h"

engine::Ref<QXMainModelUI> StandingFigure(engine::Point at) {
    auto figure = QXMainModelUI::CreateModel(1);
    figure->setVisible(false);
    figure->SetClickable(false);
    figure->setAnchor({0.5f, 0});
    figure->setPosition(at);
    return figure;
}

int PressFigure(std::span<QXMainModelUI* const> figures, engine::Point location) {
    for (size_t place = 0; place < figures.size(); ++place) {
        QXMainModelUI* figure = figures[place];
        if (!figure->isShown() || !figure->isHit(location)) continue;
        figure->onPressDown();
        return static_cast<int>(place);
    }
    return -1;
}

void ReleaseFigure(std::span<QXMainModelUI* const> figures, int place) {
    // The -1 of a press that hit nobody may be passed on and does nothing.
    if (place >= 0 && place < std::ssize(figures)) figures[place]->onPressUp();
}
