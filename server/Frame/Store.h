// The SQLite file. It holds named values, each of a role or of the whole world. Failures are thrown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Store {
public:
    explicit Store(const std::filesystem::path& file);

    /// Empty if it was never written.
    std::string read(uint32_t owner, std::string_view name);
    void write(uint32_t owner, std::string_view name, std::string_view value);
    void erase(uint32_t owner, std::string_view name);
    /// Every value of the owner whose name begins so, by name.
    std::vector<std::pair<std::string, std::string>> readAll(uint32_t owner, std::string_view prefix);

    /// What is written while it lives is taken back unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Store& store) : m_store(store) { store.execute("BEGIN IMMEDIATE"); }
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void commit() { m_store.execute("COMMIT"); }

    private:
        Store& m_store;
    };

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement prepare(const char* sql, uint32_t owner, std::string_view name);
    void execute(const char* sql);
    int checked(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace server
