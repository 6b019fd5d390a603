/*
 * Keeps named blobs in one SQLite table whose key is the owner and the name. Reads, writes and
 * deletions get their statement from prepare, which binds that key to the first two placeholders,
 * then step it and pass the status through checked, which turns a failure into an exception. A
 * Transaction begins on the same connection, so calls made while it lives belong to it; outside
 * one, each statement commits by itself.
 */
#include "Store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

constexpr int kPatienceMs = 2000;
// SQLite counts placeholders from 1. The third is the value in write and the upper bound in
// readAll.
enum Parameter { kOwner = 1, kName, kValue, kUpTo = kValue };

}  // namespace

Store::Store(const std::filesystem::path& file) : m_database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(file.c_str(), &database);
    // Owned before the status is checked: a failed open can still leave a handle that must be
    // closed, and checked reads the error text from it.
    m_database.reset(database);
    checked(status);
    sqlite3_busy_timeout(database, kPatienceMs);
    execute(R"(PRAGMA journal_mode = WAL;
               PRAGMA synchronous = NORMAL;
               CREATE TABLE IF NOT EXISTS state (owner INTEGER, name TEXT, value BLOB, PRIMARY KEY (owner, name)))");
}

std::string Store::read(uint32_t owner, std::string_view name) {
    const Statement query = prepare("SELECT value FROM state WHERE owner = ? AND name = ?", owner, name);
    // The key matches one row at most, so one step is enough.
    if (checked(sqlite3_step(query.get())) != SQLITE_ROW) return {};
    // SQLite returns null for an empty blob; with a size of 0 the pair of pointers still makes an
    // empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query.get(), 0));
    return {bytes, bytes + sqlite3_column_bytes(query.get(), 0)};
}

void Store::write(uint32_t owner, std::string_view name, std::string_view value) {
    const Statement update = prepare("REPLACE INTO state VALUES (?, ?, ?)", owner, name);
    checked(sqlite3_bind_blob64(update.get(), kValue, value.data(), value.size(), SQLITE_STATIC));
    checked(sqlite3_step(update.get()));
}

void Store::erase(uint32_t owner, std::string_view name) {
    checked(sqlite3_step(prepare("DELETE FROM state WHERE owner = ? AND name = ?", owner, name).get()));
}

std::vector<std::pair<std::string, std::string>> Store::readAll(uint32_t owner, std::string_view prefix) {
    // Names that begin with the prefix lie between it and the prefix with its last byte raised, so the key finds them.
    std::string beyond(prefix);
    if (beyond.empty() || static_cast<unsigned char>(beyond.back()) == UINT8_MAX) throw std::invalid_argument("prefix");
    // For example, "task:" becomes "task;", and "task:7" sorts between them.
    ++beyond.back();
    const Statement query =
        prepare("SELECT name, value FROM state WHERE owner = ? AND name >= ? AND name < ?", owner, prefix);
    checked(sqlite3_bind_text(query.get(), kUpTo, beyond.data(), static_cast<int>(beyond.size()), SQLITE_STATIC));
    std::vector<std::pair<std::string, std::string>> values;
    while (checked(sqlite3_step(query.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
        if (name == nullptr) continue;
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query.get(), 1));
        values.emplace_back(std::string(name, sqlite3_column_bytes(query.get(), 0)),
                            std::string(bytes, bytes + sqlite3_column_bytes(query.get(), 1)));
    }
    return values;
}

Store::Statement Store::prepare(const char* sql, uint32_t owner, std::string_view name) {
    sqlite3_stmt* prepared = nullptr;
    checked(sqlite3_prepare_v2(m_database.get(), sql, -1, &prepared, nullptr));
    // Owned at once, so that a bind that throws still finalizes it. SQLITE_STATIC makes no copy of
    // the name, whose bytes must therefore outlive the last step.
    Statement statement(prepared, sqlite3_finalize);
    checked(sqlite3_bind_int64(prepared, kOwner, owner));
    checked(sqlite3_bind_text(prepared, kName, name.data(), static_cast<int>(name.size()), SQLITE_STATIC));
    return statement;
}

void Store::execute(const char* sql) {
    checked(sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr));
}

int Store::checked(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    throw std::runtime_error(std::string("the save file: ") + sqlite3_errmsg(m_database.get()));
}

Store::Transaction::~Transaction() {
    sqlite3* database = m_store.m_database.get();
    // After a successful commit autocommit is on again and nothing happens here. The status is
    // ignored because a destructor must not throw.
    if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace server
