// The streams of the save files, declared for headers that only name them.
#pragma once

namespace KXFoundation {
class IStream;
class OStream;
}  // namespace KXFoundation
