// Finds and reads the files that the game ships with or has downloaded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file that is read a piece at a time, where the piece lies, so that only what is asked for is held.
class OpenFile {
public:
    explicit OpenFile(int descriptor, size_t size) : m_descriptor(descriptor), m_size(size) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    size_t size() const { return m_size; }
    /// Copies up to `count` bytes from `offset` on and returns how many it copied: fewer at the end or on an error.
    size_t read(size_t offset, void* into, size_t count) const;

private:
    int m_descriptor;
    size_t m_size;
};

class Files {
public:
    /// Where the packaged assets are and where the game may write. Resets the search paths to the assets alone.
    void setRoots(const std::string& assets, const std::string& writable);

    /// Ends with a slash.
    const std::string& writablePath() const { return m_writable; }

    /// Folders to look in, first to last. A relative one lies under the assets.
    const std::vector<std::string>& searchPaths() const { return m_searchPaths; }
    void setSearchPaths(std::vector<std::string> paths) { m_searchPaths = std::move(paths); }

    /// The full path of the first file of that name, or "" if there is none. An absolute name is taken as it is.
    std::string find(std::string_view name) const;

    /// The bytes of the file that `find` finds.
    std::optional<std::string> read(std::string_view name) const;

    /// The file that `find` finds, to be read piece by piece; null if there is none or it cannot be read.
    std::unique_ptr<OpenFile> open(std::string_view name) const;

private:
    std::string m_assets;
    std::string m_writable;
    std::vector<std::string> m_searchPaths{""};
};

Files& files();

}  // namespace engine
