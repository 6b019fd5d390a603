// A record of what passes in and out of the server, from which the fuzzers take their seeds.
#pragma once

#include <filesystem>
#include <string_view>

namespace server {

enum class Traffic : char {
    Request = 'q',      ///< One whole message.
    Replies = 'r',      ///< Whole messages, pushes among them.
    Line = 'l',         ///< Of the launcher.
    WebRequest = 'w',   ///< The path and its query, a line feed, and the body.
    WebResponse = 'b',  ///< The body.
};

/// From now on each piece of traffic goes to the end of that file: its kind, its length in 32 bits, and its bytes.
void startRecording(const std::filesystem::path& file);
void record(Traffic kind, std::string_view bytes);

}  // namespace server
