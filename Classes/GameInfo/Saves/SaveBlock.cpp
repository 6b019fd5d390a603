/*
 * Writes and checks block tags, and keeps a block reader and its stream in step.
 */
#include "SaveBlock.h"

#include "KXIStream.h"
#include "KXOStream.h"

namespace QXGame {

void WriteBlockTag(KXFoundation::OStream& out, BlockTag tag) {
    out.Write(tag.magic);
    if (tag.version) out.Write(*tag.version);
}

// Starts at the stream's current position, so blocks can follow one another.
BlockReader::BlockReader(KXFoundation::IStream& in)
    : BodyReader(in.GetBuffer() + (in.GetSize() - in.GetRemaining()), in.GetRemaining()), m_stream(in) {}

BlockReader::~BlockReader() {
    // Nothing that follows a short read can be found again.
    const size_t unread = ok() ? remaining() : 0;
    // With 30 of 100 bytes unread the stream goes to 70; after a short read, to 100.
    m_stream.SetPosition(static_cast<int32_t>(m_stream.GetSize() - unread), KXFoundation::SeekOrigin::Begin);
}

bool BlockReader::opens(BlockTag tag) {
    // The final `ok` rejects a tag that was cut short.
    return read<uint32_t>() == tag.magic && (!tag.version || read<uint32_t>() == *tag.version) && ok();
}

}  // namespace QXGame
