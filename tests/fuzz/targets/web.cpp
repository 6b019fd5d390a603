// The other HTTP replies: the feature switches, the list of login servers, and other players' head pictures.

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
    if (const auto texture = engine::pictures().texture(file)) texture->firstColor();
    engine::pictures().forget(file);
}

class Web : public Target {
public:
    std::vector<Pieces> seeds(const fs::path& recordings) override {
        const std::string picture = scratchDir() / "seed.png";
        engine::Image{2, 2, std::vector<uint8_t>(2 * 2 * 4, 0x80)}.savePng(picture);
        std::vector<Pieces> seeds{{{kPicture, readFile(picture)}}};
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
