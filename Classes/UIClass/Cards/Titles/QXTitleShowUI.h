// The badge of the title that a player shows. A tap tells what the title does.
#pragma once

#include <optional>

#include "engine/Button.h"
#include "engine/Label.h"

struct TitleRecord;

class QXTitleShowUI : public engine::Layer {
public:
    /// 0, or an unknown title, hides the badge.
    void setTitle(uint32_t titleId);

    void bind(engine::Binder& layout) override;

private:
    void onClick();

    engine::Button* m_pTitleIcon = nullptr;
    engine::Label* m_pTitleName = nullptr;
    std::string m_description;
    std::optional<uint32_t> m_titleId;
};

/// The picture of the title's class.
std::string TitleIcon(const TitleRecord& title);
