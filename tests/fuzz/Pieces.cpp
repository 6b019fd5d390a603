#include "Pieces.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "BodyReader.h"
#include "BodyWriter.h"

namespace fs = std::filesystem;

namespace fuzz {

std::string encode(const Pieces& pieces) {
    BodyWriter out;
    for (const Piece& piece : pieces) out.put(piece.kind, static_cast<uint32_t>(piece.bytes.size())).text(piece.bytes);
    return out.bytes();
}

Pieces decode(std::string_view bytes) {
    Pieces pieces;
    for (BodyReader in(bytes);;) {
        const auto kind = in.read<char>();
        std::string content = in.text(in.read<uint32_t>());
        if (!in.ok()) return pieces;
        pieces.emplace_back(kind, std::move(content));
    }
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator(in), {}};
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().native().ends_with(ending)) files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::vector<Pieces> trafficIn(const fs::path& recordings) {
    std::vector<Pieces> journeys;
    for (const fs::path& file : filesIn(recordings, "/traffic")) journeys.push_back(decode(readFile(file)));
    return journeys;
}

}  // namespace fuzz
