// Rich text: the parser, the label that shows it, and the escaper that keeps outside text from becoming mark-up.

#include "Markup.h"

#include "Messages.h"
#include "QXRichLabel.h"
#include "QXRichTextPaser.h"
#include "SampleGame.h"
#include "ScriptTables.h"

namespace fuzz {
namespace {

constexpr auto kEveryFeature =
    "<label color='#FF55FF11' size='12' font='Arial' link='card:7'>好 &amp; &#x597D; #xiao#</label><label>2</label>";

void checkEscaped(const std::string& text) {
    const std::string escaped = Utility::EscapeMarkup(text);
    Utility::QXRichTextPaser parser;
    parser.PaserText("<label>[" + escaped + "]</label>");
    require(parser.links.empty(), "escaped text makes no link");
    if (text.find_first_of({'#', '\0'}) != text.npos) return;  // picture codes still work, and a NUL ends a text
    require(parser.labels.size() == 1 && parser.labels[0].text == "[" + text + "]", "escaped text shows as it is");
}

class Markup : public Target {
public:
    std::vector<Pieces> seeds(const std::filesystem::path& recordings) override {
        std::vector<Pieces> seeds{{{0, kEveryFeature}}};
        for (const auto& notice : QXNoticeTable::getInstance()->rows())
            seeds.push_back({{0, QXNoticeTable::getInstance()->getDesc(notice.id)}});
        for (const Pieces& traffic : trafficIn(recordings))
            for (const Piece& reply : repliesIn(traffic))
                if (const size_t start = reply.bytes.find("<label"); start != std::string::npos)
                    seeds.push_back({{0, reply.bytes.substr(start)}});
        return seeds;
    }

    void run(const Pieces& input) override {
        std::string text;
        for (const Piece& piece : input) text += piece.bytes;
        checkEscaped(text);

        QXRichLabel* label = m_game.place(engine::make<QXRichLabel>());
        label->SetString(text);
        m_game.tap(label->position() + engine::Point{1, 1});
        label->removeFromParent();
        m_game.log.lines.clear();
        engine::pictures().purge();
    }

private:
    test::SampleGame m_game;
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<Markup>();
}

}  // namespace fuzz
