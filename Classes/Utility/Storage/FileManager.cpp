/*
 * Finds, loads, copies and deletes the game's files, with downloaded resources taking precedence
 * over packaged ones. Downloads live in one directory under the writable path, and the DocFile
 * methods take names relative to it. Whole files are read through the engine into buffers that the
 * caller hands back, while document files are written through C streams that the caller closes
 * with CloseDocFile.
 */
#include "FileManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "KXFileSystem.h"
#include "Unzip.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Utility {

using KXFoundation::FileSystem;

FileManager& FileManager::GetSigleton() {
    static FileManager instance;
    return instance;
}

std::string FileManager::DocumentPath(const std::string& name) const {
    return engine::files().writablePath() + name;
}

std::string FileManager::GetDownloadResPath() const {
    return DocumentPath("Resources/");
}

// Tries the download directory, then the engine's search. A name found in neither is returned as
// it came, so the result does not prove that the file exists.
std::string FileManager::FullPath(const std::string& name) const {
    if (std::string downloaded = GetDownloadResPath() + name; isFileExist(downloaded)) return downloaded;
    const std::string packaged = engine::files().find(name);
    return packaged.empty() ? name : packaged;
}

void FileManager::AddDownPathToSearch() const {
    std::vector<std::string> paths = engine::files().searchPaths();
    // Each folder goes to the front, so the last one in kResourceFolders is searched first, and
    // all of them before the earlier paths.
    for (const char* folder : kResourceFolders) paths.insert(paths.begin(), GetDownloadResPath() + folder);
    engine::files().setSearchPaths(std::move(paths));
}

// True for directories as well, which RemoveAllDocFile uses.
bool FileManager::isFileExist(const std::string& path) const {
    return access(path.c_str(), F_OK) == 0;
}

bool FileManager::CreateDirectory(const std::string& path) const {
    // Open to all: the app's picture cropper writes here from outside the game.
    constexpr mode_t kMode = 0777;
    // mkdir strips the mask's bits from the mode: with 022, 0777 would become 0755. The mask
    // belongs to the whole process, so it is put back at once.
    const mode_t previousMask = umask(0);
    const bool made = mkdir(path.c_str(), kMode) == 0;
    umask(previousMask);
    std::error_code ignored;
    // A directory that already exists counts as success. Parents are not created, so they have to
    // exist.
    return made || std::filesystem::is_directory(path, ignored);
}

bool FileManager::CopyFile(const std::string& from, const std::string& to) const {
    uint32_t size = 0;
    char* bytes = LoadDataTableBuffer(from, &size);
    // A missing or empty source leaves size at 0, so nothing is written and the copy fails.
    const bool copied = size > 0 && FileSystem::SaveBufferToFile(to, "w", bytes, size);
    DestroyDataTableBuffer(bytes);
    return copied;
}

// The caller owns the buffer and returns it through DestroyDataTableBuffer. A failed read gives
// null, an empty file a non-null buffer; both leave the size at 0. No terminating zero is added.
char* FileManager::LoadDataTableBuffer(const std::string& path, uint32_t* size) const {
    if (!ENGINE_CHECK(size)) return nullptr;
    *size = 0;
    const std::optional<std::string> bytes = engine::files().read(path);
    if (!bytes) return nullptr;
    auto* buffer = new char[bytes->size()];
    std::ranges::copy(*bytes, buffer);
    *size = static_cast<uint32_t>(bytes->size());
    return buffer;
}

void FileManager::DestroyDataTableBuffer(char* buffer) const {
    delete[] buffer;
}

FILE* FileManager::CreateDocFile(const std::string& name, bool truncate) const {
    // fopen does not create directories, so the download directory has to be there first.
    if (!CreateDirectory(GetDownloadResPath())) return nullptr;
    return std::fopen((GetDownloadResPath() + name).c_str(), truncate ? "w" : "a");
}

bool FileManager::CloseDocFile(FILE* file) const {
    if (!file) return false;
    // The error flag must be read before closing, as the stream is gone afterwards. CloseFile
    // stands first in the result so that it runs even after a failed write.
    const bool intact = !std::ferror(file);
    return FileSystem::CloseFile(file) && intact;
}

void FileManager::RemoveDocFile(const std::string& name) const {
    std::remove((GetDownloadResPath() + name).c_str());
}

void FileManager::RemoveAllDocFile() const {
    // Deletes the directory itself too; CreateDocFile makes it again. The test keeps delete_file
    // from failing its check when there is nothing to remove.
    if (isFileExist(GetDownloadResPath())) delete_file(GetDownloadResPath());
}

bool FileManager::UnzipDocFile(const std::string& name) const {
    // The contents land beside the archive, in the download directory.
    return Unzip(GetDownloadResPath() + name, GetDownloadResPath());
}

void delete_file(const std::string& path) {
    std::error_code error;
    const auto removed = std::filesystem::remove_all(path, error);
    // Both tests are needed: on an error remove_all returns the largest value of its type, which
    // is above 0, and for a missing path it returns 0 without an error.
    ENGINE_CHECK(!error && removed > 0);
}

double getSecondNow() {
    return engine::Clock::now();
}

}  // namespace Utility
