/*
 * Converts a recorded run to one line of JSON and back, and moves that text to and from disk.
 * Writing goes from write() through toJson() and the small *Json helpers; reading goes from read()
 * through parse() and readBody() to the matching *From helpers. Those helpers throw on bad input,
 * and parse() turns the exception into one line of error text, so a caller gets either a whole
 * ReplayFile or none. The two directions share their key names and name tables, so a change on one
 * side needs the same change on the other.
 */
#include "app/ReplayFile.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/ContentFile.h"
#include "engine/device/AppInfo.h"

namespace {

using nlohmann::json;

// 67,108,864 bytes, the limit read() passes on; parse() itself sets none.
constexpr std::size_t MAX_BYTES = 64u << 20;  // hours of play
// In the order of PointerEvent::Type: pointerJson indexes it by the enum value and pointerFrom
// casts the index back, so the two must change together.
constexpr const char* POINTER_TYPES[] = {"down", "up", "move", "wheel"};

// A field by name, or a line that names it.
template <class T>
T field(const json& j, const char* key) {
    // Has to come first: operator[] on a const json does not check for a missing key.
    if (!j.is_object() || !j.contains(key)) {
        throw std::invalid_argument(std::string("no \"") + key + "\"");
    }
    try {
        const json& v = j[key];
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            // The library casts a fraction or an out-of-range number without a check.
            if (!v.is_number_integer()) throw std::invalid_argument("");
            // The parser stores a negative number as signed and the others as unsigned, so the
            // value is read in its own kind before the range test. For uint32_t, -1 and 4294967296
            // are both refused.
            bool fits = v.is_number_unsigned() ? std::in_range<T>(v.get<uint64_t>())
                                               : std::in_range<T>(v.get<int64_t>());
            if (!fits) throw std::invalid_argument("");
        } else if constexpr (std::is_floating_point_v<T>) {
            // A number too big for the type would come back as infinity, which JSON cannot hold.
            if (!v.is_number()) throw std::invalid_argument("");
            double d = v.get<double>();
            // For a float, 1e39 is a finite double but beyond the type's largest value, about
            // 3.4e38, so it is refused here.
            if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<T>::max()) {
                throw std::invalid_argument("");
            }
        }
        return v.get<T>();
    } catch (const std::exception&) {
        // Replaces the message of whatever was thrown above, which is why those throws carry empty
        // text. A string under "id" gives: "id" is not what it should be (string).
        throw std::invalid_argument(std::string("\"") + key + "\" is not what it should be (" +
                                    j[key].type_name() + ")");
    }
}

json pointerJson(const engine::PointerEvent& p) {
    json j = {{"type", POINTER_TYPES[static_cast<int>(p.type)]},
              {"x", p.pos.x},
              {"y", p.pos.y},
              {"id", p.pointer},
              {"primary", p.primary}};
    if (p.type == engine::PointerEvent::Type::Wheel) j["wheel"] = {p.wheel.x, p.wheel.y};
    return j;
}

engine::PointerEvent pointerFrom(const json& j) {
    engine::PointerEvent p;
    std::string type = field<std::string>(j, "type");
    int index = 0;
    while (index < 4 && type != POINTER_TYPES[index]) ++index;
    // The search stops at the first match, so "wheel" leaves index at 3, and 4 means that no name
    // matched.
    if (index == 4) throw std::invalid_argument("unknown pointer event " + type);
    p.type = static_cast<engine::PointerEvent::Type>(index);
    p.pos = {field<float>(j, "x"), field<float>(j, "y")};
    p.pointer = field<int>(j, "id");
    p.primary = field<bool>(j, "primary");
    if (j.contains("wheel")) {
        // Read as doubles and wrapped in an object so that field<float> can apply its range check
        // to both numbers; reading floats directly would skip it.
        auto wheel = field<std::array<double, 2>>(j, "wheel");
        json pair = {{"x", wheel[0]}, {"y", wheel[1]}};
        p.wheel = {field<float>(pair, "x"), field<float>(pair, "y")};
    }
    return p;
}

// A menu step by its name, in the order of NavEvent::Type.
constexpr std::array<const char*, 8> NAV_NAMES = {"up",      "down", "left",  "right",
                                                  "confirm", "back", "pause", "menu"};

engine::NavEvent navFrom(const json& j) {
    if (!j.is_string()) throw std::invalid_argument("a menu step that is not a name");
    auto name = j.get<std::string>();
    for (size_t i = 0; i < NAV_NAMES.size(); ++i) {
        // The position is the enum value: "left" is found at 2 and becomes the NavEvent::Type
        // numbered 2.
        if (name == NAV_NAMES[i]) return {static_cast<engine::NavEvent::Type>(i)};
    }
    throw std::invalid_argument("an unknown menu step \"" + name + "\"");
}

json entryJson(const ReplayFile::Entry& e) {
    const engine::InputFrame& in = e.input;
    json j = {{"f", e.frame},          {"held", in.held},
              {"pressed", in.pressed}, {"released", in.released},
              {"x", in.pointer.x},     {"y", in.pointer.y}};
    // push_back turns a missing key into an array, so a list with no events leaves no key at all.
    // entryFrom reads an absent list as empty.
    for (const auto& p : in.pointers) j["pointers"].push_back(pointerJson(p));
    for (const auto& t : in.texts) {
        j["texts"].push_back({{"editing", t.type == engine::TextEvent::Type::Editing},
                              {"text", t.text},
                              {"start", t.start},
                              {"length", t.length}});
    }
    for (const auto& k : in.keys) {
        j["keys"].push_back(
            {{"key", k.key}, {"down", k.down}, {"repeat", k.repeat}, {"mod", k.modifiers}});
    }
    for (const auto& n : in.navs) j["navs"].push_back(NAV_NAMES[static_cast<size_t>(n.type)]);
    return j;
}

ReplayFile::Entry entryFrom(const json& j) {
    ReplayFile::Entry e;
    e.frame = field<uint64_t>(j, "f");
    engine::InputFrame& in = e.input;
    in.held = field<bool>(j, "held");
    in.pressed = field<bool>(j, "pressed");
    in.released = field<bool>(j, "released");
    in.pointer = {field<float>(j, "x"), field<float>(j, "y")};
    for (const auto& p : j.value("pointers", json::array())) in.pointers.push_back(pointerFrom(p));
    for (const auto& t : j.value("texts", json::array())) {
        in.texts.push_back({field<bool>(t, "editing") ? engine::TextEvent::Type::Editing
                                                      : engine::TextEvent::Type::Input,
                            field<std::string>(t, "text"), field<int>(t, "start"),
                            field<int>(t, "length")});
    }
    for (const auto& k : j.value("keys", json::array())) {
        in.keys.push_back({field<int>(k, "key"), field<bool>(k, "down"), field<bool>(k, "repeat"),
                           field<int>(k, "mod")});
    }
    for (const auto& n : j.value("navs", json::array())) in.navs.push_back(navFrom(n));
    return e;
}

json startJson(const ReplayFile::Start& s) {
    json j = {{"chapter", s.chapter},
              {"scene", s.scene},
              {"hard", s.hard},
              {"lang", s.lang},
              {"device_language", s.deviceLanguage}};
    // The key's presence carries the flag, so a chapter text that is empty stays distinct from
    // having none.
    if (s.hasChapterText) j["chapter_text"] = s.chapterText;
    return j;
}

ReplayFile::Start startFrom(const json& j) {
    ReplayFile::Start s;
    s.chapter = field<std::string>(j, "chapter");
    s.scene = field<std::string>(j, "scene");
    s.hard = field<bool>(j, "hard");
    s.lang = field<std::string>(j, "lang");
    s.deviceLanguage = field<std::string>(j, "device_language");
    s.hasChapterText = j.contains("chapter_text");
    if (s.hasChapterText) s.chapterText = j["chapter_text"].get<std::string>();
    return s;
}

// Everything but the build and the format, which are checked first.
void readBody(const json& j, ReplayFile& r) {
    r.seed = field<uint32_t>(j, "seed");
    r.start = startFrom(field<json>(j, "start"));
    r.clock = field<int64_t>(j, "clock");
    for (const auto& [key, value] : field<json::object_t>(j, "prefs")) {
        // Only whole numbers that fit an int, and strings, are taken. A fraction, a bool or
        // 2147483648 falls through both tests and is refused.
        if (value.is_number_unsigned()
                ? std::in_range<int>(value.get<uint64_t>())
                : value.is_number_integer() && std::in_range<int>(value.get<int64_t>())) {
            r.prefs.emplace(key, value.get<int>());
        } else if (value.is_string()) {
            r.prefs.emplace(key, value.get<std::string>());
        } else {
            throw std::invalid_argument("stored value " + key + " is neither a number nor text");
        }
    }
    // Read before the two lists, since their frame numbers are checked against it.
    r.frames = field<uint64_t>(j, "frames");
    for (const auto& b : j.value("background", json::array_t())) {
        r.background.push_back({field<uint64_t>(b, "f"), field<std::string>(b, "ev") == "resumed"});
        uint64_t f = r.background.back().frame;
        // Frames may repeat here, and one may equal the total: with 100 frames, a suspend after
        // the last one is noted at 100, and 101 is refused. The size test keeps [-2] inside the
        // vector.
        if (f > r.frames || (r.background.size() > 1 && f < r.background.end()[-2].frame)) {
            throw std::invalid_argument("background at frame " + std::to_string(f) +
                                        " is out of order or past the end");
        }
    }
    for (const auto& e : field<json::array_t>(j, "input")) {
        r.input.push_back(entryFrom(e));
        uint64_t f = r.input.back().frame;
        // Stricter than above: frames count from 0, so with 100 of them the last input is at 99,
        // and each must be later than the one before. ReplayInput moves on only when an entry's
        // frame equals its counter, so a repeated or earlier frame would never match and would
        // hold back all entries after it.
        if (f >= r.frames || (r.input.size() > 1 && f <= r.input[r.input.size() - 2].frame)) {
            throw std::invalid_argument("input at frame " + std::to_string(f) +
                                        " is out of order or past the end");
        }
    }
}

}  // namespace

std::string ReplayFile::toJson() const {
    // Made an object up front: an empty store must be written as {}, because readBody refuses null
    // for "prefs".
    json prefsJson = json::object();
    for (const auto& [key, value] : prefs) {
        // Stores whichever type the value holds, as a JSON number or string, which is how readBody
        // tells them apart.
        std::visit([&prefsJson, &key = key](const auto& v) { prefsJson[key] = v; }, value);
    }
    // An array from the start for the same reason: a run with no input writes [], not null.
    json inputJson = json::array();
    for (const auto& e : input) inputJson.push_back(entryJson(e));
    json backgroundJson = json::array();
    for (const auto& b : background) {
        backgroundJson.push_back({{"f", b.frame}, {"ev", b.resumed ? "resumed" : "suspended"}});
    }
    json j = {{"format", FORMAT},          {"version", version}, {"seed", seed},
              {"start", startJson(start)}, {"clock", clock},     {"prefs", prefsJson},
              {"frames", frames},          {"input", inputJson}, {"background", backgroundJson}};
    // An indent of -1 keeps it all on one line. The replace handler writes U+FFFD for invalid
    // UTF-8, where the default would throw.
    return j.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<ReplayFile> ReplayFile::parse(const std::string& text, std::string& error) {
    // With false as the last argument, bad JSON gives a discarded value instead of an exception.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a replay file (not JSON, or cut short)";
        return std::nullopt;
    }
    ReplayFile r;
    try {
        r.version = field<std::string>(j, "version");
        // Version, then format, then body: a recording from another build is reported as that, not
        // as a missing or broken field.
        if (r.version != engine::AppInfo::version()) {
            error = "this replay was recorded by brellith " + r.version + "; this is brellith " +
                    engine::AppInfo::version() + ", which cannot play it";
            return std::nullopt;
        }
        if (field<int>(j, "format") != FORMAT) {
            error = "replay format " + j["format"].dump() + " is not this build's (" +
                    std::to_string(FORMAT) + ")";
            return std::nullopt;
        }
        readBody(j, r);
    } catch (const std::exception& e) {
        // nlohmann's "[json.exception.type_error.302] " prefix says nothing to a player.
        std::string what = e.what();
        size_t cut = what.rfind("] ");
        error = "broken replay file: " + (cut == std::string::npos ? what : what.substr(cut + 2));
        return std::nullopt;
    }
    return r;
}

std::optional<ReplayFile> ReplayFile::read(const std::filesystem::path& file, std::string& error) {
    auto text = engine::ContentFile::read(file, error, MAX_BYTES);
    if (!text) {
        error = "replay: " + error;
        return std::nullopt;
    }
    auto r = parse(*text, error);
    if (!r) error = file.string() + ": " + error;
    return r;
}

bool ReplayFile::write(const std::filesystem::path& file) const {
    // Through a temporary name, so a crash mid-write leaves the last whole recording.
    std::filesystem::path part = file;
    // Appends to the name, so run.json becomes run.json.part in the same directory, and the rename
    // stays within one directory.
    part += ".part";
    FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return false;
    std::string text = toJson();
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Its result counts too, since buffered bytes may fail to reach the disk only then.
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    // Reached only when all bytes were written and the close succeeded, so a failed write leaves
    // the earlier recording in place. With ec, a failed rename is returned as false, not thrown.
    if (ok) std::filesystem::rename(part, file, ec);
    return ok && !ec;
}
