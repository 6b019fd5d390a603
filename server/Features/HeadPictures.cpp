// Players' own head pictures: uploaded and fetched over HTTP as "ROLEID-COUNTER.png", and chosen by their counter.

#include <arpa/inet.h>

#include <array>

#include <nlohmann/json.hpp>

#include "Encoding.h"
#include "Feature.h"
#include "Format.h"
#include "PictureCounter.h"
#include "Settings.h"

namespace server {
namespace {

struct Pictures {
    static constexpr auto kName = "head pictures";
    std::map<std::string, std::string> byName;
    WIRE_FIELDS(byName)
};

std::string nameOf(const Player& player, uint8_t counter) {
    return Utility::Format("%u-%u.png", player.id(), counter);
}

Player& ownerOf(World& world, const std::string& name) {
    return world.player(static_cast<uint32_t>(std::strtoul(name.c_str(), nullptr, 10)));
}

std::string textOf(const nlohmann::json& form, const char* member) {
    require(form.contains(member) && form[member].is_string(), ResultCode::BodySizeMismatch);
    return form[member];
}

/// Where the role's game line comes from, as the listener took it; empty if it is not in the game.
std::string addressOfTheLine(World& world, const Player& player) {
    const Connection* line = world.listener().connectionOf(player.id());
    std::array<char, INET_ADDRSTRLEN> text{};
    if (line == nullptr || !line->isOpen() || line->peer() == 0) return {};
    const in_addr peer{line->peer()};
    if (inet_ntop(AF_INET, &peer, text.data(), text.size()) == nullptr) return {};
    return text.data();
}

std::string upload(World& world, const WebRequest& request) {
    const auto form = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    const std::string name = textOf(form, "roleId");
    require(textOf(form, "ext") == Utility::Md5Hex(name + Settings::kUploadSalt), ResultCode::RoleAuthFailed);
    const std::string picture = Utility::Base64Decode(textOf(form, "data")).value_or("");
    require(!picture.empty(), ResultCode::BodyTooShort);

    // Only the next picture can be written, never the one on show. The signature proves nothing, as every client
    // knows its salt: so a picture is taken only from where the role is in the game, which answers everyone else
    // alike whether the role is there or not, and the owner's later upload, as after cropping again, takes the place
    // of an earlier one.
    Player& player = ownerOf(world, name);
    const std::string line = addressOfTheLine(world, player);
    require(!line.empty() && line == request.from, ResultCode::RoleNotAuthenticated);
    require(name == nameOf(player, PictureCounterAfter(player.record().picture_counter)), ResultCode::NoSuchTarget);
    require(player.role().IsCanCutPic(), ResultCode::VipLevelTooLow);
    player.state<Pictures>().byName[name] = picture;
    return "ok";
}

/// Drops what was uploaded and not shown: a picture waits only for the stay in the game that uploaded it.
void dropUnshown(Player& player) {
    const std::string shown = nameOf(player, player.record().picture_counter);
    std::erase_if(player.state<Pictures>().byName, [&](const auto& picture) { return picture.first != shown; });
}

void dropUnshownOnEntry(Player& player, const Entered&) {
    dropUnshown(player);
}

void dropUnshownWithTheLine(World& world, const Standing& standing) {
    if (standing.roleId != 0 && world.roleExists(standing.roleId)) dropUnshown(world.player(standing.roleId));
}

std::string download(World& world, const WebRequest& request) {
    const std::string& name = request.groups.front();
    auto& pictures = ownerOf(world, name).state<Pictures>().byName;
    require(pictures.contains(name), ResultCode::NoSuchTarget);
    return pictures[name];
}

void show(Player& player, uint8_t counter) {
    const std::string name = nameOf(player, counter);
    auto& pictures = player.state<Pictures>().byName;
    require(counter == 0 || pictures.contains(name), ResultCode::NoSuchTarget);
    player.record().picture_counter = counter;
    dropUnshown(player);
}

const Feature headPictures([](Routes& routes) {
    routes.post("/avatar/upload.php", upload);
    routes.get(R"(/avatar/(\d{1,10}-\d{1,3}\.png))", download);
    routes.request(Cmd::SetShowAvatar, show);
    routes.on(dropUnshownOnEntry);
    routes.closed(dropUnshownWithTheLine);
});

}  // namespace
}  // namespace server
