// The game's folders: the document directory for saves, and the download directory, whose files win over packaged ones.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Utility {

/// Where resources are looked for, under the package and under the download directory.
inline constexpr std::array kResourceFolders = {"Music/", "UIResources/", "UIResources/ccbResources/"};

class FileManager {
public:
    static FileManager& GetSigleton();

    /// Where the save file of that name lives.
    std::string DocumentPath(const std::string& name) const;
    /// Ends with a slash.
    std::string GetDownloadResPath() const;
    /// The downloaded file of that name if there is one, else the packaged one, else the name itself.
    std::string FullPath(const std::string& name) const;
    void AddDownPathToSearch() const;

    bool isFileExist(const std::string& path) const;
    /// True also when it is there already.
    bool CreateDirectory(const std::string& path) const;
    /// False, with the target untouched, when the source is missing or empty.
    bool CopyFile(const std::string& from, const std::string& to) const;

    /// The whole file, found through the engine's search paths, or null.
    char* LoadDataTableBuffer(const std::string& path, uint32_t* size) const;
    void DestroyDataTableBuffer(char* buffer) const;

    // "Doc files" are named relative to the download directory.
    FILE* CreateDocFile(const std::string& name, bool truncate) const;
    /// False when some of the bytes did not reach the file.
    bool CloseDocFile(FILE* file) const;
    void RemoveDocFile(const std::string& name) const;
    void RemoveAllDocFile() const;
    /// Unpacks an archive in place. The files that were finished before a failure stay.
    bool UnzipDocFile(const std::string& name) const;
};

/// Removes a file or a whole tree. A link is removed, not followed.
void delete_file(const std::string& path);

/// The time of day in Unix seconds.
double getSecondNow();

}  // namespace Utility
