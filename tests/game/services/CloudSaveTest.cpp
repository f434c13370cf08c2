/*
 * Saves progress to a cloud slot and restores it, on the same device or on another, and checks
 * that a restore takes over a whole save or nothing. The cloud is a plain folder, so a test can
 * cut, overwrite or remove the slot's file between an upload and a download. Comparisons go
 * through captureProgress, which gives the current progress in the form that is uploaded.
 */
#include "game/services/gameservices/CloudSave.h"

#include "content/progress/Progress.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/progress/Configuration.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/progress/missions/MissionManager.h"
#include "game/services/gameservices/CloudProgress.h"
#include "game/services/gameservices/GoogleServiceManager.h"
#include "platform/Device.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

using namespace std::string_literals;

constexpr std::string_view slotFile = "Trevant_Save_State.bin";

class Cloud : public ContentTest {
 protected:
  void SetUp() override { startOn("first"); }

  /// Starts on the device with that data folder, signed in.
  void startOn(const std::string& name) {
    // The data folder changes with the name while the cloud folder stays the same, so two names
    // act as two devices sharing one slot. The same name again is a restart of that device.
    options.dataDir = folder.path() / name;
    settings = Json().set("cloudDir", cloud.root().string()).dump();
    launch();
    instantiate(progress::store());
    instantiate(progress::missions());
    GoogleServiceManager::Instance()->Authenticate([](bool /*success*/) {});
    frames(2);
  }
  void playAndUpload() {
    // Touches tutorial, score, coins, boards and missions, so that a part lost on the way shows up
    // against a fresh device.
    Configuration::Instance()->setTutorialFinished();
    Configuration::Instance()->reportScore(5000);
    MyStore::Instance()->earnCoins(777);
    MyStore::Instance()->GiveBoard(eBoardType::board7);
    MissionManager::Instance()->ActivateGameMissions();
    MissionManager::Instance()->progressMission(MissionManager::Instance()->GetActiveMissions().at(0).Type, 100000);
    upload();
  }
  void upload() {
    GoogleServiceManager::Instance()->Save();
    frames(3);
  }
  void download() {
    GoogleServiceManager::Instance()->Load();
    frames(3);
  }

  Folder cloud{folder.path() / "cloud"};
};

TEST(CloudBlob, IsAByteTheScoreAndTwoBlocksAfterTheirLengths) {
  // Numbers are written low byte first: the flag 1, the score 0x01020304 as 4 3 2 1, the length 2
  // in four bytes before "ab", and the length 1 before "c", 16 bytes in all. The s suffix keeps
  // the zero bytes, at which a plain literal would end.
  EXPECT_EQ((CloudSave{true, 0x01020304, "ab", "c"}.write()), "\1\4\3\2\1\2\0\0\0ab\1\0\0\0c"s);
}

TEST_F(Cloud, ASaveRestoresOnAnotherDeviceAndStaysAfterAQuit) {
  playAndUpload();
  const CloudSave uploaded = captureProgress();
  const int coins = MyStore::Instance()->FindCoin()->count();
  EXPECT_EQ(prefs().getString("LastSaveDate"), "05-01-2026");
  // Two days later, a date taken at the download would differ from the expected date of the
  // upload.
  wallClock().shift(std::chrono::days(2));

  startOn("second");
  MyStore::Instance()->GiveBoard(eBoardType::board3);
  Configuration::Instance()->setBoardType(eBoardType::board3);
  // Without a difference beforehand, equality after the restore would prove nothing.
  ASSERT_NE(captureProgress().missions, uploaded.missions);
  download();
  EXPECT_EQ(prefs().getString("LastSaveDate"), "05-01-2026");
  EXPECT_EQ(prefs().getString("crrycoinStock"), std::to_string(coins)) << "saved before any quit";
  startOn("second");
  EXPECT_EQ(captureProgress(), uploaded);
  EXPECT_EQ(Configuration::Instance()->getBoardType(), eBoardType::board0);
}

TEST_F(Cloud, ARestoreKeepsAFinishedTutorialAndAHigherScoreAndNeedsNoMetadata) {
  // The slot holds fresh progress, so the 5 coins earned below give way to 0, while the finished
  // tutorial and the score of 90 are kept.
  upload();
  cloud.remove("Trevant_Save_State.json");
  Configuration::Instance()->setTutorialFinished();
  Configuration::Instance()->reportScore(90);
  MyStore::Instance()->earnCoins(5);
  download();
  EXPECT_EQ(MyStore::Instance()->FindCoin()->count(), 0);
  EXPECT_TRUE(Configuration::Instance()->getTutorialFinished());
  EXPECT_EQ(Configuration::Instance()->getBestScore(), 90);
}

TEST_F(Cloud, NoTruncationOfABlobChangesAnything) {
  playAndUpload();
  const std::string blob = *cloud.read(slotFile);
  ASSERT_TRUE(CloudSave::read(blob));
  startOn("second");
  const CloudSave before = captureProgress();
  // Goes from one byte short down to an empty file. The size is compared before it is lowered, so
  // 0 is still tried and the unsigned value can't wrap inside the loop.
  for (std::size_t size = blob.size(); size-- > 0;) {
    std::filesystem::resize_file(cloud.root() / slotFile, size);
    download();
  }
  EXPECT_GT(appLog().count("nothing was restored"), 0) << "the slot was read";
  EXPECT_EQ(captureProgress(), before);
  EXPECT_FALSE(prefs().has("LastSaveDate"));
}

TEST_F(Cloud, AnEmptyOrDamagedSlotChangesNothing) {
  playAndUpload();
  const CloudSave good = captureProgress();
  const std::string blob = good.write();
  // The last byte is dropped before writing, so the block's length still matches and only its
  // content is broken. That passes the blob's own checks and has to be caught further in.
  CloudSave badMissions = good;
  badMissions.missions.pop_back();
  CloudSave badInventory = good;
  badInventory.inventory.pop_back();

  startOn("second");
  Configuration::Instance()->setBoardType(eBoardType::board3);
  const CloudSave before = captureProgress();
  cloud.remove(slotFile);
  download();
  // The last case overwrites bytes 5 to 8, the first block's length after the flag and the four
  // score bytes, with the largest 32-bit value. Adding it to an offset could wrap around.
  for (const std::string& damaged : {""s, blob.substr(0, blob.size() - 1), badMissions.write(), badInventory.write(),
                                     blob.substr(0, 5) + "\xFF\xFF\xFF\xFF" + blob.substr(9)}) {
    cloud.write(slotFile, damaged);
    download();
  }
  EXPECT_EQ(captureProgress(), before);
  EXPECT_EQ(Configuration::Instance()->getBoardType(), eBoardType::board3);
  EXPECT_FALSE(prefs().has("LastSaveDate"));
}

TEST_F(Cloud, AFailedUploadLeavesNoDate) {
  // A file in the folder's place makes the first upload fail while online; the second fails for
  // lack of a network.
  ASSERT_TRUE(writeFile(cloud.root(), "a file where the folder should be"));
  upload();
  device().online = false;
  upload();
  EXPECT_FALSE(prefs().has("LastSaveDate"));
}

}  // namespace
}  // namespace trevant
