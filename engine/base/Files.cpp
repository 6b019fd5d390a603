/*
 * Resolves names against the search folders and reads what it finds, either whole or in pieces.
 * Both ways go through find, so the order of the folders decides which of two files with the same
 * name is used.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::string asFolder(std::string path) {
    // An empty path stays empty: as a search folder it means the assets folder itself, and a slash
    // would make it the root.
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path;
}

bool isFile(const std::string& path) {
    // With an error code to fill, a path that cannot be examined gives false and does not throw.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

void Files::setRoots(const std::string& assets, const std::string& writable) {
    m_assets = asFolder(assets);
    m_writable = asFolder(writable);
    m_searchPaths = {""};
}

std::string Files::find(std::string_view name) const {
    if (name.starts_with('/')) return isFile(std::string(name)) ? std::string(name) : "";
    for (const std::string& folder : m_searchPaths) {
        // Example: with assets "/app/", folder "hd" and name "a.png" this tries "/app/hd/a.png".
        std::string path = (folder.starts_with('/') ? "" : m_assets) + asFolder(folder).append(name);
        if (isFile(path)) return path;
    }
    return "";
}

std::optional<std::string> Files::read(std::string_view name) const {
    // Opened at its end, so that tellg gives the size.
    std::ifstream file(find(name), std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

std::unique_ptr<OpenFile> Files::open(std::string_view name) const {
    const std::string path = find(name);
    if (path.empty()) return nullptr;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    // The OpenFile now owns the descriptor and closes it. The size stays as it was at opening.
    return std::make_unique<OpenFile>(descriptor, size_t(status.st_size));
}

OpenFile::~OpenFile() {
    ::close(m_descriptor);
}

size_t OpenFile::read(size_t offset, void* into, size_t count) const {
    size_t done = 0;
    while (done < count && offset + done < m_size) {
        // Takes its own offset and leaves the descriptor's position alone. It may return less than
        // asked, hence the loop.
        const ssize_t got = pread(m_descriptor, static_cast<char*>(into) + done, count - done, off_t(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += size_t(got);
    }
    return done;
}

Files& files() {
    static auto* instance = new Files;  // outlives the statics that save when they are destroyed
    return *instance;
}

}  // namespace engine
