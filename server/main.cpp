// kelmora-server --assets DIR --data-dir DIR [--seed N] [--record] [--login-key FILE] [patience options]
//
// Prints "ready HOST:PORT SECRET" with the address of its web side and the key that the payment side is to sign its
// reports with, or why it cannot start. Then it answers each line of its
// input with one line, and ends when the input does.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

#include "Encoding.h"
#include "GameServer.h"
#include "Login.h"
#include "Recharges.h"
#include "Recording.h"
#include "TableLoader.h"
#include "WebServer.h"
#include "engine/Files.h"

namespace {

void loadTables(const std::filesystem::path& assets, const std::filesystem::path& dataDir) {
    engine::files().setRoots(assets, dataDir);
    if (const std::vector<std::string> failed = TableLoader::loadAll(); !failed.empty())
        throw std::runtime_error("cannot read " + (assets / failed.front()).string() + ": build the content first");
    QXStaticTableManager::loadTable(assets / "ConfigDoc");
}

/// The key of the logins' digests, which must outlive the process yet stay out of the saves: a file that only its owner
/// may read, made at the first start.
std::string loginKey(const std::filesystem::path& file) {
    constexpr size_t kKeyBytes = 32;
    if (const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); made >= 0) {
        const std::string key = Utility::RandomHex(kKeyBytes);
        const bool written = write(made, key.data(), key.size()) == std::ssize(key);
        close(made);
        if (!written) {
            std::filesystem::remove(file);
            throw std::runtime_error("cannot write " + file.string());
        }
    }
    std::ifstream kept(file);
    std::string key;
    kept >> key;
    if (key.size() < 2 * kKeyBytes) throw std::runtime_error(file.string() + " holds no key: remove it to make one");
    return key;
}

/// The saves hold every role's mail and chat: the folder and what the server writes in it are for the owner alone, and
/// so are the files that SQLite makes beside the save. Those that a server from before left open to others are closed.
void keepToOwner(const std::filesystem::path& dataDir, const std::filesystem::path& save) {
    using std::filesystem::perms;
    umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(dataDir);
    const auto close = [](const std::filesystem::path& path) {
        if (std::filesystem::exists(path))
            std::filesystem::permissions(path, perms::group_all | perms::others_all,
                                         std::filesystem::perm_options::remove);
    };
    close(dataDir);
    for (const char* beside : {"", "-wal", "-shm", "-journal"}) close(save.string() + beside);
    close(dataDir / "traffic");
    close(dataDir / "login.key");
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets;
    std::string dataDir;
    uint32_t seed = std::random_device()();
    bool records = false;
    std::string keyFile;
    server::Patience patience;
    double webPatience = server::WebServer::kPatience.count();
    CLI::App options("The local game server of Kelmora.");
    options.add_option("--assets", assets, "The packed content")->required();
    options.add_option("--data-dir", dataDir, "Where the saves go")->required();
    options.add_option("--seed", seed, "Makes the draws repeatable");
    options.add_flag("--record", records, "Keeps all traffic beside the saves, with the secrets of logins zeroed")
        ->envname("KELMORA_RECORD");
    options.add_option("--login-key", keyFile,
                       "The key that tokens are digested with; default: login.key in the data dir");
    options.add_option("--login-patience", patience.login, "Seconds that a new line has to log in")
        ->envname("KELMORA_LOGIN_PATIENCE")
        ->check(CLI::PositiveNumber);
    options.add_option("--silence-patience", patience.silence, "Seconds that a line may send nothing")
        ->envname("KELMORA_SILENCE_PATIENCE")
        ->check(CLI::PositiveNumber);
    options
        .add_option("--web-patience", webPatience,
                    "Seconds that a web request has to arrive, and each write of its answer")
        ->envname("KELMORA_WEB_PATIENCE")
        ->check(CLI::PositiveNumber);

    std::signal(SIGPIPE, SIG_IGN);
    try {
        options.parse(argc, argv);
        const std::filesystem::path saves(dataDir), save = saves / "world.sqlite";
        keepToOwner(saves, save);
        loadTables(std::filesystem::absolute(assets), saves);
        if (records) server::startRecording(saves / "traffic");
        server::setLoginKey(loginKey(keyFile.empty() ? saves / "login.key" : std::filesystem::path(keyFile)));
        server::GameServer server(save, seed, patience);
        const server::WebServer web(server.routes(), std::bind_front(&server::GameServer::serveWeb, &server),
                                    server::WebServer::Seconds(webPatience));
        constexpr size_t kSecretBytes = 32;
        const std::string paymentSecret = Utility::RandomHex(kSecretBytes);
        server::setPaymentSecret(paymentSecret);
        std::cout << "ready " << server::kLoopback << ':' << web.port() << ' ' << paymentSecret << std::endl;
        server.run(STDIN_FILENO);
    } catch (const CLI::Success& help) {
        return options.exit(help);
    } catch (const std::exception& failure) {
        std::cout << failure.what() << std::endl;
        return EXIT_FAILURE;
    }
}
