/*
 * Saves preferences in a temporary folder and checks what survives relaunches, damaged files, a
 * full disk and kills in the middle of a save. The fixture's tests change values through prefs(),
 * let a frame end or flush, and then launch again or read a copy of the folder. The last test
 * forks a process that saves without pause, kills it and opens what it left. save.db holds the
 * values, and save.db.bak takes its place when it is damaged.
 */
#include "engine/io/Prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

using testing::ElementsAre;

/// While it lives no file can grow beyond `bytes`, as on a full disk.
class FullDisk {
 public:
  // By default SIGXFSZ ends a process that writes beyond the limit. Ignored, it lets the write
  // fail with an error instead.
  explicit FullDisk(rlim_t bytes) : formerHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &former_);
    // Keeps the hard limit, since a process without privileges could not raise it again.
    const rlimit limit{bytes, former_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    // The limit goes first, so no write can raise the signal once its former handler is back.
    setrlimit(RLIMIT_FSIZE, &former_);
    std::signal(SIGXFSZ, formerHandler_);
  }

 private:
  void (*formerHandler_)(int);
  rlimit former_{};
};

class PrefsTest : public EngineTest {
 protected:
  Folder data() const { return Folder(options.dataDir); }

  /// What a launch would find if the game were killed now.
  int coinsOnDisk() const {
    // The folder in use cannot be opened a second time, so a copy is read.
    const TempDir copy;
    std::filesystem::copy(options.dataDir, copy.path());
    return Prefs(copy.path()).getInt("coins");
  }
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossLaunches) {
  // The length takes in the zero byte and the FF after it. The quote would break a statement
  // joined from strings.
  const std::string awkward("'); DROP TABLE prefs; --\0\xFF", 26);
  prefs().setInt("int", -7);
  prefs().setFloat("float", 2);
  prefs().setString("digits", "12");
  prefs().setString("empty", "");
  prefs().setString(awkward, awkward);
  prefs().setInt("erased", 1);
  // Puts "erased" on the disk first, so the erasure has to be saved as well.
  frames(1);
  prefs().erase("erased");
  launch();

  EXPECT_EQ(prefs().getInt("int"), -7);
  EXPECT_EQ(prefs().getFloat("float"), 2);
  EXPECT_EQ(prefs().getString("digits"), "12");
  EXPECT_EQ(prefs().getString("empty", "fallback"), "");
  EXPECT_EQ(prefs().getString(awkward), awkward);
  EXPECT_FALSE(prefs().has("erased"));
  // A value of another type counts as missing: neither the text 12 nor the float 2 is read as an
  // integer.
  EXPECT_EQ(prefs().getInt("digits", 5), 5);
  EXPECT_EQ(prefs().getInt("float", 5), 5);
}

TEST_F(PrefsTest, AChangeReachesTheDiskAtTheEndOfItsFrameOrAtAFlush) {
  prefs().setInt("coins", 1);
  EXPECT_EQ(coinsOnDisk(), 0);
  frames(1);
  EXPECT_EQ(coinsOnDisk(), 1);
  prefs().setInt("coins", 2);
  EXPECT_TRUE(prefs().flush());
  EXPECT_EQ(coinsOnDisk(), 2);
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndTheBackupIsUsed) {
  // 300 texts of 50 bytes make at least 15,000, so the file reaches past the bytes 4096 to 8191
  // that are overwritten below.
  for (int key = 0; key < 300; ++key) prefs().setString(std::to_string(key), std::string(50, 'x'));
  prefs().setInt("coins", 40);
  quit();
  const std::string good = *data().read("save.db");
  const std::array damages{std::string("no database at all"), good.substr(0, good.size() / 2),
                           std::string(good).replace(4096, 4096, 4096, '\x55')};
  int coins = 40;
  for (const std::string& damaged : damages) {
    data().write("save.db", damaged);
    launch();
    // save.db is damaged by now, so the count must come from the backup. Each round saves one
    // more, and its damaged file is kept under the next number, from 1 to 3.
    EXPECT_EQ(prefs().getInt("coins"), coins);
    prefs().setInt("coins", ++coins);
    quit();
    EXPECT_EQ(data().read(fmt::format("save.db.damaged-{}", coins - 40)), damaged);
  }
  // An empty file gives way to the backup too, which holds 43 by now.
  data().write("save.db", "");
  launch();
  EXPECT_EQ(prefs().getInt("coins"), coins);
}

TEST_F(PrefsTest, WithBothFilesDamagedTheGameBeginsAfreshAndKeepsThem) {
  quit();
  data().write("save.db", "first");
  data().write("save.db.bak", "second");
  launch();
  prefs().setInt("coins", 3);
  launch();
  EXPECT_EQ(prefs().getInt("coins"), 3);
  EXPECT_THAT(data().list(""), ElementsAre("save.db", "save.db.bak", "save.db.bak.damaged-1", "save.db.damaged-1"));
}

TEST_F(PrefsTest, AFullDiskIsReportedOnceKeepsTheLastSaveAndIsCaughtUpWith) {
  expectErrors();
  prefs().setInt("coins", 1);
  frames(1);
  {
    // The 100,000 bytes stored below cannot fit into 32 KiB.
    const FullDisk disk(32 << 10);
    prefs().setInt("coins", 2);
    prefs().setString("large", std::string(100'000, 'x'));
    EXPECT_FALSE(prefs().flush());
    seconds(5);
  }
  // The failed flush and the five seconds after it make one report together. The new value stays
  // in memory while the disk keeps the old one.
  EXPECT_EQ(appLog().errorCount(), 1);
  EXPECT_EQ(prefs().getInt("coins"), 2);
  EXPECT_EQ(coinsOnDisk(), 1);
  // Nothing is changed or flushed here, so the save must come from a retry as time passes.
  seconds(2);
  EXPECT_EQ(coinsOnDisk(), 2);
}

TEST_F(PrefsTest, TheGameRunsWhereNothingCanBeWritten) {
  writeFile(folder.path() / "file", "");
  // A folder cannot be created beneath a plain file.
  options.dataDir = folder.path() / "file" / "data";
  launch();
  expectErrors();
  prefs().setInt("coins", 2);
  frames(2);
  EXPECT_EQ(prefs().getInt("coins"), 2);
  EXPECT_EQ(appLog().errorCount(), 1);
}

TEST_F(PrefsTest, ASecondCopyOnTheSameFolderIsRefused) {
  EXPECT_THROW(Prefs second(options.dataDir), StartError);
  // Quitting releases the folder, and the same call then succeeds.
  quit();
  EXPECT_NO_THROW(Prefs second(options.dataDir));
}

constexpr int keyCount = 60;

// Number and length both change with the generation: 1 has 390 dots, 6 has 840 and 7 has 300
// again.
std::string valueOf(int generation) { return std::to_string(generation) + std::string(300 + generation % 7 * 90, '.'); }

/// Tells the pipe each generation that it has saved.
[[noreturn]] void saveForEver(const std::filesystem::path& dataDir, int pipe) {
  Prefs saved(dataDir);
  for (int generation = saved.getInt("generation") + 1;; ++generation) {
    for (int key = 0; key < keyCount; ++key) saved.setString(std::to_string(key), valueOf(generation));
    saved.setInt("generation", generation);
    // Reports after the flush, so a number in the pipe is already saved. _exit keeps the forked
    // child from running the test program's own clean-up.
    if (!saved.flush() || write(pipe, &generation, sizeof(generation)) < 0) _exit(1);
  }
}

/// Returns the last generation that the killed process reported.
int killWhileSaving(const std::filesystem::path& dataDir, std::chrono::microseconds after) {
  std::array<int, 2> ends{};
  EXPECT_EQ(pipe(ends.data()), 0);
  const pid_t child = fork();
  if (child == 0) saveForEver(dataDir, ends[1]);
  // While this end stayed open here, the reading loop below would wait for ever after the child's
  // death.
  close(ends[1]);
  int reported = 0;
  // Waits for the first report, so the kill comes after at least one save.
  EXPECT_GT(read(ends[0], &reported, sizeof(reported)), 0);
  std::this_thread::sleep_for(after);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  while (read(ends[0], &reported, sizeof(reported)) > 0) continue;
  close(ends[0]);
  return reported;
}

TEST(PrefsKillTest, AKillLeavesTheOldValuesOrTheNewNeverAMixture) {
  const TempDir folder;
  Random random(1);
  int killsWithinACommit = 0;
  for (int round = 0; round < 100; ++round) {
    const int reported = killWhileSaving(folder.path(), std::chrono::microseconds(random.range(0, 3000)));
    // A journal left behind shows that the kill fell within a commit. It is looked for before
    // Prefs opens the folder again.
    if (Folder(folder.path()).exists("save.db-journal")) ++killsWithinACommit;
    const Prefs found(folder.path());
    const int generation = found.getInt("generation");
    // A kill between the flush and the report leaves one generation more on the disk than was
    // reported.
    ASSERT_THAT(generation, testing::AnyOf(reported, reported + 1));
    for (int key = 0; key < keyCount; ++key) ASSERT_EQ(found.getString(std::to_string(key)), valueOf(generation));
  }
  RecordProperty("killsWithinACommit", killsWithinACommit);
  // Without such a kill the rounds would tell nothing about interrupted commits.
  EXPECT_GT(killsWithinACommit, 0);
  EXPECT_FALSE(Folder(folder.path()).exists("save.db.damaged-1"));
}

}  // namespace
}  // namespace trevant
