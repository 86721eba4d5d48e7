// The game's own screens against a real deployment (server/start.sh); tools/test.sh starts one
// and points BRELLITH_PARSE_CLIENT at its client file. Without it these tests are skipped.
#include <chrono>
#include <cstdlib>

#include "../services/ServerAdmin.h"
#include "CloudFlowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/ChapterController.h"
#include "screens/MailController.h"
#include "screens/MailItem.h"
#include "screens/PresentController.h"

using Key = LangUtils::KEY;

namespace {

// Each run's data carries its own marker, so runs against one long-lived server don't meet.
// News versions begin with "~", above the digits and letters other tests use, then the time,
// so this run's items are the newest of their class.
std::string marker() {
    // Eight hex digits, each drawn separately from the sixteen in the string.
    std::random_device device;
    std::string out;
    for (int i = 0; i < 8; ++i) out += "0123456789abcdef"[device() % 16];
    return out;
}

// Text order equals time order only while the millisecond count keeps its number of digits, which
// is 13 for present dates. The marker comes after the time, so it only decides between runs
// started in the same millisecond.
std::string newestPrefix(const std::string& mark) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return "~" + std::to_string(ms) + mark;
}

// Adds a real server to the flow: settings tell the game where to connect, and admin puts news and
// present codes on the same server from outside the game. A test posts its data first, then opens
// the screen and reads what the player would see.
class CloudServer : public CloudFlow {
  protected:
    void SetUp() override {
        CloudFlow::SetUp();
        const char* file = std::getenv("BRELLITH_PARSE_CLIENT");
        if (file == nullptr || *file == '\0') {
            // Skipping returns from SetUp before start(), so rt and admin are still null here. The
            // test body is not run, and the base TearDown copes with a null runtime.
            GTEST_SKIP() << "BRELLITH_PARSE_CLIENT is not set (tools/test.sh starts a server)";
        }
        settings = services::ParseSettings::fromFile(file);
        ASSERT_TRUE(settings) << "unreadable " << file;
        admin = std::make_unique<ServerAdmin>(file);
        start(settings);
    }

    // A row without a text gives "?" instead of being left out, so an index in this list is also
    // the index in mailItemList.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        if (auto* mail = find<MailController>()) {
            for (MailItem* row : mail->mailItemList)
                out.push_back(row && row->textMail ? row->textMail->text() : "?");
        }
        return out;
    }
    // The news screen of this run, once its list has come.
    void openNews() {
        open("MailScene");
        auto* mail = find<MailController>();
        ASSERT_TRUE(mail);
        // The message line is visible while loading and also when an error is shown, so its
        // disappearance means that a list arrived.
        ASSERT_TRUE(waitFor([&] { return !shown(mail->textMsg); })) << "no news answer";
    }
    static bool shown(engine::Text* t) { return t && t->gameObject()->activeInHierarchy(); }
    static bool has(const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    }
    // Gives -1 when the text is absent, so comparing with 0 or 1 checks both presence and place.
    static int indexOf(const std::vector<std::string>& list, const std::string& text) {
        auto it = std::find(list.begin(), list.end(), text);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }
    // The arguments follow the order language, version, text, link, flags. A caller that needs a
    // flag but no link passes "" to hold the link's place.
    void post(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"news"};
        all.insert(all.end(), args.begin(), args.end());
        ASSERT_FALSE(admin->run(all).is_null());
    }
    // Enters a code on the open present screen and returns the message that answers it. The text
    // is emptied after the press, so whatever ends the wait was written in a later frame. A code
    // answered during the press itself would have its message wiped and come back as "no answer",
    // so this suits cloud codes only.
    std::string redeem(const std::string& code) {
        auto* present = find<PresentController>();
        if (!present || !press("type:" + code) || !press("ok")) return "no screen";
        present->textMsg->setText("");
        if (!waitFor([&] { return !present->textMsg->text().empty(); })) return "no answer";
        return present->textMsg->text();
    }

    // Set when the fixture object is built, and each test gets its own object, so tests of one run
    // don't share a marker either.
    std::string run = marker();
    std::optional<services::ParseSettings> settings;
    std::unique_ptr<ServerAdmin> admin;
};

TEST_F(CloudServer, FirstReportCreatesTheRecordAndTheNextStartUpdatesIt) {
    clearChapters(3);
    manager().userSendFlg = true;
    open("ChapterScene");
    // Waiting for either line lets a refused report fail at once instead of using up the whole
    // time limit.
    ASSERT_TRUE(waitFor([&] { return logged("send success") || logged("send error"); }));
    ASSERT_TRUE(logged("send success")) << "the first report failed";
    const std::string id = prefs().loadUserId();
    const std::string authId = prefs().loadUserAuthId();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(authId.size(), 32u);

    // The next app start: a new session from the stored anonymous id, an update of that record.
    start(settings);
    // start() built a new runtime on the same data folder, so this id has been read back from what
    // the first run saved.
    EXPECT_EQ(prefs().loadUserId(), id);
    manager().userSendFlg = true;
    open("ChapterScene");
    // The log belongs to the fixture and survives start(), so the first run's success line is
    // still in it and the second one brings the count to 2.
    ASSERT_TRUE(waitFor([&] { return loggedCount("send success") == 2 || logged("send error"); }));
    EXPECT_FALSE(logged("send error")) << "an update was refused";
    EXPECT_EQ(prefs().loadUserId(), id);
    EXPECT_EQ(prefs().loadUserAuthId(), authId);
}

TEST_F(CloudServer, NewsOfTheLanguageAndPlatformNewestFirstTheFirstVersionStored) {
    const std::string v = newestPrefix(run);
    post({"jp", v + ".0001", "jp older " + run, "https://brellith.example.com/a"});
    // Has the highest Japanese version of the three, so if the platform filter failed it would
    // take the first row and its version would be stored.
    post({"jp", v + ".0003", "jp ios " + run, "", "--ios-only"});
    post({"jp", v + ".0002", "jp newer " + run});
    post({"en", v + ".0009", "en " + run});
    rt->engine().frame(STEP);
    lang().Init(LangUtils::LANGUAGE::JAPANESE);
    openNews();
    const auto list = rows();
    // News from earlier runs may follow on a long-lived server, so only the first two rows are
    // checked and the size is only a lower bound.
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0], "jp newer " + run);
    EXPECT_EQ(list[1], "jp older " + run);
    EXPECT_FALSE(has(list, "jp ios " + run));
    EXPECT_FALSE(has(list, "en " + run));
    // The stored version is that of the first row shown, not the .0003 or .0009 of the items that
    // were filtered out.
    EXPECT_EQ(prefs().loadMailVersion(), v + ".0002");
    auto* mail = find<MailController>();
    // The newer item was posted without a link and the older one with it, so only row 1 has an
    // active link button.
    EXPECT_FALSE(mail->mailItemList[0]->btnUrl->gameObject()->activeSelf());
    EXPECT_TRUE(mail->mailItemList[1]->btnUrl->gameObject()->activeSelf());
    EXPECT_TRUE(press("link:1"));
}

TEST_F(CloudServer, ItemsAfterTheClearShowOnlyOnceHardModeIsOpen) {
    const std::string v = newestPrefix(run);
    post({"ko", v + ".0001", "ko always " + run});
    post({"ko", v + ".0002", "ko after clear " + run, "", "--after-clear"});
    lang().Init(LangUtils::LANGUAGE::KOREA);
    openNews();
    auto list = rows();
    EXPECT_TRUE(has(list, "ko always " + run));
    EXPECT_FALSE(has(list, "ko after clear " + run));
    // The first item was passed over, so nothing is stored.
    EXPECT_EQ(prefs().loadMailVersion(), PrefUtils::DEFAULT_MAIL_VERSION);

    // A clear rank on the last chapter is enough to open hard mode, as the next line confirms.
    prefs().saveChapterClearRank(GameManager::CHAPTER_LAST, 1);
    ASSERT_TRUE(manager().isHardOpened());
    // Loading the scene again builds a new list, now with the later item allowed in first place.
    openNews();
    list = rows();
    EXPECT_EQ(indexOf(list, "ko after clear " + run), 0);
    EXPECT_EQ(indexOf(list, "ko always " + run), 1);
    EXPECT_EQ(prefs().loadMailVersion(), v + ".0002");
}

TEST_F(CloudServer, VersionsSortAsTextAndTheBadgeShowsOnlyUnseenNews) {
    const std::string v = newestPrefix(run);
    post({"en", v + ".0009", "nine " + run});
    // Compared as text, .0010 comes after .0009 because the third digit decides, 1 against 0. This
    // works because the numbers are padded to four digits.
    post({"en", v + ".0010", "ten " + run});
    lang().Init(LangUtils::LANGUAGE::ENGLISH);
    openNews();
    const auto list = rows();
    EXPECT_EQ(indexOf(list, "ten " + run), 0);
    EXPECT_EQ(indexOf(list, "nine " + run), 1);
    EXPECT_EQ(prefs().loadMailVersion(), v + ".0010");

    // Opens chapter select as a player whose last seen version is the given one. The stored
    // version and checkMailFlg are set before the scene opens. When no badge comes, the wait runs
    // its full three seconds, because absence can only be shown by giving the answer time to
    // arrive.
    auto badge = [&](const std::string& seen) {
        prefs().saveMailVersion(seen);
        clearChapters(1);
        manager().checkMailFlg = true;
        open("ChapterScene");
        auto* chapter = find<ChapterController>();
        EXPECT_TRUE(chapter);
        waitFor([&] { return chapter->imageNewMail->gameObject()->activeSelf(); },
                std::chrono::seconds(3));
        return chapter->imageNewMail->gameObject()->activeSelf();
    };
    // The newest item is .0010: a player who saw .0009 gets the badge, one who saw .0010 does not.
    EXPECT_TRUE(badge(v + ".0009"));
    EXPECT_FALSE(badge(v + ".0010"));
}

TEST_F(CloudServer, PresentCodesOnceEachWithTheGrantTable) {
    // Close enough to the limit that the grant would pass it: anything from 499 up ends at 999999.
    // The continue count starts at 2, so the 12 expected below is a grant of ten.
    prefs().saveMoney(999500);
    prefs().saveContinueCnt(2);
    // The marker makes the codes new on the server in each run, so a code used up by an earlier
    // run can't spoil the first redeem.
    const std::string orbs = "0000" + run + "o", moons = "0000" + run + "m";
    ASSERT_FALSE(admin->run({"present", orbs, "orb_a"}).is_null());
    ASSERT_FALSE(admin->run({"present", moons, "moon_a"}).is_null());
    open("PresentScene");
    const std::string success = lang().Get(Key::PRESENT_MSG_CODE_SERVER_SUCCESS);
    // The same message answers a used code and an unknown one.
    const std::string gone = lang().Get(Key::PRESENT_MSG_CODE_SERVER_INVALID_C0002);

    EXPECT_EQ(redeem(orbs), success);
    EXPECT_EQ(prefs().loadMoney(), 999999);  // capped
    EXPECT_EQ(redeem(orbs), gone);           // used
    EXPECT_EQ(redeem(moons), success);
    EXPECT_EQ(prefs().loadContinueCnt(), 12);
    EXPECT_EQ(redeem("0000" + run + "unknown"), gone);
    EXPECT_EQ(prefs().loadMoney(), 999999);
    EXPECT_EQ(prefs().loadContinueCnt(), 12);
    // A code from the cloud is not marked on the device: the server keeps it used.
    EXPECT_FALSE(prefs().loadCode(orbs));
}

TEST_F(CloudServer, TheBuiltInCodeWorksOncePerDeviceWithoutAsking) {
    open("PresentScene");
    auto* present = find<PresentController>();
    ASSERT_TRUE(present);
    ASSERT_TRUE(press("type:1225"));
    ASSERT_TRUE(press("ok"));
    // Checked without running a frame after the press, so the answer has to come from the device
    // and not from the cloud.
    EXPECT_TRUE(shows(present->textMsg, Key::PRESENT_MSG_CODE_YOYAKU_THANKYOU));
    EXPECT_EQ(prefs().loadLightCnt("LightCross"), 10);
    step(1.1f);
    EXPECT_FLOAT_EQ(present->imagePresent->transform().localScale().x, 1.0f);

    // Moved away from 10, so that a second grant would show, whether it added to the count or set
    // it again.
    prefs().saveLightCnt("LightCross", 4);
    ASSERT_TRUE(press("type:1225"));
    ASSERT_TRUE(press("ok"));
    EXPECT_TRUE(shows(present->textMsg, Key::PRESENT_MSG_CODE_USED));
    EXPECT_EQ(prefs().loadLightCnt("LightCross"), 4);

    ASSERT_TRUE(press("type:12345"));
    ASSERT_TRUE(press("ok"));
    EXPECT_TRUE(shows(present->textMsg, Key::PRESENT_MSG_CODE_INVALID));
}

}  // namespace
