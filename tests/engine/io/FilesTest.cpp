/*
 * Writes, lists and removes files through a Folder in a temporary directory, and checks that paths
 * leading out of it are refused. A write creates the folders on its way, and failures come back as
 * false or an empty optional.
 */
#include "engine/io/Files.h"

#include "support/EngineTest.h"

namespace trevant {
namespace {

using testing::ElementsAre;

TEST(FilesTest, AFolderWritesAppendsListsAndRemoves) {
  const TempDir temp;
  const Folder folder(temp.path() / "new");
  const std::string longestName(255, 'n');
  // The length is given because the text would otherwise end at its zero byte.
  EXPECT_TRUE(folder.write("a/b", std::string("x\0y", 3)));
  EXPECT_TRUE(folder.append("a/b", "z"));
  EXPECT_TRUE(folder.write("a/" + longestName, ""));
  // With 256 bytes the name is one longer than Linux file systems commonly allow.
  EXPECT_FALSE(folder.write("a/n" + longestName, ""));
  EXPECT_EQ(folder.read("a/b"), std::string("x\0yz", 4));
  EXPECT_EQ(folder.read("a"), std::nullopt);
  EXPECT_THAT(folder.list("a"), ElementsAre("b", longestName));
  EXPECT_TRUE(folder.remove("a"));
  EXPECT_THAT(folder.list(""), ElementsAre());
}

TEST(FilesTest, NoPathLeadsOutOfAFolder) {
  const TempDir temp;
  const Folder folder(temp.path() / "inside");
  folder.write("a/kept", "");
  writeFile(temp.path() / "secret", "secret");
  for (const std::string& path : std::vector<std::string>{"../secret", "a/../../secret", temp.path() / "secret"}) {
    EXPECT_FALSE(folder.exists(path) || folder.read(path) || folder.write(path, "") || folder.append(path, "!") ||
                 folder.remove(path))
        << path;
  }
  // Both paths mean the folder itself, which must not be removed.
  EXPECT_FALSE(folder.remove("") || folder.remove("a/.."));
  EXPECT_EQ(readFile(temp.path() / "secret"), "secret");
}

}  // namespace
}  // namespace trevant
