/*
 * Shows the news list along with links to other screens and pages. Start labels and binds the
 * controls, then asks the cloud backend for the news; the answer arrives through a callback,
 * becomes rows under the contents object, and sets the content height. Separately, the first
 * opening registers for push messages, and a received token is saved and then posted with the user
 * record. The push handlers point at this object, so onDestroy must remove them.
 */
#include "screens/MailController.h"

#include "data/DebugDefine.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "data/ServerUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/MailItem.h"
#include "screens/SunUtils.h"
#include "services/Analytics.h"
#include "services/CloudBackend.h"
#include "services/PushMessages.h"

using LangKey = LangUtils::KEY;

namespace {

// Ignores a null button and replaces earlier listeners, so that repeated binding does not stack
// actions.
void onPress(engine::Button* b, std::function<void()> f) {
    if (!b) return;
    b->removeAllListeners();
    b->addListener(std::move(f));
}

// A text field of a news item; anything else is an item that cannot be shown.
std::string textField(const nlohmann::json& item, const char* key) {
    // The at call throws when the key is absent, so a missing field and one of the wrong type both
    // end in the catch of createMailList.
    const auto& value = item.at(key);
    if (!value.is_string()) throw std::runtime_error(std::string(key) + " is not a text");
    return value.get<std::string>();
}

bool flagField(const nlohmann::json& item, const char* key) {
    auto it = item.find(key);
    // An absent or null flag counts as false; a value of another type throws and drops the item.
    if (it == item.end() || it->is_null()) return false;
    if (!it->is_boolean()) throw std::runtime_error(std::string(key) + " is not a flag");
    return it->get<bool>();
}

}  // namespace

void MailController::readFields(const engine::FieldReader& r) {
    r.readComponent("textMsg", textMsg);
    r.readComponent("textVersion", textVersion);
    r.readComponent("textApp", textApp);
    r.readObject("scrollView", scrollView);
    r.readObject("contents", contents);
    r.read("preMailItem", preMailItem);
    r.readComponent("btnAbout", btnAbout);
    r.readComponent("btnBack", btnBack);
    r.readComponent("btnReview", btnReview);
    r.readComponent("btnPolicy", btnPolicy);
    r.readObject("apps", apps);
}

void MailController::start() {
    labelScreen();
    bindControls();
    getMailList();
    setPushEvent();
}

void MailController::labelScreen() {
    if (textMsg) gameState(engine()).langUtils().applyLangForText(*textMsg, LangKey::MAIL_MSG_LOAD);
    if (textVersion) {
        textVersion->setText(gameState(engine()).langUtils().Get(LangKey::MAIL_MSG_VERSION) +
                             SunUtils::getAppVersion());
    }
    if (textApp) gameState(engine()).langUtils().applyLangForText(*textApp, LangKey::MAIL_MSG_APP);
    for (engine::Text* t : {textMsg, textVersion, textApp}) {
        if (t) gameState(engine()).langUtils().applyFontForText(*t);
    }
    const std::pair<engine::Button*, LangKey> labels[] = {{btnAbout, LangKey::MAIL_BTN_ABOUT},
                                                          {btnBack, LangKey::MAIL_BTN_BACK}};
    for (const auto& [button, key] : labels) {
        if (!button) continue;
        gameState(engine()).langUtils().applyLangForButton<engine::Text>(*button->gameObject(),
                                                                         key);
        gameState(engine()).langUtils().applyFontForButton<engine::Text>(*button->gameObject());
    }
}

void MailController::bindControls() {
    onPress(btnBack, [this] { goBack(); });
    onPress(btnAbout, [this] { goAbout(); });
    onPress(btnReview, [this] { goReview(); });
    onPress(btnPolicy, [this] { goPolicy(); });
    if (!apps) return;
    for (engine::Transform* t : apps->transform().children()) {
        engine::GameObject* o = t->gameObject();
        // The object's name is the key that goApp looks up in URL_OTHER_APPS, so renaming a child
        // in the scene breaks its link. It is copied into the action.
        const std::string tag = o->name();
        onPress(o->getComponent<engine::Button>(), [this, tag] { goApp(tag); });
    }
}

// The list.

void MailController::getMailList() {
    // With the server link switched off the loading message simply stays on screen.
    if (gameState(engine()).debugDefine().DEBUG_SERVER_LINK_OFF) return;
    auto* backend = engine().services().find<services::CloudBackend>();
    if (!backend) {
        engine::Log::line("mail error no cloud backend");
        if (textMsg)
            gameState(engine()).langUtils().applyLangForText(*textMsg,
                                                             LangKey::MAIL_MSG_LOAD_ERROR);
        return;
    }
    // The answer may come after the screen is gone, so the callback tests this weak pointer before
    // it touches any member.
    std::weak_ptr<void> life = gameObject()->shared_from_this();
    backend->find(ServerUtils::createTopicQuery(gameState(engine())),
                  [this, life](const services::CloudResult& r) {
                      if (life.expired()) return;
                      if (!r.ok) {
                          engine::Log::line("mail error " + r.error);
                          if (textMsg)
                              gameState(engine()).langUtils().applyLangForText(
                                  *textMsg, LangKey::MAIL_MSG_LOAD_ERROR);
                          return;
                      }
                      mailAnswered(r.data);
                  });
}

void MailController::mailAnswered(const nlohmann::json& list) {
    // An answer that is not an array is treated as an empty list, and the loading message is
    // hidden either way.
    createMailList(list.is_array() ? list : nlohmann::json::array());
    if (textMsg) textMsg->gameObject()->setActive(false);
}

void MailController::createMailList(const nlohmann::json& list) {
    bool first = true;
    for (const auto& item : list) {
        // Each item has its own try block, so one malformed item is logged and skipped while the
        // rest still appear.
        try {
            addMailItem(item, first);
        } catch (const std::exception& e) {
            engine::Log::line(std::string("mail error ") + e.what());
        }
        // Cleared whatever became of the item: the mark belongs to the first place in the list,
        // not to the first row shown.
        first = false;
    }
    fitContents();
}

// False when the item waits for hard mode.
bool MailController::addMailItem(const nlohmann::json& item, bool first) {
    if (!item.is_object()) throw std::runtime_error("a news item is not an object");
    if (flagField(item, "clearFlg") && !gameState(engine()).gameManager().isHardOpened())
        return false;
    const std::string msg = textField(item, "msg");
    // A missing or null url is allowed and gives a row without a link button, while a url of
    // another type rejects the item.
    const std::string url =
        item.contains("url") && !item["url"].is_null() ? textField(item, "url") : std::string();
    // All fields are read before the row is created, so an item that throws leaves no half-filled
    // row behind.
    const std::string version = textField(item, "version");
    mailItemList.push_back(createRow(msg, url));
    // Only the item at the head of the list sets the saved version; later ones leave it alone.
    if (first) gameState(engine()).prefUtils().saveMailVersion(version);
    return true;
}

// Returns null when the contents object, the prefab instance or its MailItem is missing. The
// caller stores that null, and fitContents skips it.
MailItem* MailController::createRow(const std::string& msg, const std::string& url) {
    if (!contents) return nullptr;
    engine::GameObject* o = engine().instantiate(preMailItem, {0, 0, 0}, &contents->transform());
    MailItem* row = o ? o->getComponent<MailItem>() : nullptr;
    if (!row) return nullptr;
    o->transform().setLocalScale({1, 1, 1});
    if (row->textMail) row->textMail->setText(msg);
    if (row->btnUrl) {
        // A button hidden by an empty url is still bound, which has no effect while it cannot be
        // pressed.
        row->btnUrl->gameObject()->setActive(!url.empty());
        onPress(row->btnUrl, [this, url] { openBrowser(url); });
    }
    return row;
}

void MailController::fitContents() {
    if (!contents) return;
    auto* rect = contents->getComponent<engine::UiRect>();
    if (!rect) return;
    float height = 0;
    for (MailItem* row : mailItemList) {
        if (!row) continue;
        if (auto* r = row->gameObject()->getComponent<engine::UiRect>()) height += r->size().y;
    }
    // Keeps the width and replaces the height with the sum of the rows: heights of 80, 120 and 100
    // give 300.
    rect->setSizeDelta({rect->sizeDelta().x, height});
    // Done after the resize, since a normalized position is relative to the size of the content.
    if (scrollView) {
        if (auto* scroll = scrollView->getComponent<engine::ScrollView>())
            scroll->setNormalizedPosition(1);
    }
}

// Push registration, once per install.

void MailController::setPushEvent() {
    if (gameState(engine()).prefUtils().loadPushSettingOpened()) return;
    // Saved before the handlers are set, so later openings return at the check above.
    gameState(engine()).prefUtils().savePushSettingOpened(PrefUtils::BOOLINT_TRUE);
    auto* push = engine().services().find<services::PushMessages>();
    if (!push) return;
    push->setHandlers([this](const std::string& token) { OnTokenReceived(token); },
                      [](const services::PushMessage&) {});
    // Records that the handlers belong to this screen; removePushEvent clears nothing without it.
    pushEventAdd = true;
}

void MailController::removePushEvent() {
    if (!pushEventAdd) return;
    if (auto* push = engine().services().find<services::PushMessages>()) push->clearHandlers();
    // Reset so that a second call does nothing.
    pushEventAdd = false;
    engine::Log::line("removeMsgEvent");
}

void MailController::onDestroy() {
    removePushEvent();
}

void MailController::OnTokenReceived(const std::string& token) {
    // The token is stored first, so that it is already in the preferences when the user record is
    // posted.
    gameState(engine()).prefUtils().savePushToken(token);
    ServerUtils::postUserRecord(gameState(engine()),
                                engine().services().find<services::CloudBackend>(),
                                engine().services().find<services::Analytics>());
}

// Leaving.

void MailController::openBrowser(const std::string& url) {
    SunUtils::openBrowser(engine(), url);
}

void MailController::goBack() {
    engine().loadScene("ChapterScene", BACK_FADE);
}

void MailController::goAbout() {
    engine().loadScene("AboutScene", ABOUT_FADE);
}

void MailController::goReview() {
    // Counts presses of the review button, not reviews written: a stored 2 becomes 3 before the
    // page opens.
    gameState(engine()).prefUtils().saveReviewClicked(
        gameState(engine()).prefUtils().loadReviewClicked() + 1);
    openBrowser(gameState(engine()).gameSettings().URL_APP_REVIEW);
}

void MailController::goPolicy() {
    openBrowser(gameState(engine()).gameSettings().URL_BRELLITH_POLICY);
}

void MailController::goApp(const std::string& tag) {
    auto it = gameState(engine()).gameSettings().URL_OTHER_APPS.find(tag);
    // A name with no entry in the table does nothing when pressed.
    if (it == gameState(engine()).gameSettings().URL_OTHER_APPS.end()) return;
    openBrowser(it->second);
}
