// The other HTTP replies: the feature switches, the list of login servers, and other players' head pictures.

#include <SDL_image.h>

#include <algorithm>

#include "ActivityData.h"
#include "GameInfoCenter.h"
#include "KeyValueText.h"
#include "Messages.h"
#include "NetBase.h"
#include "QXMainUILayer.h"
#include "WebEnd.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

enum Kind : char { kSwitches = 's', kLoginServers = 'l', kPicture = 'p' };

constexpr int kOk = 200;

/// As far as the login screen gets before it connects, which a fuzzer must not do to any address that it makes up.
void readLoginServers(const std::string& reply) {
    NETADDR address;
    for (const std::string& server : Utility::SplitFields(Utility::ParseKeyValues(reply)["login_server"], ','))
        net_addr_from_str(&address, server);
}

void showPicture(const std::string& bytes) {
    const std::string file = scratchDir() / "head.png";
    writeFile(file, bytes);
    if (const auto texture = engine::pictures().texture(file)) texture->colorAt(0, 0);
    engine::pictures().forget(file);
}

/// Head pictures in both formats that are read, and one as the packer writes them, which has a reader of its own.
std::vector<Pieces> pictureSeeds() {
    constexpr int kSide = 2;
    constexpr uint8_t kGrey = 0x80;
    constexpr int kQuality = 90;
    const std::string png = scratchDir() / "seed.png";
    const std::string jpeg = scratchDir() / "seed.jpg";
    engine::Image image{kSide, kSide, std::vector<uint8_t>(kSide * kSide * 4, kGrey)};
    image.savePng(png);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_RGBA32);
    require(IMG_SaveJPG(surface, jpeg.c_str(), kQuality) == 0, "a picture can be saved as JPEG");
    SDL_FreeSurface(surface);

    const std::vector<fs::path> sheets = filesIn(assetsDir(), ".png");
    const fs::path smallest =
        *std::ranges::min_element(sheets, {}, [](const fs::path& file) { return fs::file_size(file); });
    return {{{kPicture, readFile(png)}}, {{kPicture, readFile(jpeg)}}, {{kPicture, readFile(smallest)}}};
}

class Web : public Target {
public:
    std::vector<Pieces> seeds(const fs::path& recordings) override {
        std::vector<Pieces> seeds = pictureSeeds();
        for (const Pieces& traffic : trafficIn(recordings))
            for (const Piece& piece : traffic)
                if (piece.is(Traffic::WebResponse))
                    for (const Kind kind : {kSwitches, kLoginServers, kPicture}) seeds.push_back({{kind, piece.bytes}});
        return seeds;
    }

    void run(const Pieces& input) override {
        if (input.empty()) return;
        const Piece& reply = input.front();
        if (reply.is(kSwitches)) openMainScreen(reply.bytes);
        if (reply.is(kLoginServers)) readLoginServers(reply.bytes);
        if (reply.is(kPicture)) showPicture(reply.bytes);
        m_game.log.lines.clear();
    }

private:
    void openMainScreen(const std::string& switches) {
        QXGame::Logic().Reset();
        // What is tried here is the main screen's own fetch: the centre that it opens on new notices would go first.
        QXGame::Logic().activity().notices.hasNewNotice = false;
        m_web.answerWith(kOk, switches);
        engine::director().replaceScene(QXMainUILayer::scene());
        m_game.frame();
        require(!m_web.serve().empty(), "the main screen asks for its switches");
    }

    test::SampleGame m_game;
    test::WebEnd m_web;
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<Web>();
}

}  // namespace fuzz
