#include "engine/core/prefs.h"

#include "engine/core/log.h"
#include "engine/core/wal_check.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.db";
constexpr const char* kGameFolder = "missions";
// A second copy of the game may hold the write lock for a moment; wait rather than lose the write.
constexpr int kBusyTimeoutMs = 1000;
// SQLite's own automatic checkpoint threshold, in log pages.
constexpr int kCheckpointPages = 1000;

// Replaces SQLite's automatic checkpoint, which rewinds the log and overwrites it in place: a kill
// between a frame's header and its page then leaves a new header over an old page, which reads as a
// lost commit. Truncating the log instead means a cut write can only ever leave a short last frame.
int CheckpointByTruncating(void*, sqlite3* db, const char* schema, int pages) {
    if (pages >= kCheckpointPages) sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return SQLITE_OK;
}

// Files SQLite keeps beside a database. They belong to it: a stale log left behind would be
// replayed into the fresh store, so they move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// The numbers are stored on disk: never renumber them.
enum class Kind : int { Int = 1, Float = 2, String = 3 };

using Value = std::variant<int, float, std::string>;
using ValueMap = std::unordered_map<std::string, Value>;
// Writes not yet on disk: the new value, or none for a deleted key.
using PendingMap = std::unordered_map<std::string, std::optional<Value>>;

Kind KindOf(const Value& value) { return static_cast<Kind>(value.index() + 1); }

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

enum class OpenStatus { Ok, Corrupt, Failed };

struct OpenOutcome {
    OpenStatus status = OpenStatus::Ok;
    std::string reason;
};

// The first problem of an integrity report, which lists one a line: the log line stays one line.
std::string FirstProblem(const std::string& report) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= report.size()) {
        size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        std::string line = report.substr(start, end - start);
        if (!line.empty() && !line.starts_with("***")) lines.push_back(line);
        start = end + 1;
    }
    if (lines.empty()) return "no details";
    return lines.size() == 1 ? lines[0] : lines[0] + " and " + std::to_string(lines.size() - 1) + " more";
}

// A one-off query, finalized when it goes out of scope.
class Query {
public:
    Query(sqlite3* db, const char* sql) { prepareRc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Query() { sqlite3_finalize(stmt_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // SQLITE_ROW, SQLITE_DONE, or the error of preparing or stepping.
    int Step() { return prepareRc_ == SQLITE_OK ? sqlite3_step(stmt_) : prepareRc_; }
    sqlite3_stmt* Get() const { return stmt_; }
    std::string Text(int column) const {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepareRc_ = SQLITE_OK;
};

// Reads the value of a row of the prefs table; none when the kind is unknown or the value does not
// fit it (the file was edited by hand, or written by something else).
std::optional<Value> DecodeValue(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    auto kind = static_cast<Kind>(sqlite3_column_int64(row, 1));
    int type = sqlite3_column_type(row, 2);
    switch (kind) {
        case Kind::Int: {
            if (type != SQLITE_INTEGER) return std::nullopt;
            sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
            return Value(static_cast<int>(value));
        }
        case Kind::Float: {
            // SQLite stores a NaN as NULL.
            if (type == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
            if (type != SQLITE_FLOAT) return std::nullopt;
            double value = sqlite3_column_double(row, 2);
            if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
            return Value(static_cast<float>(value));
        }
        case Kind::String: {
            if (type != SQLITE_TEXT) return std::nullopt;
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            return Value(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2))));
        }
    }
    return std::nullopt;
}

// The SQLite side of the store: the connection and its prepared statements.
class Database {
public:
    Database() = default;
    ~Database() { Close(); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // On success `values` holds every readable row and `skippedRows` counts the unreadable ones.
    // On failure the connection is closed, leaving the files as they were found.
    OpenOutcome Open(const std::string& path, ValueMap& values, int& skippedRows) {
        Close();
        OpenOutcome outcome = OpenSteps(path, values, skippedRows);
        if (outcome.status != OpenStatus::Ok) Close(true);
        return outcome;
    }

    bool IsOpen() const { return db_ != nullptr; }

    // Each returns false and fills `error` when SQLite refuses; the write is then lost.
    bool Write(const std::string& key, const Value& value, std::string& error) {
        int rc = BindKey(upsert_, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, static_cast<int>(KindOf(value)));
        if (rc == SQLITE_OK) {
            if (auto* i = std::get_if<int>(&value)) rc = sqlite3_bind_int(upsert_, 3, *i);
            else if (auto* f = std::get_if<float>(&value)) rc = sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
            else {
                auto& s = std::get<std::string>(value);
                rc = sqlite3_bind_text64(upsert_, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        return Run(upsert_, rc, error);
    }

    bool Delete(const std::string& key, std::string& error) { return Run(delete_, BindKey(delete_, key), error); }

    bool DeleteAll(std::string& error) { return Run(deleteAll_, SQLITE_OK, error); }

    // Applies every pending write in one transaction; on failure nothing of it is on disk.
    bool Commit(bool deleteAllFirst, const PendingMap& pending, std::string& error) {
        if (!Run(begin_, SQLITE_OK, error)) return false;
        bool ok = !deleteAllFirst || DeleteAll(error);
        for (auto it = pending.begin(); ok && it != pending.end(); ++it)
            ok = it->second ? Write(it->first, *it->second, error) : Delete(it->first, error);
        if (ok) ok = Run(commit_, SQLITE_OK, error);
        if (!ok && !sqlite3_get_autocommit(db_)) {
            std::string ignored;
            Run(rollback_, SQLITE_OK, ignored);
        }
        return ok;
    }

    // `leaveFilesAlone` skips the checkpoint on close, so a store about to be set aside keeps its
    // files exactly as found.
    void Close(bool leaveFilesAlone = false) {
        for (sqlite3_stmt** stmt : {&upsert_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (!db_) return;
        if (leaveFilesAlone) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }

private:
    OpenOutcome OpenSteps(const std::string& path, ValueMap& values, int& skippedRows) {
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return Failure(rc);
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);

        // Checked before anything is written, so that a store set aside is the file as it was.
        OpenOutcome outcome = CheckIntegrity();
        if (outcome.status != OpenStatus::Ok) return outcome;
        bool hasTable = false;
        outcome = CheckSchema(hasTable);
        if (outcome.status != OpenStatus::Ok) return outcome;

        Query wal(db_, "PRAGMA journal_mode=WAL");
        rc = wal.Step();
        if (rc != SQLITE_ROW) return Failure(rc);
        if (wal.Text(0) != "wal") return {OpenStatus::Failed, "the journal stays in " + wal.Text(0) + " mode"};
        // In WAL mode a commit is in the log before the write returns: a killed process loses nothing.
        if (rc = Exec("PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return Failure(rc);
        sqlite3_wal_hook(db_, CheckpointByTruncating, nullptr);
        if (!hasTable) {
            rc = Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
            if (rc != SQLITE_OK) return Failure(rc);
        }

        if ((rc = Prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                          upsert_)) != SQLITE_OK ||
            (rc = Prepare("DELETE FROM prefs WHERE key = ?1", delete_)) != SQLITE_OK ||
            (rc = Prepare("DELETE FROM prefs", deleteAll_)) != SQLITE_OK ||
            (rc = Prepare("BEGIN IMMEDIATE", begin_)) != SQLITE_OK || (rc = Prepare("COMMIT", commit_)) != SQLITE_OK ||
            (rc = Prepare("ROLLBACK", rollback_)) != SQLITE_OK)
            return Failure(rc);

        ValueMap loaded;
        skippedRows = 0;
        Query rows(db_, "SELECT key, kind, value FROM prefs");
        while ((rc = rows.Step()) == SQLITE_ROW) {
            std::optional<Value> value = DecodeValue(rows.Get());
            if (value && sqlite3_column_type(rows.Get(), 0) == SQLITE_TEXT)
                loaded.insert_or_assign(rows.Text(0), std::move(*value));
            else
                ++skippedRows;
        }
        if (rc != SQLITE_DONE) return Failure(rc);
        values = std::move(loaded);
        return {};
    }

    OpenOutcome CheckIntegrity() {
        Query check(db_, "PRAGMA quick_check");
        int rc = check.Step();
        if (rc != SQLITE_ROW) return Failure(rc);
        std::string report = check.Text(0);
        if (report == "ok") return {};
        return {OpenStatus::Corrupt, "integrity check failed: " + FirstProblem(report)};
    }

    // The prefs table, when there is one, is as this code creates it. Other tables (a newer
    // version's, or a tool's) are left alone: the player's values are still readable beside them.
    OpenOutcome CheckSchema(bool& hasTable) {
        hasTable = false;
        Query objects(db_, "SELECT type, name FROM sqlite_master WHERE name = 'prefs'");
        int rc;
        while ((rc = objects.Step()) == SQLITE_ROW) {
            if (objects.Text(0) == "table") hasTable = true;
            else return {OpenStatus::Corrupt, "unexpected " + objects.Text(0) + " \"prefs\""};
        }
        if (rc != SQLITE_DONE) return Failure(rc);
        if (!hasTable) return {};

        struct Column {
            std::string name, type;
            int primaryKey;
            bool operator==(const Column&) const = default;
        };
        const std::vector<Column> expected = {{"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"value", "", 0}};
        std::vector<Column> found;
        Query columns(db_, "SELECT name, upper(type), pk FROM pragma_table_info('prefs') ORDER BY cid");
        while ((rc = columns.Step()) == SQLITE_ROW)
            found.push_back({columns.Text(0), columns.Text(1), sqlite3_column_int(columns.Get(), 2)});
        if (rc != SQLITE_DONE) return Failure(rc);
        if (found != expected) return {OpenStatus::Corrupt, "the prefs table has the wrong columns"};

        Query table(db_, "SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = 'prefs'");
        if ((rc = table.Step()) != SQLITE_ROW) return Failure(rc);
        if (sqlite3_column_int(table.Get(), 0) != 1) return {OpenStatus::Corrupt, "the prefs table has row ids"};
        return {};
    }

    OpenOutcome Failure(int rc) const {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) message = "unexpected result";
        return {IsCorruption(rc) ? OpenStatus::Corrupt : OpenStatus::Failed, message};
    }

    int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

    int Prepare(const char* sql, sqlite3_stmt*& stmt) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    }

    // Bound without a copy: the statement is reset and its bindings cleared before the caller's
    // string can go away.
    static int BindKey(sqlite3_stmt* stmt, const std::string& key) {
        return sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    bool Run(sqlite3_stmt* stmt, int bindRc, std::string& error) {
        int rc = bindRc == SQLITE_OK ? sqlite3_step(stmt) : bindRc;
        if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

struct PrefsState {
    Database database;
    // Every value of the open store (reads never touch the disk), or the values kept in memory
    // while no store is open.
    ValueMap values;
    std::string dataDir;
    std::string path;
    // Writes kept in memory until they reach the disk: the open transaction's, or those a store
    // that refuses writes did not take.
    PendingMap pending;
    bool deleteAllPending = false;
    int transactionDepth = 0;
    // The "in memory only" situation is logged once, not on every read of every frame.
    bool memoryOnlyLogged = false;
    // A store refusing writes is logged once, not on every write, until a write gets through again.
    bool writeFailureLogged = false;
    // Keys already reported as read with the wrong kind or an unusable number: one line each.
    std::unordered_set<std::string> reportedKeys;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Raised by every change of the values (a write, a deletion, another store): see Prefs::Revision.
std::uint64_t revision = 0;

// Nothing escapes the store: an unexpected exception (out of memory, mostly) becomes a log line.
template <typename Body>
void Guard(const char* action, Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        try {
            Log::Error(std::string("prefs: cannot ") + action + ": " + e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            Log::Error(std::string("prefs: cannot ") + action);
        } catch (...) {
        }
    }
}

void NoteMemoryOnly(PrefsState& state) {
    if (state.database.IsOpen() || state.memoryOnlyLogged) return;
    state.memoryOnlyLogged = true;
    Log::Warning("prefs: no store is open; preferences are kept in memory only");
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool ExistsWithCompanions(const std::string& path) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) return true;
    for (const char* suffix : kCompanionSuffixes)
        if (fs::exists(fs::symlink_status(path + suffix, ec))) return true;
    return false;
}

// Renames the store and its companions to a name no earlier set-aside store uses; false (with the
// reason) when a rename fails.
bool SetAside(const std::string& path, std::string& setAsidePath, std::string& error) {
    const std::string base = path + ".corrupt-" + Timestamp();
    setAsidePath = base;
    for (int n = 2; ExistsWithCompanions(setAsidePath); ++n) setAsidePath = base + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(path, setAsidePath, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : kCompanionSuffixes) {
        if (!fs::exists(fs::symlink_status(path + suffix, ec))) continue;
        fs::rename(path + suffix, setAsidePath + suffix, ec);
        if (ec) {
            error = std::string("cannot move its ") + suffix + " file: " + ec.message();
            return false;
        }
    }
    return true;
}

// Copies a log whose commits SQLite would drop beside the store, as a store that cannot be read is
// set aside, so that what it held can still be recovered; SQLite then replays the good part.
void KeepDamagedLog(const std::string& path) {
    WalCheck check = CheckWriteAheadLog(path + "-wal");
    if (!check.damaged) return;
    const std::string base = path + ".damaged-" + Timestamp();
    std::string copyPath = base;
    for (int n = 2; ExistsWithCompanions(copyPath); ++n) copyPath = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::copy_file(path, copyPath, ec);
    if (!ec) fs::copy_file(path + "-wal", copyPath + "-wal", ec);
    if (ec) {
        Log::Error("prefs: the log of store \"" + path + "\" is damaged and cannot be copied aside (" + ec.message() +
                   "); " + std::to_string(check.lostFrames) + " of its pages are lost");
        return;
    }
    Log::Error("prefs: the log of store \"" + path + "\" is damaged; " + std::to_string(check.lostFrames) +
               " of its pages cannot be replayed and are kept in \"" + copyPath + "-wal\"");
}

bool OpenStore(PrefsState& state, const std::string& dataDir) {
    // Every way this can fail logs its own line, which also says the game runs in memory.
    state.memoryOnlyLogged = true;
    const std::string inMemory = "; preferences are kept in memory only";
    if (dataDir.empty()) {
        Log::Error("prefs: no data folder given" + inMemory);
        return false;
    }
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir, ec)) {
        Log::Error("prefs: cannot create the data folder \"" + dataDir + "\": " +
                   (ec ? ec.message() : std::string("not a folder")) + inMemory);
        return false;
    }

    const std::string path = (fs::path(dataDir) / kFileName).string();
    KeepDamagedLog(path);
    int skippedRows = 0;
    OpenOutcome outcome = state.database.Open(path, state.values, skippedRows);
    if (outcome.status == OpenStatus::Corrupt) {
        std::string setAsidePath, error;
        if (!SetAside(path, setAsidePath, error)) {
            Log::Error("prefs: store \"" + path + "\" is corrupt (" + outcome.reason + ") and cannot be set aside: " +
                       error + inMemory);
            return false;
        }
        Log::Error("prefs: store \"" + path + "\" is corrupt (" + outcome.reason + "); set aside as \"" +
                   setAsidePath + "\", starting an empty store");
        outcome = state.database.Open(path, state.values, skippedRows);
        if (outcome.status != OpenStatus::Ok) {
            Log::Error("prefs: cannot create a fresh store \"" + path + "\": " + outcome.reason + inMemory);
            return false;
        }
    } else if (outcome.status == OpenStatus::Failed) {
        Log::Error("prefs: cannot open store \"" + path + "\": " + outcome.reason + inMemory);
        return false;
    }
    if (skippedRows > 0)
        Log::Warning("prefs: ignored " + std::to_string(skippedRows) + " unreadable entries in \"" + path + "\"");
    state.dataDir = dataDir;
    state.path = path;
    state.memoryOnlyLogged = false;
    return true;
}

// Puts the pending writes on disk in one commit, unless a transaction is still open. When the store
// refuses them they stay pending (and in memory) for the next try.
void Flush(PrefsState& state) {
    if (state.transactionDepth > 0 || !state.database.IsOpen()) return;
    if (state.pending.empty() && !state.deleteAllPending) return;
    std::string error;
    if (state.database.Commit(state.deleteAllPending, state.pending, error)) {
        state.pending.clear();
        state.deleteAllPending = false;
        if (state.writeFailureLogged) Log::Info("prefs: store \"" + state.path + "\" takes writes again");
        state.writeFailureLogged = false;
    } else if (!state.writeFailureLogged) {
        state.writeFailureLogged = true;
        Log::Error("prefs: cannot save to store \"" + state.path + "\": " + error +
                   "; values are kept in memory and saved with the next write that succeeds");
    }
}

void Store(const std::string& key, std::optional<Value> value) {
    ++revision;
    auto& state = State();
    NoteMemoryOnly(state);
    // Kept for this run even when the disk refuses it.
    if (value) state.values.insert_or_assign(key, *value);
    else state.values.erase(key);
    if (state.database.IsOpen()) state.pending.insert_or_assign(key, std::move(value));
    Flush(state);
}

void ReportOnce(PrefsState& state, const std::string& key, const std::string& problem) {
    if (!state.reportedKeys.insert(key).second) return;
    Log::Warning("prefs: \"" + key + "\" " + problem + "; the default is used");
}

const char* KindName(const Value& value) {
    static const char* const kNames[] = {"an integer", "a number", "a text"};
    return kNames[value.index()];
}

// The saved value of the key when it has the kind asked for; a value of another kind is reported
// once and reads as not saved.
template <typename T>
const T* Find(const std::string& key) {
    auto& state = State();
    NoteMemoryOnly(state);
    auto it = state.values.find(key);
    if (it == state.values.end()) return nullptr;
    const T* value = std::get_if<T>(&it->second);
    if (!value) ReportOnce(state, key, std::string("is saved as ") + KindName(it->second) + ", not as " +
                                           KindName(Value(std::in_place_type<T>)));
    return value;
}

void ResetState(PrefsState& state) {
    state.database.Close();
    state.values.clear();
    state.pending.clear();
    state.deleteAllPending = false;
    state.dataDir.clear();
    state.path.clear();
    state.memoryOnlyLogged = false;
    state.writeFailureLogged = false;
    state.reportedKeys.clear();
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

}  // namespace

bool Prefs::Open(const std::string& dataDir) {
    ++revision;
    bool opened = false;
    Guard("open the store", [&] {
        Close();
        opened = OpenStore(State(), dataDir);
    });
    // An exception half-way must not leave a store open behind a false.
    if (!opened) Guard("close the store", [] {
        auto& state = State();
        state.database.Close(true);
        bool memoryOnlyLogged = state.memoryOnlyLogged;
        ResetState(state);
        state.memoryOnlyLogged = memoryOnlyLogged;
    });
    return opened;
}

void Prefs::Close() {
    ++revision;
    Guard("close the store", [] {
        auto& state = State();
        // A last try for writes the store refused; an open transaction's writes are dropped with it.
        if (state.transactionDepth == 0) Flush(state);
        ResetState(state);
    });
}

bool Prefs::IsOpen() { return State().database.IsOpen(); }

std::uint64_t Prefs::Revision() { return revision; }

const std::string& Prefs::DataDir() { return State().dataDir; }

std::string Prefs::DefaultDataDir() {
    std::string folder;
    Guard("find the data folder", [&] {
        // Relative values are invalid by the XDG rules and ignored.
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
            folder = (fs::path(xdg) / kGameFolder).string();
            return;
        }
        if (std::string home = HomeFolder(); !home.empty())
            folder = (fs::path(home) / ".local" / "share" / kGameFolder).string();
    });
    return folder;
}

void Prefs::SetInt(const std::string& key, int value) {
    Guard("save a preference", [&] { Store(key, value); });
}

void Prefs::SetFloat(const std::string& key, float value) {
    Guard("save a preference", [&] { Store(key, value); });
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Guard("save a preference", [&] { Store(key, value); });
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    int result = defaultValue;
    Guard("read a preference", [&] {
        if (auto* value = Find<int>(key)) result = *value;
    });
    return result;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    float result = defaultValue;
    Guard("read a preference", [&] {
        auto* value = Find<float>(key);
        if (!value) return;
        // No caller can use a NaN or an infinity: a hand-edited or damaged value reads as the default.
        if (std::isfinite(*value)) result = *value;
        else ReportOnce(State(), key, "is not a finite number");
    });
    return result;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::string result;
    Guard("read a preference", [&] {
        auto* value = Find<std::string>(key);
        result = value ? *value : defaultValue;
    });
    return result;
}

bool Prefs::HasKey(const std::string& key) {
    bool found = false;
    Guard("read a preference", [&] {
        auto& state = State();
        NoteMemoryOnly(state);
        found = state.values.count(key) > 0;
    });
    return found;
}

void Prefs::DeleteKey(const std::string& key) {
    Guard("delete a preference", [&] { Store(key, std::nullopt); });
}

void Prefs::DeleteAll() {
    ++revision;
    Guard("delete the preferences", [] {
        auto& state = State();
        NoteMemoryOnly(state);
        state.values.clear();
        state.pending.clear();
        state.deleteAllPending = state.database.IsOpen();
        Flush(state);
    });
}

Prefs::Transaction::Transaction() { ++State().transactionDepth; }

Prefs::Transaction::~Transaction() {
    Guard("save the preferences", [] {
        auto& state = State();
        if (state.transactionDepth > 0 && --state.transactionDepth == 0) Flush(state);
    });
}

void Prefs::Save() {
    Guard("save the preferences", [] { NoteMemoryOnly(State()); });
}

}  // namespace engine
