/*
 * Checks file loading and saving, the lookup of downloaded and packaged files, and the unpacking
 * of archives, with stress on what is left on disk after a failure. The fixture points the engine
 * at a package and a documents folder under a scratch folder and takes the download folder from
 * the file manager. Tests put files in place, run one operation and compare both contents and the
 * set of file names, so a forgotten temporary file shows up. Write failures are forced by a limit
 * on file size.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "FileManager.h"
#include "KXFileSystem.h"
#include "LogCapture.h"
#include "ZipArchive.h"
#include "engine/Files.h"

namespace {

namespace fs = std::filesystem;
using KXFoundation::FileSystem;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // The signal must be ignored before the limit is set: by default, a write beyond it ends the
    // process instead of returning an error. Only the soft limit is lowered, since an ordinary
    // process could not raise a hard limit again.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit tiny{8, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before;
};

// Restores the limit before the result is checked, so the test's own output and later files are
// not cut short.
template <class Action>
bool onFullDisk(Action action) {
    const FullDisk full;
    return action();
}

class Files : public testing::Test {
protected:
    // The manager is a single shared object, so the roots are set before the download path is read
    // from it.
    Files() {
        fs::create_directories(package);
        fs::create_directories(documents);
        engine::files().setRoots(package, documents);
        downloads = manager.GetDownloadResPath();
    }

    // A failed assertion here leaves only this helper; the calling test goes on.
    static void put(const fs::path& path, std::string_view bytes) {
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(FileSystem::SaveFile(path, bytes));
    }

    // Removes the archive again whatever the result, so allFiles lists just what was unpacked or
    // was there before.
    bool unzip(const std::string& archive) {
        put(downloads / "a.zip", archive);
        const bool unpacked = manager.UnzipDocFile("a.zip");
        manager.RemoveDocFile("a.zip");
        return unpacked;
    }

    // Collects bare names without folders, so two files of the same name count as one, and folders
    // do not count.
    static std::set<std::string> allFiles() {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(test::scratchDir()))
            if (entry.is_regular_file()) names.insert(entry.path().filename());
        return names;
    }

    const fs::path package = test::scratchDir() / "package";
    const fs::path documents = test::scratchDir() / "documents";
    fs::path downloads;
    Utility::FileManager& manager = Utility::FileManager::GetSigleton();
    test::LogCapture log;
};

TEST_F(Files, AMissingFileIsNoErrorAndAnEmptyOneLoadsAsNull) {
    const std::string path = manager.DocumentPath("save.l");
    EXPECT_FALSE(FileSystem::FileExists(path));
    EXPECT_EQ(FileSystem::LoadFile(path), std::nullopt);

    put(path, "");
    char* buffer = nullptr;
    // Starts at 1 so that the check for 0 proves the call wrote it. An empty file loads with
    // success and a null buffer, so null alone does not mean failure.
    uint32_t size = 1;
    EXPECT_TRUE(FileSystem::LoadFileToBuffer(path, "rb", &buffer, &size));
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(size, 0u);

    EXPECT_TRUE(FileSystem::SaveBufferToFile(path, "wb", "ab", 2));
    EXPECT_TRUE(FileSystem::SaveBufferToFile(path, "ab", "c", 1));
    ASSERT_TRUE(FileSystem::LoadFileToBuffer(path, "rb", &buffer, &size));
    // The comparison reads up to a zero byte, so the loaded buffer must have one after its three
    // characters.
    EXPECT_STREQ(buffer, "abc");
    FileSystem::DestroyLoadBuffer(buffer);
    EXPECT_EQ(log.errors(), "");

    EXPECT_EQ(FileSystem::LoadFile(documents), std::nullopt) << "a folder opens, but cannot be read";
}

TEST_F(Files, AFailedSaveLeavesTheOldFileWhole) {
    put(documents / "save.l", "old");
    for (const size_t size : {100, 100'000}) {  // one fails when it is flushed, the other while it is written
        EXPECT_FALSE(onFullDisk([&] { return FileSystem::SaveFile(documents / "save.l", std::string(size, 'x')); }));
        EXPECT_EQ(FileSystem::LoadFile(documents / "save.l"), "old");
        EXPECT_EQ(allFiles(), std::set<std::string>{"save.l"});
    }
}

TEST_F(Files, DownloadedFilesWinOverPackagedOnes) {
    put(package / "table.bin", "packaged");
    put(package / "only.bin", "packaged");
    put(downloads / "table.bin", "downloaded");
    EXPECT_EQ(FileSystem::LoadFile(manager.FullPath("table.bin")), "downloaded");
    EXPECT_EQ(FileSystem::LoadFile(manager.FullPath("only.bin")), "packaged");
}

TEST_F(Files, AFailedCopyLeavesTheTargetAlone) {
    put(package / "head.png", "picture");
    put(package / "empty.png", "");
    const std::string target = documents / "copy.png";
    EXPECT_FALSE(manager.CopyFile("missing.png", target));
    EXPECT_FALSE(manager.isFileExist(target));
    EXPECT_TRUE(manager.CopyFile("head.png", target));
    // An empty source counts as a failed copy and must not wipe the picture already there.
    EXPECT_FALSE(manager.CopyFile("empty.png", target));
    EXPECT_EQ(FileSystem::LoadFile(target), "picture");
}

TEST_F(Files, DocFilesAppendTruncateAndAreWipedWithoutFollowingLinks) {
    // Starts without a download folder, so CreateDocFile has to make it.
    manager.RemoveAllDocFile();
    const auto write = [&](bool truncate) {
        FILE* file = manager.CreateDocFile("part", truncate);
        std::fputs("x", file);
        EXPECT_TRUE(manager.CloseDocFile(file));
        return FileSystem::LoadFile(downloads / "part");
    };
    EXPECT_EQ(write(false), "x");
    EXPECT_EQ(write(false), "xx");
    EXPECT_EQ(write(true), "x");
    EXPECT_EQ(fs::status(downloads).permissions() & fs::perms::all, fs::perms::all);

    put(package / "keep", "me");
    put(downloads / "deep/er/file", "x");
    // The link leads into the package. Removal must delete the link itself, or the file "keep"
    // would go with it.
    fs::create_directory_symlink(package, downloads / "link");
    manager.RemoveAllDocFile();
    EXPECT_FALSE(fs::exists(downloads));
    EXPECT_EQ(allFiles(), std::set<std::string>{"keep"});
    EXPECT_EQ(log.errors(), "");
}

TEST_F(Files, AnArchiveUnpacksOverWhatIsThere) {
    put(downloads / "Music/old.wav", "old");
    const std::string large(50'000, 'z');
    // Two dots inside a name, as in "a..b", are not a step to the parent folder and must be
    // accepted.
    ASSERT_TRUE(unzip(test::zipOf({{"Music/"}, {"Music/old.wav", large}, {"a..b/"}, {"a..b/empty"}}, true)));
    EXPECT_EQ(FileSystem::LoadFile(downloads / "Music/old.wav"), large);
    EXPECT_EQ(FileSystem::LoadFile(downloads / "a..b/empty"), "");
}

TEST_F(Files, ABadEntryFailsTheArchiveAndWritesNothing) {
    std::string overLong;
    while (overLong.size() < 510) overLong += "./";
    // Two names climb out of the folder, one is a path built on the documents folder, one is 513
    // characters long and one lies in a folder the archive does not list. Unpacking stops there:
    // "first" is already written and stays, "last" never is.
    const std::string badNames[] = {"../x", "Music/../../x", documents / "x", overLong + "xyz", "unlisted/x"};
    for (const std::string& name : badNames) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(unzip(test::zipOf({{"Music/"}, {"first", "1"}, {name, "2"}, {"last", "3"}})));
        EXPECT_EQ(allFiles(), std::set<std::string>{"first"});
    }
}

TEST_F(Files, DamageOrAFullDiskNeverReplacesAFile) {
    const std::string archive = test::zipOf({{"table", "the new table"}});
    put(downloads / "table", "old");
    // Saved before the limit applies, because the archive itself would not fit under it. The entry
    // is 13 bytes long and the limit is 8, so unpacking fails while writing.
    put(downloads / "whole.zip", archive);

    EXPECT_FALSE(unzip(test::withDamaged(archive, "the new table")));
    EXPECT_FALSE(unzip(archive.substr(0, archive.size() / 2)));
    EXPECT_FALSE(onFullDisk([&] { return manager.UnzipDocFile("whole.zip"); }));
    EXPECT_EQ(FileSystem::LoadFile(downloads / "table"), "old");
    EXPECT_EQ(allFiles(), (std::set<std::string>{"table", "whole.zip"}));
}

}  // namespace
