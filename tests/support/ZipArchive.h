// Builds the bytes of a zip archive.
#pragma once

#include <minizip/zip.h>

#include <string>
#include <vector>

#include "KXFileSystem.h"
#include "TestPaths.h"

namespace test {

struct ZipEntry {
    std::string name;
    std::string content = {};
};

/// Unless `deflate`, the contents stand in the archive as they are, where a test can damage them.
inline std::string zipOf(const std::vector<ZipEntry>& entries, bool deflate = false) {
    const std::string path = scratchDir() / "building.zip";
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, deflate ? Z_DEFLATED : 0,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(archive, content.data(), content.size());
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
    const std::string bytes = KXFoundation::FileSystem::LoadFile(path).value();
    std::filesystem::remove(path);
    return bytes;
}

/// Changes a byte of that content, so that its CRC no longer fits.
inline std::string withDamaged(std::string archive, const std::string& content) {
    ++archive.at(archive.find(content));
    return archive;
}

}  // namespace test
