/*
 * Fills the credits screen from two sources: language keys for the fixed rows, and a JSON credit
 * list for the font rows and the rows created at run time. start() wires the buttons, fills both
 * kinds of row and only then sizes the scrolled list, since the height is the sum of the rows
 * present. Fields left unset are skipped, so a scene may omit rows or buttons.
 */
#include "screens/AboutController.h"

#include <nlohmann/json.hpp>

#include "data/DebugDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalLayout.h"
#include "screens/LinkItem.h"
#include "screens/ScreenUi.h"
#include "screens/SunUtils.h"

using LangKey = LangUtils::KEY;

namespace {

std::string field(const nlohmann::json& row, const char* name) {
    // A missing key or a value that isn't a string gives an empty string, so one bad entry doesn't
    // stop the rest of the list.
    auto it = row.find(name);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void setupRow(const LangUtils& lang, LinkItem* row, LangKey title, LangKey name, std::string url) {
    if (row) row->setup(lang.Get(title), lang.Get(name), url);
}

}  // namespace

void AboutController::readFields(const engine::FieldReader& r) {
    r.readComponent("linkItemSound", linkItemSound);
    r.readComponent("linkItemLace", linkItemLace);
    r.readComponent("linkItemTeam", linkItemTeam);
    r.readComponent("linkItemLang", linkItemLang);
    r.readComponent("linkItemLangKorea", linkItemLangKorea);
    r.readComponent("linkItemLangChina", linkItemLangChina);
    r.readComponent("linkItemFont1", linkItemFont1);
    r.readComponent("linkItemFont2", linkItemFont2);
    r.readComponent("textAppVersion", textAppVersion);
    r.readComponent("btnEnding", btnEnding);
    r.readComponent("btnBack", btnBack);
    r.readObject("itemList", itemList);
    r.read("linkItemTemplate", linkItemTemplate);
}

void AboutController::start() {
    // The shortcut to the ending is shown only when the debug setting asks for it.
    ScreenUi::setShown(btnEnding, gameState(engine()).debugDefine().DEBUG_SHORTCUT_ENDING);
    ScreenUi::bind(btnEnding, [this] { goEpilogue(); });
    ScreenUi::bind(btnBack, [this] { goBack(); });
    ScreenUi::label(engine(), btnBack, LangKey::ABOUT_BTN_BACK);
    setupKeyRows();
    setupListRows();
    // Must follow setupListRows(), or the new rows would be missing from the measured height.
    fitList();
    if (textAppVersion) {
        textAppVersion->setText(gameState(engine()).langUtils().Get(LangKey::ABOUT_APP_VERSION) +
                                SunUtils::getAppVersion());
        ScreenUi::font(engine(), textAppVersion);
    }
}

void AboutController::setupKeyRows() {
    const LangUtils& lang = gameState(engine()).langUtils();
    // Links are looked up by key like any other text, so they can differ by language.
    auto url = [&lang](LangKey key) { return lang.Get(key); };
    setupRow(lang, linkItemSound, LangKey::ABOUT_LINK_SOUND, LangKey::ABOUT_LINK_SOUND_NAME,
             url(LangKey::ABOUT_LINK_SOUND_URL));
    setupRow(lang, linkItemLace, LangKey::ABOUT_LINK_LACE, LangKey::ABOUT_LINK_LACE_NAME,
             url(LangKey::ABOUT_LINK_LACE_URL));
    setupRow(lang, linkItemTeam, LangKey::ABOUT_LINK_TEAM, LangKey::ABOUT_LINK_TEAM_NAME,
             url(LangKey::ABOUT_LINK_TEAM_URL));
    // This row has a title and a name but is given an empty link.
    setupRow(lang, linkItemLang, LangKey::ABOUT_LINK_LANG_EN, LangKey::ABOUT_LINK_LANG_EN_NAME, "");
    setupRow(lang, linkItemLangKorea, LangKey::ABOUT_LINK_LANG_KOREA,
             LangKey::ABOUT_LINK_LANG_KOREA_NAME, url(LangKey::ABOUT_LINK_LANG_KOREA_URL));
    setupRow(lang, linkItemLangChina, LangKey::ABOUT_LINK_LOCALIZE,
             LangKey::ABOUT_LINK_LOCALIZE_NAME, url(LangKey::ABOUT_LINK_LOCALIZE_URL));
}

// The font rows and the library and tool rows come from the credit list, so the credits
// follow what the build really uses.
void AboutController::setupListRows() {
    auto* store = engine().services().find<engine::ResourceStore>();
    const nlohmann::json* doc = store ? store->json(CREDIT_LIST_PATH) : nullptr;
    // The object check also guards value() below, which throws on any other JSON type. After this
    // return the font rows keep what they had, no list rows are made, and start() carries on with
    // fitList().
    if (!doc || !doc->is_object()) {
        engine::Log::line(std::string("credit list unreadable: ") + CREDIT_LIST_PATH);
        return;
    }
    const nlohmann::json fonts = doc->value("fonts", nlohmann::json::array());
    LinkItem* fontRows[] = {linkItemFont1, linkItemFont2};
    // Entries match rows by position and any beyond the second are ignored. A malformed entry
    // leaves its own row untouched and doesn't shift the next one up. is_array() is tested before
    // indexing.
    for (size_t i = 0; i < 2 && fonts.is_array() && i < fonts.size(); ++i) {
        if (fontRows[i] && fonts[i].is_object())
            fontRows[i]->setup(field(fonts[i], "title"), field(fonts[i], "name"),
                               field(fonts[i], "url"));
    }
    const nlohmann::json rows = doc->value("creditList", nlohmann::json::array());
    if (!rows.is_array()) return;
    // Here a title is a language key, passed through langUtils().Get(), whereas the font titles
    // above are shown as written. Rows keep the order of the list.
    for (const auto& row : rows) {
        if (!row.is_object()) continue;
        LinkItem* item = createRow();
        if (item)
            item->setup(gameState(engine()).langUtils().Get(field(row, "title")),
                        field(row, "name"), field(row, "url"));
    }
}

LinkItem* AboutController::createRow() {
    // Without a parent or a template name no row can be made; the caller skips a null result.
    if (!itemList || linkItemTemplate.empty()) return nullptr;
    engine::GameObject* o =
        engine().instantiate(linkItemTemplate, {0, 0, 0}, &itemList->transform());
    if (!o) return nullptr;
    // Scale 1 makes the row's laid-out height equal its size, which fitList() relies on.
    o->transform().setLocalScale({1, 1, 1});
    return o->getComponent<LinkItem>();
}

// The scrolled list is as tall as its rows, so the last one can be scrolled into view.
void AboutController::fitList() {
    if (!itemList) return;
    auto* rect = itemList->getComponent<engine::UiRect>();
    if (!rect) return;
    auto* layout = itemList->getComponent<engine::VerticalLayout>();
    // The sum mirrors VerticalLayout::arrange(): top padding, the rows, and a gap between
    // neighbours. Padding 10, spacing 8 and three rows of 40 give 10 + 120 + 16 = 146.
    float height = layout ? layout->paddingTop : 0;
    int rows = 0;
    for (engine::Transform* child : itemList->transform().children()) {
        auto* r = child->gameObject()->getComponent<engine::UiRect>();
        // Skips what arrange() skips for being inactive or having no UiRect, so neither takes up
        // height.
        if (!r || !child->gameObject()->activeSelf()) continue;
        height += r->size().y;
        ++rows;
    }
    // There is one gap fewer than there are rows, and none for zero or one row.
    if (layout && rows > 1) height += layout->spacing * static_cast<float>(rows - 1);
    // The width is kept. sizeDelta is the height itself only while the list's top and bottom
    // anchors are equal.
    rect->setSizeDelta({rect->sizeDelta().x, height});
}

void AboutController::goBack() {
    engine().loadScene("ChapterScene", BACK_FADE);
}

void AboutController::goEpilogue() {
    // Set on the shared game manager before the load, so the epilogue scene finds the mode already
    // on.
    gameState(engine()).gameManager().modeHard = true;
    engine().loadScene("EpilogueScene", EPILOGUE_FADE);
}
