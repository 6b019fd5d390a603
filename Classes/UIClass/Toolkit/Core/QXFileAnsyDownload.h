// Fetches other players' head pictures in the background, one at a time and the newest request first.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/Lifetime.h"

class QXFileAnsyDownload : public engine::Mortal {
public:
    /// Refused on a metered network, and while the same address is queued. Only a whole file reaches the path.
    bool DownloadFile(const std::string& url, const std::string& path);
    void Reset() { m_queue.clear(); }

private:
    struct Wanted {
        std::string url;
        std::string path;
    };
    struct TempFile;

    void _startDownLoad();
    void _onDownLoadOver(TempFile& file, bool succeeded, const std::string& path);

    std::vector<Wanted> m_queue;
    /// The running request owns its file, so one that is cancelled does not leave the queue busy.
    std::weak_ptr<TempFile> m_running;
};
