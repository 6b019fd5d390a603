/*
 * Keeps the list of entries and runs each one: it places a backdrop behind everything, lets the
 * entry arrange its screen, and takes a picture after 1.2 seconds if none was taken.
 */
#include "Gallery.h"

namespace gallery {

std::vector<Listing>& listings() {
    // A local static is built on first use, so entries that register during static initialization
    // find it ready whatever the file order.
    static std::vector<Listing> all;
    return all;
}

void Entry::run(Camera camera) {
    constexpr double kEntranceSeconds = 1.2;
    constexpr int kBehindAll = -1;
    m_camera = std::move(camera);
    m_backdrop = place(engine::make<engine::Sprite>("bg_menu.png"));
    m_backdrop->setZOrder(kBehindAll);
    arrange();
    if (m_hasShot) return;
    wait(kEntranceSeconds);
    shoot();
}

void Entry::shoot(const std::string& variant) {
    m_hasShot = true;
    m_camera(variant);
}

}  // namespace gallery
