// The update phase, over real HTTP: the answer to the check, and the archive that it names.

#include "FileManager.h"
#include "GameInfoCenter.h"
#include "Messages.h"
#include "QXDirector.h"
#include "QXUserAccountCenter.h"
#include "RecordingScreens.h"
#include "WebEnd.h"
#include "ZipArchive.h"

std::filesystem::path test::scratchDir() {
    return fuzz::scratchDir();
}

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Only the first piece's kind is looked at: an archive is unpacked directly, and anything else
// goes through the whole update.
enum Kind : char { kAnswer = 'a', kArchive = 'z' };

// Keys and values take turns between the bars. The address in res_addr is answered by m_web, with
// the archive as the second reply.
constexpr auto kNewData = "result|0|res_addr|http://kelmora.invalid/update/data.zip|curr_version|999999";
constexpr auto kWipe = "result|1003";
constexpr int kOk = 200;

class Update : public Target {
public:
    Update() {
        m_web.answerEveryHost();
        QXUserAccountCenter::GetSigleton().SetUserAcountInitOK();
    }

    std::vector<Pieces> seeds(const fs::path& recordings) override {
        std::vector<Pieces> seeds{{{kAnswer, kWipe}}};
        for (const Pieces& traffic : trafficIn(recordings))
            for (const Piece& piece : traffic)
                if (piece.is(Traffic::WebResponse)) seeds.push_back({{kAnswer, piece.bytes}});
        // Both ways of storing an entry are seeded. The last entry lies in a hidden folder that
        // has no entry of its own, so unpacking has to cope with a missing parent.
        for (const bool deflate : {false, true}) {
            const std::string archive = test::zipOf(
                {{"ConfigDoc/"}, {"ConfigDoc/a.bin", "rows, rows, rows"}, {"ConfigDoc/.x/b", "?"}}, deflate);
            seeds.push_back({{kArchive, archive}});
            seeds.push_back({{kAnswer, kNewData}, {kArchive, archive}});
        }
        return seeds;
    }

    // With a single piece, front() and back() are the same, so a lone answer is also served as the
    // archive. The check on the files follows both paths.
    void run(const Pieces& input) override {
        if (input.empty()) return;
        if (input.front().is(kArchive))
            unpack(input.front().bytes);
        else
            update(input.front().bytes, input.back().bytes);

        const std::string downloads = m_files.GetDownloadResPath();
        for (const fs::path& file : filesIn(scratchDir(), ""))
            require(file.native().starts_with(downloads) || file.filename() == "doconf.l",
                    "an archive writes only to the download folder");
    }

private:
    void unpack(const std::string& archive) {
        // The folder and the name are joined as plain text, so the path must end in a separator.
        writeFile(m_files.GetDownloadResPath() + "data.zip", archive);
        m_files.UnzipDocFile("data.zip");
    }

    void update(const std::string& answer, const std::string& archive) {
        QXGame::Center().LoadPlatformConfig();
        engine::Director::install(std::make_unique<QXDirector>());
        // The cast holds because a QXDirector was installed just before.
        auto& director = static_cast<QXDirector&>(engine::director());
        director.setDrawsFrames(false);

        m_web.answerWith(kOk, answer);
        // The first round serves the answer to the check, and each later request gets the archive.
        // The reply may change only after awaitTransfers(), or the check itself could receive the
        // archive.
        while (!director.IsUpdateFinished()) {
            director.mainLoop();
            m_web.awaitTransfers();
            m_web.answerWith(kOk, archive);
        }
        // Takes the director out again, so that the next input starts with a new one; the
        // reference above must not be used after this.
        engine::Director::install(nullptr);
    }

    test::RecordingApp m_app;
    test::RecordingScreens m_screens;
    test::WebEnd m_web;
    const Utility::FileManager& m_files = Utility::FileManager::GetSigleton();
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<Update>();
}

}  // namespace fuzz
