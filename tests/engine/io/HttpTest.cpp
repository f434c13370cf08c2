/*
 * Sends requests to a server in the test process and checks that each is answered once, with a
 * body or as an error. get starts a request, runs frames until none is pending and returns the one
 * answer. The answer must come from those frames and not from within the call.
 */
#include "engine/io/Http.h"

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace trevant {
namespace {

class HttpTest : public EngineTest {
 protected:
  HttpResponse get(HttpRequest request) {
    std::vector<HttpResponse> answers;
    http().get(std::move(request), [&answers](const HttpResponse& answer) { answers.push_back(answer); });
    EXPECT_TRUE(answers.empty());
    runUntil([] { return http().pending() == 0; });
    // Gives a second answer time to arrive and be counted.
    frames(2);
    EXPECT_EQ(answers.size(), 1U);
    return answers.at(0);
  }

  LoopbackServer server;
};

TEST_F(HttpTest, FetchesThroughARedirect) {
  // A body handled as a C string would end at its first zero byte.
  const std::string body(300'000, '\0');
  server.serve("/file", body);
  server.redirect("/moved", server.url("/file"));
  const HttpResponse response = get({server.url("/moved?a=b%20c")});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.status, 200);
  EXPECT_TRUE(response.body == body);
  EXPECT_THAT(server.requests(), testing::ElementsAre("/moved?a=b%20c", "/file"));
}

TEST_F(HttpTest, EveryFailureIsAnsweredOnceAsAnError) {
  server.serve("/large", std::string(2000, 'x'));
  server.cutShort("/cut", std::string(500, 'x'));
  server.redirect("/circle", server.url("/circle"));
  server.redirect("/local", "file:///etc/passwd");
  // The server lives only to the end of this statement, so nothing listens on its port afterwards.
  const std::string closedPort = LoopbackServer().url("/");
  for (const std::string& url :
       {server.url("/missing"), server.url("/large"), server.url("/cut"), server.url("/circle"), server.url("/local"),
        closedPort, std::string("file:///etc/passwd"), std::string()}) {
    // The limit lies between the 2000 bytes of /large and the 500 of /cut, so /cut is not refused
    // for its size.
    const HttpResponse response = get({.url = url, .maxBytes = 1000});
    EXPECT_FALSE(response.ok()) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(HttpTest, FramesGoOnWhileAServerStalls) {
  server.stall("/slow");
  EXPECT_FALSE(get({.url = server.url("/slow"), .timeoutSeconds = 1}).ok());
  EXPECT_NEAR(gameTime().unscaledNow(), 1, 0.1);

  // Still pending when the test ends, so the shutdown has to drop it without calling back.
  http().get({server.url("/slow")}, [](const HttpResponse&) { ADD_FAILURE() << "answered at shutdown"; });
  frames(5);
}

}  // namespace
}  // namespace trevant
