// The player's preferences: text, int and float values by key, kept in one SQLite file. Writes go
// into one transaction that stays open until Flush commits it durably; a damaged file is moved
// aside and reported, never overwritten. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A store file that could not be used as it was, found on open.
struct PrefStoreDamage {
    std::string path;     // the store's file
    std::string movedTo;  // where the damaged file (and its journal files) now are; empty: not moved
    std::string reason;   // what was wrong with it
};

class PrefStore {
public:
    explicit PrefStore(std::string path);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    bool Has(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Has(key); }
    // A key that is absent or holds another type answers the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the writes since the last flush; when it answers true they survive a crash of the
    // process or of the machine. False: nothing was lost from this session, the next flush retries.
    bool Flush();
    // Commits what was written and closes the file; later reads answer defaults.
    void Close();

    const std::string& path() const { return path_; }
    bool isOpen() const { return db_ != nullptr; }
    // False when the file could not be opened at all: the store then lives in memory only and
    // every Flush answers false.
    bool persistent() const { return persistent_; }
    bool hasUnflushedWrites() const { return cleared_ || !pending_.empty(); }

    // Set when the file was damaged on open (moved aside, a fresh store started).
    const std::optional<PrefStoreDamage>& damage() const { return damage_; }
    // Called with the damage report, at once when one is already on record.
    void SetDamageListener(std::function<void(const PrefStoreDamage&)> listener);
    // Why the file is not in use while the store lives in memory; empty when it is in use. When
    // there was no file to lose (the folder could not be written, the disk was full), every flush
    // tries again to make it and moves what the session holds there.
    const std::string& unavailableReason() const { return unavailable_; }
    // What the last failed flush said; empty after a flush that succeeded.
    const std::string& lastFlushError() const { return flushError_; }

    // What is about to happen to the store; for tests that stop the process at each step.
    enum class Operation { Write, Delete, DeleteAll, Commit };
    void SetOperationObserver(std::function<void(Operation, std::string_view key)> observer) {
        observer_ = std::move(observer);
    }

private:
    using Value = std::variant<std::string, int, float>;
    enum class Kind : int { Text = 0, Int = 1, Float = 2 };

    void Open();
    bool TryOpen(const std::string& file, std::string& reason, bool& damaged);
    void CloseHandle();
    void MoveAside(const std::string& reason);
    void OpenInMemory(std::string reason);
    bool RetryFile();
    void Observe(Operation op, std::string_view key) const {
        if (observer_) observer_(op, key);
    }
    bool Exec(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);
    bool EnsureTransaction();
    bool WriteValue(std::string_view key, const Value* value);
    void Write(std::string_view key, std::optional<Value> value);
    bool Replay();
    std::optional<Value> Read(std::string_view key) const;
    std::string Error() const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    bool persistent_ = false;
    bool needsReplay_ = false;
    bool warnedVolatile_ = false;
    // The writes since the last successful flush (empty optional: deleted). Reads look here first,
    // so they see every write even when SQLite lost its transaction to an error, and a failed
    // commit can be done again in full.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool cleared_ = false;  // DeleteAll since the last flush
    std::optional<PrefStoreDamage> damage_;
    std::function<void(const PrefStoreDamage&)> damageListener_;
    std::string unavailable_;
    bool retryFile_ = false;  // no file existed when it could not be made
    std::string flushError_;
    std::function<void(Operation, std::string_view)> observer_;
};

}  // namespace engine
