// Finds and reads the files that the game ships with or has downloaded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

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

private:
    std::string m_assets;
    std::string m_writable;
    std::vector<std::string> m_searchPaths{""};
};

Files& files();

}  // namespace engine
