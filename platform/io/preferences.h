#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

/// The typed key-value store that outlives the process. Reads and writes touch memory only; `Flush` makes them durable.
class Preferences {
public:
    /// An empty store that keeps nothing on disk until it is opened.
    Preferences();
    /// Flushes.
    ~Preferences();

    /// Locks the data folder and reads its "prefs.sqlite". A damaged file is moved aside with a warning.
    /// Does nothing when the store is open already.
    /// Throws std::runtime_error, with one line for the player, when the folder is unwritable or in use.
    void Open(const std::string& dataFolder);

    bool HasKey(std::string_view key) const;

    /// A key that is missing, or holds another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every change in one durable transaction. A failure is logged, and the changes wait for the next flush.
    bool Flush();

private:
    using Value = std::variant<int, float, std::string>;
    class Database;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string> _changedKeys;
    std::unique_ptr<Database> _database;
};

/// The preferences of the running platform instance, opened from its data folder on first use, which may throw.
Preferences& Prefs();

}  // namespace Platform
