// The director's update phase: asks the update server which data is current, and fetches and unpacks it.

#include <atomic>
#include <charconv>
#include <utility>

#include "Encoding.h"
#include "FileManager.h"
#include "Format.h"
#include "GameInfoCenter.h"
#include "KeyValueText.h"
#include "QXDirector.h"
#include "QXUIWrapper.h"
#include "QXUserAccountCenter.h"
#include "SEnterInfo.h"
#include "Settings.h"
#include "engine/Clock.h"
#include "engine/Log.h"

using QXGame::Center;

namespace {

constexpr int kSystemId = 2;
constexpr const char* kFallbackPath = "/config/upgrade.php?platform_id=%d&main_version=%d&curr_version=%d&system_id=%d";
constexpr const char* kStatisticsPath = "/ad/ad_statistic.php?platform_id=%d&system=%d&idfa=%s&sign=%s";

constexpr const char* kTagCheck = "check";
constexpr const char* kTagDownload = "down";
constexpr const char* kTagStatistics = "idfa";

constexpr const char* kResultOk = "0";
constexpr const char* kResultWipe = "1003";

constexpr const char* kArchiveName = "tempDown.zip";
/// A check unanswered for longer is sent again, for as long as none is answered.
constexpr std::time_t kSecondsToAnswer = 3;
constexpr float kPercentPerChunk = 10;

// Counted on the download's thread and shown on the game's.
std::atomic<int> g_chunksReceived;

Utility::FileManager& Files() {
    return Utility::FileManager::GetSigleton();
}

/// 0 for a text that is no number.
uint32_t ToUnsigned(const std::string& text) {
    uint32_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

size_t DownloadWriteCallback(const void* data, size_t size, size_t count, FILE* file) {
    ++g_chunksReceived;
    return size * std::fwrite(data, size, count, file);
}

/// Leaves the packaged data, and its version, so that what was wiped is fetched again.
void WipeDownloads() {
    Files().RemoveAllDocFile();
    Center().dataVersion = Center().platform.dataVersion;
    Center().SaveDocumentConfigData();
}

void DiscardDataOfOlderPackage() {
    QXGame::GameInfoCenter& center = Center();
    center.LoadDocumentConfigData();
    const bool newMainVersion = center.mainVersion < center.platform.mainVersion;
    if (newMainVersion) center.mainVersion = center.platform.mainVersion;
    if (newMainVersion || center.dataVersion < center.platform.dataVersion) WipeDownloads();
}

void SendAdvertisingStatistics() {
    const std::string id = QXUserAccountCenter::GetSigleton().GetIDFA();
    if (id.empty()) return;
    const std::string sign = Utility::Md5Hex(id + Settings::kStatisticsSalt);
    engine::logInfo("md5:%s", sign.c_str());

    engine::HttpRequest request;
    request.url =
        Settings::kFallbackServer + Utility::Format(kStatisticsPath, Center().platform.id, kSystemId, id, sign);
    request.tag = kTagStatistics;
    engine::http().send(std::move(request));
}

void StoreAnnouncements(std::map<std::string, std::string>& reply) {
    QXGame::SEnterInfo& enter = QXGame::Logic().enter();
    enter.updateAddress = reply["update_address"];
    Center().loginServers = Utility::SplitFields(reply["login_server"], ',');
    Center().noticeText = reply["notice"];
    if (const std::string& version = reply["code_version"]; !version.empty())
        enter.announcedCodeVersion = ToUnsigned(version);
}

}  // namespace

void QXDirector::_DriveUpdate() {
    const std::time_t now = engine::Clock::unixTime();
    if (m_update == UpdatePhase::CheckDue) {
        engine::logInfo("check start");
        if (!RequestCheckUpdate()) return _OnCheckFailed();
        m_update = UpdatePhase::Checking;
        m_requestTime = now;
    } else if (m_update == UpdatePhase::Checking) {
        if (now - m_requestTime > kSecondsToAnswer) m_update = UpdatePhase::CheckDue;
    } else if (QXGame::SplashScreen* splash = QXGame::UI().splash) {
        splash->setProgress(kPercentPerChunk * static_cast<float>(g_chunksReceived));
    }
}

std::optional<std::string> QXDirector::UpdateUrl() {
    const QXGame::GameInfoCenter& center = Center();
    return Utility::TryFormat(center.platform.updateUrlFormat, center.platform.id, center.mainVersion,
                              center.dataVersion, kSystemId);
}

bool QXDirector::RequestCheckUpdate() {
    DiscardDataOfOlderPackage();
    const std::optional<std::string> url = UpdateUrl();
    if (!url) return false;

    engine::HttpRequest request;
    request.url = *url;
    request.tag = kTagCheck;
    _Send(std::move(request));
    engine::logInfo("%s", url->c_str());

    SendAdvertisingStatistics();
    return true;
}

void QXDirector::_Send(engine::HttpRequest request) {
    request.onDone = [this](const engine::HttpResponse& response) { onGetUpdateData(response); };
    engine::http().send(std::move(request));
}

void QXDirector::onGetUpdateData(const engine::HttpResponse& response) {
    if (response.tag == kTagDownload) return _OnDownloadEnded(response.succeeded);

    // Several checks may be out at once. The first answer counts, to whichever of them it belongs; a later one is
    // ignored.
    if (m_update == UpdatePhase::Downloading || m_update == UpdatePhase::Finished) return;
    if (response.succeeded)
        m_update = RequestDownLoadData(response.body) ? UpdatePhase::Downloading : UpdatePhase::Finished;
    else
        _OnCheckFailed();
}

/// The first failure gets one more try at the built-in address; the next one ends the phase, and the game starts with
/// the data that it has. A server that never answers comes to that as well, once the HTTP client gives up on it.
void QXDirector::_OnCheckFailed() {
    if (!std::exchange(m_fallbackUsed, true)) {
        Center().platform.updateUrlFormat = std::string(Settings::kFallbackServer) + kFallbackPath;
        m_update = UpdatePhase::CheckDue;
    } else {
        m_update = UpdatePhase::Finished;
    }
}

bool QXDirector::RequestDownLoadData(const std::string& text) {
    engine::logInfo("htpp res:%s", text.c_str());
    auto reply = Utility::ParseKeyValues(text);
    if (reply["result"] == kResultWipe) WipeDownloads();
    StoreAnnouncements(reply);
    if (reply["result"] != kResultOk) return false;

    m_newDataVersion = ToUnsigned(reply["curr_version"]);
    if (Center().dataVersion >= m_newDataVersion || reply["res_addr"].empty()) return false;
    m_downloadFile = Files().CreateDocFile(kArchiveName, true);
    if (!m_downloadFile) return false;

    g_chunksReceived = 0;
    engine::HttpRequest request;
    request.url = reply["res_addr"];
    request.tag = kTagDownload;
    request.sink = [file = m_downloadFile](std::string_view bytes) {
        return DownloadWriteCallback(bytes.data(), 1, bytes.size(), file) == bytes.size();
    };
    _Send(std::move(request));
    return true;
}

void QXDirector::_OnDownloadEnded(bool succeeded) {
    m_update = UpdatePhase::Finished;
    const bool stored = Files().CloseDocFile(std::exchange(m_downloadFile, nullptr));
    if (!succeeded) return;  // the next download overwrites the part that came

    if (stored && Files().UnzipDocFile(kArchiveName)) {
        Center().dataVersion = m_newDataVersion;
        Center().SaveDocumentConfigData();
    } else {
        engine::logWarning("the data of version %u could not be unpacked", m_newDataVersion);
    }
    Files().RemoveDocFile(kArchiveName);
}
