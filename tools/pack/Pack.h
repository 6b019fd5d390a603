// What the packer's steps share: their folders, their errors, and output that is written whole or not at all.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

/// A fault in the content. Reads "QXShopTable.tsv:14:3: card 5099 does not exist".
struct Error : std::runtime_error {
    Error(const fs::path& file, size_t line, size_t column, const std::string& message);
};

class Job {
public:
    Job(fs::path content, fs::path assets) : content(std::move(content)), assets(std::move(assets)) {}

    /// Runs `make` unless it last ran for this `unit` with the same `inputs` (the text of all that it depends on).
    void update(const std::string& unit, std::string_view inputs, const std::function<void()>& make) const;

    /// Writes a file under the assets folder, aside first and then renamed.
    void write(const fs::path& name, std::string_view bytes) const;

    /// Whether "name.png" or "Sheet.plist:frame.png" is among the packed pictures.
    bool hasPicture(const std::string& name) const { return pictures.contains(name); }

    const fs::path content;
    const fs::path assets;

    /// Filled by the art step, up to date or not: "name.png" for a loose file, "Sheet.plist:frame.png" for a frame.
    std::set<std::string> pictures;
};

std::string readFile(const fs::path& path);

/// The files with this extension under a folder, sorted. None if there is no such folder.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension);

// The steps, in the order in which they run.
void packArt(Job& job);
void packSound(Job& job);
void packTables(Job& job);
void packLayouts(Job& job);

}  // namespace pack
