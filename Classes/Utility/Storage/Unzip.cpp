/*
 * Walks through a zip archive entry by entry, creating directories and writing files below a
 * target folder. `Unzip` moves the archive's cursor, `ExtractCurrentEntry` checks the name under
 * it, and `CopyCurrentEntry` streams the contents into the side file of `ReplaceFile`.
 */
#include "Unzip.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>

#include "FileManager.h"
#include "KXFileSystem.h"

namespace Utility {
namespace {

constexpr size_t kLongestName = 512;
constexpr size_t kChunkSize = 8192;

// Compares whole path parts, so "a..b/c" passes while "a/../b" and "/a" are refused.
bool StaysInside(const std::filesystem::path& name) {
    return name.is_relative() && std::ranges::none_of(name, [](const auto& part) { return part == ".."; });
}

bool CopyCurrentEntry(unzFile archive, uLong size, FILE* target) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    std::array<char, kChunkSize> chunk;
    uLong copied = 0;
    // `copied` grows only after a chunk was written whole. A failed write or read therefore leaves
    // it short of `size`, and the entry fails below.
    for (int count; (count = unzReadCurrentFile(archive, chunk.data(), chunk.size())) > 0; copied += count)
        if (std::fwrite(chunk.data(), count, 1, target) != 1) break;
    // Closing compares the CRC, but only of an entry that was read to its end.
    return unzCloseCurrentFile(archive) == UNZ_OK && copied == size;
}

bool ExtractCurrentEntry(unzFile archive, const std::string& folder) {
    unz_file_info info;
    std::array<char, kLongestName + 1> nameBytes{};
    if (unzGetCurrentFileInfo(archive, &info, nameBytes.data(), kLongestName, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;

    const std::string name = nameBytes.data();
    // The buffer holds at most 512 characters of the name. A longer one arrives cut, differs from
    // `size_filename` and is refused instead of being written under a wrong name.
    if (name.empty() || name.size() != info.size_filename || !StaysInside(name)) return false;
    if (name.ends_with('/')) return FileManager::GetSigleton().CreateDirectory(folder + name);
    return KXFoundation::FileSystem::ReplaceFile(
        folder + name, [&](FILE* target) { return CopyCurrentEntry(archive, info.uncompressed_size, target); });
}

}  // namespace

bool Unzip(const std::string& archivePath, const std::string& folder) {
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(archivePath.c_str()), unzClose);
    unz_global_info contents;
    if (!archive || unzGetGlobalInfo(archive.get(), &contents) != UNZ_OK) return false;

    for (uLong entry = 0; entry < contents.number_entry; ++entry) {
        // A newly opened archive already stands on its first entry, so moving on before entry 0
        // would skip it.
        if (entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) return false;
        if (!ExtractCurrentEntry(archive.get(), folder)) return false;
    }
    return true;
}

}  // namespace Utility
