/*
 * Exercises the key-value store behind Prefs against real files, from plain round trips to corrupt
 * databases, killed writers and a disk that refuses writes. Prefs is process-wide state, so the
 * fixture closes it around each test and gives each test its own temporary folder. The usual path
 * is to open a store, write through Prefs, then check the result through a reopen, a second SQLite
 * connection or the captured log. Crash tests fork a child that opens the store itself and dies by
 * SIGKILL, after which the parent opens what is left. Log lines are counted as strictly as values,
 * since a fault must be reported once and not repeated.
 */
#include "engine/core/prefs.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

// Index: helpers (temp folder, raw database), round trips and writes, unreachable stores, corrupt and
// readable-but-unusual stores, kill during writes, transactions, stores refusing writes, damaged logs,
// default data folder.

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs_test_XXXXXX").string();
        // mkdtemp fills in the X characters in place and creates the folder. On failure path_
        // stays empty, which the fixture's SetUp checks and the destructor takes as nothing to
        // remove.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing out of a
        // destructor.
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }
    std::string String() const { return path_.string(); }

private:
    fs::path path_;
};

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string, so a caller that must tell missing from empty has to check for existence itself.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Starts with text where SQLite expects its own file header, then fills up to the size with a
// pattern that repeats every 61 bytes. The result is the same on each run, and different seeds
// give different contents, so two broken stores can be told apart.
std::string Garbage(char seed, size_t size) {
    std::string bytes = "this is not a database, just what a broken disk left\n";
    while (bytes.size() < size) bytes += static_cast<char>(seed + bytes.size() % 61);
    return bytes;
}

int ErrorCount(const LogCapture& log) {
    return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(),
                                          [](auto& entry) { return entry.level == LogLevel::Error; }));
}

// A direct connection to a database file, to look at or shape what the store keeps on disk.
class RawDatabase {
public:
    // sqlite3_open creates a missing database, which the corrupt cases use to build a store from
    // nothing. The destructor closes the connection, so a short-lived object leaves the file free
    // for Prefs.
    explicit RawDatabase(const fs::path& path) { sqlite3_open(path.string().c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        // A failing statement marks the test as failed but does not stop it. SQLite allocates the
        // error text, so it is freed here, and freeing null does nothing.
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }
    // The first column of the first row as text, or "<none>".
    std::string Scalar(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string result = "<none>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            if (auto text = sqlite3_column_text(stmt, 0)) result = reinterpret_cast<const char*>(text);
        // Finalizing also ends the read the statement had open. Without that, this connection
        // would keep its old snapshot and later queries would miss newer commits.
        sqlite3_finalize(stmt);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

// Everything under `folder`, sorted.
std::vector<fs::path> Listing(const fs::path& folder) {
    std::vector<fs::path> found;
    for (auto& entry : fs::recursive_directory_iterator(folder)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// The main files corrupt stores were moved to in `folder`, sorted by name.
std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // A store moved aside can take its log files with it under the same prefix. Leaving those
        // out makes the result one entry for each store, however many companions it has.
        bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.starts_with("prefs.db.corrupt-") && !companion) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Prefs is shared by the whole process, so a store an earlier test left open would
        // otherwise leak into this one.
        Prefs::Close();
        ASSERT_FALSE(folder_.Path().empty());
    }
    // Runs before folder_ is destroyed, so the database is closed by the time its folder is
    // removed.
    void TearDown() override { Prefs::Close(); }

    std::string Dir() const { return folder_.String(); }
    fs::path StorePath() const { return folder_.Path() / "prefs.db"; }
    // Makes the next reads come from disk. The assertion inside only leaves this helper; a failed
    // open marks the test as failed, but the caller carries on.
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(Dir()));
    }
    TempFolder folder_;
};

using Stored = std::variant<int, float, std::string>;

void Set(const std::string& key, const Stored& value) {
    // The held type picks the setter, so the literal in a case table decides the saved kind: 1 is
    // stored as an integer, 1.5f as a float.
    if (auto* i = std::get_if<int>(&value)) Prefs::SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&value)) Prefs::SetFloat(key, *f);
    else Prefs::SetString(key, std::get<std::string>(value));
}

// Reads the key back through the getter of its own kind, and checks the others give their defaults.
void ExpectStored(const std::string& key, const Stored& value) {
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_TRUE(Prefs::HasKey(key));
    // The default is chosen to differ from the expected value: 7 normally, 8 when 7 itself is
    // stored. A read that wrongly falls back can therefore not pass.
    if (auto* i = std::get_if<int>(&value)) EXPECT_EQ(Prefs::GetInt(key, *i == 7 ? 8 : 7), *i);
    else EXPECT_EQ(Prefs::GetInt(key, 12345), 12345);
    if (auto* f = std::get_if<float>(&value)) {
        float read = Prefs::GetFloat(key, 99.5f);
        // Kept as saved, but no caller gets a NaN or an infinity back.
        if (!std::isfinite(*f)) EXPECT_EQ(read, 99.5f);
        else {
            EXPECT_EQ(read, *f);
            // -0.0f compares equal to 0.0f, so a lost sign would slip through the comparison
            // above.
            EXPECT_EQ(std::signbit(read), std::signbit(*f));
        }
    } else {
        EXPECT_EQ(Prefs::GetFloat(key, 99.5f), 99.5f);
    }
    if (auto* s = std::get_if<std::string>(&value)) EXPECT_EQ(Prefs::GetString(key, "fallback"), *s);
    else EXPECT_EQ(Prefs::GetString(key, "fallback"), "fallback");
}

struct Entry {
    std::string key;
    Stored value;
};

const std::vector<Entry>& RoundTripCases() {
    // Keys are part of what is checked: quotes, line breaks, SQL fragments, UTF-8 and the empty
    // key must all work as plain names. The string with a NUL inside passes its length, 6 + 1 + 5
    // = 12, because building it from the literal alone would stop at the NUL.
    static const std::vector<Entry> cases = {
        {"int zero", 0},
        {"int negative", -42},
        {"int max", INT_MAX},
        {"int min", INT_MIN},
        {"float", 3.25f},
        {"float negative zero", -0.0f},
        {"float tiny", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float infinity", std::numeric_limits<float>::infinity()},
        {"float minus infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"string empty", std::string()},
        {"string quotes", std::string("it's \"quoted\" 'twice'")},
        {"string newlines", std::string("line one\nline two\r\nend\n")},
        {"string sql", std::string("'); DROP TABLE prefs; --")},
        {"string utf8", std::string("caf\xc3\xa9 \xe2\x9c\x93 \xe6\x97\xa5\xe6\x9c\xac")},
        {"string nul inside", std::string("before\0after", 12)},
        {"string long", std::string(200000, 'x')},
        {"key with 'quotes' and \"doubles\"", 1},
        {"key with\nnewline\r\n", 2},
        {"key'); DELETE FROM prefs; --", 3},
        {"", 4},
        {"cl\xc3\xa9 \xe2\x9c\x93", std::string("value")},
    };
    return cases;
}

TEST_F(PrefsTest, Prefs_RoundTripsEveryKindThroughReopen) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    // All entries are written before the first is read. If one of the keys or values that look
    // like SQL were executed, it would damage its neighbours and the reads would show it.
    for (auto& entry : RoundTripCases()) Set(entry.key, entry.value);
    for (auto& entry : RoundTripCases()) ExpectStored(entry.key, entry.value);

    // Created after the first round of reads, so it holds just what the reopened store reports.
    // The reads of the wrong kind inside ExpectStored are expected to warn.
    LogCapture log;
    Reopen();
    for (auto& entry : RoundTripCases()) ExpectStored(entry.key, entry.value);
    // Only the reads of another kind, and of the infinities and NaN, are reported.
    for (auto& entry : log.Entries())
        EXPECT_TRUE(entry.level == LogLevel::Warning && (entry.message.find("is saved as") != std::string::npos ||
                                                         entry.message.find("is not a finite number") != std::string::npos))
            << entry.message;
}

TEST_F(PrefsTest, Prefs_OverwriteChangesValueAndKind) {
    struct Case {
        Stored first, second;
    };
    const Case cases[] = {
        {1, 2},
        {1, 2.5f},
        {1, std::string("one")},
        {1.5f, 7},
        {std::string("text"), 9},
        {std::string("text"), -0.25f},
    };
    ASSERT_TRUE(Prefs::Open(Dir()));
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string key = "key " + std::to_string(i);
        Set(key, cases[i].first);
        // The second write has to replace the kind along with the value. After 1 and then 2.5f,
        // GetInt must give its default again and not the old 1.
        Set(key, cases[i].second);
        ExpectStored(key, cases[i].second);
    }
    Reopen();
    for (size_t i = 0; i < std::size(cases); ++i) ExpectStored("key " + std::to_string(i), cases[i].second);
}

TEST_F(PrefsTest, Prefs_MissingKeyGivesDefaults) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    EXPECT_FALSE(Prefs::HasKey("missing"));
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetInt("missing", -3), -3);
    EXPECT_EQ(Prefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Prefs::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_EQ(Prefs::GetString("missing", "fallback"), "fallback");
}

TEST_F(PrefsTest, Prefs_EveryWriteIsCommittedAtOnce) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    Prefs::SetInt("coins", 250);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("name", "Pat \"the\" driver");

    // Another connection sees every write while the store is still open: nothing waits for Save.
    RawDatabase raw(StorePath());
    // Write-ahead logging is what lets this second connection read while Prefs keeps its own open.
    EXPECT_EQ(raw.Scalar("PRAGMA journal_mode"), "wal");
    // The wr column is 1 for a table made WITHOUT ROWID. A prefs table with row ids is treated as
    // corrupt further down.
    EXPECT_EQ(raw.Scalar("SELECT wr FROM pragma_table_list WHERE name = 'prefs'"), "1");
    // Shows the layout on disk: kind 1 is an integer, 2 a float and 3 a text. Later tests insert
    // rows by hand with these numbers, so changing them breaks those tests as well as existing
    // stores.
    EXPECT_EQ(raw.Scalar("SELECT kind || ':' || value FROM prefs WHERE key = 'coins'"), "1:250");
    EXPECT_EQ(raw.Scalar("SELECT kind || ':' || value FROM prefs WHERE key = 'volume'"), "2:0.5");
    EXPECT_EQ(raw.Scalar("SELECT kind || ':' || value FROM prefs WHERE key = 'name'"), "3:Pat \"the\" driver");

    Prefs::DeleteKey("coins");
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs WHERE key = 'coins'"), "0");
    Prefs::DeleteAll();
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs"), "0");
}

TEST_F(PrefsTest, Prefs_RevisionGrowsWithEveryChangeAndNeverWithAReading) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    struct Case {
        const char* what;
        std::function<void()> action;
        bool changes;
    };
    const Case cases[] = {
        {"SetInt", [] { Prefs::SetInt("Cash", 5); }, true},
        {"SetFloat", [] { Prefs::SetFloat("Fuel", 0.5f); }, true},
        {"SetString", [] { Prefs::SetString("Car", "Truck2"); }, true},
        {"the same value again", [] { Prefs::SetInt("Cash", 5); }, true},
        {"reads", [] { (void)Prefs::GetInt("Cash"); (void)Prefs::GetString("Car"); (void)Prefs::HasKey("Fuel"); }, false},
        {"DeleteKey", [] { Prefs::DeleteKey("Cash"); }, true},
        {"DeleteAll", [] { Prefs::DeleteAll(); }, true},
        {"another store", [this] { Reopen(); }, true},
    };
    // The cases run in order and build on one another; the reads, for example, find the values set
    // before them.
    for (const Case& c : cases) {
        std::uint64_t before = Prefs::Revision();
        c.action();
        // Just the direction is checked, so the number may grow by any amount. Writing an equal
        // value counts as a change, and opening a store again must not set the number back.
        EXPECT_EQ(Prefs::Revision() > before, c.changes) << c.what;
    }
}

TEST_F(PrefsTest, Prefs_DeleteKeyAndDeleteAllLast) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    Prefs::SetInt("a", 1);
    Prefs::SetFloat("b", 2.0f);
    Prefs::SetString("c", "three");
    Prefs::SetString("c'\n", "quoted key");

    Prefs::DeleteKey("b");
    Prefs::DeleteKey("c'\n");
    // Deleting a key that does not exist must pass quietly and leave the other keys alone.
    Prefs::DeleteKey("never set");
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetFloat("b", -1.0f), -1.0f);
    Reopen();
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_TRUE(Prefs::HasKey("c"));
    EXPECT_FALSE(Prefs::HasKey("c'\n"));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    // Shows that DeleteAll leaves a store that still accepts and keeps new values.
    Prefs::SetInt("a", 5);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 5);
}

TEST_F(PrefsTest, Prefs_OpenCreatesFolderWithParentsAndSwitchesStores) {
    const std::string nested = (folder_.Path() / "one" / "two" / "three").string();
    ASSERT_TRUE(Prefs::Open(nested));
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::DataDir(), nested);
    EXPECT_TRUE(fs::is_regular_file(fs::path(nested) / "prefs.db"));
    Prefs::SetInt("where", 3);

    // Opening another folder closes the first store and shows only the second one's values.
    ASSERT_TRUE(Prefs::Open(Dir()));
    EXPECT_EQ(Prefs::DataDir(), Dir());
    EXPECT_FALSE(Prefs::HasKey("where"));
    ASSERT_TRUE(Prefs::Open(nested));
    EXPECT_EQ(Prefs::GetInt("where"), 3);

    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::DataDir(), "");
}

TEST_F(PrefsTest, Prefs_NoStoreOpenKeepsValuesInMemoryAndLogsOnce) {
    LogCapture log;
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::DataDir(), "");
    EXPECT_EQ(Prefs::GetInt("coins", 10), 10);
    Prefs::SetInt("coins", 20);
    Prefs::SetFloat("volume", 0.75f);
    Prefs::SetString("name", "Pat");
    EXPECT_EQ(Prefs::GetInt("coins", 10), 20);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Prefs::GetString("name"), "Pat");
    // A read of the wrong kind gives the default without converting the integer 20 to text, and
    // causes the second of the two log lines expected below.
    EXPECT_EQ(Prefs::GetString("coins", "kind differs"), "kind differs");
    Prefs::DeleteKey("coins");
    EXPECT_FALSE(Prefs::HasKey("coins"));
    Prefs::Save();
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("name"));
    // Missing keys are ordinary, and game code may ask for them each frame, so a hundred such
    // reads must add no line.
    for (int frame = 0; frame < 100; ++frame) Prefs::GetInt("read every frame");

    // One warning is for running without a store and one for the read of "coins" as text. The
    // other calls, Save and the deletes included, add nothing.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("in memory only"));
    EXPECT_TRUE(log.Contains("\"coins\" is saved as an integer, not as a text"));
}

TEST_F(PrefsTest, Prefs_UnreachableStoreRunsInMemoryAndIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<std::string(const fs::path&)> prepare;  // returns the folder to open
    };
    const Case cases[] = {
        {"folder under a file",
         [](const fs::path& root) {
             WriteBytes(root / "plain file", "x");
             return (root / "plain file" / "data").string();
         }},
        {"data folder is a file",
         [](const fs::path& root) {
             WriteBytes(root / "plain file", "x");
             return (root / "plain file").string();
         }},
        {"store is a folder",
         [](const fs::path& root) {
             fs::create_directories(root / "data" / "prefs.db" / "inside");
             return (root / "data").string();
         }},
        {"no folder given", [](const fs::path&) { return std::string(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        std::string dir = c.prepare(root.Path());
        // Taken after prepare has put its obstacle in place, so the later comparison shows what
        // Open itself created, moved or removed.
        const std::vector<fs::path> before = Listing(root.Path());
        LogCapture log;
        EXPECT_FALSE(Prefs::Open(dir));
        EXPECT_FALSE(Prefs::IsOpen());
        EXPECT_EQ(Prefs::DataDir(), "");
        Prefs::SetInt("coins", 5);
        EXPECT_EQ(Prefs::GetInt("coins"), 5);
        // One line says what failed and that the game runs in memory; no second line repeats it.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("in memory only"));
        EXPECT_EQ(Listing(root.Path()), before);
        Prefs::Close();
    }
}

struct CorruptCase {
    const char* name;
    std::function<void(const fs::path& store)> make;
    // Matched as a part of the line, so the wording around it may change. For damaged pages it
    // stops at "Page", since the details after that depend on the damage.
    const char* reason;  // what the log line says is wrong
};

const std::vector<CorruptCase>& CorruptCases() {
    static const std::vector<CorruptCase> cases = {
        {"garbage bytes", [](const fs::path& store) { WriteBytes(store, Garbage('a', 5000)); }, "not a database"},
        {"garbage with its log files",
         [](const fs::path& store) {
             WriteBytes(store, Garbage('b', 8192));
             WriteBytes(store.string() + "-wal", Garbage('c', 4000));
             WriteBytes(store.string() + "-shm", Garbage('d', 32768));
         },
         "not a database"},
        {"damaged pages",
         [](const fs::path& store) {
             {
                 // Lives in its own block so that the connection is closed and the rows are fully
                 // in the main file before the bytes are read back.
                 RawDatabase raw(store);
                 raw.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
                 raw.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                          "INSERT INTO prefs SELECT 'key ' || i, 3, printf('%.40c', 'v') FROM n");
             }
             std::string bytes = ReadBytes(store);
             // The assertion makes sure there are enough pages to damage. At 4096 bytes a page,
             // the fill covers pages 4 to 12 and leaves page 1 with the header and schema intact,
             // so the file still opens as a database and only the integrity check finds the fault.
             ASSERT_GT(bytes.size(), 16u * 4096u);
             std::fill(bytes.begin() + 4096 * 3, bytes.begin() + 4096 * 12, '\x5a');
             WriteBytes(store, bytes);
         },
         "integrity check failed: Page"},
        {"wrong columns",
         [](const fs::path& store) { RawDatabase(store).Exec("CREATE TABLE prefs (name TEXT, data BLOB)"); },
         "wrong columns"},
        {"table with row ids",
         [](const fs::path& store) {
             // Has the right columns and differs from a good table only by the missing WITHOUT
             // ROWID, so a check of column names alone would accept it.
             RawDatabase(store).Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
         },
         "row ids"},
        {"a view in the place of the table",
         [](const fs::path& store) { RawDatabase(store).Exec("CREATE VIEW prefs AS SELECT 1 AS key"); },
         "unexpected view \"prefs\""},
    };
    return cases;
}

TEST_F(PrefsTest, Prefs_CorruptStoreIsSetAsideAndReplacedByEmptyOne) {
    for (auto& c : CorruptCases()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path store = folder.Path() / "prefs.db";
        c.make(store);
        // Read before Open, because opening moves the file away and puts a new one in its place.
        const std::string bytes = ReadBytes(store);
        const std::string walBytes = fs::exists(store.string() + "-wal") ? ReadBytes(store.string() + "-wal") : "";

        LogCapture log;
        // A corrupt store is no reason to fail: Open succeeds on the empty replacement. That
        // differs from an unreachable store, where Open returns false and values stay in memory.
        ASSERT_TRUE(Prefs::Open(folder.String()));
        EXPECT_TRUE(Prefs::IsOpen());
        EXPECT_EQ(Prefs::DataDir(), folder.String());

        ASSERT_EQ(ErrorCount(log), 1);
        ASSERT_EQ(log.Entries().size(), 1u);
        const std::string& line = log.Entries()[0].message;
        EXPECT_NE(line.find("corrupt ("), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        // An integrity check can report several lines of faults. They must not break the single
        // log line apart.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_NE(line.find(store.string()), std::string::npos) << line;

        const std::vector<fs::path> setAside = SetAsideFiles(folder.Path());
        ASSERT_EQ(setAside.size(), 1u);
        const fs::path& moved = setAside[0];
        EXPECT_NE(line.find(moved.string()), std::string::npos) << line;
        EXPECT_EQ(ReadBytes(moved), bytes);
        if (!walBytes.empty()) {
            // The log file must move with its database and keep its bytes. For the -shm file it is
            // enough that it moved.
            EXPECT_EQ(ReadBytes(moved.string() + "-wal"), walBytes);
            EXPECT_TRUE(fs::exists(moved.string() + "-shm"));
        }

        // The fresh store is empty, works, and keeps what is written to it.
        EXPECT_EQ(RawDatabase(store).Scalar("SELECT count(*) FROM prefs"), "0");
        // The store with damaged pages held this key. Nothing is salvaged from it, so the
        // replacement must not know the key.
        EXPECT_FALSE(Prefs::HasKey("key 1"));
        Prefs::SetString("after", "fresh");
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(folder.String()));
        EXPECT_EQ(Prefs::GetString("after"), "fresh");
        // The capture spans both opens, so a count that is still 1 means the second open found a
        // sound store.
        EXPECT_EQ(ErrorCount(log), 1);
        Prefs::Close();
    }
}

TEST_F(PrefsTest, Prefs_SecondCorruptStoreDoesNotOverwriteTheFirst) {
    const std::string first = Garbage('a', 3000), second = Garbage('q', 3000);
    WriteBytes(StorePath(), first);
    ASSERT_TRUE(Prefs::Open(Dir()));
    Prefs::Close();
    // Puts new garbage over the replacement store. Both broken files are now set aside in quick
    // succession, so their names must not collide.
    WriteBytes(StorePath(), second);
    ASSERT_TRUE(Prefs::Open(Dir()));

    std::vector<std::string> kept;
    for (auto& path : SetAsideFiles(folder_.Path())) kept.push_back(ReadBytes(path));
    // The names of the set-aside files do not say which came first, so the contents are compared
    // as sorted lists.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = {first, second};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}

TEST_F(PrefsTest, Prefs_UnreadableRowsAreSkippedWithOneWarning) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    Prefs::SetInt("good", 1);
    Prefs::Close();
    {
        RawDatabase raw(StorePath());
        // Each row breaks a different rule: kind 9 does not exist, 'one' is no integer, 9999999999
        // is above the int maximum of 2147483647, 1e300 is above the float maximum of about
        // 3.4e38, and a blob is no text.
        raw.Exec("INSERT INTO prefs VALUES ('unknown kind', 9, 1), ('int as text', 1, 'one'), "
                 "('int too big', 1, 9999999999), ('float too big', 2, 1e300), ('string as blob', 3, x'00ff')");
    }
    LogCapture log;
    ASSERT_TRUE(Prefs::Open(Dir()));
    EXPECT_EQ(Prefs::GetInt("good"), 1);
    for (const char* key : {"unknown kind", "int as text", "int too big", "float too big", "string as blob"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("5 unreadable"));
    // Bad rows in a sound table must not condemn the store. They are skipped and reported together
    // in one line, and the good rows stay in use.
    EXPECT_TRUE(SetAsideFiles(folder_.Path()).empty());

    // A write over an unreadable row replaces it.
    Prefs::SetInt("int as text", 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("int as text"), 1);
}

// The writer in the child process: values under counter keys, reported through the pipe once set.
[[noreturn]] void RunWriter(const std::string& dir, int reportFd) {
    // The child leaves through _exit, so it does not run the exit handlers or the rest of the test
    // program it inherited from the fork. The codes 2 and 3 show up in the parent's failure
    // message as part of the status.
    if (!Prefs::Open(dir)) _exit(2);
    for (int i = 0; i < 1000000; ++i) {
        Prefs::SetInt("counter/" + std::to_string(i), i);
        Prefs::SetString("text/" + std::to_string(i), "line \"" + std::to_string(i) + "\"\n");
        Prefs::SetInt("last", i);
        // The report goes out after all three writes of this round. A number read by the parent
        // therefore confirms them, and at most one unreported round can be under way.
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
    _exit(0);
}

// Reads one report; false at the end of the pipe.
bool ReadReport(int fd, int& value) {
    char* out = reinterpret_cast<char*>(&value);
    size_t got = 0;
    while (got < sizeof value) {
        ssize_t n = read(fd, out + got, sizeof value - got);
        // A read may be interrupted by a signal or return part of the int, so the loop collects
        // until all bytes are there. A result of 0 means that every writing end is closed.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

TEST_F(PrefsTest, Prefs_SurvivesKillDuringWrites) {
    std::random_device device;
    for (int round = 0; round < 6; ++round) {
        TempFolder folder;
        // The seed goes into the trace, so a failing round can be repeated with the same kill
        // point.
        const unsigned seed = device();
        std::mt19937 random(seed);
        const int killAfter = std::uniform_int_distribution<int>(1, 600)(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed) + ", kill after " +
                     std::to_string(killAfter) + " writes");

        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(folder.String(), fds[1]);
        }
        // The parent must give up its copy of the writing end. Otherwise the pipe would never
        // report its end after the child dies, and the draining loop below would wait forever.
        close(fds[1]);

        int last = -1, report = 0, reports = 0;
        while (reports < killAfter && ReadReport(fds[0], report)) {
            last = report;
            ++reports;
        }
        kill(child, SIGKILL);
        // Reports already in the pipe were set before the kill: they count as confirmed too.
        while (ReadReport(fds[0], report)) last = report;
        close(fds[0]);
        int status = 0;
        // Reaping the child ensures it is gone, with its file locks released, before the parent
        // opens the same store.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(reports, killAfter) << "the writer stopped early, status " << status;
        // Being killed is the expected end. A child that left by itself would not have tested an
        // interrupted write.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        LogCapture log;
        ASSERT_TRUE(Prefs::Open(folder.String()));
        EXPECT_TRUE(log.Entries().empty());
        EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
        int missing = 0;
        for (int i = 0; i <= last; ++i) {
            if (Prefs::GetInt("counter/" + std::to_string(i), -1) != i) ++missing;
            if (Prefs::GetString("text/" + std::to_string(i)) != "line \"" + std::to_string(i) + "\"\n") ++missing;
        }
        EXPECT_EQ(missing, 0) << "of " << last + 1 << " confirmed writes";
        EXPECT_GE(Prefs::GetInt("last", -1), last);
        // "last" may be one ahead if the child was killed between setting it and reporting. With a
        // last report of 41 it may read 41 or 42, and "counter/42" may exist, but "counter/43"
        // would have needed report 42 first.
        EXPECT_LE(Prefs::GetInt("last", -1), last + 1);
        // Only the write in flight at the kill may be there beyond the confirmed ones.
        EXPECT_FALSE(Prefs::HasKey("counter/" + std::to_string(last + 2)));
        Prefs::Close();
    }
}

TEST_F(PrefsTest, Prefs_UnusableSavedValuesReadAsDefaultWithOneLinePerKey) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    Prefs::SetInt("Cash", 1);
    Prefs::Close();
    {
        RawDatabase raw(StorePath());
        // SQLite reads 9e999 as infinity. Unlike the malformed rows of the earlier test, these
        // load with the store, so each one is reported when it is read. 'Level' and 'Name' are
        // well formed but saved as another kind than the one asked for.
        raw.Exec("INSERT INTO prefs VALUES ('Time', 2, 9e999), ('Speed', 2, -9e999), ('Fuel', 2, NULL), "
                 "('Level', 3, 'seven'), ('Name', 1, 12)");
    }
    struct Case {
        std::function<bool()> readsDefault;
        const char* line;
    };
    const Case cases[] = {
        {[] { return Prefs::GetFloat("Time", 60) == 60; }, "\"Time\" is not a finite number"},
        {[] { return Prefs::GetFloat("Speed", 1) == 1; }, "\"Speed\" is not a finite number"},
        {[] { return Prefs::GetFloat("Fuel", 5) == 5; }, "\"Fuel\" is not a finite number"},
        {[] { return Prefs::GetInt("Level", 3) == 3; }, "\"Level\" is saved as a text, not as an integer"},
        {[] { return Prefs::GetString("Name", "pat") == "pat"; }, "\"Name\" is saved as an integer, not as a text"},
        {[] { return Prefs::GetFloat("Cash", 2.5f) == 2.5f; }, "\"Cash\" is saved as an integer, not as a number"},
    };
    LogCapture log;
    Reopen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Three reads must all give the default, yet leave one line for the key.
        for (int read = 0; read < 3; ++read) EXPECT_TRUE(c.readsDefault());
        EXPECT_EQ(log.Count(c.line), 1);
    }
    EXPECT_EQ(log.Entries().size(), std::size(cases));
    // An earlier warning about this key does not block it: a read of the right kind still gives
    // the saved value.
    EXPECT_EQ(Prefs::GetInt("Cash"), 1);
}

TEST_F(PrefsTest, Prefs_ReadableStoreWithUnknownTablesAndRowsIsUsed) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    Prefs::SetInt("Cash", 1500);
    Prefs::Close();
    {
        RawDatabase raw(StorePath());
        raw.Exec("CREATE TABLE scores (player TEXT, points INTEGER)");
        raw.Exec("INSERT INTO scores VALUES ('pat', 10)");
        // An extra index on the prefs table itself is harmless too, unlike a view in its place,
        // which counts as corruption.
        raw.Exec("CREATE INDEX prefs_by_kind ON prefs (kind)");
    }
    LogCapture log;
    ASSERT_TRUE(Prefs::Open(Dir()));
    EXPECT_EQ(Prefs::GetInt("Cash"), 1500);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(SetAsideFiles(folder_.Path()).empty());
    Prefs::SetInt("Cash", 1400);
    Prefs::Close();
    RawDatabase raw(StorePath());
    EXPECT_EQ(raw.Scalar("SELECT points FROM scores"), "10");
    EXPECT_EQ(raw.Scalar("SELECT value FROM prefs WHERE key = 'Cash'"), "1400");

    // Only a table of another program, no prefs table yet: the store gets one beside it.
    TempFolder other;
    RawDatabase(other.Path() / "prefs.db").Exec("CREATE TABLE scores (player TEXT, points INTEGER)");
    ASSERT_TRUE(Prefs::Open(other.String()));
    Prefs::SetInt("Cash", 7);
    Prefs::Close();
    EXPECT_TRUE(SetAsideFiles(other.Path()).empty());
    ASSERT_TRUE(Prefs::Open(other.String()));
    EXPECT_EQ(Prefs::GetInt("Cash"), 7);
}

TEST_F(PrefsTest, Prefs_TransactionCommitsItsWritesTogetherAtTheOutermostEnd) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    Prefs::SetInt("Cash", 1000);
    RawDatabase raw(StorePath());
    // The inner query sorts by key so that the joined text comes out in a fixed order, and one
    // string comparison covers the whole table.
    const std::string onDisk = "SELECT group_concat(key || '=' || value, ',') FROM (SELECT * FROM prefs ORDER BY key)";
    {
        Prefs::Transaction purchase;
        Prefs::SetInt("Cash", 400);
        {
            // Transactions nest. The end of this inner block commits nothing, which the check of
            // the disk after it confirms with "Cash=1000".
            Prefs::Transaction unlock;
            Prefs::SetInt("Unlocked_3", 1);
            Prefs::DeleteKey("Cash offer");
        }
        // Reads see the new values at once; the disk sees none of them yet.
        EXPECT_EQ(Prefs::GetInt("Cash"), 400);
        EXPECT_EQ(Prefs::GetInt("Unlocked_3"), 1);
        EXPECT_EQ(raw.Scalar(onDisk), "Cash=1000");
    }
    EXPECT_EQ(raw.Scalar(onDisk), "Cash=400,Unlocked_3=1");
    {
        Prefs::Transaction reset;
        Prefs::DeleteAll();
        Prefs::SetString("Name", "pat");
        // Another connection still sees the old rows here. A reset followed by new values thus
        // never shows an empty table on disk in between.
        EXPECT_EQ(raw.Scalar(onDisk), "Cash=400,Unlocked_3=1");
    }
    EXPECT_EQ(raw.Scalar(onDisk), "Name=pat");
}

TEST_F(PrefsTest, Prefs_KillInsideTransactionKeepsAllOrNothing) {
    struct Case {
        const char* name;
        bool killBeforeEnd;
    };
    for (const Case& c : {Case{"killed inside", true}, Case{"killed after", false}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_TRUE(Prefs::Open(folder.String()));
        Prefs::SetInt("Cash", 1000);
        // Closed before the fork, because an open SQLite connection must not be carried into a
        // child process. Each side opens its own.
        Prefs::Close();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!Prefs::Open(folder.String())) _exit(2);
            {
                Prefs::Transaction purchase;
                Prefs::SetInt("Cash", 400);
                Prefs::SetInt("Unlocked_3", 1);
                // Dies before the transaction's destructor runs, so neither write may be on disk
                // and the parent must read 1000 and 0.
                if (c.killBeforeEnd) raise(SIGKILL);
            }
            // The block has ended and the transaction is committed, but the store was never
            // closed. Both writes must survive: 400 and 1.
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        ASSERT_TRUE(Prefs::Open(folder.String()));
        EXPECT_EQ(Prefs::GetInt("Cash"), c.killBeforeEnd ? 1000 : 400);
        EXPECT_EQ(Prefs::GetInt("Unlocked_3"), c.killBeforeEnd ? 0 : 1);
        Prefs::Close();
    }
}

// Caps the size of files this process may write (a full disk for SQLite), with the signal that
// would otherwise kill the process ignored, as the game does.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Going over the limit raises SIGXFSZ, which kills the process by default. With the signal
        // ignored, the write fails with an error that SQLite can report.
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit capped = old_;
        // Only the soft limit is lowered. An ordinary process can raise it again up to the hard
        // limit, but could not undo a lowered hard limit.
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() {
        // The limit is lifted before the signal handler comes back, so there is no moment when the
        // cap applies and the signal would kill.
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit old_{};
    sighandler_t oldHandler_ = SIG_DFL;
};

TEST_F(PrefsTest, Prefs_StoreRefusingWritesLogsOnceKeepsValuesAndSavesThemLater) {
    ASSERT_TRUE(Prefs::Open(Dir()));
    Prefs::SetInt("Cash", 10);
    LogCapture log;
    {
        // A cap of 0 makes any write that would extend a file fail. It holds for the whole
        // process, output redirected to a file included, so the block is kept short.
        FileSizeCap full(0);
        for (int i = 1; i <= 20; ++i) Prefs::SetInt("Cash", 10 + i);
        Prefs::SetString("Name", "pat");
        {
            Prefs::Transaction purchase;
            Prefs::SetInt("Unlocked_3", 1);
        }
        EXPECT_EQ(Prefs::GetInt("Cash"), 30);
        EXPECT_EQ(Prefs::GetString("Name"), "pat");
    }
    // Some twenty failed writes and a failed transaction share one error line, because the store
    // reports the change of state and not each attempt.
    ASSERT_EQ(ErrorCount(log), 1);
    EXPECT_TRUE(log.Contains("kept in memory"));
    EXPECT_TRUE(log.Contains(StorePath().string()));

    // The next write that gets through saves everything kept in memory.
    Prefs::SetInt("Fuel", 3);
    EXPECT_TRUE(log.Contains("takes writes again"));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Cash"), 30);
    EXPECT_EQ(Prefs::GetString("Name"), "pat");
    EXPECT_EQ(Prefs::GetInt("Unlocked_3"), 1);
    EXPECT_EQ(Prefs::GetInt("Fuel"), 3);
    EXPECT_EQ(ErrorCount(log), 1);
}

// A store left as a killed game leaves it: its commits still in the log, not yet in the database.
void MakeStoreWithUncheckpointedLog(const fs::path& folder, int commits) {
    const pid_t child = fork();
    if (child == 0) {
        if (!Prefs::Open(folder.string())) _exit(2);
        // Each call is a commit of its own and so adds at least one frame to the log, which gives
        // the damage cases separate frames to aim at.
        for (int i = 0; i < commits; ++i) Prefs::SetInt("key " + std::to_string(i), i);
        // A normal Close would move the log into the database and remove it. SIGKILL skips that
        // and leaves the log file behind.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

TEST_F(PrefsTest, Prefs_DamagedLogIsKeptAsideWithOneLine) {
    constexpr int kCommits = 8;
    // The sizes are fixed by SQLite's log format: one file header, then frames that each hold a
    // short header and one database page.
    constexpr size_t kHeader = 32, kFrameHeader = 24;
    struct Case {
        const char* name;
        // Works on the log's bytes in memory. The damaging cases flip a bit with XOR, so applying
        // the same function again restores the original, and the recovery step below depends on
        // that.
        std::function<void(std::string& wal, size_t frameBytes, size_t frames)> damage;
        bool damaged;
    };
    const Case cases[] = {
        {"intact", [](std::string&, size_t, size_t) {}, false},
        {"bit flipped in a committed frame",
         [](std::string& wal, size_t frameBytes, size_t) { wal[kHeader + 2 * frameBytes + kFrameHeader + 100] ^= 0x04; },
         true},
        // The last commit lost is a commit the player had, too.
        {"bit flipped in the last committed frame",
         [](std::string& wal, size_t frameBytes, size_t frames) {
             wal[kHeader + (frames - 1) * frameBytes + kFrameHeader + 100] ^= 0x04;
         },
         true},
        // What a kill in the middle of writing a frame leaves: a last frame shorter than a page.
        {"last frame cut short",
         [](std::string& wal, size_t frameBytes, size_t frames) { wal.resize(kHeader + (frames - 1) * frameBytes + kFrameHeader + 100); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        MakeStoreWithUncheckpointedLog(folder.Path(), kCommits);
        const fs::path store = folder.Path() / "prefs.db";
        const std::string walPath = store.string() + "-wal";
        std::string wal = ReadBytes(walPath);
        ASSERT_GE(wal.size(), kHeader);
        // The page size is a big-endian number in the log header, and its low two bytes are enough
        // for sizes up to 32768. For 4096 they are 0x10 and 0x00, and a frame then takes 24 + 4096
        // = 4120 bytes.
        const size_t pageSize = (static_cast<unsigned char>(wal[10]) << 8) | static_cast<unsigned char>(wal[11]);
        const size_t frameBytes = kFrameHeader + pageSize;
        const size_t frames = (wal.size() - kHeader) / frameBytes;
        // The first damage case hits the frame with index 2. At least four frames make sure that
        // this is not also the last one, which has its own case.
        ASSERT_GE(frames, 4u);
        c.damage(wal, frameBytes, frames);
        WriteBytes(walPath, wal);

        LogCapture log;
        ASSERT_TRUE(Prefs::Open(folder.String()));
        EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
        std::vector<fs::path> kept;
        for (auto& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("prefs.db.damaged-") &&
                entry.path().string().ends_with("-wal"))
                kept.push_back(entry.path());
        // A frame cut short is what an ordinary crash leaves, and it was never fully committed. It
        // is dropped without a log line or a copy, just like an intact log.
        if (!c.damaged) {
            EXPECT_TRUE(log.Entries().empty());
            EXPECT_TRUE(kept.empty());
            EXPECT_EQ(Prefs::GetInt("key 0", -1), 0);
            Prefs::Close();
            continue;
        }
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("damaged"));
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(log.Contains(kept[0].string()));
        // The copy must equal the damaged log as it was before Open, not what was left after
        // SQLite had recovered from it.
        EXPECT_EQ(ReadBytes(kept[0]), wal);
        // The copy aside still holds the commits the store lost: SQLite reads it with the main file.
        Prefs::Close();
        // Closing moves the remaining frames into the database and deletes the log, so from here
        // on the lost commits exist in the copy alone.
        EXPECT_FALSE(fs::exists(walPath));
        TempFolder recovered;
        // Cutting the four characters of "-wal" off the name gives the copy of the main file kept
        // beside the log. The two are needed together, as the log alone is not a database.
        fs::copy_file(kept[0].string().substr(0, kept[0].string().size() - 4), recovered.Path() / "prefs.db");
        std::string fixed = wal;
        c.damage(fixed, frameBytes, frames);  // flips the bit back
        WriteBytes(recovered.Path() / "prefs.db-wal", fixed);
        ASSERT_TRUE(Prefs::Open(recovered.String()));
        // With the bit restored, the final commit must be readable again: "key 7" gives 7 for
        // eight commits.
        EXPECT_EQ(Prefs::GetInt("key " + std::to_string(kCommits - 1), -1), kCommits - 1);
        Prefs::Close();
    }
}

class EnvironmentOverride {
public:
    // An empty optional removes the variable, while an empty string sets it to empty. The two are
    // separate cases below.
    EnvironmentOverride(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied into a string at once, because the pointer from getenv may no
        // longer be valid after setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~EnvironmentOverride() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    // Holds the caller's pointer without copying, so the name must outlive this object. String
    // literals, as used below, do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrefsDefaultDataDir, Prefs_DefaultDataDirFollowsXdgRules) {
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    // A trailing slash must not be doubled. An unset, empty or relative XDG_DATA_HOME falls back
    // to the folder under HOME, as the XDG rules treat a relative path as invalid.
    const Case cases[] = {
        {"/srv/data", "/srv/data/missions"},
        {"/srv/data/", "/srv/data/missions"},
        {std::nullopt, "/home/pat/.local/share/missions"},
        {"", "/home/pat/.local/share/missions"},
        {"relative/data", "/home/pat/.local/share/missions"},
    };
    // HOME is fixed for the whole test so that the fallback paths do not depend on the machine.
    // XDG_DATA_HOME is restored after each case.
    EnvironmentOverride home("HOME", "/home/pat");
    for (auto& c : cases) {
        SCOPED_TRACE(c.xdgDataHome.value_or("<unset>"));
        EnvironmentOverride xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(Prefs::DefaultDataDir(), c.expected);
    }
}

}  // namespace
