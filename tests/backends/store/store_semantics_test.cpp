// What the game relies on, checked on every store and across a reopen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "backends/store/memory_store.h"
#include "backends/store/sqlite_store.h"
#include "test_folder.h"

namespace ovr {
namespace {

using Value = SettingsStore::Value;
using Entries = std::vector<std::pair<std::string, Value>>;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Op {
  enum class Kind { kSetInt, kSetFloat, kDelete, kDeleteAll, kRead } kind;
  std::string key;
  Value value = 0;
};
Op setInt(std::string key, int value) { return {Op::Kind::kSetInt, std::move(key), value}; }
Op setFloat(std::string key, float value) { return {Op::Kind::kSetFloat, std::move(key), value}; }
Op erase(std::string key) { return {Op::Kind::kDelete, std::move(key)}; }
Op eraseAll() { return {Op::Kind::kDeleteAll, {}}; }
// A read between writes: the store may remember the key it last found.
Op readBack(std::string key) { return {Op::Kind::kRead, std::move(key)}; }

void apply(SettingsStore& store, const Op& op) {
  switch (op.kind) {
    case Op::Kind::kSetInt: store.setInt(op.key, std::get<int>(op.value)); break;
    case Op::Kind::kSetFloat: store.setFloat(op.key, std::get<float>(op.value)); break;
    case Op::Kind::kDelete: store.deleteKey(op.key); break;
    case Op::Kind::kDeleteAll: store.deleteAll(); break;
    case Op::Kind::kRead:
      (void)store.hasKey(op.key);
      (void)store.getFloat(op.key);
      break;
  }
}

struct Read {
  std::string key;
  int asInt;
  float asFloat;
};

// One script of writes and what must be readable afterwards. The entries are compared as a whole
// vector, so they must be listed in the order entries() returns them, here by the bytes of the
// key: the empty key first, "Key" before "key". The kind counts too: an int 3 does not equal a
// float 3.
struct Case {
  const char* name;
  std::vector<Op> ops;
  Entries entries;
  std::vector<std::string> absent;  // read as 0 and hasKey false
  std::vector<Read> reads;          // conversions across int and float
};

const std::string kLongKey = "a key long enough to live outside the small-string buffer";

std::vector<Case> cases() {
  return {
      {"missing key reads 0", {}, {}, {"nothing", ""}, {}},
      {"int and float keep their kind",
       {setInt("coins", 42), setFloat("volume", 0.75f)},
       {{"coins", 42}, {"volume", 0.75f}},
       {},
       {{"coins", 42, 42.0f}, {"volume", 0, 0.75f}}},
      {"keys are case-sensitive",
       {setInt("Key", 1), setInt("key", 2)},
       {{"Key", 1}, {"key", 2}},
       {"KEY"},
       {}},
      {"overwrite replaces value and kind",
       {setInt("a", 5), setFloat("a", 1.5f), setFloat("b", 2.5f), setInt("b", 3)},
       {{"a", 1.5f}, {"b", 3}},
       {},
       {}},
      {"delete one leaves the others",
       {setInt("a", 1), setInt("b", 2), erase("a"), erase("never")},
       {{"b", 2}},
       {"a"},
       {}},
      {"delete all, then write",
       {setInt("a", 1), setFloat("b", 2), eraseAll(), setInt("c", 3)},
       {{"c", 3}},
       {"a", "b"},
       {}},
      {"deleted key written again",
       {setInt("a", 1), erase("a"), setFloat("a", 4.5f)},
       {{"a", 4.5f}},
       {},
       {}},
      {"unusual keys",
       {setInt("", 1), setInt(kLongKey, 2), setInt("Gr\xC3\xB6\xC3\x9F" "e 1", 3)},
       {{"", 1}, {"Gr\xC3\xB6\xC3\x9F" "e 1", 3}, {kLongKey, 2}},
       {},
       {}},
      {"float to int truncates toward zero; floats are kept within 2^24",
       {setFloat("neg", -2.75f), setFloat("big", 3e9f), setFloat("small", -3e9f),
        setFloat("inf", kInf), setFloat("nan", std::nanf("")), setFloat("edge", 16777216.0f)},
       {{"big", 16777216.0f}, {"edge", 16777216.0f}, {"inf", 16777216.0f}, {"nan", 0.0f}, {"neg", -2.75f},
        {"small", -16777216.0f}},
       {},
       {{"neg", -2, -2.75f},
        {"big", 16777216, 16777216.0f},
        {"small", -16777216, -16777216.0f},
        {"inf", 16777216, 16777216.0f},
        {"nan", 0, 0.0f}}},
      {"a key read, then deleted",
       {setInt("a", 1), readBack("a"), erase("a"), readBack("a")},
       {},
       {"a"},
       {}},
      {"a key read, then everything deleted",
       {setInt("a", 1), setInt("b", 2), readBack("a"), eraseAll(), readBack("a")},
       {},
       {"a", "b"},
       {}},
      {"a key read, deleted and written again",
       {setInt("a", 1), readBack("a"), erase("a"), readBack("a"), setFloat("a", 2.5f), readBack("a")},
       {{"a", 2.5f}},
       {},
       {{"a", 2, 2.5f}}},
      {"a missing key read, then written",
       {readBack("late"), setInt("late", 7)},
       {{"late", 7}},
       {},
       {{"late", 7, 7.0f}}},
      {"a missing key read, then all deleted and it written",
       {readBack("late"), eraseAll(), readBack("late"), setInt("late", 3), readBack("late")},
       {{"late", 3}},
       {},
       {{"late", 3, 3.0f}}},
      {"a missing key read, another written and read, then it written",
       {readBack("late"), setInt("other", 1), readBack("other"), readBack("late"), setFloat("late", 0.5f)},
       {{"late", 0.5f}, {"other", 1}},
       {},
       {{"late", 0, 0.5f}}},
      {"a missing key past 48 bytes read, then written",
       {readBack(kLongKey), readBack(kLongKey), setInt(kLongKey, 5)},
       {{kLongKey, 5}},
       {},
       {{kLongKey, 5, 5.0f}}},
      {"keys one letter apart, read in turns",
       {setInt("Bulletfier211", 1), setInt("Bulletfier212", 2), readBack("Bulletfier211"), readBack("Bulletfier212")},
       {{"Bulletfier211", 1}, {"Bulletfier212", 2}},
       {"Bulletfier213"},
       {{"Bulletfier212", 2, 2.0f}, {"Bulletfier211", 1, 1.0f}}},
      {"int extremes",
       {setInt("max", kIntMax), setInt("min", kIntMin)},
       {{"max", kIntMax}, {"min", kIntMin}},
       {},
       {{"max", kIntMax, 2147483648.0f}, {"min", kIntMin, -2147483648.0f}}},
  };
}

// How a store is reached after the case's writes.
enum class Target { kMemory, kSqliteLive, kSqliteReopened, kSqliteClosedMidFrame };

// Runs the same table against each way of reaching a store. A test calls make(), writes, then
// passes the store through afterFrame() and reads from what comes back, which may be a different
// object on the same file.
class StoreSemantics : public ::testing::TestWithParam<Target> {
 protected:
  std::unique_ptr<SettingsStore> make() {
    if (GetParam() == Target::kMemory) return std::make_unique<MemoryStore>();
    // A new file for each case: the folder lasts for the whole table, so a reused name would bring
    // in the previous case's keys and break the comparison of entries. The number then stays put,
    // which lets afterFrame() reopen the same file.
    ++fileNumber_;
    return openSqlite();
  }

  // Takes the store over and returns the one to read from. The downcasts hold because make() gives
  // a SqliteStore for every target but kMemory.
  std::unique_ptr<SettingsStore> afterFrame(std::unique_ptr<SettingsStore> store) {
    switch (GetParam()) {
      case Target::kMemory: return store;
      case Target::kSqliteLive:
        EXPECT_TRUE(static_cast<SqliteStore&>(*store).commitFrame());
        return store;
      case Target::kSqliteReopened:
        EXPECT_TRUE(static_cast<SqliteStore&>(*store).commitFrame());
        // Closed before it is opened again, so the values read next come from the file and not
        // from the old object's memory.
        store.reset();
        return openSqlite();
      case Target::kSqliteClosedMidFrame:
        // No commitFrame() here: the case still expects its writes after the reopen, so closing a
        // store has to save a frame left open.
        store.reset();
        return openSqlite();
    }
    // Every enumerator returns above; this satisfies the compiler's check for a missing return.
    return store;
  }

 private:
  std::unique_ptr<SettingsStore> openSqlite() {
    std::string error;
    std::string notice;
    auto store = SqliteStore::open(folder_.file("settings-" + std::to_string(fileNumber_) + ".db"), &error, &notice);
    EXPECT_NE(store, nullptr) << error;
    // A notice would mean that open had something to report about the file, such as setting it
    // aside, which neither a new file nor a reopened one should cause.
    EXPECT_EQ(notice, "");
    return store;
  }

  testing::TestFolder folder_;
  int fileNumber_ = 0;
};

TEST_P(StoreSemantics, CasesTable) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    auto store = make();
    for (const Op& op : c.ops) apply(*store, op);
    store = afterFrame(std::move(store));
    // Comparing the full list also catches keys that should be gone, which looking up the expected
    // ones would miss.
    EXPECT_EQ(store->entries(), c.entries);
    for (const std::string& key : c.absent) {
      // Reading 0 cannot tell a missing key from a stored 0, so hasKey is asked as well.
      EXPECT_FALSE(store->hasKey(key)) << key;
      EXPECT_EQ(store->getInt(key), 0) << key;
      EXPECT_EQ(store->getFloat(key), 0.0f) << key;
    }
    for (const auto& [key, value] : c.entries) EXPECT_TRUE(store->hasKey(key)) << key;
    for (const Read& read : c.reads) {
      EXPECT_EQ(store->getInt(read.key), read.asInt) << read.key;
      EXPECT_EQ(store->getFloat(read.key), read.asFloat) << read.key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllStores, StoreSemantics,
                         ::testing::Values(Target::kMemory, Target::kSqliteLive,
                                           Target::kSqliteReopened,
                                           Target::kSqliteClosedMidFrame),
                         [](const auto& paramInfo) {
                           switch (paramInfo.param) {
                             case Target::kMemory: return "Memory";
                             case Target::kSqliteLive: return "SqliteLive";
                             case Target::kSqliteReopened: return "SqliteReopened";
                             case Target::kSqliteClosedMidFrame: return "SqliteClosedMidFrame";
                           }
                           return "Unknown";
                         });

}  // namespace
}  // namespace ovr
