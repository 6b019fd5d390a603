/*
 * Wraps the stdio calls in checks and builds whole-file loading and saving on them. Loading runs
 * from `LoadFile` through `LoadFileToBuffer` to `ReadAll`; saving runs from `SaveFile` through
 * `SaveBufferToFile` to `ReplaceFile` and `WriteFile`. A replacement is filled and synced under a
 * side name before it is renamed over the target.
 */
#include "KXFileSystem.h"

#include <unistd.h>

#include <cerrno>
#include <limits>

#include "engine/Log.h"

namespace KXFoundation {
namespace {

// An empty save is a success. It has to be answered here, because `Write` treats a length of zero
// as misuse and returns 0.
bool WriteAll(FILE* file, const void* data, size_t length) {
    return length == 0 || FileSystem::Write(file, data, length) == length;
}

bool WriteFile(const std::string& path, const char* mode, const std::function<bool(FILE*)>& fill) {
    FILE* file = FileSystem::OpenFile(path, mode);
    if (!file) return false;
    // `fflush` hands stdio's buffer to the system and `fsync` pushes it to the disk, so they must
    // run in this order. `ReplaceFile` relies on both: a rename that reached the disk before the
    // data could leave a damaged file after a power cut.
    const bool written = fill(file) && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Closing stands first in the condition so that it also happens after a failed write.
    return FileSystem::CloseFile(file) && written;
}

bool ReadAll(FILE* file, char** buffer, uint32_t* size) {
    const long length = FileSystem::GetFileSize(file);
    if (length == 0) return true;
    // A failed `ftell` gives -1. The upper limit leaves room for the extra zero byte within 32
    // bits.
    if (length < 0 || length >= std::numeric_limits<uint32_t>::max()) return false;

    auto* bytes = static_cast<char*>(MemoryAllocator::Malloc(length + 1));
    // A failed allocation ends here too: `Read` refuses a null buffer and returns 0, and freeing
    // null does nothing.
    if (FileSystem::Read(file, bytes, length) != static_cast<size_t>(length)) {
        MemoryAllocator::Free(bytes);
        return false;
    }
    bytes[length] = '\0';
    *buffer = bytes;
    *size = static_cast<uint32_t>(length);
    return true;
}

}  // namespace

FILE* FileSystem::OpenFile(const std::string& path, const char* mode) {
    if (!ENGINE_CHECK(mode)) return nullptr;
    FILE* file = std::fopen(path.c_str(), mode);
    if (!file && mode[0] == 'r' && errno == ENOENT) {
        engine::logInfo("no file %s", path.c_str());  // no save file exists on a first start
        return nullptr;
    }
    ENGINE_CHECK(file);
    return file;
}

bool FileSystem::CloseFile(FILE* file) {
    return ENGINE_CHECK(file) && std::fclose(file) == 0;
}

size_t FileSystem::Read(FILE* file, void* buffer, size_t length) {
    if (!ENGINE_CHECK(file && buffer && length > 0)) return 0;
    const size_t count = std::fread(buffer, 1, length, file);
    ENGINE_CHECK(count > 0);
    return count;
}

size_t FileSystem::Write(FILE* file, const void* data, size_t length) {
    if (!ENGINE_CHECK(file && data && length > 0)) return 0;
    const size_t count = std::fwrite(data, 1, length, file);
    ENGINE_CHECK(count > 0);
    return count;
}

void FileSystem::Seek(FILE* file, long offset, SeekOrigin origin) {
    if (!ENGINE_CHECK(file)) return;
    std::fseek(file, offset,
               origin == SeekOrigin::Current ? SEEK_CUR
               : origin == SeekOrigin::End   ? SEEK_END
                                             : SEEK_SET);
}

long FileSystem::Tell(FILE* file) {
    return ENGINE_CHECK(file) ? std::ftell(file) : 0;
}

long FileSystem::GetFileSize(FILE* file) {
    if (!ENGINE_CHECK(file)) return 0;
    // The position is put back afterwards, so measuring does not disturb a read in progress.
    const long position = Tell(file);
    Seek(file, 0, SeekOrigin::End);
    const long size = Tell(file);
    Seek(file, position, SeekOrigin::Begin);
    return size;
}

bool FileSystem::FileExists(const std::string& path) {
    FILE* file = OpenFile(path, "r");
    return file && CloseFile(file);
}

bool FileSystem::LoadFileToBuffer(const std::string& path, const char* mode, char** buffer, uint32_t* size) {
    if (!ENGINE_CHECK(buffer && size)) return false;
    *buffer = nullptr;
    *size = 0;
    FILE* file = OpenFile(path, mode);
    if (!file) return false;
    const bool whole = ReadAll(file, buffer, size);
    CloseFile(file);
    return whole;
}

void FileSystem::DestroyLoadBuffer(char* buffer) {
    MemoryAllocator::Free(buffer);
}

std::optional<std::string> FileSystem::LoadFile(const std::string& path) {
    char* buffer = nullptr;
    uint32_t size = 0;
    if (!LoadFileToBuffer(path, "rb", &buffer, &size)) return std::nullopt;
    // For an empty file the buffer is null and the size 0, which makes an empty string, distinct
    // from the `nullopt` of a failed load.
    std::string bytes(buffer, buffer + size);
    DestroyLoadBuffer(buffer);
    return bytes;
}

bool FileSystem::SaveBufferToFile(const std::string& path, const char* mode, const void* data, size_t length) {
    if (!ENGINE_CHECK(mode)) return false;
    const auto fill = [&](FILE* file) { return WriteAll(file, data, length); };
    // Only the first letter of the mode decides. An appending mode such as "ab" must write in
    // place, as a new side file would lack the old bytes.
    return mode[0] == 'w' ? ReplaceFile(path, fill) : WriteFile(path, mode, fill);
}

bool FileSystem::SaveFile(const std::string& path, std::string_view bytes) {
    return SaveBufferToFile(path, "wb", bytes.data(), bytes.size());
}

bool FileSystem::ReplaceFile(const std::string& path, const std::function<bool(FILE*)>& fill) {
    const std::string aside = path + ".part";
    // The side file lies in the same folder as the target, since a rename cannot cross file
    // systems.
    if (WriteFile(aside, "wb", fill) && std::rename(aside.c_str(), path.c_str()) == 0) return true;
    std::remove(aside.c_str());
    return false;
}

}  // namespace KXFoundation
