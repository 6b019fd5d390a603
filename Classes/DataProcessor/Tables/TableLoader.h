// Knows which file fills which table, and in what order.
#pragma once

#include <string>
#include <vector>

namespace TableLoader {

/// Start-up loads one of its four groups a frame, in this order, so that the splash screen keeps moving.
enum class Group { Platform, First, Second, Third, Fourth, RoleNames };

/// Downloaded files go before packaged ones. Returns those that are missing or damaged; the others load all the same.
std::vector<std::string> load(Group group);
std::vector<std::string> loadAll();

/// Empties every table.
void clearAll();

}  // namespace TableLoader

/// Loads the tables that a server needs from one directory, and reloads single files while it runs.
class QXStaticTableManager {
public:
    static constexpr int kUnknownTable = 1;

    static void loadTable(const std::string& dir);
    /// Takes a file's name without folder and extension. Its table is left with the rows of that file alone.
    static int reload(const std::string& name);
    static std::string pathComple(const std::string& name) { return m_dir + name; }

private:
    static inline std::string m_dir;
};
