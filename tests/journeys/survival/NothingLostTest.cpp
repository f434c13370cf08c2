/*
 * Checks that coins and boards survive a kill, a disk that takes no more data, a read-only folder
 * and a damaged save file. Each test makes a save with one round of earning and buying, quits,
 * does the harm and relaunches to compare. All harm but the damaged file happens in a forked
 * child, which plays on the same save while the parent waits for its exit status.
 */
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/services/parameters/ServerParameters.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view toTheMenu = "tap Continue\nuntil GuiMainMenu";
constexpr std::string_view toTheStore = "tap SelectCharacter\nwait 1\ntap GoConsumables\nuntil GuiConsumableStore";
constexpr std::string_view earnAndBuy = R"(
  tap FreeCoinsVideo
  until GuiFreeCoins
  wait 1
  back
  tap BuyBoards)";

struct Wealth {
  int coins = 0;
  int boards = 0;

  friend bool operator==(const Wealth&, const Wealth&) = default;
};

Wealth wealth() { return {MyStore::Instance()->FindCoin()->count(), MyStore::Instance()->getProductCount("boards")}; }

/// Root writes wherever it likes until it gives up its capabilities.
void obeyPermissions() {
  // Version 3 takes two data structs to cover 64 capability bits. Both stay zero, which clears the
  // capabilities of the calling thread, meant by pid 0.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> none{};
  if (syscall(SYS_capset, &header, none.data()) != 0) throw std::runtime_error("cannot drop the capabilities");
}

/// scripts/nothing-lost asks for more.
int killCount() {
  const char* asked = std::getenv("TREVANT_KILLS");
  return asked != nullptr ? std::atoi(asked) : 8;
}

class NothingLost : public GameTest {
 protected:
  Wealth relaunched() {
    launch();
    play(toTheMenu);
    return wealth();
  }

  /// Leaves a save of one round of earning and buying, and no game running.
  Wealth saveOneRound() {
    play(toTheMenu);
    relaunched();
    play(toTheStore);
    play(earnAndBuy);
    const Wealth saved = wealth();
    // The parent must have no game running when it forks, because the child launches its own on
    // the same save.
    quit();
    return saved;
  }

  /// Plays in a process of its own, which `prepare` may first rob of something; its exit code tells whether it got
  /// through.
  pid_t playApart(int rounds, const std::function<void()>& prepare) {
    // The parent returns at once with the pid. The child never returns from here: it leaves
    // through _exit, or it would carry on with the parent's remaining tests.
    const pid_t child = fork();
    if (child != 0) return child;
    try {
      prepare();
      launch();
      play(toTheMenu);
      play(toTheStore);
      for (int round = 0; round < rounds; ++round) play(earnAndBuy);
      // Closed by hand because _exit runs no destructors.
      app.reset();
    } catch (const std::exception& failure) {
      std::fputs(failure.what(), stderr);
      _exit(1);
    }
    _exit(0);
  }

  // Returns the raw wait status, which is 0 only if the child exited with code 0 and no signal
  // ended it.
  static int statusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
};

TEST_F(NothingLost, AKillAtAnyMomentKeepsWhatWasSavedAndNoHalfPurchase) {
  using Report = std::atomic<Wealth>;
  // The shared mapping lets the parent see what the child writes after the fork, even once the
  // child is dead. The atomic keeps coins and boards together, so no read mixes two frames.
  auto* reported =
      new (mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Report;
  const int price = ServerParameters::Instance()->BoardsConsumablePrice;
  const int reward = ServerParameters::Instance()->FreeCoinsAdReward;
  Wealth saved = saveOneRound();
  Random random(1);
  for (int kills = 0; kills < killCount(); ++kills) {
    *reported = saved;
    // A thousand rounds keep the child busy until the kill arrives. It reports its wealth after
    // each frame, once the products are loaded.
    const pid_t child = playApart(1000, [&] {
      driver.afterFrame = [reported] {
        if (MyStore::Instance() && MyStore::Instance()->productsLoaded()) *reported = wealth();
      };
    });
    // One kill in four comes during start-up, the others among the purchases.
    while (kills % 4 != 0 && reported->load() == saved && waitpid(child, nullptr, WNOHANG) == 0)
      std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 150000)));
    kill(child, SIGKILL);
    // If the loop above saw the child end by itself, it has already collected the status. statusOf
    // then yields 0 and this fails.
    ASSERT_TRUE(WIFSIGNALED(statusOf(child)));

    // The frame that was cut short is either wholly there or not at all.
    const Wealth last = *reported;
    saved = relaunched();
    // With a reward of 500 and a price of 300, a last report of 1000 coins and 3 boards allows
    // 1000 and 3, 1500 and 3, or 700 and 4. Paying without getting the board, 700 and 3, fails.
    ASSERT_THAT(saved, testing::AnyOf(last, Wealth{last.coins + reward, last.boards},
                                      Wealth{last.coins - price, last.boards + 1}));
    quit();
  }
  EXPECT_GT(saved.boards, 1);
  munmap(reported, sizeof(Report));
}

TEST_F(NothingLost, AFullDiskEndsNeitherTheGameNorTheSave) {
  const Wealth saved = saveOneRound();
  // Runs in the child, so the limit does not touch the parent. Ignoring SIGXFSZ turns a write
  // beyond the limit into an error instead of a deadly signal.
  const auto fillTheDisk = [] {
    const rlimit noRoom{0, 0};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &noRoom);
  };
  EXPECT_EQ(statusOf(playApart(2, fillTheDisk)), 0);
  EXPECT_EQ(relaunched(), saved);
}

TEST_F(NothingLost, AReadOnlyFolderEndsNeitherTheGameNorTheSave) {
  const Wealth saved = saveOneRound();
  const auto allowWriting = [this](fs::perm_options change) {
    // Folders below the root lose the permission too, which stops files from being created,
    // renamed or removed in them.
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
      if (entry.path().filename() != "settings.json") fs::permissions(entry, fs::perms::owner_write, change);
    }
  };
  allowWriting(fs::perm_options::remove);
  EXPECT_EQ(statusOf(playApart(2, obeyPermissions)), 0);
  allowWriting(fs::perm_options::add);
  EXPECT_EQ(relaunched(), saved);
}

TEST_F(NothingLost, ADamagedSaveIsKeptAsideAndTheBackupUsed) {
  const Wealth saved = saveOneRound();
  const Folder data(options.dataDir);
  const std::string rubbish(8192, 'x');
  ASSERT_TRUE(data.write("save.db", rubbish));
  EXPECT_EQ(relaunched(), saved);
  EXPECT_EQ(data.read("save.db.damaged-1"), rubbish);
}

}  // namespace
}  // namespace trevant
