// What the client asks over HTTP: updates and the login server's address, the feature switches, and the notice board.

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <map>
#include <sstream>

#include "Activities.h"
#include "ActivityTables.h"
#include "Feature.h"
#include "KXFileSystem.h"
#include "RoleTables.h"
#include "Settings.h"
#include "TimeUnits.h"

namespace server {
namespace {

constexpr auto kArchivePath = "/update/data.zip";
constexpr auto kUsualResult = "0";
constexpr auto kDiscardDownloads = "1003";

struct Offer {
    bool newerApp = false;
    bool discardDownloads = false;
    std::string archive;
};
Offer offer;
std::string loginNotice;

std::string joined(const std::vector<std::string>& fields) {
    std::string text;
    for (std::string field : fields) {
        std::ranges::replace(field, '|', '/');
        text += field + '|';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::string checkForUpdate(World& world, const WebRequest&) {
    const PlatformRecord& packaged = *QXPlatformConfig::getInstance()->first();
    const std::string site = Settings::kFallbackServer;
    const bool newerData = !offer.archive.empty();
    // clang-format off
    return joined({"result", offer.discardDownloads ? kDiscardDownloads : kUsualResult,
                   "login_server", kLoopback + (':' + std::to_string(world.listener().port())),
                   "notice", loginNotice,
                   "update_address", site + "/update/app",
                   "res_addr", newerData ? site + kArchivePath : "",
                   "curr_version", std::to_string(packaged.dataVersion + newerData),
                   "code_version", std::to_string(packaged.codeVersion + offer.newerApp)});
    // clang-format on
}

std::string downloadArchive(World&, const WebRequest&) {
    require(!offer.archive.empty(), ResultCode::NoSuchTarget);
    return offer.archive;
}

/// The operator's switches. The first week's dialog stays off unless staged: it would pop up over every new role.
const std::map<std::string, std::string> kFirstSwitches{{"7_login_show", "0"}, {"cd_key_show", "1"}};
std::map<std::string, std::string> switchValues = kFirstSwitches;

std::string switches(World&, const WebRequest&) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : switchValues) fields.insert(fields.end(), {name, value});
    return joined(fields);
}

std::string dateOf(std::time_t time) {
    std::tm date{};
    return (std::ostringstream() << std::put_time(localtime_r(&time, &date), "%Y/%m/%d")).str();
}

std::string noticeBoard(World& world, const WebRequest&) {
    std::vector<std::string> fields;
    for (const InformRecord& row : QXInformTable::getInstance()->rows())
        fields.insert(fields.end(), {std::to_string(row.id), dateOf(row.endDate), std::to_string(row.kind), row.text});
    // The board keeps a notice until the start of its last day: an activity's stays until the day after it ends.
    for (const inform_notify& notice : activityNotices(world)) {
        const std::string text(notice.text.begin(), notice.text.end());
        fields.insert(fields.end(), {std::to_string(notice.notice_id), dateOf(notice.end_time + kSecondsPerDay),
                                     std::to_string(notice.kind), text});
    }
    return joined(fields);
}

void stageUpdate(World&, Words& words) {
    if (words.take("app")) {
        offer = {.newerApp = true};
    } else if (words.take("wipe")) {
        offer = {.discardDownloads = true};
    } else if (words.take("data")) {
        const std::string file = words.text();
        const std::optional<std::string> archive = KXFoundation::FileSystem::LoadFile(file);
        if (!archive) throw std::runtime_error("cannot read " + file);
        offer = {.archive = *archive};
    } else if (words.take("none")) {
        offer = {};
    } else {
        throw Words::Misuse{};
    }
}

const Feature website([](Routes& routes) {
    routes.get("/config/upgrade.php", checkForUpdate);
    routes.get(kArchivePath, downloadArchive);
    routes.get("/config/config.php", switches);
    routes.get("/config/notice.php", noticeBoard);

    // What staging offers lasts as long as the server: one started after it in the same process begins afresh.
    routes.start([](World&, uint32_t) {
        offer = {};
        loginNotice.clear();
        switchValues = kFirstSwitches;
    });
    routes.word("update", "none|app|wipe|data ZIPFILE", stageUpdate);
    routes.word("notice", "TEXT", [](World&, Words& words) { loginNotice = words.text(); });
    routes.word("switch", "NAME VALUE", [](World&, Words& words) {
        const std::string name = words.word();
        switchValues[name] = words.text();
    });
});

}  // namespace
}  // namespace server
