#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LangKeyList.h"
#include "data/ShopMsgInfo.h"
#include "engine/GameObject.h"

namespace engine {
class ResourceStore;
}
class PrefUtils;

// Every visible text in the player's language: the common texts, the story lines of the
// chapter being played and the shop keeper's messages, plus the Chinese font swap.
//
// Text elements are taken as any type with setText(const std::string&) and, for the font,
// setFont(const std::string& fontPath), so screens pass the engine's UI text directly.
class LangUtils {
  public:
    // The device's own numbers for these languages, also the stored "KEY_LANG" value.
    enum class LANGUAGE : int {
        JAPANESE = 22,
        ENGLISH = 10,
        ZH_CN = 40,
        ZH_TW = 41,
        KOREA = 23,
    };

    enum class KEY : int {
#define BRELLITH_LANG_KEY_ENUM(name) name,
        BRELLITH_LANG_KEYS(BRELLITH_LANG_KEY_ENUM)
#undef BRELLITH_LANG_KEY_ENUM
    };

    using ShopMsgInfo = ::ShopMsgInfo;

    static const std::vector<KEY>& allKeys();
    // The key's name, which is its key in the common files.
    static std::string_view keyName(KEY key);

    static inline const std::string FONT_DEFAULT = "font/NotoSansCJK-Regular_subset";
    static inline const std::string FONT_CHINESE = "font/NotoSansSC-Regular_subset";

    // The system language is a code such as "ja", "en-US", "zh-Hans". Without a resource
    // store every table stays empty.
    LangUtils(PrefUtils& prefUtils, engine::ResourceStore* resources,
              std::function<std::string()> systemLanguage);

    void Init(LANGUAGE lang);
    void initShopKuma(LANGUAGE lang);
    void initSelectChapter(const std::string& chapterId);

    std::string Get(KEY key) const;
    std::string Get(const std::string& key) const;
    std::string GetChapterText(const std::string& key) const;

    template <class TextT>
    void applyLangForText(TextT& text, KEY key) {
        text.setText(Get(key));
    }
    template <class TextT>
    void applyLangForText(TextT& text, const std::string& key) {
        text.setText(Get(key));
    }
    // The first text element of the button or its children gets the text.
    template <class TextT>
    void applyLangForButton(engine::GameObject& button, KEY key) {
        if (TextT* text = button.getComponentInChildren<TextT>()) applyLangForText(*text, key);
    }
    template <class TextT>
    void applyFontForText(TextT& text) {
        if (isLangChinese()) text.setFont(FONT_CHINESE);
    }
    template <class TextT>
    void applyFontForButton(engine::GameObject& button) {
        if (TextT* text = button.getComponentInChildren<TextT>()) applyFontForText(*text);
    }

    const std::vector<ShopMsgInfo>& getShopMsgList() const;
    LANGUAGE getCurrentLang() const;
    // Reads the stored language, not the loaded one.
    bool isLangChinese() const;
    // The font a text element shows for the stored language.
    const std::string& fontPath() const;

    // Throws std::invalid_argument("Not Lang File") for a number none of the five languages has.
    static std::string getLangFileName(LANGUAGE lang);
    // The language itself when it is one of the five, else the default (with one log line).
    static LANGUAGE knownOrDefault(LANGUAGE lang);
    // The language whose file name this is; none for any other text.
    static std::optional<LANGUAGE> langFromFileName(std::string_view fileName);
    // The name the language choice shows: "JAPANESE", "ENGLISH", "KOREA", "ZH_CN", "ZH_TW".
    static std::string getLangName(LANGUAGE lang);
    static bool isKnownLang(int value);

    LANGUAGE getTerminalLang() const;
    static LANGUAGE langFromSystemCode(std::string_view code);
    // A system code that reads as the language ("ja", "en", "ko", "zh-Hans", "zh-Hant").
    static std::string systemCode(LANGUAGE lang);

  private:
    using Table = std::map<std::string, std::string>;

    void loadTable(Table& table, const std::string& folder, LANGUAGE lang);
    std::shared_ptr<const std::string> readText(const std::string& path) const;
    static std::string lookup(const Table& table, const std::string& key, const char* what);

    Table sDictionary;
    Table sChapterDictionary;
    std::vector<ShopMsgInfo> sShopMsgList;
    LANGUAGE langCurrent = LANGUAGE::ENGLISH;

    engine::ResourceStore* resources_ = nullptr;
    std::function<std::string()> systemLanguage_;
    PrefUtils& prefUtils_;
};
