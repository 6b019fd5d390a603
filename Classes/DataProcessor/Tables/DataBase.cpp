/*
 * Reads a table file into records and finds them by key. The file is a run of rows, each a
 * four-byte length followed by that many scrambled bytes; every row is unscrambled, split into
 * columns and handed to the table's own addColumns. The index holds plain pointers, while
 * m_records owns what they point to.
 */
#include "DataBase.h"

#include <cstring>
#include <utility>

#include "FileManager.h"
#include "TableRow.h"
#include "engine/Log.h"

namespace {

std::string readWhole(const std::string& path) {
    const auto& files = Utility::FileManager::GetSigleton();
    uint32_t size = 0;
    char* buffer = files.LoadDataTableBuffer(path, &size);
    std::string bytes = buffer ? std::string(buffer, size) : "";
    files.DestroyDataTableBuffer(buffer);
    return bytes;
}

std::string unscramble(std::string_view bytes) {
    std::string line(bytes);
    for (char& byte : line) byte ^= TableBase::kScrambleByte;
    // Cuts the line at the first zero byte, so padding after the text does not reach the columns.
    line.resize(std::strlen(line.c_str()));
    return line;
}

int failLoad(const std::string& path, int row, const char* fault) {
    engine::logWarning("%s: row %d %s; the rest of the file is ignored", path.c_str(), row, fault);
    return TableBase::kLoadFailed;
}

}  // namespace

TableBase::TableBase() = default;
TableBase::~TableBase() = default;

// A length of 5 takes nine bytes in all; a length of zero or less takes only its own four. Rows
// added before a fault stay in the table.
int TableBase::loadFromFile(const std::string& path) {
    m_fileName = path;
    const std::string bytes = readWhole(path);
    if (bytes.empty()) return kLoadFailed;

    std::string_view rest = bytes;
    int32_t length = 0;
    for (int row = 1; rest.size() >= sizeof length; ++row) {
        std::memcpy(&length, rest.data(), sizeof length);
        rest.remove_prefix(sizeof length);
        if (length <= 0) continue;
        if (std::cmp_greater(length, rest.size())) return failLoad(path, row, "is cut short");

        const std::string line = unscramble(rest.substr(0, length));
        rest.remove_prefix(length);
        if (!line.empty() && !addRow(line)) return failLoad(path, row, "does not fit the table");
    }
    return kLoaded;
}

int TableBase::reloadFromFile(const std::string& path) {
    // Only the index is set aside. The old records stay owned by m_records, so pointers already
    // handed out survive a reload, and a failed one can restore the old index.
    Index previous = std::exchange(m_index, {});
    const int result = loadFromFile(path);
    if (result != kLoaded) m_index = std::move(previous);
    afterReload();
    return result;
}

bool TableBase::addRow(std::string_view line) {
    TableRow columns(line);
    return addColumns(columns);
}

void TableBase::ClearData() {
    m_index.clear();
    m_records.clear();
    afterReload();
}

const void* TableBase::find(uint64_t key) const {
    const auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : found->second;
}

void TableBase::insert(uint64_t key, std::shared_ptr<const void> record) {
    // The first record for a key wins; a later duplicate is dropped without an error.
    if (!m_index.emplace(key, record.get()).second) return;
    m_records.push_back(std::move(record));
    afterReload();
}
