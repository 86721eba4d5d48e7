/*
 * Parses the hold and act options of a scripted run and tells whether the button is held at a
 * given time. Both parsers refuse the whole text with a message in error instead of keeping part
 * of it, and parseAct asks SimControls::knows, so an unknown action is found before the run
 * starts.
 */
#include "app/SimScript.h"

#include "app/SimControls.h"

#include <charconv>
#include <cmath>

namespace {

std::optional<double> number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    size_t used = 0;
    try {
        double v = std::stod(s, &used);
        // The whole text must be a number, so 1x is refused, as are negative and infinite values.
        if (used != s.size() || !std::isfinite(v) || v < 0) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::vector<SimScript::Hold>> SimScript::parseHolds(const std::string& spec,
                                                                  std::string& error) {
    std::vector<Hold> out;
    size_t start = 0;
    // The <= lets an empty last part through to be refused, so a trailing comma is an error and so
    // is an empty text.
    while (start <= spec.size()) {
        size_t comma = spec.find(',', start);
        std::string part =
            spec.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t dash = part.find('-');
        auto from = dash == std::string::npos ? std::nullopt : number(part.substr(0, dash));
        auto to = dash == std::string::npos ? std::nullopt : number(part.substr(dash + 1));
        if (!from || !to || *to < *from) {
            error = "bad hold \"" + part + "\" (want FROM-TO in seconds, e.g. 0.5-2.0)";
            return std::nullopt;
        }
        out.push_back({*from, *to});
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::optional<SimScript::Act> SimScript::parseAct(const std::string& spec, std::string& error) {
    // The first colon splits, so 3:select:2 is the action select:2 at 3 seconds.
    size_t colon = spec.find(':');
    auto at = colon == std::string::npos ? std::nullopt : number(spec.substr(0, colon));
    std::string action = colon == std::string::npos ? "" : spec.substr(colon + 1);
    if (!at || action.empty()) {
        error = "bad act \"" + spec + "\" (want T:ACTION, e.g. 3.5:quick)";
        return std::nullopt;
    }
    if (!SimControls::knows(action)) {
        error = "bad act \"" + spec + "\" (unknown action " + action + ")";
        return std::nullopt;
    }
    return Act{*at, action};
}

bool SimScript::heldAt(double t) const {
    for (const auto& h : holds) {
        // The end is left out: 0.5-2.0 is held at 0.5 but not at 2.0.
        if (t >= h.from && t < h.to) return true;
    }
    return false;
}
