/*
 * Turns an alignment name into its enum value through a fixed table, in which the last four names
 * are aliases of earlier values. "Left" therefore means the middle row, not the top one.
 */
#include "engine/text/TextAlign.h"

#include <array>
#include <utility>

namespace engine {

bool parseTextAlign(const std::string& name, TextAlign& out) {
    static const std::array<std::pair<const char*, TextAlign>, 13> NAMES = {{
        {"UpperLeft", TextAlign::UpperLeft},
        {"UpperCenter", TextAlign::UpperCenter},
        {"UpperRight", TextAlign::UpperRight},
        {"MiddleLeft", TextAlign::MiddleLeft},
        {"MiddleCenter", TextAlign::MiddleCenter},
        {"MiddleRight", TextAlign::MiddleRight},
        {"LowerLeft", TextAlign::LowerLeft},
        {"LowerCenter", TextAlign::LowerCenter},
        {"LowerRight", TextAlign::LowerRight},
        {"TopLeft", TextAlign::UpperLeft},
        {"Center", TextAlign::MiddleCenter},
        {"Left", TextAlign::MiddleLeft},
        {"Right", TextAlign::MiddleRight},
    }};
    // The comparison is exact and case-sensitive. When nothing matches, out is left untouched, so
    // a caller's default survives.
    for (const auto& [n, a] : NAMES) {
        if (name == n) {
            out = a;
            return true;
        }
    }
    return false;
}

}  // namespace engine
