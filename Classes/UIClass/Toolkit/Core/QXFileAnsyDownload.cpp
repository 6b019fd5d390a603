/*
 * Keeps a queue of addresses and target paths and runs one request at a time, which writes to a
 * temporary file. DownloadFile starts the queue; when a request is done, its callback closes the
 * file, copies it to the target and starts the next. The request's callbacks own the file, and the
 * weak m_running tells from that whether one is still under way.
 */
#include "QXFileAnsyDownload.h"

#include <algorithm>
#include <utility>

#include "FileManager.h"
#include "QXUserShare.h"
#include "engine/Http.h"

using Utility::FileManager;

namespace {

constexpr const char* kTempName = "sc_DownloadTempFile.tmp";

}  // namespace

struct QXFileAnsyDownload::TempFile {
    ~TempFile() { close(); }
    // The handle is cleared as it is handed over, so the destructor does not close a file twice.
    bool close() { return handle && FileManager::GetSigleton().CloseDocFile(std::exchange(handle, nullptr)); }

    FILE* handle = FileManager::GetSigleton().CreateDocFile(kTempName, true);
};

bool QXFileAnsyDownload::DownloadFile(const std::string& url, const std::string& path) {
    if (QXUserShare::GetSigleton().GetCurrentNetState() != QXUserShare::kNetUnmetered) return false;
    // Looks only at what still waits: the running request has already left the queue.
    if (std::ranges::count(m_queue, url, &Wanted::url)) return false;
    m_queue.push_back({url, path});
    _startDownLoad();
    return true;
}

void QXFileAnsyDownload::_startDownLoad() {
    // Goes round again only when the temporary file could not be opened; that entry is dropped and
    // the next one tried. After a send, the request holds the file and the loop ends.
    while (m_running.expired() && !m_queue.empty()) {
        const Wanted wanted = std::move(m_queue.back());
        m_queue.pop_back();
        const auto file = std::make_shared<TempFile>();
        if (!file->handle) continue;

        engine::HttpRequest request;
        request.url = wanted.url;
        request.tag = wanted.path;
        request.sink = [file](std::string_view bytes) {
            return std::fwrite(bytes.data(), 1, bytes.size(), file->handle) == bytes.size();
        };
        request.onDone = engine::whileAlive(this, [this, file](const engine::HttpResponse& response) {
            _onDownLoadOver(*file, response.succeeded, response.tag);
        });
        m_running = file;
        engine::http().send(std::move(request));
    }
}

void QXFileAnsyDownload::_onDownLoadOver(TempFile& file, bool succeeded, const std::string& path) {
    const FileManager& files = FileManager::GetSigleton();
    // Closing comes first in the test, so it also happens after a failed request, and the buffered
    // bytes are written out before the copy.
    if (file.close() && succeeded) files.CopyFile(files.GetDownloadResPath() + kTempName, path);
    // The callback still holds the file here, so without this the weak pointer would look busy and
    // the next download would not start.
    m_running.reset();
    _startDownLoad();
}
