// Checked wrappers over the buffered file calls, and whole-file loading and saving.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "KXIStream.h"

namespace KXFoundation {

struct MemoryAllocator {
    static void* Malloc(size_t size) { return std::malloc(size); }
    static void Free(void* memory) { std::free(memory); }
};

/// Misuse logs the assertion line and yields null, 0 or false. A file that is simply not there is no misuse.
class FileSystem {
public:
    FileSystem() = delete;

    static FILE* OpenFile(const std::string& path, const char* mode);
    /// False when buffered bytes could not be written.
    static bool CloseFile(FILE* file);
    static size_t Read(FILE* file, void* buffer, size_t length);
    static size_t Write(FILE* file, const void* data, size_t length);
    static void Seek(FILE* file, long offset, SeekOrigin origin);
    static long Tell(FILE* file);
    static long GetFileSize(FILE* file);
    static bool FileExists(const std::string& path);

    /// The buffer ends in an extra zero byte and goes back through `DestroyLoadBuffer`. An empty file gives null.
    static bool LoadFileToBuffer(const std::string& path, const char* mode, char** buffer, uint32_t* size);
    static void DestroyLoadBuffer(char* buffer);
    static std::optional<std::string> LoadFile(const std::string& path);

    /// Unless the mode appends, the old file stays whole until the new one is.
    static bool SaveBufferToFile(const std::string& path, const char* mode, const void* data, size_t length);
    static bool SaveFile(const std::string& path, std::string_view bytes);

    /// Lets `fill` write a file beside `path`, which takes its place only if all went well.
    static bool ReplaceFile(const std::string& path, const std::function<bool(FILE*)>& fill);
};

}  // namespace KXFoundation
