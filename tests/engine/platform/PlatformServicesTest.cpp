/*
 * Checks the small platform services: turning locales into language codes, deciding which web
 * addresses may be opened, and the headless platform that stands in for a real one. The first two
 * are pure lookups driven by tables; the last also reads the captured log to tell why a call was
 * refused.
 */
#include <gtest/gtest.h>

#include "engine/data/TempFolder.h"
#include "engine/device/LogCapture.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/WebAddress.h"
#include "engine/render/NullRenderer.h"

using namespace engine;

// For Chinese, a script named in the language wins over the country, so "zh_Hans" with HK stays
// "zh-Hans". Otherwise TW, HK and MO give "zh-Hant" and the rest "zh-Hans". Letter case doesn't
// matter, and an empty locale falls back to "en".
TEST(SystemLanguage, MapsLocalesToTheGamesCodes) {
    struct Case {
        const char *language, *country, *code;
    } cases[] = {
        {"ja", "JP", "ja"},
        {"en", "US", "en"},
        {"en", "", "en"},
        {"ko", "KR", "ko"},
        {"zh", "CN", "zh-Hans"},
        {"zh", "SG", "zh-Hans"},
        {"zh", "TW", "zh-Hant"},
        {"zh", "HK", "zh-Hant"},
        {"zh", "MO", "zh-Hant"},
        {"zh", "", "zh-Hans"},
        {"zh-Hant", "", "zh-Hant"},
        {"zh_Hans", "HK", "zh-Hans"},
        {"zh-Hant", "CN", "zh-Hant"},
        {"zh-TW", "", "zh-Hant"},
        {"ZH", "tw", "zh-Hant"},
        {"fr", "CA", "fr"},
        {"", "", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "_" + c.country);
        EXPECT_EQ(SystemLanguage::fromLocale(c.language, c.country), c.code);
    }
    // The result depends on the machine running the test, so only its presence can be checked.
    EXPECT_FALSE(SystemLanguage::code().empty());
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.org/page?a=1", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"mailto:someone@example.org", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {" https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WebAddress::isAllowed(c.url), c.allowed);
    }
}

TEST(HeadlessPlatform, RefusesOtherSchemesAndCapturesOnlyWithAPicture) {
    testing_support::TempFolder dir;
    testing_support::LogCapture log;
    NullRenderer r;
    HeadlessPlatform p(dir.path(), "ja", &r);
    EXPECT_EQ(p.language(), "ja");
    EXPECT_FALSE(p.openUrl("file:///tmp/x"));
    EXPECT_TRUE(p.openUrl("https://example.org"));
    // Only the accepted address is recorded.
    EXPECT_EQ(p.opened(), (std::vector<std::string>{"https://example.org"}));
    EXPECT_EQ(log.count("only http and https"), 1);
    p.setClipboardText("code 1234");
    EXPECT_EQ(p.clipboardText(), "code 1234");
    EXPECT_FALSE(p.captureScreen("shot.png"));  // the null renderer has no pixels
    EXPECT_FALSE(p.captureScreen("../outside.png"));
    // One entry after two failed captures: "shot.png" was refused for lack of a picture, not for
    // its name.
    EXPECT_EQ(log.count("bad file name"), 1);
}
