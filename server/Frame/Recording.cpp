#include "Recording.h"

#include <fstream>
#include <mutex>

#include "BodyWriter.h"

namespace server {
namespace {

std::mutex writing;
std::ofstream recording;

}  // namespace

void startRecording(const std::filesystem::path& file) {
    recording.open(file, std::ios::binary | std::ios::app);
}

void record(Traffic kind, std::string_view bytes) {
    const std::lock_guard lock(writing);
    if (!recording.is_open() || bytes.empty()) return;
    recording << BodyWriter().put(kind, static_cast<uint32_t>(bytes.size())).bytes() << bytes << std::flush;
}

}  // namespace server
