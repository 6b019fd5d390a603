// The blocks that save files are made of. Each opens with a magic word and, as a rule, a version.
// Read a block into locals and keep them only if the reader is still `ok`: a damaged block must change nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "BodyReader.h"
#include "StreamDeclarations.h"

namespace QXGame {

struct BlockTag {
    uint32_t magic;
    std::optional<uint32_t> version = std::nullopt;
};

void WriteBlockTag(KXFoundation::OStream& out, BlockTag tag);

/// Reads what is left of a stream within its bounds, and moves the stream past what was read when it is destroyed.
class BlockReader : public BodyReader {
public:
    explicit BlockReader(KXFoundation::IStream& in);
    BlockReader(const BlockReader&) = delete;
    ~BlockReader();

    /// Reads a tag; false if it is another one.
    bool opens(BlockTag tag);
    std::string string() { return text(read<uint32_t>()); }

private:
    KXFoundation::IStream& m_stream;
};

}  // namespace QXGame
