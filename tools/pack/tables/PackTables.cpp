// Packs content/tables/**.tsv into table files: for each row a 32-bit length, then the scrambled line in GBK.

#include <iconv.h>

#include <map>

#include "Pack.h"
#include "TableReferences.h"
#include "TableSource.h"

namespace pack {
namespace {

constexpr char scrambleByte = 0x5A;

iconv_t gbkConverter() {
    static const iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("this system's iconv does not know GBK");
    return converter;
}

std::string firstCharacter(std::string_view utf8) {
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    return {utf8.begin(), std::find_if_not(utf8.begin() + 1, utf8.end(), continues)};
}

std::string cellInGbk(const TableSource& table, const TableRow& row, size_t cell) {
    std::string utf8 = row.cells[cell];
    std::string gbk(utf8.size(), '\0');  // No character is longer in GBK than in UTF-8.
    char *in = utf8.data(), *out = gbk.data();
    size_t inLeft = utf8.size(), outLeft = gbk.size();
    iconv(gbkConverter(), &in, &inLeft, &out, &outLeft);
    if (inLeft > 0)
        throw Error(table.file, row.line, cell + 1, "\"" + firstCharacter({in, inLeft}) + "\" is not a GBK character");
    gbk.resize(gbk.size() - outLeft);
    return gbk;
}

std::string encode(const TableSource& table) {
    std::string bytes;
    for (const TableRow& row : table.rows) {
        std::string line = cellInGbk(table, row, 0);
        for (size_t cell = 1; cell < row.cells.size(); ++cell) line += '\t' + cellInGbk(table, row, cell);
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(line.size() >> shift);
        for (const char byte : line) bytes += static_cast<char>(byte ^ scrambleByte);
    }
    return bytes;
}

/// Tables in a group folder go under ConfigDoc; the others lie at the top of the assets.
fs::path packedName(fs::path source) {
    source.replace_extension(".bin");
    return source.has_parent_path() ? "ConfigDoc" / source : source;
}

}  // namespace

void packTables(Job& job) {
    const fs::path folder = job.content / "tables";
    std::map<fs::path, std::string> texts;
    std::string everything;
    for (const fs::path& file : filesUnder(folder, ".tsv")) {
        texts[file] = readFile(file);
        everything += file.string() + texts[file];
    }
    for (const std::string& picture : job.pictures) everything += picture;

    // Any change can break a reference from elsewhere, so all tables are checked; only changed ones are written.
    job.update("tables", everything, [&] {
        std::vector<TableSource> tables;
        for (const auto& [file, text] : texts) tables.push_back(parseTable(file, text));
        checkReferences(tables, job);
        for (const TableSource& table : tables) {
            const fs::path name = packedName(table.file.lexically_relative(folder));
            job.update(name, texts[table.file], [&] { job.write(name, encode(table)); });
        }
    });
}

}  // namespace pack
