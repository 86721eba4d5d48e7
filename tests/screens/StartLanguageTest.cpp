#include <string>

#include "data/LangUtils.h"
#include "engine/ui/Text.h"
#include "screens/ScreenFlowFixture.h"
#include "screens/TrophyController.h"
#include "screens/TrophyListItem.h"

// A language given at start (--lang) holds on every screen, for a newcomer too: the device's
// language, which a newcomer's texts follow at each load of the shared state, is that one.
namespace {

using LANGUAGE = LangUtils::LANGUAGE;

class StartLanguage : public ScreenFlow {
  protected:
    void SetUp() override {
        language = "korea";
        ScreenFlow::SetUp();
    }
    // As `brellith --scene NAME` starts it.
    void startAt(const std::string& scene) {
        if (scene == "MainScene") {
            rt->startBattle("Chapter01", false);
        } else {
            rt->loadSharedState();
            rt->engine().loadSceneNow(scene);
        }
        step(0.5f);
    }
    LANGUAGE shownLanguage() { return rt->gameState().langUtils().getCurrentLang(); }
};

}  // namespace

TEST_F(StartLanguage, TheTrophyListOfANewcomerIsInTheChosenLanguage) {
    ASSERT_TRUE(rt->gameState().gameManager().isTutorial());
    startAt("TrophyScene");
    EXPECT_EQ(shownLanguage(), LANGUAGE::KOREA);
    auto* list = find<TrophyController>();
    ASSERT_NE(list, nullptr);
    auto* first = list->contents->getComponentInChildren<TrophyListItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->textTitle->text(), "밤길을 걷다");
}

TEST_F(StartLanguage, EveryScenesTextsStayInTheChosenLanguage) {
    for (const std::string& scene : rt->engine().scenes().names()) {
        for (bool newcomer : {true, false}) {
            SCOPED_TRACE(scene + (newcomer ? " newcomer" : " returning"));
            restart();
            if (!newcomer) {
                rt->gameState().gameManager().load();
                clearChapters(3);
            }
            startAt(scene);
            EXPECT_EQ(shownLanguage(), LANGUAGE::KOREA);
            EXPECT_EQ(rt->gameState().prefUtils().loadLang(), LANGUAGE::KOREA);
        }
    }
}

TEST_F(StartLanguage, AnUnknownNameKeepsTheDevicesLanguage) {
    language = "klingon";
    restart();
    startAt("TrophyScene");
    EXPECT_EQ(shownLanguage(), LANGUAGE::ENGLISH);
}
