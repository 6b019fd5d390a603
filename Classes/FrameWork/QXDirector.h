// The game's director. Around the engine's frame it runs the start-up, which waits for the account kit, checks for
// new data and takes seven steps behind the splash, and after that it drives the stage machine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "engine/Director.h"
#include "engine/Http.h"

class QXDirector : public engine::Director {
public:
    ~QXDirector() override;

    void mainLoop() override;

    bool IsUpdateFinished() const { return m_update == UpdatePhase::Finished; }
    bool IsStartUpFinished() const;

    /// Where the update server answers for this build and its data; none if the platform's format is faulty.
    static std::optional<std::string> UpdateUrl();

private:
    enum class UpdatePhase { CheckDue, Checking, Downloading, Finished };

    void _Relogin();
    void _RunInitializeStep();

    // The update phase, in QXDirectorUpdate.cpp. Whatever fails, the game starts with the data that it has.
    void _DriveUpdate();
    bool RequestCheckUpdate();
    /// Takes the answer to a check. True if it started a download.
    bool RequestDownLoadData(const std::string& text);
    void onGetUpdateData(const engine::HttpResponse& response);
    void _Send(engine::HttpRequest request);
    void _OnCheckFailed();
    void _OnDownloadEnded(bool succeeded);

    UpdatePhase m_update = UpdatePhase::CheckDue;
    std::time_t m_requestTime = 0;
    bool m_fallbackUsed = false;
    uint32_t m_newDataVersion = 0;
    FILE* m_downloadFile = nullptr;  // belongs to the download's thread until its answer arrives

    int m_step = 0;
};
