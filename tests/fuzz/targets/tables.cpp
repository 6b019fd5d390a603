// Table files, loaded as the game and the server load them. The pieces are the files' names, each before its rows.

#include <map>

#include "BodyReader.h"
#include "BodyWriter.h"
#include "DataBase.h"
#include "GameInfoCenter.h"
#include "RecordingScreens.h"
#include "TableLoader.h"
#include "Target.h"
#include "engine/Files.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// A name starts a file and the pieces after it fill it. A row is plain text that run() packs,
// while raw bytes go in as they are, so only they can carry a broken length or scrambling.
enum Kind : char { kName = 'n', kRow = 'r', kRawBytes = 'b' };

// XOR with one byte undoes itself, so the same call scrambles a row and reads it back.
std::string scrambled(std::string row) {
    for (char& byte : row) byte ^= TableBase::kScrambleByte;
    return row;
}

// The length goes in front unscrambled, and scrambling does not change it: a row of 3 bytes
// becomes 4 + 3 = 7 bytes.
std::string packed(const std::string& row) {
    return BodyWriter().put(static_cast<int32_t>(row.size())).text(scrambled(row)).bytes();
}

Pieces rowsOf(const fs::path& file) {
    const std::string bytes = readFile(file);
    Pieces rows;
    for (BodyReader in(bytes); in.ok() && in.remaining() > 0;)
        rows.emplace_back(kRow, scrambled(in.text(in.read<uint32_t>())));
    return rows;
}

class Tables : public Target {
public:
    Tables() { engine::files().setRoots(scratchDir(), scratchDir()); }

    std::vector<Pieces> seeds(const fs::path&) override {
        std::vector<Pieces> seeds;
        std::map<fs::path, Pieces> folders;  // some rows look into their neighbours' tables
        for (const fs::path& file : filesIn(assetsDir(), ".bin")) {
            const Piece name{kName, file.lexically_relative(assetsDir())};
            if (name.bytes.starts_with('.')) continue;
            const Pieces rows = rowsOf(file);
            // Takes the first, middle and last row: of 5 rows, those at 0, 2 and 4. A table with
            // one row gives it three times, and a table must have at least one.
            const Pieces seed{name, rows.front(), rows[rows.size() / 2], rows.back()};
            seeds.push_back(seed);
            seeds.push_back({name, {kRawBytes, packed(rows.front().bytes)}});
            std::ranges::copy(seed, std::back_inserter(folders[file.parent_path()]));
        }
        for (const auto& [folder, seed] : folders) seeds.push_back(seed);
        return seeds;
    }

    void run(const Pieces& input) override {
        std::map<std::string, std::string> files;
        std::string* file = nullptr;
        for (const Piece& piece : input) {
            // Pieces ahead of the first name are dropped. A name that comes again adds to the same
            // file, because the map hands back the bytes gathered so far.
            if (piece.is(kName))
                file = &files[piece.bytes];
            else if (file)
                *file += piece.is(kRow) ? packed(piece.bytes) : piece.bytes;
        }
        for (const auto& [name, bytes] : files) writeFile(scratchDir() / name, bytes);

        TableLoader::clearAll();
        QXGame::GameInfoCenter& center = QXGame::Center();
        center.LoadPlatformConfig();
        for (int step = 0; step < center.kInitializeSteps; ++step) center.Initialize(step);
        center.LoadRoleNameTable();
        QXStaticTableManager::loadTable(scratchDir() / "ConfigDoc");
    }

    // Names stay as they are, since a table under a changed name would not be where the loaders
    // look.
    void mutate(Piece& piece, Random&) override {
        if (!piece.is(kName)) mutateBytes(piece.bytes);
    }

private:
    test::RecordingScreens m_screens;
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<Tables>();
}

}  // namespace fuzz
