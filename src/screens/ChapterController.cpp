/*
 * Builds the chapter list, keeps one chapter selected and leads on to the game or a menu screen.
 * startScreen binds the controls, then init makes the rows and selectAfterBuild picks the first
 * selection. That choice and a tap on a row both end in selectChapter, which writes the chapter to
 * the manager's currentChapterInfo and swaps the artwork between fades; goMainScene starts from
 * that record. goMainScene, goMenu and leaveGame share the tap block, so the first of them to run
 * shuts out the others. Push handlers set at the start are removed in onDestroy.
 */
#include "screens/ChapterController.h"

#include <exception>

#include "data/DebugDefine.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "data/ServerUtils.h"
#include "data/TrophyUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/ChapterListItem.h"
#include "screens/SunUtils.h"
#include "services/Analytics.h"
#include "services/CloudBackend.h"
#include "services/PushMessages.h"

namespace tw = engine::tween;
using LangKey = LangUtils::KEY;

namespace {

// Gives a tween a weak hold on the component's object: the tween doesn't keep it alive and can
// tell when it is gone.
std::weak_ptr<void> lifeOf(engine::Component* c) {
    if (!c) return {};
    return c->gameObject()->shared_from_this();
}

// A fade of an image, appended or joined to the previous step; nothing for a missing image.
void fade(tw::Sequence& seq, engine::Image* image, float alpha, float seconds, bool join) {
    if (!image) return;
    auto step = tw::fadeTo(image, lifeOf(image), alpha, seconds);
    join ? seq.join(std::move(step)) : seq.append(std::move(step));
}

void setShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->setActive(on);
}

// One thumbnail name gives four paths. For "c1" they are ChapterImg/c1 and ChapterImg/c1_white,
// then ChapterImg/Hard/c1_hard and ChapterImg/Hard/c1_hard_white. swapArtwork takes a white one
// while the chapter isn't cleared in that mode.
std::string chapterImg(const ChapterInfo& c) {
    return "ChapterImg/" + c.thumbnail;
}
std::string chapterImgWhite(const ChapterInfo& c) {
    return "ChapterImg/" + c.thumbnail + "_white";
}
std::string chapterImgHard(const ChapterInfo& c) {
    return "ChapterImg/Hard/" + c.thumbnail + "_hard";
}
std::string chapterImgWhiteHard(const ChapterInfo& c) {
    return "ChapterImg/Hard/" + c.thumbnail + "_hard_white";
}

}  // namespace

void ChapterController::readFields(const engine::FieldReader& r) {
    r.readComponent("imageChapter", imageChapter);
    r.readComponent("btnPlay", btnPlay);
    r.readComponent("imagePlay", imagePlay);
    r.readObject("goModeHard", goModeHard);
    r.readComponent("imageChapterHard", imageChapterHard);
    r.readComponent("btnPlayHard", btnPlayHard);
    r.readComponent("imagePlayHard", imagePlayHard);
    r.readComponent("btnShop", btnShop);
    r.readComponent("btnAbout", btnAbout);
    r.readComponent("btnBook", btnBook);
    r.readComponent("btnConfig", btnConfig);
    r.readComponent("btnSound", btnSound);
    r.readComponent("btnGift", btnGift);
    r.readComponent("btnTitle", btnTitle);
    r.readComponent("imageNewMail", imageNewMail);
    r.readObject("scrollView", scrollView);
    r.readObject("contentsLight", contentsLight);
    r.read("preChapterListItem", preChapterListItem);
    quitQuestion.readFields(r);
}

// Nothing shows until a selection fades it in.
void ChapterController::awake() {
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    fade(*seq, imageChapter, 0, 0.01f, false);
    fade(*seq, imagePlay, 0, 0.01f, true);
}

void ChapterController::start() {
    // An exception from any step is logged and skips the steps after it. startScreen binds the
    // controls early, so they already respond if a later step fails.
    try {
        startScreen();
    } catch (const std::exception& e) {
        engine::Log::line(std::string("chapter create error ") + e.what());
    }
}

void ChapterController::startScreen() {
    GameManager& manager = gameState(engine()).gameManager();
    bindControls();
    labelMenu();
    if (manager.isTutorial()) {
        for (engine::Button* b : {btnShop, btnAbout, btnBook, btnSound, btnGift})
            setShown(b, false);
    }
    if (goModeHard) goModeHard->setActive(manager.isHardOpened());
    if (!GameDefine::CONFIG_MENU_SHOW) setShown(btnConfig, false);
    // Comes after the tutorial loop and so has the last word on the sound button, which shows once
    // Chapter02 is cleared.
    setShown(btnSound, manager.isClearChapter("Chapter02"));
    if (auto* audio = engine().services().find<engine::AudioSystem>()) audio->setMasterVolume(1.0f);
    if (imageNewMail) {
        // The mark starts hidden and transparent; the reply handled in checkNewMail shows it and
        // fades it in.
        setShown(imageNewMail, false);
        auto seq = engine().service<tw::TweenManager>().sequence();
        seq->setLink(gameObject()->shared_from_this());
        fade(*seq, imageNewMail, 0, 1.0f, false);
    }
    init();
    // The flag lives in the manager and outlasts this screen, so coming back doesn't ask again
    // until something sets it. During the tutorial it is left as it is, and the check waits for a
    // later visit.
    if (!manager.isTutorial() && manager.checkMailFlg) {
        checkNewMail();
        manager.checkMailFlg = false;
    }
    if (manager.userSendFlg) {
        // Cleared before posting, so each time the flag is set leads to a single post, whatever
        // becomes of the request.
        manager.userSendFlg = false;
        ServerUtils::postUserRecord(gameState(engine()),
                                    engine().services().find<services::CloudBackend>(),
                                    engine().services().find<services::Analytics>());
    }
    if (gameState(engine()).prefUtils().loadGiftGetCnt() < GameDefine::REWARD_GIFT_DAY_MAX)
        highlightGift();
    // Drops the record of the last play; goMainScene starts a new one.
    gameState(engine()).trophyUtils().clearGamePlayResult();
    setPushEvent();
}

void ChapterController::labelMenu() {
    LangUtils& lang = gameState(engine()).langUtils();
    const std::pair<engine::Button*, LangKey> labels[] = {
        {btnShop, LangKey::CHAPTER_BTN_SHOP},   {btnAbout, LangKey::CHAPTER_BTN_MAIL},
        {btnBook, LangKey::CHAPTER_BTN_BOOK},   {btnConfig, LangKey::CHAPTER_BTN_CONFIG},
        {btnSound, LangKey::CHAPTER_BTN_SOUND}, {btnGift, LangKey::CHAPTER_BTN_GIFT}};
    for (const auto& [button, key] : labels) {
        if (!button) continue;
        lang.applyLangForButton<engine::Text>(*button->gameObject(), key);
        lang.applyFontForButton<engine::Text>(*button->gameObject());
    }
}

void ChapterController::bindControls() {
    auto on = [](engine::Button* b, std::function<void()> f) {
        if (!b) return;
        // Old listeners go first, so binding a button again doesn't make one press act twice.
        b->removeAllListeners();
        b->addListener(std::move(f));
    };
    on(btnPlay, [this] { goMainScene(false); });
    on(btnPlayHard, [this] { goMainScene(true); });
    on(btnShop, [this] { goShop(); });
    on(btnAbout, [this] { goMail(); });
    on(btnBook, [this] { goBook(); });
    on(btnConfig, [this] { goConfig(); });
    on(btnSound, [this] { goSound(); });
    on(btnGift, [this] { goBonus(); });
    on(btnTitle, [this] { goAbout(); });
    quitQuestion.bind([this] { leaveGame(); });
}

void ChapterController::highlightGift() {
    if (!btnGift) return;
    // setColors takes all three colours, so the pressed and disabled ones are passed back
    // unchanged and only the normal colour turns yellow.
    btnGift->setColors(GIFT_YELLOW, btnGift->pressedColor(), btnGift->disabledColor());
    if (engine::Text* label = btnGift->label()) label->setColor(GIFT_YELLOW);
}

// The list.

ChapterListItem* ChapterController::createRow(int index) {
    if (!contentsLight) return nullptr;
    engine::GameObject* o =
        engine().instantiate(preChapterListItem, {0, 0, 0}, &contentsLight->transform());
    ChapterListItem* row = o ? o->getComponent<ChapterListItem>() : nullptr;
    if (!row) return nullptr;
    o->transform().setLocalScale({1, 1, 1});
    const ChapterInfo& info = chapters()[index];
    if (row->textChapter)
        gameState(engine()).langUtils().applyLangForText(*row->textChapter, info.no);
    if (row->textTitle)
        gameState(engine()).langUtils().applyLangForText(*row->textTitle, info.title);
    if (row->btnSelect) {
        // The listener keeps the index and the row pointer, so rows and chapters have to stay in
        // the same order while the list is up. A tap asks for the full change: the old artwork
        // fades out first and the play images come back at the end.
        row->btnSelect->addListener([this, index, row] { selectChapter(index, row, true, true); });
    }
    return row;
}

void ChapterController::init() {
    GameManager& manager = gameState(engine()).gameManager();
    int selectIndex = -1;
    ChapterListItem* selectRow = nullptr;
    float height = 0;
    for (size_t i = 0; i < chapters().size(); ++i) {
        ChapterListItem* row = createRow(static_cast<int>(i));
        // Null rows are stored too, which keeps the list in step with chapters(); selectAfterBuild
        // picks rows by chapter index.
        chapterItemList.push_back(row);
        if (row) {
            if (auto* rect = row->gameObject()->getComponent<engine::UiRect>())
                height += rect->size().y;
        }
        // If no row made here is for the manager's current chapter, selectIndex stays -1 and
        // selectAfterBuild falls back to its other cases.
        if (chapters()[i].chapterId == manager.currentChapterInfo.chapterId) {
            selectIndex = static_cast<int>(i);
            selectRow = row;
        }
        // The list ends with the first chapter not yet cleared. With the first two of five cleared
        // there are three rows, the third being the one to play next.
        if (!manager.isClearChapter(chapters()[i].chapterId)) break;
    }
    // The height is set before selectAfterBuild scrolls, because a scroll position is a share of
    // the content's height.
    if (contentsLight) {
        if (auto* rect = contentsLight->getComponent<engine::UiRect>())
            rect->setSizeDelta({rect->sizeDelta().x, height});
    }
    scrollRect = scrollView ? scrollView->getComponent<engine::ScrollView>() : nullptr;
    selectAfterBuild(selectIndex, selectRow);
}

// Outside the tutorial, the current chapter is selected if it has a row. Without one, nothing is
// selected until hard mode is open. In the tutorial, or with hard mode open and no current row,
// the first row is taken.
void ChapterController::selectAfterBuild(int selectIndex, ChapterListItem* selectRow) {
    GameManager& manager = gameState(engine()).gameManager();
    int selectionRow = selectIndex;
    if (!manager.isTutorial()) {
        if (selectIndex >= 0) {
            const bool firstClear = manager.currentChapterFirstClear;
            // Right after a first clear the play images are left out, since clearChapter is about
            // to move the selection on and brings them in itself.
            selectChapter(selectIndex, selectRow, false, !firstClear);
            if (firstClear) {
                // Cleared at once, so the move to the next chapter plays a single time and not on
                // each later visit.
                manager.currentChapterFirstClear = false;
                const int next = selectIndex + 1;
                // After the last chapter the selection returns to the first row and the list
                // scrolls there. Otherwise the list stays at the cleared row: after clearing index
                // 2, index 3 gets selected while the scroll position is still that of row 2.
                if (manager.currentChapterInfo.chapterId == GameManager::CHAPTER_LAST) {
                    clearChapter(0, chapterItemList.empty() ? nullptr : chapterItemList[0]);
                    selectionRow = 0;
                } else if (next < static_cast<int>(chapters().size()) &&
                           next < static_cast<int>(chapterItemList.size())) {
                    clearChapter(next, chapterItemList[next]);
                }
            }
            scrollPosition(selectionRow);
            return;
        }
        if (!manager.isHardOpened()) {
            noSelectChapter();
            noSelectHardChapter();
            scrollPosition(1);
            return;
        }
        selectionRow = 0;
    }
    if (chapterItemList.empty()) return;
    selectChapter(0, chapterItemList[0], false, true);
    scrollPosition(selectionRow);
}

void ChapterController::scrollPosition(int selectRow) {
    if (!scrollRect) return;
    const size_t n = chapterItemList.size();
    if (selectRow < 0 || n == 0) {
        scrollRect->setNormalizedPosition(0);
        return;
    }
    // 1 is the top and 0 the bottom. With four rows, row 0 gives 1, row 1 gives 0.75 and row 3
    // gives 0.25; dividing by the row count means the last row stops short of 0.
    scrollRect->setNormalizedPosition(1.0f - static_cast<float>(selectRow) / static_cast<float>(n));
}

// Selection.

const std::vector<ChapterInfo>& ChapterController::chapters() const {
    return gameState(engine()).gameManager().chapterList.chapterInfoList;
}

bool ChapterController::hardOffered(int index) {
    GameManager& manager = gameState(engine()).gameManager();
    if (!manager.isHardOpened()) return false;
    if (index < 0 || index >= static_cast<int>(chapters().size())) return false;
    // The first chapter needs only hard mode itself. A later one needs its own hard clear or that
    // of the chapter before: with indexes 0 and 1 cleared in hard, 2 is offered and 3 isn't.
    // swapArtwork applies the same rule to the button, so the two have to change together.
    if (manager.isClearHardChapter(chapters()[index].chapterId) || index == 0) return true;
    return manager.isClearHardChapter(chapters()[index - 1].chapterId);
}

void ChapterController::selectChapter(int index, ChapterListItem* chapterListItem, bool prev,
                                      bool showPlay) {
    // Once a move to another screen has begun, neither a tap nor the delayed call from
    // clearChapter may change the chapter being started.
    if (isTapBlock()) return;
    if (index < 0 || index >= static_cast<int>(chapters().size())) return;
    // The old row is unmarked before the new one is marked, so tapping the selected row again
    // leaves it marked.
    if (selectChapterListItem) selectChapterListItem->selectChapter(false);
    if (chapterListItem) chapterListItem->selectChapter(true);
    selectChapterListItem = chapterListItem;
    // Written at once and not after the fades, so a press on play during the animation already
    // starts the newly selected chapter.
    gameState(engine()).gameManager().currentChapterInfo = chapters()[index];
    setShown(btnPlay, true);
    // Takes the hard button away before the fades begin. swapArtwork can bring it back later, for
    // a chapter that already has its own hard clear.
    if (index > 0 &&
        !gameState(engine()).gameManager().isClearHardChapter(chapters()[index - 1].chapterId))
        setShown(btnPlayHard, false);
    engine::Trace::to(engine(), "select",
                      {{"index", index},
                       {"chapterId", chapters()[index].chapterId},
                       {"hard", hardOffered(index)}});

    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    // With all images present, a tap spends 0.5 s fading the play images and 1 s fading the
    // artwork, swaps at 1.5 s, then takes 1 s and 0.5 s to bring them back, 3 s in all. Without
    // prev the swap comes first and only the fades in are left.
    if (prev) {
        fade(*seq, imagePlay, 0, 0.5f, false);
        fade(*seq, imagePlayHard, 0, 0.5f, true);
        fade(*seq, imageChapter, 0, 1.0f, false);
        fade(*seq, imageChapterHard, 0, 1.0f, true);
    }
    seq->appendCallback([this, index] { swapArtwork(index); });
    fade(*seq, imageChapter, 1, 1.0f, false);
    fade(*seq, imageChapterHard, 1, 1.0f, true);
    if (showPlay) {
        fade(*seq, imagePlay, PLAY_ALPHA, 0.5f, false);
        fade(*seq, imagePlayHard, PLAY_ALPHA, 0.5f, true);
    }
}

void ChapterController::swapArtwork(int index) {
    GameManager& manager = gameState(engine()).gameManager();
    // Only the upper end is checked, because selectChapter has already refused a negative index.
    if (index >= static_cast<int>(chapters().size())) return;
    const ChapterInfo& info = chapters()[index];
    if (imageChapter) {
        imageChapter->setSprite(manager.isClearChapter(info.chapterId) ? chapterImg(info)
                                                                       : chapterImgWhite(info));
    }
    // Until hard mode is open, the hard picture, its panel and its button are left as they are.
    if (!manager.isHardOpened()) return;
    std::string hardArt = chapterImgWhiteHard(info);
    if (manager.isClearHardChapter(info.chapterId)) {
        if (goModeHard) goModeHard->setActive(true);
        setShown(btnPlayHard, true);
        hardArt = chapterImgHard(info);
    } else if (index > 0) {
        // Without its own hard clear, the chapter depends on the one before it. If that isn't
        // cleared in hard either, the panel is hidden and the button stays as selectChapter left
        // it, hidden.
        const bool open = manager.isClearHardChapter(chapters()[index - 1].chapterId);
        if (goModeHard) goModeHard->setActive(open);
        if (open) setShown(btnPlayHard, true);
    } else {
        if (goModeHard) goModeHard->setActive(true);
        setShown(btnPlayHard, true);
    }
    if (imageChapterHard) imageChapterHard->setSprite(hardArt);
}

void ChapterController::clearChapter(int nextIndex, ChapterListItem* nextChapterListItem) {
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    // Keeps the chapter just cleared in view for a while before the next one fades in. The
    // callback holds this and a row pointer across the wait, which is why the sequence is linked
    // to this object's life.
    seq->appendInterval(FIRST_CLEAR_WAIT);
    seq->appendCallback([this, nextIndex, nextChapterListItem] {
        selectChapter(nextIndex, nextChapterListItem, true, true);
    });
}

void ChapterController::noSelectChapter() {
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    fade(*seq, imageChapter, 0, 0.01f, false);
    fade(*seq, imagePlay, 0, 0.01f, true);
    // The fade affects only the picture, so the button's object is turned off too; selectChapter
    // turns it on again.
    setShown(btnPlay, false);
}

void ChapterController::noSelectHardChapter() {
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    fade(*seq, imageChapterHard, 0, 0.01f, false);
    fade(*seq, imagePlayHard, 0, 0.01f, true);
}

// Leaving.

void ChapterController::goMainScene(bool hard) {
    GameManager& manager = gameState(engine()).gameManager();
    if (isTapBlock()) return;
    blockTap();
    if (!selectChapterListItem) return;
    // Set before the manager's goMainScene, so the mode is in place when the move to the game
    // begins.
    manager.modeHard = hard;
    manager.goMainScene();
    gameState(engine()).trophyUtils().startGamePlayResult(
        manager.currentChapterInfo.chapterId,
        hard ? TrophyUtils::MODE_HARD : TrophyUtils::MODE_NORMAL);
}

void ChapterController::goMenu(const std::string& scene) {
    if (isTapBlock()) return;
    // Holds for the length of the fade, so a second button can't ask for a different scene
    // meanwhile.
    blockTap();
    engine().loadScene(scene, MENU_FADE);
}

void ChapterController::goShop() {
    goMenu("ShopScene");
}
void ChapterController::goAbout() {
    goMenu("AboutScene");
}
void ChapterController::goMail() {
    goMenu("MailScene");
}
void ChapterController::goConfig() {
    goMenu("ConfigScene");
}
void ChapterController::goSound() {
    goMenu("SoundScene");
}

void ChapterController::goBook() {
    const auto lang = gameState(engine()).langUtils().getCurrentLang();
    // BookController::goBack makes the same choice for the way back; a language added here has to
    // be added there.
    const bool archive =
        lang == LangUtils::LANGUAGE::JAPANESE || lang == LangUtils::LANGUAGE::KOREA;
    goMenu(archive ? "ArchiveScene" : "BookScene");
}

// Not while a move to another screen is under way; the save is flushed as the window closes.
void ChapterController::leaveGame() {
    if (isTapBlock()) return;
    blockTap();
    engine::Log::line("leaving the game from chapter select");
    engine().requestQuit();
}

// The question's own No answers the key while it shows.
bool ChapterController::backKeyPressed() {
    if (!isTapBlock()) quitQuestion.show();
    // The key is reported as handled in both cases, even when the question isn't shown.
    return true;
}

void ChapterController::goBonus() {
    gameState(engine()).prefUtils().saveGiftBtnClicked(PrefUtils::BOOLINT_TRUE);
    engine().loadScene("BonasAdScene", MENU_FADE);
}

// News and push messages.

void ChapterController::checkNewMail() {
    if (gameState(engine()).debugDefine().DEBUG_SERVER_LINK_OFF) return;
    auto* backend = engine().services().find<services::CloudBackend>();
    if (!backend) {
        engine::Log::line("check mail error no cloud backend");
        return;
    }
    services::CloudQuery query = ServerUtils::createTopicQuery(gameState(engine()));
    // Asks only for topics above the stored version: with 7 stored, 8 and 9 match and 7 doesn't. A
    // single result is therefore enough to show the mark.
    query.greaterThan("version", gameState(engine()).prefUtils().loadMailVersion());
    std::weak_ptr<void> life = gameObject()->shared_from_this();
    backend->find(query, [this, life](const services::CloudResult& r) {
        // The reply can come after the screen is gone, so the weak pointer is tested before
        // anything reached through this.
        if (life.expired()) return;
        if (!r.ok) {
            engine::Log::line("check mail error " + r.error);
            return;
        }
        if (!r.data.is_array() || r.data.empty() || !imageNewMail) return;
        setShown(imageNewMail, true);
        auto seq = engine().service<tw::TweenManager>().sequence();
        seq->setLink(gameObject()->shared_from_this());
        fade(*seq, imageNewMail, 1, 1.0f, false);
    });
}

void ChapterController::setPushEvent() {
    // Either condition is enough to listen for messages; only with both false are no handlers set.
    if (!gameState(engine()).gameManager().isHardOpened() &&
        !gameState(engine()).prefUtils().loadPushSettingOpened())
        return;
    auto* push = engine().services().find<services::PushMessages>();
    if (!push) return;
    push->setHandlers([this](const std::string& token) { OnTokenReceived(token); },
                      [this](const services::PushMessage& m) { OnMessageReceived(m); });
    // Remembers that the handlers are this screen's, so removePushEvent does nothing if they were
    // never set and clears them once if they were.
    pushEventAdd = true;
}

void ChapterController::removePushEvent() {
    if (!pushEventAdd) return;
    if (auto* push = engine().services().find<services::PushMessages>()) push->clearHandlers();
    pushEventAdd = false;
    engine::Log::line("removeMsgEvent");
}

void ChapterController::onDestroy() {
    // The handlers capture this with no check on its life, so they have to go before the object
    // does.
    removePushEvent();
}

void ChapterController::OnTokenReceived(const std::string& token) {
    gameState(engine()).prefUtils().savePushToken(token);
}

void ChapterController::OnMessageReceived(const services::PushMessage& message) {
    // A message that merely arrives is ignored; only one the player opened leads anywhere.
    if (!message.notificationOpened) return;
    auto value = [&message](const char* key) {
        auto it = message.data.find(key);
        // A missing key reads as an empty string, so the tests below treat absent and empty values
        // alike.
        return it == message.data.end() ? std::string() : it->second;
    };
    // The url comes first: a message with both url and news opens only the browser, one with just
    // news goes to the mail screen, and one with neither does nothing.
    if (const std::string url = value("url"); !url.empty()) {
        SunUtils::openBrowser(engine(), url);
    } else if (!value("news").empty()) {
        engine().loadScene("MailScene", 0.1f);
    }
}
