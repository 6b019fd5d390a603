// A keyed table of static game data, filled from table files.
//
// A file is a run of lines, each a signed 32-bit length and that many scrambled bytes of TAB-separated GBK text.
#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Singleton.h"

class TableRow;

/// A cell of two numbers, "low|high".
template <class T>
struct RangeOf {
    T low = 0;
    T high = 0;
};
using Range = RangeOf<uint32_t>;

/// What all tables share. It holds the records untyped, so that the loader exists once and not once a table.
class TableBase {
public:
    static constexpr int kLoaded = 0;
    static constexpr int kLoadFailed = -1;
    static constexpr uint8_t kScrambleByte = 0x5A;

    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;
    virtual ~TableBase();

    /// Adds the file's rows. A bad row ends the file and fails the load; the rows before it stay.
    int loadFromFile(const std::string& path);
    /// Replaces the rows by the file's, unless that fails. Records handed out earlier stay valid.
    int reloadFromFile(const std::string& path);
    /// Adds one unscrambled line; false if it is rejected. The first row with a key wins.
    bool addRow(std::string_view line);
    virtual void ClearData();

    size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }
    const std::string& fileName() const { return m_fileName; }

protected:
    using Index = std::map<uint64_t, const void*>;

    TableBase();

    /// Runs whenever the rows have changed: the place to forget what was derived from them.
    virtual void afterReload() {}

    const Index& index() const { return m_index; }
    const void* find(uint64_t key) const;
    void insert(uint64_t key, std::shared_ptr<const void> record);

private:
    virtual bool addColumns(TableRow& columns) = 0;

    Index m_index;
    std::vector<std::shared_ptr<const void>> m_records;
    std::string m_fileName;
};

/// A record has `bool load(TableRow&)`, and its key is its `getId()` or else its `id`.
template <class Key, class Record>
class DataBase : public TableBase {
public:
    class Iterator {
    public:
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        explicit Iterator(Index::const_iterator at) : m_at(at) {}
        const Record& operator*() const { return *operator->(); }
        const Record* operator->() const { return static_cast<const Record*>(m_at->second); }
        Iterator& operator++() { return ++m_at, *this; }
        Iterator operator++(int) { return Iterator(m_at++); }
        bool operator==(const Iterator&) const = default;

    private:
        Index::const_iterator m_at;
    };

    /// Null if there is no such row.
    const Record* getData(Key key) const { return static_cast<const Record*>(find(key)); }

    /// The records in key order: `for (const auto& record : table->rows())`.
    const DataBase& rows() const { return *this; }
    Iterator begin() const { return Iterator(index().begin()); }
    Iterator end() const { return Iterator(index().end()); }

    /// The records of the lowest and the highest key; null in an empty table.
    const Record* first() const { return empty() ? nullptr : &*begin(); }
    const Record* last() const { return empty() ? nullptr : &*Iterator(std::prev(index().end())); }

    /// The first record in key order that passes the test, or null.
    template <class Test>
    const Record* firstWhere(Test test) const {
        for (const Record& record : rows())
            if (test(record)) return &record;
        return nullptr;
    }

protected:
    /// Null rejects the row.
    virtual std::shared_ptr<Record> createObj(TableRow& columns) { return loaded(std::make_shared<Record>(), columns); }

    static std::shared_ptr<Record> loaded(std::shared_ptr<Record> record, TableRow& columns) {
        return record && record->load(columns) ? record : nullptr;
    }

private:
    bool addColumns(TableRow& columns) final {
        const std::shared_ptr<Record> record = createObj(columns);
        if (!record) return false;
        if constexpr (requires { record->getId(); })
            insert(static_cast<Key>(record->getId()), record);
        else
            insert(static_cast<Key>(record->id), record);
        return true;
    }
};

/// A table of which the game has one: `class QXFlowerTable : public Table<QXFlowerTable, uint8_t, FlowerRecord> {};`
template <class Self, class Key, class Record>
class Table : public DataBase<Key, Record>, public Singleton<Self> {};
