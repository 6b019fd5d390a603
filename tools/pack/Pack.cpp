/*
 * Decides whether a packing step has to run again, and moves bytes to and from disk. Job::update
 * compares a fingerprint of the inputs and of the running program with a stamp kept under the
 * assets folder, calls make only on a difference, and then stores the new stamp through
 * Job::write.
 */
#include "Pack.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pack {
namespace {

/// A packer that was rebuilt may pack differently, so the program itself is an input of everything.
size_t packerVersion() {
    static const size_t version = std::hash<std::string>{}(readFile("/proc/self/exe"));
    return version;
}

}  // namespace

Error::Error(const fs::path& file, size_t line, size_t column, const std::string& message)
    : std::runtime_error(file.filename().string() + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                         message) {}

void Job::update(const std::string& unit, std::string_view inputs, const std::function<void()>& make) const {
    const fs::path stamp = fs::path(".stamps") / unit;
    const std::string fingerprint = std::to_string(std::hash<std::string_view>{}(inputs) ^ packerVersion());
    if (fs::exists(assets / stamp) && readFile(assets / stamp) == fingerprint) return;
    // The old stamp goes first: if make throws, none is left, and the unit runs again even when
    // its inputs return to their former text.
    fs::remove(assets / stamp);
    make();
    write(stamp, fingerprint);
}

void Job::write(const fs::path& name, std::string_view bytes) const {
    const fs::path target = assets / name;
    const fs::path aside = target.string() + ".new";
    fs::create_directories(target.parent_path());
    std::ofstream file(aside, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows in the check below, before the old file
    // is replaced.
    file.close();
    if (!file) {
        fs::remove(aside);
        throw std::runtime_error("cannot write " + target.string());
    }
    // Both names lie in one folder, so the rename stays within one file system.
    fs::rename(aside, target);
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension) found.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes runs repeatable.
    std::ranges::sort(found);
    return found;
}

}  // namespace pack
