/*
 * Keeps typed values in a map in memory and mirrors them to one SQLite table. Opening locks the
 * folder, checks the file and merges its rows into the map. Setters and deletions then change the
 * map and note the key, and a flush brings the rows of the noted keys in line with it in one
 * transaction. SQLite failures travel as `SqlError`, which opening turns into std::runtime_error
 * and flushing into a log line.
 */
#include "platform/io/preferences.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/io/data_folder_lock.h"
#include "platform/io/files.h"

namespace Platform {
namespace {

constexpr int kBusyWaitMilliseconds = 200;

struct SqlError : std::runtime_error {
    SqlError(int resultCode, const char* message) : std::runtime_error(message), code(resultCode) {}

    /// As opposed to a full or failing disk, where the file itself may be sound. Our statements are fixed, so a plain
    /// error means that the file holds something else than our table.
    bool meansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

// Owns one prepared statement. It must be gone before its connection closes, since sqlite3_close
// refuses while a statement is open; here each lives no longer than the function that runs it.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : _connection(connection) {
        if (sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { sqlite3_bind_int(_statement, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(_statement, index, value); }
    void Bind(int index, const std::string& value) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the string has to
        // outlive `Step`.
        sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
        return result == SQLITE_ROW;
    }

    int TypeOf(int column) const { return sqlite3_column_type(_statement, column); }
    int Int(int column) const { return sqlite3_column_int(_statement, column); }
    float Float(int column) const { return static_cast<float>(sqlite3_column_double(_statement, column)); }
    std::string Text(int column) const {
        // The text is fetched before its size, because fetching may convert the value and the size
        // then counts the converted bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

private:
    [[noreturn]] void Fail() const { throw SqlError(sqlite3_errcode(_connection), sqlite3_errmsg(_connection)); }

    sqlite3* _connection;
    sqlite3_stmt* _statement = nullptr;
};

struct RuntimePreferences {
    RuntimePreferences() {
        const std::string& folder = Runtime::Current().options().dataFolder;
        if (!folder.empty()) store.Open(folder);
    }

    Preferences store;
};

}  // namespace

class Preferences::Database {
public:
    using Values = decltype(Preferences::_values);

    explicit Database(const std::string& folder) : _lock(folder), _path(Files::Join(folder, "prefs.sqlite")) {}
    ~Database() { Disconnect(); }

    const std::string& path() const { return _path; }

    Values Load() {
        try {
            return Read();
        } catch (const SqlError& error) {
            // A busy or unwritable file is left in place. Only damage moves it, after which the
            // second `Read` creates a fresh one; an error there is passed on.
            if (!error.meansDamage()) throw;
            Log::Warning("The preferences are damaged ({}); the file is kept as {}", error.what(), MoveAside());
            return Read();
        }
    }

    void Store(const Values& values, const std::set<std::string>& keys) {
        // Takes the write lock at once, and outside the `try`, as a failure here leaves no
        // transaction to roll back.
        Run("BEGIN IMMEDIATE");
        try {
            for (const std::string& key : keys) StoreOne(values, key);
            Run("COMMIT");
        } catch (const SqlError&) {
            // The result is ignored: SQLite may have rolled back by itself, and the first error is
            // the one to report.
            sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void Run(const char* sql) { Statement(_connection, sql).Step(); }
    void Disconnect() { sqlite3_close(std::exchange(_connection, nullptr)); }

    Values Read() {
        if (const int result = sqlite3_open(_path.c_str(), &_connection); result != SQLITE_OK) {
            throw SqlError(result, sqlite3_errstr(result));
        }
        sqlite3_busy_timeout(_connection, kBusyWaitMilliseconds);
        // Opening reads nothing of the file yet, so this is where a file that is no database shows
        // up. A sound one answers with the single row "ok".
        if (Statement check(_connection, "PRAGMA quick_check"); !check.Step() || check.Text(0) != "ok") {
            throw SqlError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
        }
        Run("PRAGMA synchronous = EXTRA");
        // `value` has no declared type, so SQLite converts nothing: the float 2 comes back as
        // SQLITE_FLOAT, not as an integer, and keeps its type in the map.
        Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

        Values values;
        for (Statement rows(_connection, "SELECT key, value FROM prefs"); rows.Step();) {
            switch (rows.TypeOf(1)) {
                case SQLITE_NULL: break;
                case SQLITE_INTEGER: values[rows.Text(0)] = rows.Int(1); break;
                case SQLITE_FLOAT: values[rows.Text(0)] = rows.Float(1); break;
                default: values[rows.Text(0)] = rows.Text(1);
            }
        }
        return values;
    }

    // A key missing from the map loses its row. One that was set and deleted between two flushes
    // was perhaps never stored, and its DELETE then matches nothing.
    void StoreOne(const Values& values, const std::string& key) {
        const auto found = values.find(key);
        Statement statement(_connection, found == values.end()
                                             ? "DELETE FROM prefs WHERE key = ?"
                                             : "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        statement.Bind(1, key);
        if (found != values.end()) std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
        statement.Step();
    }

    std::string MoveAside() {
        Disconnect();
        std::string aside = _path + ".damaged";
        // The names tried are "prefs.sqlite.damaged", then "prefs.sqlite.damaged-2", "-3" and so
        // on, so that no earlier copy is overwritten.
        for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", _path, number);
        if (std::rename(_path.c_str(), aside.c_str()) != 0) throw SqlError(SQLITE_IOERR, "damaged and cannot be moved");
        // A journal left behind would be rolled back into the new file under the old name. Often
        // there is none, so a failure is ignored.
        std::rename((_path + "-journal").c_str(), (aside + "-journal").c_str());
        return aside;
    }

    DataFolderLock _lock;
    std::string _path;
    sqlite3* _connection = nullptr;
};

Preferences::Preferences() = default;

Preferences::~Preferences() {
    Flush();
}

void Preferences::Open(const std::string& dataFolder) {
    if (_database) return;
    auto database = std::make_unique<Database>(dataFolder);
    try {
        // `merge` keeps entries that are already there, so a value set before opening wins over
        // the stored one.
        _values.merge(database->Load());
    } catch (const SqlError& error) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", database->path(), error.what()));
    }
    _database = std::move(database);
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    // A new entry starts as the int 0, so setting a new key to 0 would look unchanged without
    // `isNew`. Values of different types differ, so the int 1 replaced by the float 1 is noted
    // too.
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    _changedKeys.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _changedKeys.emplace(key);
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : _values) _changedKeys.insert(key);
    _values.clear();
}

bool Preferences::Flush() {
    // Without a database the noted keys are kept, and a flush after a later `Open` writes them.
    if (!_database || _changedKeys.empty()) return true;
    try {
        _database->Store(_values, _changedKeys);
    } catch (const SqlError& error) {
        Log::Error("Cannot write {}: {}", _database->path(), error.what());
        return false;
    }
    _changedKeys.clear();
    return true;
}

Preferences& Prefs() {
    return Runtime::Get<RuntimePreferences>().store;
}

}  // namespace Platform
