// kelmora-server --assets DIR --data-dir DIR [--seed N] [--record]
//
// Prints "ready HOST:PORT SECRET" with the address of its web side and the key that the payment side is to sign its
// reports with, or why it cannot start. Then it answers each line of its
// input with one line, and ends when the input does.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "Encoding.h"
#include "GameServer.h"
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

}  // namespace

int main(int argc, char** argv) {
    std::string assets;
    std::string dataDir;
    uint32_t seed = std::random_device()();
    bool records = false;
    CLI::App options("The local game server of Kelmora.");
    options.add_option("--assets", assets, "The packed content")->required();
    options.add_option("--data-dir", dataDir, "Where the saves go")->required();
    options.add_option("--seed", seed, "Makes the draws repeatable");
    options.add_flag("--record", records, "Keeps all traffic beside the saves, with the secrets of logins zeroed")
        ->envname("KELMORA_RECORD");

    std::signal(SIGPIPE, SIG_IGN);
    try {
        options.parse(argc, argv);
        std::filesystem::create_directories(dataDir);
        loadTables(std::filesystem::absolute(assets), dataDir);
        if (records) server::startRecording(std::filesystem::path(dataDir) / "traffic");
        server::GameServer server(std::filesystem::path(dataDir) / "world.sqlite", seed);
        const server::WebServer web(server.routes(), std::bind_front(&server::GameServer::serveWeb, &server));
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
