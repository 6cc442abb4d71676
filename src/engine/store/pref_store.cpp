/*
 * Keeps typed key/value preferences in one SQLite table, with a map of unflushed changes in front
 * of it. Opening ends in one of three states: the file in use, a fresh file after a damaged one
 * was renamed, or a memory database standing in for the file. A write goes both into the open
 * transaction and into the map; Flush commits the transaction, or rebuilds it from the map if
 * SQLite lost or refused part of it, and empties the map only after a commit succeeds. Reads ask
 * the map first, then the table. Helpers act on whatever connection db_ holds, which lets a
 * session move from memory to a file by swapping that pointer.
 */
#include "engine/store/pref_store.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Another instance of the game may hold the write lock for a moment; do not stall a frame for long.
constexpr int kBusyTimeoutMs = 1000;

// The files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// SQLite puts the primary code in the low byte of an extended result code, so the mask lets
// variants count too: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11, SQLITE_CORRUPT. Busy, permission and
// disk-full errors answer false, which keeps a healthy file from being moved aside.
bool IsDamageCode(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// The error_code overload does not throw; a path that cannot be examined counts as absent.
bool Exists(const std::string& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}
}  // namespace

PrefStore::PrefStore(std::string path) : path_(std::move(path)) { Open(); }

PrefStore::~PrefStore() { Close(); }

std::string PrefStore::Error() const { return db_ ? sqlite3_errmsg(db_) : "not open"; }

bool PrefStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Answers null when the SQL does not compile. Finalizing null is a no-op in SQLite, so callers may
// pass the result on to cleanup unchecked.
sqlite3_stmt* PrefStore::Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) return nullptr;
    return stmt;
}

// Statements go before the connection: sqlite3_close_v2 keeps a connection alive for as long as
// statements on it remain. Every pointer is nulled, so a second call does nothing and isOpen()
// turns false.
void PrefStore::CloseHandle() {
    for (sqlite3_stmt** s : {&upsert_, &erase_, &select_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Opens and checks the file; on failure the handle is closed, `reason` says why and `damaged`
// tells a broken file from one that merely cannot be reached.
bool PrefStore::TryOpen(const std::string& file, std::string& reason, bool& damaged) {
    damaged = false;
    // A store made now holds nothing yet: it is set up without syncing (a crash meanwhile loses
    // nothing, and a torn new file is found damaged and moved aside like any other). Its first
    // flush makes it durable.
    std::error_code sizeError;
    // A zero-length file is a valid empty database to SQLite, so it counts as new. If its size
    // cannot be read, file_size answers the largest value, not 0, and the file is treated as an
    // existing store with full syncing.
    const bool fresh = file != ":memory:" && (!Exists(file) || fs::file_size(file, sizeError) == 0);
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The message is copied into `why` before CloseHandle runs, since sqlite3_errmsg points into
    // memory the connection owns.
    auto fail = [&](std::string why, bool broken) {
        reason = std::move(why);
        damaged = broken;
        CloseHandle();
        return false;
    };
    // A failed open usually still yields a handle, which carries the better message and must be
    // closed; it is null only when SQLite could not allocate one, and then the bare code is
    // translated.
    if (rc != SQLITE_OK) return fail(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc), IsDamageCode(rc));
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    auto sqlFail = [&]() { return fail(sqlite3_errmsg(db_), IsDamageCode(sqlite3_errcode(db_))); };

    // Until the file has passed its checks, closing must not checkpoint into it or delete its
    // journal: both belong to the evidence that is moved aside.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    sqlite3_stmt* check = nullptr;
    // The check gives a single row "ok" for a sound file, otherwise one row per problem, stopping
    // after 8. A file that is no database at all already fails at the prepare or the first step
    // and reaches sqlFail with its own code.
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check(8)", -1, &check, nullptr) != SQLITE_OK) return sqlFail();
    std::string problems;
    int step;
    while ((step = sqlite3_step(check)) == SQLITE_ROW) {
        const char* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        std::string text = line ? line : "";
        if (text == "ok") continue;
        if (!problems.empty()) problems += "; ";
        problems += text;
    }
    sqlite3_finalize(check);
    if (step != SQLITE_DONE) return sqlFail();
    if (!problems.empty()) return fail("integrity check failed: " + problems, true);

    // A table of that name with other columns: not a store this code wrote.
    sqlite3_stmt* layout = nullptr;
    // A new or empty file has no such table, and that is no error: the table is created further
    // down.
    bool hasTable = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", -1,
                                       &layout, nullptr) == SQLITE_OK &&
                    sqlite3_step(layout) == SQLITE_ROW;
    sqlite3_finalize(layout);
    layout = nullptr;
    if (hasTable) {
        // Compiling the query is enough to resolve the column names, so it is never stepped and
        // reads no rows.
        if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs LIMIT 0", -1, &layout, nullptr) != SQLITE_OK) {
            std::string why = std::string("unexpected table layout: ") + sqlite3_errmsg(db_);
            sqlite3_finalize(layout);
            return fail(why, true);
        }
        sqlite3_finalize(layout);
    }

    // WAL with synchronous=FULL: a commit is one append to the log and one fsync of it, so a
    // flush survives a power cut as well as a killed process, at the price of one fsync per flush
    // (a handful per level). NORMAL would skip that fsync and could lose the last flushes on
    // power loss. Readers never wait for the open write transaction either.
    if ((fresh && !Exec("PRAGMA synchronous=OFF")) || !Exec("PRAGMA journal_mode=WAL") ||
        (!fresh && !Exec("PRAGMA synchronous=FULL")) || !Exec("PRAGMA journal_size_limit=1048576"))
        return sqlFail();
    // Does nothing on an existing store. The value column has no declared type, so SQLite applies
    // no conversion and keeps text, integer or real as it was bound; kind records which getter may
    // read it.
    if (!Exec("CREATE TABLE IF NOT EXISTS prefs("
              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID"))
        return sqlFail();
    if (fresh && !Exec("PRAGMA synchronous=FULL")) return sqlFail();
    // Prepared only now because compiling needs the table to exist. They stay prepared for the
    // life of the connection.
    upsert_ = Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    erase_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    select_ = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
    if (!upsert_ || !erase_ || !select_) return sqlFail();
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return true;
}

void PrefStore::Open() {
    std::error_code ec;
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    // Must be taken before TryOpen, which opens with SQLITE_OPEN_CREATE and can leave a new file
    // behind even when a later step fails.
    const bool existed = Exists(path_);
    std::string reason;
    bool damaged = false;
    if (TryOpen(path_, reason, damaged)) {
        persistent_ = true;
        return;
    }
    if (damaged) {
        MoveAside(reason);
        return;
    }
    Log::Error("preference store {} cannot be opened ({}); running without saving, the file is left as it is", path_,
               reason);
    // A file that is there but cannot be opened holds a save this session must not overwrite.
    retryFile_ = !existed;
    OpenInMemory(reason);
}

// The session's store moves to its file once the file can be made.
bool PrefStore::RetryFile() {
    // The memory connection and its statements are set aside so that TryOpen, Exec, Prepare and
    // Error work on the file. Every failure path below puts them back, so the session carries on
    // unchanged and a later flush can try again.
    sqlite3* memory = db_;
    sqlite3_stmt* statements[] = {upsert_, erase_, select_};
    db_ = nullptr;
    upsert_ = erase_ = select_ = nullptr;
    std::error_code ec;
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    std::string reason;
    bool damaged = false;
    // A file with content may have appeared since the store was opened; it is somebody's save, so
    // it is left alone. In that case reason stays empty and the earlier explanation in
    // unavailable_ is kept.
    bool ok = !Exists(path_) || fs::file_size(path_, ec) == 0;
    if (ok) ok = TryOpen(path_, reason, damaged);
    if (ok) {
        // Everything committed to the memory store so far goes to the file in one commit.
        ok = Exec("BEGIN IMMEDIATE");
        sqlite3_stmt* rows = nullptr;
        if (ok) ok = sqlite3_prepare_v2(memory, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK;
        sqlite3_stmt* insert = ok ? Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)") : nullptr;
        ok = ok && insert;
        int step = SQLITE_DONE;
        while (ok && (step = sqlite3_step(rows)) == SQLITE_ROW) {
            sqlite3_reset(insert);
            // Columns count from 0 and parameters from 1, so column 0 (key) goes to ?1. Copying
            // the SQLite value itself keeps its type without going through Value.
            for (int c = 0; c < 3; ++c) sqlite3_bind_value(insert, c + 1, sqlite3_column_value(rows, c));
            ok = sqlite3_step(insert) == SQLITE_DONE;
        }
        // If a row failed, COMMIT is skipped and closing the handle rolls the transaction back, so
        // the file gets all rows or none.
        ok = ok && step == SQLITE_DONE && Exec("COMMIT");
        // Read before CloseHandle, after which Error() could only answer "not open".
        if (!ok) reason = Error();
        sqlite3_finalize(insert);
        sqlite3_finalize(rows);
        if (!ok) CloseHandle();
    }
    if (!ok) {
        db_ = memory;
        upsert_ = statements[0];
        erase_ = statements[1];
        select_ = statements[2];
        if (!reason.empty()) unavailable_ = reason;
        return false;
    }
    for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
    sqlite3_close_v2(memory);
    persistent_ = true;
    retryFile_ = false;
    unavailable_.clear();
    Log::Warning("preference store {} can be written now; the session's data has moved there", path_);
    return true;
}

// Moves the database first and its companions after it, keeping their suffixes so that SQLite
// still pairs them under the new name. A fresh store is started only when all of them are out of
// the way; otherwise the session runs in memory.
void PrefStore::MoveAside(const std::string& reason) {
    std::string dest = path_ + ".damaged-" + Timestamp();
    // The timestamp has a resolution of one second, so a counter separates names taken within the
    // same second. The "-wal" name is tested too, because a rename would replace a log left there
    // by an earlier move.
    for (int n = 1; Exists(dest) || Exists(dest + "-wal"); ++n)
        dest = path_ + ".damaged-" + Timestamp() + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(path_, dest, ec);
    if (ec) {
        Log::Error(
            "preference store {} is damaged ({}) and could not be moved to {} ({}); left untouched, running "
            "without saving",
            path_, reason, dest, ec.message());
        damage_ = PrefStoreDamage{path_, "", reason};
        OpenInMemory(reason);
        return;
    }
    // A journal left beside a fresh file would be replayed into it, bringing the damage back.
    for (const char* suffix : kCompanions) {
        if (!Exists(path_ + suffix)) continue;
        fs::rename(path_ + suffix, dest + suffix, ec);
        if (!ec) continue;
        Log::Error(
            "preference store {} is damaged ({}); moved it to {} but not its journal {} ({}); running without "
            "saving so that journal cannot reach a fresh store",
            path_, reason, dest, path_ + suffix, ec.message());
        damage_ = PrefStoreDamage{path_, dest, reason};
        OpenInMemory(reason);
        return;
    }
    Log::Error("preference store {} is damaged ({}); moved it to {} and started a fresh store", path_, reason, dest);
    damage_ = PrefStoreDamage{path_, dest, reason};

    // Damage reported for the fresh file is not acted on, so a move never leads to another move.
    bool again = false;
    std::string why;
    if (TryOpen(path_, why, again)) {
        persistent_ = true;
        return;
    }
    Log::Error("preference store {}: the fresh store cannot be made ({}); running without saving", path_, why);
    // The old file has been renamed away, so nothing at this path can be lost by trying again.
    retryFile_ = true;
    OpenInMemory(why);
}

// The reason is never left empty, because a non-empty unavailable_ is how callers learn that the
// file is not in use. Should even the memory database fail, db_ stays null: writes are dropped
// with a warning and reads answer defaults.
void PrefStore::OpenInMemory(std::string reason) {
    persistent_ = false;
    unavailable_ = reason.empty() ? std::string("the file cannot be used") : std::move(reason);
    std::string why;
    bool damaged = false;
    if (!TryOpen(":memory:", why, damaged)) Log::Error("preference store: no memory store either ({})", why);
}

// Damage is discovered while the constructor runs, before a listener can be registered, so the
// stored report is delivered here. Each later listener receives it again.
void PrefStore::SetDamageListener(std::function<void(const PrefStoreDamage&)> listener) {
    damageListener_ = std::move(listener);
    if (damage_ && damageListener_) damageListener_(*damage_);
}

// Autocommit is off exactly while a transaction is open, so only the first write after a flush
// begins one. IMMEDIATE takes the write lock at once: a competing process is noticed here, after
// at most the busy timeout, rather than at some later statement.
bool PrefStore::EnsureTransaction() {
    if (!sqlite3_get_autocommit(db_)) return true;
    return Exec("BEGIN IMMEDIATE");
}

// A null value deletes the key; deleting an absent key also ends in SQLITE_DONE and counts as
// success. SQLITE_TRANSIENT has SQLite copy the bytes, since the statement outlives the caller's
// strings.
bool PrefStore::WriteValue(std::string_view key, const Value* value) {
    sqlite3_stmt* stmt = value ? upsert_ : erase_;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
        if (const auto* s = std::get_if<std::string>(value)) {
            sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Text));
            sqlite3_bind_text(stmt, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        } else if (const auto* i = std::get_if<int>(value)) {
            sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
            sqlite3_bind_int(stmt, 3, *i);
        } else {
            sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
            // Widening a float to double is exact, so the narrowing in Read gives back the same
            // number.
            sqlite3_bind_double(stmt, 3, std::get<float>(*value));
        }
    }
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

void PrefStore::Write(std::string_view key, std::optional<Value> value) {
    if (!db_) {
        Log::Warning("preference store {} is closed; dropped the write of {}", path_, key);
        return;
    }
    Observe(value ? Operation::Write : Operation::Delete, key);
    const Value* v = value ? &*value : nullptr;
    // Once a replay is due SQLite is not touched: the transaction may be gone or partial, and
    // Replay will write the whole map anyway.
    bool ok = needsReplay_ || (EnsureTransaction() && WriteValue(key, v));
    if (!ok) {
        Log::Error("preference store {}: writing {} failed ({}); kept for the next flush", path_, key, Error());
        needsReplay_ = true;
    }
    // Recorded whether or not SQLite took it, with the last write to a key replacing earlier ones.
    // It comes last because v points into value, which is moved from here.
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void PrefStore::SetString(std::string_view key, std::string_view value) { Write(key, Value(std::string(value))); }
void PrefStore::SetInt(std::string_view key, int value) { Write(key, Value(value)); }
void PrefStore::SetFloat(std::string_view key, float value) { Write(key, Value(value)); }
void PrefStore::DeleteKey(std::string_view key) { Write(key, std::nullopt); }

void PrefStore::DeleteAll() {
    if (!db_) {
        Log::Warning("preference store {} is closed; dropped DeleteAll", path_);
        return;
    }
    Observe(Operation::DeleteAll, {});
    // Earlier changes are void, so pending_ holds only what follows the clearing. With a=1
    // flushed, then DeleteAll and b=2, Read finds b in the map and answers nothing for a, because
    // cleared_ hides the table.
    pending_.clear();
    cleared_ = true;
    if (needsReplay_) return;
    if (!EnsureTransaction() || !Exec("DELETE FROM prefs")) {
        Log::Error("preference store {}: DeleteAll failed ({}); kept for the next flush", path_, Error());
        needsReplay_ = true;
    }
}

// Writes every change since the last flush into a new transaction.
bool PrefStore::Replay() {
    // Whatever part of the old transaction survived is discarded, so the result depends on
    // cleared_ and pending_ alone. Deleting first and writing second matches the real order, and
    // key order is fine since each key appears once with its final value.
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = !cleared_ || Exec("DELETE FROM prefs");
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it)
        ok = WriteValue(it->first, it->second ? &*it->second : nullptr);
    return ok;
}

bool PrefStore::Flush() {
    if (!db_) return false;
    if (hasUnflushedWrites() || needsReplay_) {
        Observe(Operation::Commit, {});
        auto commit = [&] { return sqlite3_get_autocommit(db_) || Exec("COMMIT"); };
        bool ok = !needsReplay_ && commit();
        // A failed commit may have lost the transaction; write it again in full once.
        if (!ok) ok = Replay() && commit();
        if (!ok) {
            // Taken before the ROLLBACK below, which would replace the connection's error message.
            std::string why = Error();
            if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
            needsReplay_ = true;
            flushError_ = why.empty() ? std::string("the commit failed") : why;
            Log::Error("preference store {}: flush failed ({}); {} changes kept, the next flush tries again", path_,
                       why, pending_.size());
            return false;
        }
        pending_.clear();
        cleared_ = false;
        needsReplay_ = false;
    }
    // By now the changes are committed to the memory database, so RetryFile copies a complete
    // state. The answer is still false unless that move succeeds, though the map has been emptied
    // and reads come from the memory table.
    if (!persistent_ && !(retryFile_ && RetryFile())) {
        if (!warnedVolatile_) Log::Warning("preference store {} lives in memory only; nothing is saved", path_);
        warnedVolatile_ = true;
        flushError_ = unavailable_;
        return false;
    }
    flushError_.clear();
    return true;
}

void PrefStore::Close() {
    if (!db_) return;
    // The persistent_ test keeps a memory store quiet here: its Flush answers false even when the
    // commit worked, and has already given its own warning.
    if ((hasUnflushedWrites() || needsReplay_) && !Flush() && persistent_)
        Log::Error("preference store {} closed with {} unsaved changes", path_, pending_.size());
    if (!sqlite3_get_autocommit(db_)) Exec("COMMIT");
    CloseHandle();
    pending_.clear();
    cleared_ = false;
    needsReplay_ = false;
}

std::optional<PrefStore::Value> PrefStore::Read(std::string_view key) const {
    // An entry holding an empty optional is a deletion and is returned as such; falling through to
    // the table could bring back the old row.
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (cleared_ || !db_) return std::nullopt;
    sqlite3_reset(select_);
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(select_);
    std::optional<Value> out;
    if (rc == SQLITE_ROW) {
        switch (static_cast<Kind>(sqlite3_column_int(select_, 0))) {
            case Kind::Text: {
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
                // The length comes from SQLite rather than from a terminator, so text with
                // embedded zero bytes survives. The text is fetched first because
                // sqlite3_column_bytes then reports the size of that UTF-8 form.
                out = Value(std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(select_, 1))));
                break;
            }
            case Kind::Int:
                out = Value(static_cast<int>(sqlite3_column_int64(select_, 1)));
                break;
            case Kind::Float:
                // SQLite keeps a NaN as NULL.
                out = Value(sqlite3_column_type(select_, 1) == SQLITE_NULL
                                ? std::numeric_limits<float>::quiet_NaN()
                                : static_cast<float>(sqlite3_column_double(select_, 1)));
                break;
            default:
                Log::Debug("preference store {}: key {} has an unknown kind", path_, key);
        }
    } else if (rc != SQLITE_DONE) {
        Log::Error("preference store {}: reading {} failed ({})", path_, key, Error());
    }
    // Ends the read right away; a statement left on its row would keep its read transaction open.
    sqlite3_reset(select_);
    return out;
}

// True for a value of any kind, so a getter of another type may still answer its default for this
// key.
bool PrefStore::Has(std::string_view key) const { return Read(key).has_value(); }

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto v = Read(key);
    if (v)
        if (auto* s = std::get_if<std::string>(&*v)) return std::move(*s);
    return std::string(defaultValue);
}

// No conversion between kinds: a key stored as float 2.0 answers defaultValue here, not 2.
int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    auto v = Read(key);
    if (v)
        if (auto* i = std::get_if<int>(&*v)) return *i;
    return defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    auto v = Read(key);
    if (v)
        if (auto* f = std::get_if<float>(&*v)) return *f;
    return defaultValue;
}

}  // namespace engine
