#include "Recording.h"

#include <fstream>
#include <mutex>

#include <cstring>

#include "BodyWriter.h"
#include "Commands.h"
#include "MessageHeader.h"

namespace server {
namespace {

std::mutex writing;
std::ofstream recording;

/// Where a login's secrets lie in a body: the account kit's token after the login request's own bytes, and the two
/// session words of the login reply and of the session check, both ways.
constexpr size_t kTokenAt = 74;
constexpr size_t kFirstWordAt = 72, kSecondWordAt = 77, kWordBytes = 4;

void blank(std::string& body, size_t from, size_t count) {
    if (from < body.size()) std::memset(body.data() + from, 0, std::min(count, body.size() - from));
}

/// The same messages, with their secrets zeroed.
std::string withoutSecrets(Traffic kind, std::string_view messages) {
    std::string kept(messages);
    KXNetWork::MessageHeader header;
    for (size_t at = 0; at + sizeof header <= kept.size(); at += header.length) {
        std::memcpy(&header, kept.data() + at, sizeof header);
        if (header.length < sizeof header || header.length > kept.size() - at) break;
        std::string body = kept.substr(at + sizeof header, header.length - sizeof header);
        const Cmd command{header.command};
        if (kind == Traffic::Request && command == Cmd::GameLogin) blank(body, kTokenAt, body.size());
        if ((kind == Traffic::Replies && (command == Cmd::GameLogin || command == Cmd::FastGame)) ||
            command == Cmd::SessionCheck) {
            blank(body, kFirstWordAt, kWordBytes);
            blank(body, kSecondWordAt, kWordBytes);
        }
        kept.replace(at + sizeof header, body.size(), body);
    }
    return kept;
}

}  // namespace

void startRecording(const std::filesystem::path& file) {
    recording.open(file, std::ios::binary | std::ios::app);
}

void record(Traffic kind, std::string_view bytes) {
    const std::lock_guard lock(writing);
    if (!recording.is_open() || bytes.empty()) return;
    constexpr std::string_view kAccountMove = "account-move";  // the launcher's line names a new secret
    std::string kept =
        kind == Traffic::Request || kind == Traffic::Replies ? withoutSecrets(kind, bytes) : std::string(bytes);
    if (kind == Traffic::Line && kept.starts_with(kAccountMove)) kept = kAccountMove;
    recording << BodyWriter().put(kind, static_cast<uint32_t>(kept.size())).bytes() << kept << std::flush;
}

}  // namespace server
