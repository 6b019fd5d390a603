// The save files of the device and of an account. A piece is one file.

#include <array>

#include "ClientState.h"
#include "FileManager.h"
#include "Target.h"

namespace fuzz {
namespace {

/// An account's files have its number before these names.
constexpr std::array<std::string_view, 9> kNames{"qxUserConfig.l", "doconf.l",       "_tempData1.l",
                                                 "_tempData2_1.l", "_tempData2_2.l", "_tempData2_3.l",
                                                 "_tempData3.l",   "_rpData4.l",     "install.key"};

constexpr size_t kLogin = 0;
constexpr size_t kKey = kNames.size() - 1;

std::string pathOf(size_t kind) {
    const std::string name(kNames[kind % kNames.size()]);
    const std::string account = name.starts_with('_') ? QXGame::Center()._GetSaveFileName() : "";
    return Utility::FileManager::GetSigleton().DocumentPath(account + name);
}

class Saves : public Target {
public:
    std::vector<Pieces> seeds(const std::filesystem::path& recordings) override {
        m_client.enter();
        QXGame::Center().PushReceiptData("no journey is cut off in a purchase");
        QXGame::Logic().enter().password = "the journeys' accounts keep none";
        QXGame::Center().SaveConfigData();
        std::vector<Pieces> seeds;
        for (size_t kind = 0; kind < kNames.size(); ++kind)
            for (const auto& folder : {recordings, scratchDir()})
                for (const auto& file : filesIn(folder, kNames[kind])) seeds.push_back({{kind, readFile(file)}});
        // A password opens only with the key that sealed it.
        seeds.push_back({{kLogin, readFile(pathOf(kLogin))}, {kKey, readFile(pathOf(kKey))}});
        return seeds;
    }

    void run(const Pieces& input) override {
        m_client.enter();
        for (const Piece& piece : input) writeFile(pathOf(piece.kind), piece.bytes);
        QXGame::GameInfoCenter& center = QXGame::Center();
        center.LoadAllData();
        center.LoadReceiptData();
        center.LoadDocumentConfigData();
        center.LoadConfigData();
        center.SaveAllData();
    }

private:
    ClientState m_client;
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<Saves>();
}

}  // namespace fuzz
