/*
 * Renders a chain of path frames as text, recursing to the root first so the outermost key leads.
 */
#include "engine/data/JsonPath.h"

namespace engine {

std::string JsonPath::toString() const {
    std::string out;
    append(out);
    return out;
}

void JsonPath::append(std::string& out) const {
    if (parent_ == nullptr) return;
    parent_->append(out);
    if (isIndex_) {
        out += '[';
        out += std::to_string(index_);
        out += ']';
        return;
    }
    // No dot goes before the first key.
    if (!out.empty()) out += '.';
    out += key_;
}

}  // namespace engine
