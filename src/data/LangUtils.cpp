/*
 * Loads the texts of one language and answers lookups in them. Init picks the language, stores it
 * and fills the common table and the shop messages; initSelectChapter then fills the chapter table
 * in that same language, so it has to come after Init. Lookups read only these tables, while the
 * font choice asks the stored preference. The static functions map a language to its file name,
 * shown name and system code, and read file names and system codes back.
 */
#include "data/LangUtils.h"

#include <stdexcept>

#include <cctype>

#include "data/GameDefine.h"
#include "data/LangFile.h"
#include "data/PrefUtils.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

namespace {

// Expanded from the same list as the KEY enum, so a key's number is also its index here. Both must
// keep using that one list, or names and keys drift apart.
constexpr std::string_view KEY_NAMES[] = {
#define BRELLITH_LANG_KEY_NAME(name) #name,
    BRELLITH_LANG_KEYS(BRELLITH_LANG_KEY_NAME)
#undef BRELLITH_LANG_KEY_NAME
};

// Brings codes to one form before they are compared: "zh_TW" becomes "zh-tw".
std::string lowerWithDashes(std::string_view code) {
    std::string out(code);
    for (char& c : out) c = c == '_' ? '-' : static_cast<char>(std::tolower(c));
    return out;
}

std::vector<std::string> subtags(const std::string& code) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The loop also runs when start equals the size, so an empty code yields one empty tag and the
    // caller can take front() without a check.
    while (start <= code.size()) {
        std::size_t dash = code.find('-', start);
        if (dash == std::string::npos) dash = code.size();
        out.push_back(code.substr(start, dash - start));
        start = dash + 1;
    }
    return out;
}

// Chinese counts as simplified or traditional only when the code says which.
std::optional<LangUtils::LANGUAGE> chineseScript(const std::vector<std::string>& tags) {
    // Starts at 1 because tag 0 is the language itself. The first tag that matches decides:
    // "zh-hans-hk" is simplified, since "hans" comes before "hk".
    for (std::size_t i = 1; i < tags.size(); ++i) {
        const std::string& t = tags[i];
        if (t == "hans" || t == "cn" || t == "sg") return LangUtils::LANGUAGE::ZH_CN;
        if (t == "hant" || t == "tw" || t == "hk" || t == "mo") return LangUtils::LANGUAGE::ZH_TW;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<LangUtils::KEY>& LangUtils::allKeys() {
    static const std::vector<KEY> keys = [] {
        std::vector<KEY> all;
        for (std::size_t i = 0; i < std::size(KEY_NAMES); ++i) all.push_back(static_cast<KEY>(i));
        return all;
    }();
    return keys;
}

std::string_view LangUtils::keyName(KEY key) {
    // A negative number turns into a huge unsigned one, so the single comparison below covers both
    // ends of the range.
    auto index = static_cast<std::size_t>(key);
    return index < std::size(KEY_NAMES) ? KEY_NAMES[index] : std::string_view();
}

// Loads nothing yet: the tables stay empty until Init. The preferences are held by reference and
// must outlive this object.
LangUtils::LangUtils(PrefUtils& prefUtils, engine::ResourceStore* resources,
                     std::function<std::string()> systemLanguage)
    : resources_(resources), systemLanguage_(std::move(systemLanguage)), prefUtils_(prefUtils) {}

void LangUtils::Init(LANGUAGE lang) {
    // Checked first because getLangFileName throws for an unknown number. The checked value is
    // also what gets saved, so a damaged stored language is replaced here. The chapter table is
    // not reloaded: after a language change during a chapter, initSelectChapter has to be called
    // again.
    lang = knownOrDefault(lang);
    langCurrent = lang;
    prefUtils_.saveLang(lang);
    loadTable(sDictionary, "Lang/Common/", lang);
    initShopKuma(lang);
}

// Leaves langCurrent and the stored language unchanged, so the messages can be loaded in a
// language of their own. If the default file is missing as well, the list stays empty.
void LangUtils::initShopKuma(LANGUAGE lang) {
    lang = knownOrDefault(lang);
    sShopMsgList.clear();
    std::string path = "Lang/Shop/" + getLangFileName(lang);
    auto text = readText(path);
    if (!text && lang != GameDefine::LANG_DEFAULT) {
        engine::Log::line("no text file " + path + ", using " +
                          getLangFileName(GameDefine::LANG_DEFAULT));
        text = readText("Lang/Shop/" + getLangFileName(GameDefine::LANG_DEFAULT));
    }
    if (text) sShopMsgList = LangFile::parseMessages(*text);
}

void LangUtils::initSelectChapter(const std::string& chapterId) {
    // For a chapter id "x" and Korean this reads "Lang/Chapter/x/korea". Before Init, langCurrent
    // is English.
    loadTable(sChapterDictionary, "Lang/Chapter/" + chapterId + "/", langCurrent);
}

// A missing language file falls back to the default language's, so a language whose texts
// are not yet written still shows words.
void LangUtils::loadTable(Table& table, const std::string& folder, LANGUAGE lang) {
    // Cleared before reading, so a failed load leaves an empty table rather than texts of the
    // previous language or chapter.
    table.clear();
    std::string path = folder + getLangFileName(lang);
    auto text = readText(path);
    if (!text && lang != GameDefine::LANG_DEFAULT) {
        path = folder + getLangFileName(GameDefine::LANG_DEFAULT);
        engine::Log::line("no text file " + folder + getLangFileName(lang) + ", using " + path);
        text = readText(path);
    }
    if (!text) {
        engine::Log::line("no text file " + path);
        return;
    }
    LangFile::KeyValueResult result = LangFile::parseKeyValues(*text);
    // A duplicate is not fatal: the entries read before it are still moved into the table below.
    if (!result.duplicateKey.empty()) {
        engine::Log::line("text file " + path + " line " + std::to_string(result.duplicateLine) +
                          ": key " + result.duplicateKey +
                          " twice, the rest of the file is not loaded");
    }
    table = std::move(result.table);
}

std::shared_ptr<const std::string> LangUtils::readText(const std::string& path) const {
    if (!resources_) {
        engine::Log::line("LangUtils has no resource store for " + path);
        return nullptr;
    }
    return resources_->text(path);
}

std::string LangUtils::lookup(const Table& table, const std::string& key, const char* what) {
    auto it = table.find(key);
    if (it != table.end()) return it->second;
    // A content error: show the key itself so the gap is visible on screen.
    engine::Log::line(std::string("no ") + what + " for key " + key);
    return key;
}

std::string LangUtils::Get(KEY key) const {
    // Goes through the key's name, so both overloads search the same table and treat a missing
    // text alike.
    return Get(std::string(keyName(key)));
}

std::string LangUtils::Get(const std::string& key) const {
    return lookup(sDictionary, key, "text");
}

std::string LangUtils::GetChapterText(const std::string& key) const {
    engine::Log::line("key=" + key);
    return lookup(sChapterDictionary, key, "story line");
}

const std::vector<ShopMsgInfo>& LangUtils::getShopMsgList() const {
    return sShopMsgList;
}

LangUtils::LANGUAGE LangUtils::getCurrentLang() const {
    return langCurrent;
}

bool LangUtils::isLangChinese() const {
    // Init sets the stored and the loaded language together, but a saveLang made elsewhere changes
    // this answer at once, before the texts are reloaded. An unknown stored number simply counts
    // as not Chinese.
    LANGUAGE stored = prefUtils_.loadLang();
    return stored == LANGUAGE::ZH_CN || stored == LANGUAGE::ZH_TW;
}

// Names a font for both cases, whereas applyFontForText leaves the element's font as it is when
// the language is not Chinese.
const std::string& LangUtils::fontPath() const {
    return isLangChinese() ? FONT_CHINESE : FONT_DEFAULT;
}

bool LangUtils::isKnownLang(int value) {
    // LANGUAGE has int as its underlying type, so casting an arbitrary int is well defined and a
    // number without a case falls through to false.
    switch (static_cast<LANGUAGE>(value)) {
        case LANGUAGE::JAPANESE:
        case LANGUAGE::ENGLISH:
        case LANGUAGE::ZH_CN:
        case LANGUAGE::ZH_TW:
        case LANGUAGE::KOREA:
            return true;
    }
    return false;
}

std::string LangUtils::getLangFileName(LANGUAGE lang) {
    switch (lang) {
        case LANGUAGE::JAPANESE:
            return "japanese";
        case LANGUAGE::ENGLISH:
            return "english";
        case LANGUAGE::ZH_CN:
            return "zh_cn";
        case LANGUAGE::ZH_TW:
            return "zh_tw";
        case LANGUAGE::KOREA:
            return "korea";
    }
    throw std::invalid_argument("Not Lang File");
}

// Only a damaged save holds another number: the default language stands in, said once.
LangUtils::LANGUAGE LangUtils::knownOrDefault(LANGUAGE lang) {
    // This goes by LANG_LIST, while isKnownLang and the name functions have their own switches. A
    // new language needs an entry in each of them; one that is in the list but has no file name
    // would make getLangFileName throw.
    for (LANGUAGE known : GameDefine::LANG_LIST) {
        if (known == lang) return lang;
    }
    engine::Log::line("Not Lang File " + std::to_string(static_cast<int>(lang)) + ", using " +
                      getLangFileName(GameDefine::LANG_DEFAULT));
    return GameDefine::LANG_DEFAULT;
}

std::optional<LangUtils::LANGUAGE> LangUtils::langFromFileName(std::string_view fileName) {
    for (LANGUAGE lang : GameDefine::LANG_LIST) {
        // The match is exact and case-sensitive: "zh_cn" is found, "ZH_CN" is not.
        if (getLangFileName(lang) == fileName) return lang;
    }
    return std::nullopt;
}

std::string LangUtils::getLangName(LANGUAGE lang) {
    switch (lang) {
        case LANGUAGE::JAPANESE:
            return "JAPANESE";
        case LANGUAGE::ENGLISH:
            return "ENGLISH";
        case LANGUAGE::ZH_CN:
            return "ZH_CN";
        case LANGUAGE::ZH_TW:
            return "ZH_TW";
        case LANGUAGE::KOREA:
            return "KOREA";
    }
    // An unknown number is shown as its digits instead of throwing, unlike getLangFileName.
    return std::to_string(static_cast<int>(lang));
}

LangUtils::LANGUAGE LangUtils::getTerminalLang() const {
    // Without a callback the code is empty, which ends in the default language.
    return langFromSystemCode(systemLanguage_ ? systemLanguage_() : std::string());
}

LangUtils::LANGUAGE LangUtils::langFromSystemCode(std::string_view code) {
    // "en-US" becomes the tags "en" and "us", and only the first decides. For "zh" the later tags
    // choose the script, so "zh-Hant-TW" gives ZH_TW, while a bare "zh" gets the default language.
    std::vector<std::string> tags = subtags(lowerWithDashes(code));
    const std::string& primary = tags.front();
    if (primary == "ja") return LANGUAGE::JAPANESE;
    if (primary == "en") return LANGUAGE::ENGLISH;
    if (primary == "ko") return LANGUAGE::KOREA;
    if (primary == "zh") return chineseScript(tags).value_or(GameDefine::LANG_DEFAULT);
    return GameDefine::LANG_DEFAULT;
}

// Each of the five codes leads back to the same language through langFromSystemCode; keep the two
// in step when changing either.
std::string LangUtils::systemCode(LANGUAGE lang) {
    switch (lang) {
        case LANGUAGE::JAPANESE:
            return "ja";
        case LANGUAGE::ENGLISH:
            return "en";
        case LANGUAGE::ZH_CN:
            return "zh-Hans";
        case LANGUAGE::ZH_TW:
            return "zh-Hant";
        case LANGUAGE::KOREA:
            return "ko";
    }
    return "en";
}
