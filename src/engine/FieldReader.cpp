/*
 * Copies checked values out of a template's JSON. Each read() fetches its key with get() and
 * assigns the caller's variable once the value has passed its checks, so a false return leaves the
 * default in place; an absent key gives false without a log line, a bad value logs one. Object
 * references can't be looked up yet, so they are handed to the TemplateBuild with a callback that
 * fills the field later.
 */
#include "engine/FieldReader.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/TemplateBuild.h"
#include "engine/device/Log.h"

namespace engine {

const nlohmann::json* FieldReader::get(const char* key) const {
    if (!j_.is_object()) return nullptr;
    // An explicit null counts as absent here, so the default stays without a log line, although
    // has() answers true for it.
    auto it = j_.find(key);
    if (it == j_.end() || it->is_null()) return nullptr;
    return &*it;
}

void FieldReader::wrongType(const char* key, const char* expected) const {
    Log::line(where_ + "." + key + ": expected " + expected + ", keeping the default");
}

namespace {

// Converting a number outside the target's range is undefined, so every number from content
// is checked in the type it is stored in before it is converted.
bool toInt(const nlohmann::json& v, int& out) {
    // The library keeps unsigned, signed and floating numbers apart. Reading 3000000000 as
    // unsigned lets the range test refuse it, where an early cast to int would change the value.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (!std::in_range<int>(u)) return false;
        out = static_cast<int>(u);
    } else if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (!std::in_range<int>(i)) return false;
        out = static_cast<int>(i);
    } else {
        double d = v.get<double>();
        constexpr double LOW = std::numeric_limits<int>::min();
        constexpr double HIGH = std::numeric_limits<int>::max();
        // The fraction is cut off, so 3.9 gives 3 and 2147483647.5 still fits, hence the bound of
        // HIGH + 1. Written as a negated test, it refuses NaN too.
        if (!(d >= LOW && d < HIGH + 1.0)) return false;
        out = static_cast<int>(d);
    }
    return true;
}

bool toFloat(const nlohmann::json& v, float& out) {
    double d = v.get<double>();
    // NaN fails this comparison as well, and 1e39 is refused for being past the largest float.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

bool FieldReader::read(const char* key, bool& out) const {
    const auto* v = get(key);
    if (!v) return false;
    if (v->is_boolean()) {
        out = v->get<bool>();
    } else if (v->is_number_integer()) {
        // 0 gives false and other whole numbers true. A floating value such as 1.0 is not an
        // integer to the library and is refused.
        out = v->is_number_unsigned() ? v->get<uint64_t>() != 0 : v->get<int64_t>() != 0;
    } else {
        wrongType(key, "a boolean");
        return false;
    }
    return true;
}

bool FieldReader::read(const char* key, int& out) const {
    const auto* v = get(key);
    if (!v) return false;
    if (!v->is_number()) {
        wrongType(key, "an integer");
        return false;
    }
    if (!toInt(*v, out)) {
        wrongType(key, "an integer in range");
        return false;
    }
    return true;
}

bool FieldReader::read(const char* key, float& out) const {
    const auto* v = get(key);
    if (!v) return false;
    if (!v->is_number() || !toFloat(*v, out)) {
        wrongType(key, "a number in range");
        return false;
    }
    return true;
}

bool FieldReader::read(const char* key, std::string& out) const {
    const auto* v = get(key);
    if (!v) return false;
    if (!v->is_string()) {
        wrongType(key, "a string");
        return false;
    }
    out = v->get<std::string>();
    return true;
}

namespace {
// May leave out partly written on failure, as with [1, "a"], so callers pass a scratch array
// instead of the field. The size is tested first, as out has room for maxCount numbers.
bool numbers(const nlohmann::json& v, size_t minCount, float* out, size_t maxCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number() || !toFloat(v[i], out[i])) return false;
    }
    return true;
}
}  // namespace

bool FieldReader::read(const char* key, Vec2& out) const {
    const auto* v = get(key);
    if (!v) return false;
    float f[2] = {out.x, out.y};
    if (!numbers(*v, 2, f, 2)) {
        wrongType(key, "[x, y]");
        return false;
    }
    out = {f[0], f[1]};
    return true;
}

bool FieldReader::read(const char* key, Vec3& out) const {
    const auto* v = get(key);
    if (!v) return false;
    float f[3] = {out.x, out.y, out.z};
    // Two numbers are enough: [5, 6] over a default of (0, 0, 2) gives (5, 6, 2), as f began with
    // the field's own z.
    if (!numbers(*v, 2, f, 3)) {
        wrongType(key, "[x, y, z]");
        return false;
    }
    out = {f[0], f[1], f[2]};
    return true;
}

bool FieldReader::read(const char* key, Color& out) const {
    const auto* v = get(key);
    if (!v) return false;
    if (!parseColor(*v, out)) {
        wrongType(key, "a colour");
        return false;
    }
    return true;
}

bool FieldReader::read(const char* key, std::vector<std::string>& out) const {
    const auto* v = get(key);
    if (!v) return false;
    // Filled on the side, so one bad element drops the whole list and the default survives.
    std::vector<std::string> r;
    if (v->is_array()) {
        for (auto& e : *v) {
            if (!e.is_string()) {
                wrongType(key, "a list of strings");
                return false;
            }
            r.push_back(e.get<std::string>());
        }
    } else {
        wrongType(key, "a list of strings");
        return false;
    }
    out = std::move(r);
    return true;
}

bool FieldReader::read(const char* key, std::vector<float>& out) const {
    const auto* v = get(key);
    if (!v) return false;
    std::vector<float> r;
    if (!v->is_array()) {
        wrongType(key, "a list of numbers");
        return false;
    }
    for (auto& e : *v) {
        float f = 0;
        if (!e.is_number() || !toFloat(e, f)) {
            wrongType(key, "a list of numbers");
            return false;
        }
        r.push_back(f);
    }
    out = std::move(r);
    return true;
}

bool FieldReader::read(const char* key, std::vector<Vec2>& out) const {
    const auto* v = get(key);
    if (!v) return false;
    std::vector<Vec2> r;
    bool ok = v->is_array();
    for (size_t i = 0; ok && i < v->size(); ++i) {
        float f[2];
        ok = numbers((*v)[i], 2, f, 2);
        r.push_back({f[0], f[1]});
    }
    if (!ok) {
        wrongType(key, "a list of [x, y]");
        return false;
    }
    out = std::move(r);
    return true;
}

bool FieldReader::read(const char* key, std::vector<Vec3>& out) const {
    const auto* v = get(key);
    if (!v) return false;
    std::vector<Vec3> r;
    bool ok = v->is_array();
    for (size_t i = 0; ok && i < v->size(); ++i) {
        // A missing z is 0 here, since a new element has no default to keep.
        float f[3] = {0, 0, 0};
        ok = numbers((*v)[i], 2, f, 3);
        r.push_back({f[0], f[1], f[2]});
    }
    if (!ok) {
        wrongType(key, "a list of [x, y, z]");
        return false;
    }
    out = std::move(r);
    return true;
}

void FieldReader::readObject(const char* key, GameObject*& out) const {
    // The callback keeps a reference to the caller's field, so that field must stay at its address
    // until the build resolves references.
    deferObject(key, [&out](GameObject* o) { out = o; });
}

void FieldReader::deferObject(const char* key, std::function<void(GameObject*)> set) const {
    std::string path;
    // An empty path means no reference and is passed over without a log line.
    if (!read(key, path) || path.empty()) return;
    if (!build_) {
        Log::line(where_ + "." + key + ": object references need a template build");
        return;
    }
    build_->deferReference(path, where_ + "." + key, std::move(set));
}

void FieldReader::readObjects(const char* key, std::vector<GameObject*>& out) const {
    std::vector<std::string> paths;
    if (!read(key, paths)) return;
    if (!build_) return;
    // Sized now because each callback writes to its own index; the entries are null until then,
    // and the list must not shrink meanwhile.
    out.assign(paths.size(), nullptr);
    for (size_t i = 0; i < paths.size(); ++i) {
        build_->deferReference(paths[i], where_ + "." + key,
                               [&out, i](GameObject* o) { out[i] = o; });
    }
}

bool parseColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        // Alpha starts opaque for the short form: "#ff8000" fills in 255, 128, 0 and leaves the
        // last 255, giving about (1, 0.5, 0, 1).
        unsigned v[4] = {0, 0, 0, 255};
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            try {
                v[i] = static_cast<unsigned>(std::stoul(s.substr(1 + i * 2, 2), nullptr, 16));
            } catch (...) {
                return false;
            }
        }
        out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
        return true;
    }
    // A three-number array gets alpha 1, not the alpha already in out.
    float f[4] = {out.r, out.g, out.b, 1.0f};
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number() || !toFloat(j[i], f[i])) return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace engine
