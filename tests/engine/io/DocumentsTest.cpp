/*
 * Parses small JSON and XML texts and checks what is kept and what is refused. Both parsers return
 * an empty result for bad input. The texts nested 100,000 deep have to end that way too, not in an
 * exhausted stack.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Json.h"
#include "engine/io/Xml.h"

namespace trevant {
namespace {

std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(JsonTest, KeepsOrderAndKinds) {
  const std::string text = R"({"z":[1,2.5,true,null],"a":{"word":"é\n"},"big":1.8446744073709552e+19})";
  const Json value = Json::parse(text).value();
  EXPECT_EQ(value.dump(), text);
  EXPECT_EQ(value["z"].array()->at(0).number(), 1);
  EXPECT_EQ(value["z"].array()->at(1).integer(), std::nullopt);
  // A missing key reads as null, which can itself be asked for keys, so a chain needs no checks in
  // between.
  EXPECT_TRUE(value["missing"]["deeper"].isNull());
  // 2^64 - 1 does not fit a signed 64-bit integer and gives none instead of a wrapped one.
  EXPECT_EQ(Json::parse("18446744073709551615")->integer(), std::nullopt);
  // The second set replaces the first. FF is not valid UTF-8 and is written as U+FFFD, while the
  // parser refuses it.
  EXPECT_EQ(Json().set("k", 1).set("k", "\xFF").dump(), "{\"k\":\"\uFFFD\"}");
}

TEST(JsonTest, RefusesWhatIsMalformedOrAbsurdlyDeep) {
  for (const std::string& text : std::vector<std::string>{"", "{", "{} x", "1e999", "\"\xFF\"",
                                                          repeated("[", 100'000) + repeated("]", 100'000)}) {
    EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
  }
}

TEST(XmlTest, ReadsAttributesInOrderAndAllText) {
  const XmlElement root =
      parseXml(R"(<?xml version="1.0"?><a z="1" b="&lt;">x<!-- --><i>y</i><![CDATA[&]]></a>)").value();
  EXPECT_THAT(root.attributes, testing::ElementsAre(testing::Pair("z", "1"), testing::Pair("b", "<")));
  // Text of children and CDATA joins in document order, and the comment adds nothing.
  EXPECT_EQ(root.text, "xy&");
  EXPECT_EQ(root.children.at(0).name, "i");
}

TEST(XmlTest, RefusesWhatIsMalformedOrAbsurdlyDeep) {
  for (const std::string& text :
       std::vector<std::string>{"", "text", "<a><b></a>", repeated("<a>", 100'000) + repeated("</a>", 100'000)}) {
    EXPECT_FALSE(parseXml(text)) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace trevant
