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

    // Start-up wiring. The system language is a code such as "ja", "en-US", "zh-Hans".
    static void setResources(engine::ResourceStore* resources);
    static void setSystemLanguage(std::function<std::string()> systemLanguage);
    // Empties every table and forgets the wiring (tests).
    static void reset();

    static void Init(LANGUAGE lang);
    static void initShopKuma(LANGUAGE lang);
    static void initSelectChapter(const std::string& chapterId);

    static std::string Get(KEY key);
    static std::string Get(const std::string& key);
    static std::string GetChapterText(const std::string& key);

    template <class TextT>
    static void applyLangForText(TextT& text, KEY key) {
        text.setText(Get(key));
    }
    template <class TextT>
    static void applyLangForText(TextT& text, const std::string& key) {
        text.setText(Get(key));
    }
    // The first text element of the button or its children gets the text.
    template <class TextT>
    static void applyLangForButton(engine::GameObject& button, KEY key) {
        if (TextT* text = button.getComponentInChildren<TextT>()) applyLangForText(*text, key);
    }
    template <class TextT>
    static void applyFontForText(TextT& text) {
        if (isLangChinese()) text.setFont(FONT_CHINESE);
    }
    template <class TextT>
    static void applyFontForButton(engine::GameObject& button) {
        if (TextT* text = button.getComponentInChildren<TextT>()) applyFontForText(*text);
    }

    static const std::vector<ShopMsgInfo>& getShopMsgList();
    static LANGUAGE getCurrentLang();
    // Reads the stored language, not the loaded one.
    static bool isLangChinese();
    // The font a text element shows for the stored language.
    static const std::string& fontPath();

    static std::string getLangFileName(LANGUAGE lang);
    // The language whose file name this is; none for any other text.
    static std::optional<LANGUAGE> langFromFileName(std::string_view fileName);
    // The name the language choice shows: "JAPANESE", "ENGLISH", "KOREA", "ZH_CN", "ZH_TW".
    static std::string getLangName(LANGUAGE lang);
    static bool isKnownLang(int value);

    static LANGUAGE getTerminalLang();
    static LANGUAGE langFromSystemCode(std::string_view code);

  private:
    using Table = std::map<std::string, std::string>;

    static void loadTable(Table& table, const std::string& folder, LANGUAGE lang);
    static std::shared_ptr<const std::string> readText(const std::string& path);
    static std::string lookup(const Table& table, const std::string& key, const char* what);

    static inline Table sDictionary;
    static inline Table sChapterDictionary;
    static inline std::vector<ShopMsgInfo> sShopMsgList;
    static inline LANGUAGE langCurrent = LANGUAGE::ENGLISH;

    static inline engine::ResourceStore* resources_ = nullptr;
    static inline std::function<std::string()> systemLanguage_;
};
