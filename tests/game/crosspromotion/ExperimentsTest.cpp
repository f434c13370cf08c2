/*
 * Takes icon polls from their text to the vote: an experiment is read, its icons are downloaded
 * and cached, a screen shows them, and a pick pays coins. The helper run() drives a routine until
 * no request is left, and show() opens a screen with an experiment. startGame() has to come before
 * coins(), which reads the store it creates. Further tests take one stage alone, such as the text
 * format, the shuffle, cleaning the cache by date, or screens with no layout for their icons.
 */
#include "PromotionFixture.h"
#include "content/progress/Progress.h"
#include "content/scenes/Managers.h"
#include "engine/io/Files.h"
#include "game/crosspromotion/experiments/ExperimentDataAccess.h"
#include "game/crosspromotion/experiments/ExperimentIconFileCache.h"
#include "game/crosspromotion/experiments/ExperimentIconHttpDownloader.h"
#include "game/crosspromotion/experiments/ExperimentSerializers.h"
#include "game/crosspromotion/experiments/PnServerExperimentResult.h"
#include "game/crosspromotion/voting/ButtonIconVotation.h"
#include "game/crosspromotion/voting/GUIVotation.h"
#include "game/progress/catalogue/MyStore.h"

namespace trevant::LumoraExperiments {
namespace {

using Cache = ExperimentIconFileCache;
using PnLib::CrossPromotion::pngOf;
using testing::ElementsAre;
using testing::Key;

LocalTime day(std::string_view date) { return parseTime(fmt::format("{} 00:00:00", date)).value(); }

Experiment withIcons(int count) {
  Experiment experiment;
  for (int icon = 0; icon < count; ++icon) {
    put(experiment.iconUrls, std::to_string(icon), fmt::format("icon-{}", icon));
    put(experiment.iconTextures, std::to_string(icon), TexturePtr(new Texture(*decodePicture(pngOf({4, 4})))));
  }
  return experiment;
}

class ExperimentsTest : public PnLib::CrossPromotion::PromotionFixture {
 protected:
  // The short wait lets the routine send its first request; until then nothing is pending and the
  // loop would end at once.
  void run(Routine routine) {
    createObject("Runner").add<Component>().startRoutine(std::move(routine));
    driver.wait(0.1);
    // A routine asks for its next download within the frame that ends the one before.
    runUntil([] { return http().pending() == 0; });
  }

  static void startGame() {
    instantiate(scene::ads());
    instantiate(progress::store());
  }

  static Handle<GUIVotation> show(const Template& screen, const Experiment& experiment) {
    const auto poll = instantiate(screen).get<GUIVotation>();
    poll->SetExperiment(experiment);
    return poll;
  }

  static float coins() { return MyStore::Instance()->FindCoin()->stock; }
};

TEST_F(ExperimentsTest, AnExperimentIsReadDownloadedCachedShownAndVotedOn) {
  settings = fmt::format(R"({{"webService": "{}"}})", server.url());
  launch();
  startGame();
  server.serve("/a.png", pngOf({8, 8}));
  server.serve("/b.png", pngOf({16, 8}));
  server.serve("/web_services/iconpoll/IconPollVote.aspx", "");
  MemoStreamExperimentDAO store;
  // The text names b before a, yet the downloads and the textures below have a first, so the icons
  // are ordered by their letter.
  store.Save(fmt::format(R"({{"expid":"poll 7","iconurlb":"{0}/b.png","iconurla":"{0}/a.png"}},{{"expid":"8"}})",
                         server.url()),
             {});
  ExperimentBatchSerializer batch;
  store.RetrieveExperimentRawData([&](const std::string& text) { batch.Deserialize(text); });
  KVOExperimentSerializer reader;
  ASSERT_TRUE(reader.Deserialize(batch.batch.at(0)));
  Experiment& experiment = reader.experiment;

  run(ExperimentIconHttpDownloader::DownloadIconRoutine(experiment, {}, [&](const IconTextures& pictures) {
    ExperimentIconHttpDownloader::SetTexturesToExperiment(pictures, experiment);
  }));
  EXPECT_TRUE(Cache::SaveExperimentIconTexturesPNG(experiment));
  // With the downloaded pictures destroyed, the ones set next can only come from the cache files.
  experiment.DestroyTextures();
  Cache::SetTexturesToExperiment(Cache::ReadExperimentIconTextures(experiment), experiment);
  ASSERT_THAT(experiment.iconTextures, ElementsAre(Key("a"), Key("b")));
  EXPECT_EQ(experiment.iconTextures[1].second->picture().size, IVec2(16, 8));

  const float before = coins();
  const auto poll = show(screens::iconVotation(), experiment);
  EXPECT_EQ(poll->GetButtonPosition("b"), 1);
  driver.tap("Pivot1of2/OnSelectIcon");
  EXPECT_EQ(coins(), before + 2500);

  std::optional<bool> accepted;
  auto vote = PnServerExperimentResult::Builder().ExperimentId("x").IconId("b").Custom("a&b", "é=/").Build();
  vote.setExperimentId(poll->m_idExperiment);
  run(vote.Send([&](bool result) { accepted = result; }));
  EXPECT_EQ(accepted, true);
  // The id set last replaces x, and its space is escaped. Custom names and values are escaped too:
  // the & inside a&b becomes %26, so it does not start another parameter, and é goes out as its
  // two UTF-8 bytes.
  EXPECT_THAT(server.requests(),
              ElementsAre("/a.png", "/b.png",
                          "/web_services/iconpoll/IconPollVote.aspx?iconpollid=poll%207&vote=b&a%26b=%C3%A9%3D%2F"));
}

TEST_F(ExperimentsTest, AFailedIconIsLeftOutAndAFailedVoteSaysSo) {
  expectErrors();
  server.serve("/good", pngOf({8, 8}));
  Experiment experiment;
  experiment.iconUrls = {{"bad", server.url("/bad")}, {"good", server.url("/good")}, {"unasked", server.url("/u")}};
  std::vector<bool> arrivals;
  IconTextures arrived;
  // The experiment has no stranger, so that key reports no arrival, and unasked is not among the
  // wanted icons, so it reports none either. Only bad and good do, in the order asked.
  run(ExperimentIconHttpDownloader::DownloadIconRoutine(
      experiment, {"bad", "stranger", "good"}, [&](auto&, auto& picture) { arrivals.push_back(picture != nullptr); },
      [&](const IconTextures& pictures) { arrived = pictures; }));
  EXPECT_THAT(arrivals, ElementsAre(false, true));
  EXPECT_THAT(arrived, ElementsAre(Key("good")));
  EXPECT_EQ(appLog().count("DownloadIconRoutine.Error: "), 1);

  // Stays empty if the callback is not called, which keeps that case apart from a refused vote.
  std::optional<bool> accepted;
  run(PnServerExperimentResult::Builder().Url(server.url("/vote")).Build().Send([&](bool result) {
    accepted = result;
  }));
  EXPECT_EQ(accepted, false);
  EXPECT_EQ(server.requests().back(), "/vote");
}

TEST_F(ExperimentsTest, TheTextComesBackAsItWasAndABadOneChangesNothing) {
  const std::string text =
      R"("expid":"","startdate":"22/12/2026 22:00","enddate":"31/12/9999 23:59","iconsort":"0","iconurl3":"http://h/a,b")";
  KVOExperimentSerializer serializer;
  // An unknown key and a word without a value are passed over, and the comma inside the last
  // address does not split it.
  ASSERT_TRUE(serializer.Deserialize(text + R"(,"unknown":"x","odd")"));
  EXPECT_EQ(serializer.Serialize(), text);
  for (const std::string bad : {R"("startdate":"31/02/2026 10:00")", R"("enddate":"2026-01-01 10:00")",
                                R"("enddate":"01/01/2026 24:00")", R"("iconsort":"random")", R"("iconsort":"2")"}) {
    // Each bad field follows two good ones, so a reader that stored values as it went would
    // already have taken over expid and iconurl4. The unchanged text shows that a refused reading
    // leaves nothing behind.
    EXPECT_FALSE(serializer.Deserialize(R"("expid":"other","iconurl4":"x",)" + bad)) << bad;
    EXPECT_EQ(serializer.Serialize(), text);
  }
  EXPECT_EQ(ExperimentBatchSerializer({"a", "b", "c"}).Serialize(), "{a},{b},{c}");
  EXPECT_EQ(ExperimentBatchSerializer::GetBatchSize("{a},{b},{c}"), 3);
}

TEST_F(ExperimentsTest, RandomOrderIsAFairShuffleThatLosesNoIcon) {
  Experiment experiment = withIcons(3);
  experiment.setIconSortType(IconSorting::Random);
  std::map<IconUrls, int> orders;
  for (int round = 0; round < 600; ++round) {
    experiment.SortIconList();
    ++orders[experiment.iconUrls];
  }
  EXPECT_EQ(orders.size(), 6U);
  // Three icons have 3 * 2 * 1 = 6 orders, so 600 rounds give about 100 each. The spread is about
  // 9, so a limit of 70 leaves room for chance but not for a strong bias.
  EXPECT_THAT(orders, testing::Each(testing::Pair(testing::_, testing::Gt(70))));
  experiment.setIconSortType(IconSorting::None);
  // Without sorting, icon 2 is in third place whatever the last shuffle left, and a key the
  // experiment lacks gives -1.
  EXPECT_EQ(experiment.GetIconIndex("2"), 2);
  EXPECT_EQ(experiment.GetIconIndex("3"), -1);
}

TEST_F(ExperimentsTest, ThePeriodDecidesWhichCachedIconsStay) {
  // Today is 2026-01-05.
  const auto during = [](const std::string& name, std::string_view start, std::string_view end) {
    return Experiment(name, {{"key", name}}, day(start), day(end), IconSorting::None);
  };
  // The period of wraps starts after it ends, as one across the new year does when its start is
  // read with the later year; on 5 January it counts as running.
  const Cache::Experiments all{during("now", "2026-01-01", "2026-02-01"), during("old", "2025-01-01", "2025-02-01"),
                               during("soon", "2026-03-01", "2026-04-01"), during("wraps", "2026-12-22", "2026-01-06")};
  const auto cached = [&all] {
    std::string names;
    for (const Experiment& each : all) names += Cache::IconTextureExists(each, "key") ? each.experimentId + " " : "";
    return names;
  };
  for (const std::string address : {"now", "old", "soon", "wraps"}) {
    Cache::SaveIconTexture(Cache::GetIconPath(Cache::Crypt(address)), "bytes");
  }
  Cache::SaveIconTexture(Cache::GetIconPath("sub/folder"), "bytes");
  Cache::DeleteAllOldIconTextures(all);
  // Removing old icons drops only the period that is over. Removing outdated ones also drops soon,
  // which has not begun.
  EXPECT_EQ(cached(), "now soon wraps ");
  Cache::DeleteAllOutdatedIconTextures(all);
  EXPECT_EQ(cached(), "now wraps ");
  Cache::DeleteAllIconTextures();
  EXPECT_THAT(dataFolder().list("icon_poll/cache/icon"), ElementsAre("sub"));
}

TEST_F(ExperimentsTest, CacheNamesAreBase64AndStayInTheirFolder) {
  expectErrors();
  for (const auto& [text, name] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"é?>>>", "w6k/Pj4+"}}) {
    EXPECT_EQ(Cache::Crypt(text), name);
    EXPECT_EQ(Cache::Derypt(name), text);
  }
  EXPECT_EQ(Cache::Derypt("Z!=="), std::nullopt);

  const std::string outside = dataFolder().root() / "outside";
  // The first three paths lead out of the cache folder. The last is too long: 400 letters become
  // 536 in Base64, beyond the 255 bytes that common file systems allow for a name. Each refusal
  // logs one error.
  for (const std::string& path : {Cache::GetIconPath("../../../outside"), Cache::GetIconPath(outside), outside,
                                  Cache::GetIconPath(Cache::Crypt(std::string(400, 'a')))}) {
    EXPECT_FALSE(Cache::SaveIconTexture(path, "bytes")) << path;
  }
  EXPECT_EQ(appLog().errorCount(), 4);
  EXPECT_FALSE(dataFolder().exists("outside"));
  // A real picture now lies there, so the null below comes from refusing the path and not from a
  // missing file.
  dataFolder().write("outside", pngOf({2, 2}));
  EXPECT_EQ(Cache::ReadIconTexture(Cache::GetIconPath("../../../outside")), nullptr);
}

TEST_F(ExperimentsTest, AScreenPaysOnceAndTheBackKeyClosesItOnlyAfterThePick) {
  startGame();
  const float before = coins();
  const auto poll = show(screens::screenVotationVertical(), withIcons(3));
  frames(2);
  EXPECT_EQ(findAllOfType<ButtonIconVotation>().size(), 3U);
  // Nothing has been picked yet, so this key press must leave the screen open for the tap that
  // follows.
  driver.back();
  driver.tap("OnSelectIcon");
  poll->OnSelectIcon("1");
  driver.back();
  frames(1);
  EXPECT_FALSE(poll);
  launch();
  startGame();
  // Read after a fresh launch, so the sum shows both that the second pick paid nothing and that
  // the reward was saved.
  EXPECT_EQ(coins(), before + 2500);
}

TEST_F(ExperimentsTest, AScreenWithoutALayoutClosesAndPaysNothing) {
  startGame();
  const float before = coins();
  for (const auto& [screen, icons] : {std::pair(screens::iconVotation(), 5),
                                      {screens::screenVotationVertical(), 1},
                                      {screens::screenVotationHorizontal(), 4}}) {
    const auto poll = show(screen, withIcons(icons));
    // The pick comes before the screen has had a frame in which to close, and still it pays
    // nothing.
    poll->OnSelectIcon("0");
    frames(1);
    EXPECT_FALSE(poll);
  }
  EXPECT_EQ(coins(), before);
}

}  // namespace
}  // namespace trevant::LumoraExperiments
