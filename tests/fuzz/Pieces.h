// What a fuzzer's input is made of: messages, rows or files, which are mutated one at a time.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Piece {
    template <class Kind>
    Piece(Kind kind, std::string bytes) : kind(static_cast<char>(kind)), bytes(std::move(bytes)) {}

    template <class Kind>
    bool is(Kind wanted) const {
        return kind == static_cast<char>(wanted);
    }

    char kind;
    std::string bytes;
};

using Pieces = std::vector<Piece>;

/// In the form of the server's recordings (Recording.h).
std::string encode(const Pieces& pieces);
/// As far as they are whole.
Pieces decode(std::string_view bytes);

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);
/// Those at any depth whose names end so, in order.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view ending);

/// The traffic of each journey.
std::vector<Pieces> trafficIn(const std::filesystem::path& recordings);

}  // namespace fuzz
