#include "Launcher.h"

#include <fstream>
#include <iostream>

#include "GameEntry.h"
#include "Heap.h"
#include "TimeLimit.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Http.h"

namespace desktop {
namespace {

constexpr engine::Size kHeadlessSurface{960, 640};
constexpr double kHeadlessFrameSeconds = 1.0 / 30;
constexpr int kFullEffects = 0;
/// Where a clock that runs ahead of the real one stopped, so that the next run does not go back in time.
constexpr const char* kClockFile = "clock";
/// A window comes in a second or two, also on a busy machine with a software renderer: one that has not come in this
/// time waits on a display that will not answer.
constexpr std::chrono::seconds kWindowLimit{60};

/// The game seeds its generators from the clock, so a seed stands for a moment: one early in an afternoon.
double momentOf(unsigned seed) {
    std::tm date{};
    date.tm_year = 2026 - 1900;
    date.tm_mday = 5;
    date.tm_hour = 14;
    date.tm_isdst = -1;
    constexpr unsigned kDays = 365, kSpread = 1800, kSecondsPerDay = 24 * 60 * 60;
    return double(std::mktime(&date) + seed % kSpread + seed / kSpread % kDays * kSecondsPerDay);
}

}  // namespace

Launcher::Launcher(const Options& options)
    : m_options(options),
      m_app(options.account, std::filesystem::absolute(options.dataDir) / "accounts"),
      m_runFrame(entry::RunFrame) {
    m_options.dataDir = std::filesystem::absolute(options.dataDir);
    std::filesystem::create_directories(m_options.dataDir / "client");
    if (!options.headless) reserveHeap();
    // The server is started before the window, so that it holds nothing of what the window's libraries open, and the
    // window opens while the server makes ready.
    const auto openWindow = [this] {
        if (m_options.headless) return;
        const TimeLimit limit(kWindowLimit, "The window did not open within " + std::to_string(kWindowLimit.count()) +
                                                " s: the display does not answer. Use --headless with --script (see "
                                                "--help).");
        m_display.emplace();
    };
    if (m_options.server.empty())
        m_server.emplace(m_options, openWindow);
    else
        openWindow();
    if (m_server) {
        m_app.setPaymentSecret(m_server->paymentSecret());
        // Saves from before the kit kept secrets: their accounts go on with the new secret.
        m_app.onNewSecret = [this](const std::string& formerToken, const std::string& secret) {
            m_server->tell("account-move " + formerToken + " " + secret);
        };
    }
    engine::http().mapHost(kGameHost, m_server ? m_server->endpoint() : options.server);
    startClock();

    m_formerSink = engine::setLogSink([this](engine::LogLevel level, std::string_view line) { log(level, line); });
    if (m_display) engine::audio().openDevice();
    entry::SetPaths(installDir() / "assets", m_options.dataDir / "client");
    const engine::Size surface = m_display ? m_display->pixelSize() : kHeadlessSurface;
    entry::nativeInit(int(surface.width), int(surface.height));
    engine::director().setDrawsFrames(m_display.has_value());
    entry::SetPerformanceLevel(kFullEffects);
    entry::SetUserAcountInitOK();
}

Launcher::~Launcher() {
    entry::EnterBackground();  // which saves
    entry::ShutDown();
    engine::setLogSink(std::move(m_formerSink));
    if (ownsClock()) std::ofstream(m_options.dataDir / kClockFile) << engine::Clock::unixTime() + 1 << '\n';
}

void Launcher::log(engine::LogLevel level, std::string_view line) {
    static const bool verbose = std::getenv("KELMORA_VERBOSE");
    if (level != engine::LogLevel::Info || verbose) std::cerr << line << '\n';
    if (level == engine::LogLevel::Error && !m_options.script.empty()) m_errors.emplace_back(line);
}

void Launcher::startClock() {
    if (!ownsClock()) return;
    double stoppedAt = 0;
    std::ifstream(m_options.dataDir / kClockFile) >> stoppedAt;
    const double start =
        std::max(stoppedAt, m_options.seed ? momentOf(*m_options.seed) : std::floor(engine::Clock::now()));
    m_options.headless ? engine::Clock::drive(start) : engine::Clock::shift(start - engine::Clock::now());
    shareClock();
}

void Launcher::shareClock() {
    const std::time_t now = engine::Clock::unixTime();
    if (!m_server || std::exchange(m_sharedTime, now) == now) return;
    try {
        m_server->tell("time " + std::to_string(m_sharedTime));
    } catch (const std::runtime_error&) {
        // The server is gone; the game finds that out for itself, as a lost connection.
    }
}

void Launcher::skipTime(double seconds) {
    if (!ownsClock()) throw std::runtime_error("time can be skipped only with --headless or --seed");
    engine::Clock::advance(seconds);
    shareClock();
}

LocalServer& Launcher::server() {
    if (!m_server) throw std::runtime_error("there is no local server");
    return *m_server;
}

void Launcher::frame(bool timePasses) {
    if (!m_display && timePasses) engine::Clock::advance(m_networkWait.beforeFrame(kHeadlessFrameSeconds));
    if (ownsClock()) shareClock();
    double interval = 0;
    if (!m_display || !m_display->isInBackground()) {
        m_app.answer();
        interval = m_runFrame();
        // The first scene is start-up's, which the reserve is for. Each later one has let go of what the last held.
        const engine::Director& director = engine::director();
        if (director.runningScene() != m_scene && !director.isChangingScene()) {
            if (std::exchange(m_scene, director.runningScene())) giveBackFreeHeap();
        }
    }
    if (m_display) m_display->finishFrame(interval);
    // A headless game draws nothing, so it decodes no pictures; KELMORA_DRAW_EVERY=N has it draw every Nth frame off
    // screen, as a checker of its threads wants.
    static const unsigned drawEvery = [] {
        const char* every = std::getenv("KELMORA_DRAW_EVERY");
        return every ? unsigned(std::strtoul(every, nullptr, 10)) : 0u;
    }();
    if (!m_display && drawEvery && ++m_frames % drawEvery == 0) engine::director().screenshot();
    if (onFrame) onFrame();
}

}  // namespace desktop
