// The news, present and chapter select screens when the backend is down, too slow or answers
// garbage: each shows its message, logs a line, and the game goes on.
#include <memory>

#include "../services/LocalTcpServer.h"
#include "CloudFlowFixture.h"
#include "screens/MailController.h"
#include "screens/PresentController.h"

using Key = LangUtils::KEY;

namespace {

// When down is true the answer is never looked at, because no server is created for that case.
struct Backend {
    const char* name;
    std::optional<std::string> answer;  // none: accepts and never answers
    bool down;
};

// The garbage body is exactly the 11 bytes its header promises, so the transfer completes and only
// the parsing can fail. The half answer promises 40 bytes, sends 5 and ends, so there the transfer
// itself is cut short.
const Backend BACKENDS[] = {
    {"down", std::nullopt, true},
    {"slow", std::nullopt, false},
    {"garbage", "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\nnot json {{",
     false},
    {"half an answer", "HTTP/1.1 200 OK\r\nContent-Length: 40\r\nConnection: close\r\n\r\n{\"res",
     false},
};

class CloudFailure : public CloudFlow, public ::testing::WithParamInterface<Backend> {
  protected:
    void SetUp() override {
        CloudFlow::SetUp();
        const Backend& b = GetParam();
        // The server has to exist before the settings are filled in, since its url() goes into
        // them.
        if (!b.down) server = std::make_unique<LocalTcpServer>(b.answer);
        services::ParseSettings s;
        s.serverUrl =
            server ? server->url()
                   : "http://127.0.0.1:" + std::to_string(LocalTcpServer::closedPort()) + "/parse";
        s.applicationId = "app";
        s.clientKey = "key";
        s.connectTimeoutMs = 500;
        // Kept far below the 20 seconds of waitFor, so a silent backend runs into this timeout and
        // the screen can show its error before the test gives up.
        s.totalTimeoutMs = 600;
        start(s);
    }
    void TearDown() override {
        // The base class destroys the runtime first, so the server outlives every client that may
        // still be connected to it.
        CloudFlow::TearDown();
        server.reset();
    }
    std::unique_ptr<LocalTcpServer> server;
};

TEST_P(CloudFailure, NewsShowsTheLoadErrorAndBackStillWorks) {
    open("MailScene");
    auto* mail = find<MailController>();
    ASSERT_TRUE(mail);
    // open() runs a single frame, so this sees the loading text before the failure replaces it.
    EXPECT_TRUE(shows(mail->textMsg, Key::MAIL_MSG_LOAD));
    ASSERT_TRUE(waitFor([&] { return shows(mail->textMsg, Key::MAIL_MSG_LOAD_ERROR); }));
    EXPECT_TRUE(logged("mail error "));
    EXPECT_TRUE(mail->mailItemList.empty());
    EXPECT_EQ(prefs().loadMailVersion(), PrefUtils::DEFAULT_MAIL_VERSION);
    ASSERT_TRUE(press("back"));
    step(2.5f);
    EXPECT_EQ(rt->engine().sceneName(), "ChapterScene");
}

TEST_P(CloudFailure, PresentCodeShowsC0001AndMayBeEnteredAgain) {
    prefs().saveMoney(100);
    open("PresentScene");
    auto* present = find<PresentController>();
    ASSERT_TRUE(present);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(press("type:0000NOWHERE"));
        ASSERT_TRUE(press("ok"));
        ASSERT_TRUE(waitFor(
            [&] { return shows(present->textMsg, Key::PRESENT_MSG_CODE_SERVER_INVALID_C0001); }));
        // Emptied so that the second attempt can only pass on a newly written message, not on the
        // one left from the first.
        present->textMsg->setText("");
    }
    EXPECT_EQ(loggedCount("present error "), 2);
    EXPECT_EQ(prefs().loadMoney(), 100);
    EXPECT_FALSE(prefs().loadCode("0000NOWHERE"));
}

TEST_P(CloudFailure, UserRecordLogsSendErrorAndKeepsNoId) {
    clearChapters(1);
    manager().userSendFlg = true;
    open("ChapterScene");
    ASSERT_TRUE(waitFor([&] { return logged("send error "); }));
    EXPECT_FALSE(logged("send success"));
    EXPECT_EQ(prefs().loadUserId(), "");
    EXPECT_FALSE(manager().userSendFlg);
}

INSTANTIATE_TEST_SUITE_P(Backends, CloudFailure, ::testing::ValuesIn(BACKENDS),
                         [](const auto& info) {
                             // Test names may not contain spaces, so "half an answer" becomes
                             // "half_an_answer".
                             std::string n = info.param.name;
                             for (char& c : n)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

}  // namespace
