// A player's head: his own photo once it has been downloaded, until then that of his avatar.
#pragma once

#include "engine/Sprite.h"

struct opponent_brief_info;

class QXHeadIcon : public engine::Layer {
public:
    /// Starts the download of a photo that is missing; the next call shows it.
    void SetIcon(const opponent_brief_info& player);
    void SetDefaultIcon(const std::string& picture);
    /// Does nothing unless that file exists.
    void SetSelfIcon(const std::string& path);
    engine::Sprite* getShowingIcon() const;

    void bind(engine::Binder& layout) override;

private:
    void showPhoto(const std::string& path);
    void showDefault(bool shown);

    engine::Sprite* m_pDefaultIcon = nullptr;
    engine::Sprite* m_pSelfIcon = nullptr;
};
