// The gallery draws every screen with believable data. Each area lists its pictures in a file of its own:
//
//     GALLERY(Toolkit, ConfirmDialog) {
//         QXYesNoDialog::ShowDialog(nullptr, 0, "确定要出售这张卡牌吗？");
//     }
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "Toolkit.h"

namespace gallery {

/// An entry starts in a fresh sample game, before a backdrop. Unless it shoots for itself, its picture is taken once
/// the entrances have played.
class Entry : public test::SampleGame {
public:
    using Camera = std::function<void(const std::string& variant)>;

    virtual ~Entry() = default;
    void run(Camera camera);

protected:
    void setBackdrop(std::string_view picture) { m_backdrop->setPicture(picture); }
    /// Takes a picture now. Several pictures of one entry differ in `variant`.
    void shoot(const std::string& variant = {});

private:
    virtual void arrange() = 0;

    Camera m_camera;
    engine::Sprite* m_backdrop = nullptr;
    bool m_hasShot = false;
};

struct Listing {
    std::string area;
    std::string name;
    std::unique_ptr<Entry> (*make)();
};
std::vector<Listing>& listings();

template <class T>
bool list(const char* area, const char* name) {
    listings().push_back({area, name, []() -> std::unique_ptr<Entry> { return std::make_unique<T>(); }});
    return true;
}

}  // namespace gallery

#define GALLERY(Area, Name)                                                                                      \
    class Gallery##Area##Name : public gallery::Entry {                                                          \
        void arrange() override;                                                                                 \
    };                                                                                                           \
    [[maybe_unused]] static const bool k##Area##Name##Listed = gallery::list<Gallery##Area##Name>(#Area, #Name); \
    void Gallery##Area##Name::arrange()
