/*
 * Checks how the text of a settings file becomes a `Settings` value. Names that the text leaves
 * out keep their defaults, and a bad text or an unreadable file ends in a `StartError`. Its
 * message must point to the setting without repeating the value, which may be private.
 */
#include "platform/Settings.h"

#include <gmock/gmock.h>

#include "engine/Application.h"

namespace trevant {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Settings, AFileChangesOnlyWhatItNames) {
  const Settings read = parseSettings(R"({"platform": "iphone", "online": false, "ads": "all", "consentZone": "ccpa",
      "serviceIds": {"eventCoin": "mine"}, "promotedGames": [{"code": "x", "storePage": "http://example.com/x"}]})");
  EXPECT_EQ(read.platform, PlatformId::iphone);
  EXPECT_FALSE(read.online);
  EXPECT_EQ(read.ads, AdsSetting::all);
  EXPECT_EQ(read.consentZone, ConsentZone::ccpa);
  EXPECT_EQ(read.serviceIds.eventCoin, "mine");
  // Giving one id must not reset its neighbours in the same object. Comparing with a fresh
  // `Settings` keeps the test independent of what the defaults are.
  EXPECT_EQ(read.serviceIds.eventBox, Settings().serviceIds.eventBox);
  ASSERT_EQ(read.promotedGames.size(), 1U);
  EXPECT_EQ(read.promotedGames[0].storePage, "http://example.com/x");
  EXPECT_EQ(read.storePage, Settings().storePage);
}

// Each pair holds a text and what the error must mention: the setting's name, with its path when
// nested, or JSON when the text does not parse or is no object. Unknown names count as errors too,
// so a misspelt `onlin` is reported rather than ignored.
TEST(Settings, ABadOneIsNamedAndItsValueIsNot) {
  const std::pair<const char*, const char*> cases[]{{R"({"platform": "secret"})", "\"platform\""},
                                                    {R"({"online": "secret"})", "\"online\""},
                                                    {R"({"onlin": true})", "\"onlin\""},
                                                    {R"({"deviceLanguage": "secret"})", "\"deviceLanguage\""},
                                                    {R"({"cloudDir": 3})", "\"cloudDir\""},
                                                    {R"({"storePage": "file:///secret"})", "\"storePage\""},
                                                    {R"({"consentKeyApple": "secret"})", "\"consentKeyApple\""},
                                                    {R"({"serviceIds": {"eventCoin": 1}})", "serviceIds.eventCoin"},
                                                    {R"({"promotedGames": ["secret"]})", "\"promotedGames\""},
                                                    {R"({"secret": )", "JSON"},
                                                    {"[]", "JSON"}};
  for (const auto& each : cases) {
    // The word "secret" marks what must stay out of the message, even where the JSON itself is
    // broken.
    EXPECT_THAT([&] { parseSettings(each.first); },
                ThrowsMessage<StartError>(AllOf(HasSubstr(each.second), Not(HasSubstr("secret")))));
  }
  EXPECT_THROW(readSettings("/no/such/settings.json"), StartError);
}

}  // namespace
}  // namespace trevant
