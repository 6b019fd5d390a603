#include "engine/Files.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::string asFolder(std::string path) {
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path;
}

bool isFile(const std::string& path) {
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
        std::string path = (folder.starts_with('/') ? "" : m_assets) + asFolder(folder).append(name);
        if (isFile(path)) return path;
    }
    return "";
}

std::optional<std::string> Files::read(std::string_view name) const {
    std::ifstream file(find(name), std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

Files& files() {
    static auto* instance = new Files;  // outlives the statics that save when they are destroyed
    return *instance;
}

}  // namespace engine
