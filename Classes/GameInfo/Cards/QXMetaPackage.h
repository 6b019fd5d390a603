// After login the server lists only the ids in the package. These are the batches of them still to be fetched.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace QXGame {

struct QXMetaPackage {
    using Batches = std::deque<std::vector<uint32_t>>;

    void Reset() { *this = {}; }

    Batches dynamicBatches;
    Batches staticBatches;
};

}  // namespace QXGame
