// Messages of the game protocol, as the fuzzers of both of its ends need them.
#pragma once

#include <string>
#include <vector>

#include "BodyReader.h"
#include "BodyWriter.h"
#include "Commands.h"
#include "MessageHeader.h"
#include "Recording.h"
#include "Target.h"

namespace fuzz {

using KXNetWork::kHeaderSize;
using KXNetWork::MessageHeader;
using server::Traffic;

inline MessageHeader headerOf(std::string_view message) {
    return BodyReader(message).read<MessageHeader>();
}

inline Cmd commandOf(std::string_view message) {
    return Cmd{headerOf(message).command};
}

inline std::string_view bodyOf(std::string_view message) {
    return message.substr(std::min<size_t>(kHeaderSize, message.size()));
}

inline std::string messageOf(Cmd command, std::string_view body, uint32_t id = 0) {
    const auto length = static_cast<uint32_t>(kHeaderSize + body.size());
    const MessageHeader header{.length = length, .command = static_cast<uint16_t>(command), .id = id};
    return BodyWriter().put(header).text(body).bytes();
}

/// The whole messages that the server sent in a journey, one a piece. Of bytes read as they came, the last message may
/// not have come whole.
inline Pieces repliesIn(const Pieces& traffic) {
    Pieces replies;
    for (const Piece& piece : traffic) {
        if (!piece.is(Traffic::Replies)) continue;
        for (std::string_view rest = piece.bytes; !rest.empty();) {
            const uint32_t length = headerOf(rest).length;
            if (length < kHeaderSize || length > rest.size()) break;
            replies.emplace_back(Traffic::Replies, std::string(rest.substr(0, length)));
            rest.remove_prefix(length);
        }
    }
    return replies;
}

/// Mostly within a sound frame, since a broken one reaches no handler.
inline void mutateMessage(std::string& message, Random& random) {
    constexpr unsigned kFrameOdds = 20;
    if (random() % kFrameOdds == 0) return mutateBytes(message);
    std::string body(bodyOf(message));
    mutateBytes(body, /*keepSize=*/random() % 2 == 0);
    message = messageOf(commandOf(message), body, headerOf(message).id);
}

/// Seeds for what no journey sends: bodies of all zeros and of all ones, in the smallest sizes that `fits` takes.
template <class Test>
std::vector<std::string> plainBodies(size_t longest, Test fits) {
    constexpr size_t kEnough = 2;
    std::vector<std::string> bodies;
    for (const char filling : {'\0', '\1'}) {
        const size_t enough = bodies.size() + kEnough;
        for (std::string body; body.size() <= longest && bodies.size() < enough; body += filling)
            if (fits(body)) bodies.push_back(body);
    }
    return bodies;
}

/// Bodies of all zeros, in the smallest sizes up to `longest` at which `errorsOf` counts the fewest errors.
template <class Count>
std::vector<std::string> leastRefused(size_t longest, Count errorsOf) {
    constexpr size_t kEnough = 2;
    std::vector<std::string> bodies;
    size_t fewest = SIZE_MAX;
    for (std::string body; body.size() <= longest; body += '\0') {
        const size_t errors = errorsOf(body);
        if (errors < fewest) bodies.clear(), fewest = errors;
        if (errors == fewest && bodies.size() < kEnough) bodies.push_back(body);
    }
    return bodies;
}

}  // namespace fuzz
