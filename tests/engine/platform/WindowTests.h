#pragma once

#include <cstdlib>
#include <cstring>

namespace testing_support {

// Window tests need a display: they run under Xvfb (BRELLITH_XVFB=1, as tools/test.sh
// does) or on a desktop, and skip elsewhere.
inline bool windowTestsEnabled() {
    const char* x = std::getenv("BRELLITH_XVFB");
    const char* d = std::getenv("DISPLAY");
    return (x && std::strcmp(x, "1") == 0) || (d && *d);
}

}  // namespace testing_support

#define SKIP_WITHOUT_DISPLAY()                                                 \
    do {                                                                       \
        if (!testing_support::windowTestsEnabled()) {                          \
            GTEST_SKIP() << "no display (set BRELLITH_XVFB=1 under xvfb-run)"; \
        }                                                                      \
    } while (0)
