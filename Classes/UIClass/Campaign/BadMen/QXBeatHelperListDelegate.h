// Who hears which helper the player chose for a bad-man fight.
#pragma once

class QXBeatHelperListDelegate {
public:
    static constexpr int kNoHelper = -1;

    virtual ~QXBeatHelperListDelegate() = default;
    /// The index of the helper entry, or kNoHelper when the list closed without a choice.
    virtual void onHelperListSelect(int index) = 0;
};
