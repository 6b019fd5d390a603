/*
 * Runs decodings on a shared queue of worker threads and hands each result back to the thread that
 * waits for it. start() queues a decoding, and whichever of a worker and take() reaches run()
 * first does the work. The object is shared between queue and caller, so it lives until both have
 * let go.
 */
#include "PictureDecoding.h"

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// A frame seldom shows more than a handful of new pictures, and the GL driver draws on the other cores.
constexpr unsigned kMostWorkers = 3;

/// Threads that live as long as the program, each taking the oldest decoding that nobody has begun.
class Workers {
public:
    Workers() {
        // One core, or an unknown number reported as 0, gives one worker; four or more give three.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
        for (unsigned i = 0; i < count; ++i) std::thread(&Workers::work, this).detach();
    }

    void add(std::shared_ptr<PictureDecoding> decoding) {
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.push_back(std::move(decoding));
        }
        m_added.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::shared_ptr<PictureDecoding> next;
            {
                std::unique_lock lock(m_mutex);
                m_added.wait(lock, [this] { return !m_waiting.empty(); });
                next = std::move(m_waiting.front());
                m_waiting.pop_front();
            }
            // Run outside the lock, so that other workers can take from the queue meanwhile.
            next->run();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_added;
    std::deque<std::shared_ptr<PictureDecoding>> m_waiting;
};

Workers& workers() {
    // Not destroyed at exit, because the detached threads go on using its mutex and queue.
    static auto* instance = new Workers;
    return *instance;
}

}  // namespace

PictureDecoding::PictureDecoding(std::string file) : m_file(std::move(file)) {
    if (const size_t bytes = plainPngStorage(m_file)) m_storage = std::make_unique_for_overwrite<uint8_t[]>(bytes);
}

std::shared_ptr<PictureDecoding> PictureDecoding::start(std::string file) {
    auto decoding = std::make_shared<PictureDecoding>(std::move(file));
    workers().add(decoding);
    return decoding;
}

void PictureDecoding::run() {
    // The exchange lets exactly one caller through; later ones return at once, perhaps before the
    // result is ready.
    if (m_begun.exchange(true)) return;
    Result result;
    if (m_storage) result.picture = readPlainPng(m_file, std::move(m_storage));
    if (result.picture) result.coverage.emplace(result.picture->view());
    {
        const std::lock_guard lock(m_mutex);
        m_result = std::move(result);
        m_file = std::string();
        m_done = true;
    }
    m_finished.notify_all();
}

PictureDecoding::Result PictureDecoding::take() {
    // If a worker has begun, this returns immediately and the wait below covers the rest.
    run();
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_done; });
    return std::move(m_result);
}

}  // namespace engine
