// Decodes the packer's pictures on a few threads of their own, so that those that one frame shows for the first time
// are decoded side by side while the frame goes on being laid out.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Coverage.h"
#include "PlainPng.h"

namespace engine {

/// One file on its way to pixels. Whoever needs it first decodes it: a worker, or the thread that waits for it.
class PictureDecoding {
public:
    struct Result {
        /// None for a file of another kind, or a damaged one.
        std::optional<DecodedPicture> picture;
        std::optional<Coverage> coverage;
    };

    explicit PictureDecoding(std::string file);
    PictureDecoding(const PictureDecoding&) = delete;

    /// Starts decoding `file` on a worker.
    static std::shared_ptr<PictureDecoding> start(std::string file);

    /// Decodes it here, unless another thread has begun to.
    void run();
    /// Once it is decoded. On the thread that started it, and only once.
    Result take();

private:
    std::string m_file;
    /// Taken by the thread that starts it, so that the pixels come from the same heap as those that were let go before
    /// them, in pages already touched, and not from a worker's.
    std::unique_ptr<uint8_t[]> m_storage;
    Result m_result;
    std::atomic<bool> m_begun = false;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
};

}  // namespace engine
