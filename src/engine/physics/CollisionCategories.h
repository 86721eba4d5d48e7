#pragma once

#include <string>
#include <vector>

#include "engine/physics/CollisionFilter.h"

namespace engine {

// The names a game gives its collision categories, each one bit (the first bit stays the
// uncategorised default). Colliders name their category and what they touch by these names.
class CollisionCategories {
  public:
    static constexpr size_t MAX_NAMES = 15;

    // Replaces the names; those past MAX_NAMES are dropped with a log line.
    void define(const std::vector<std::string>& names);
    const std::vector<std::string>& names() const { return names_; }

    // The filter for a collider of `category` touching `touches`. No category, or no names
    // defined, is the default that touches everything; so is a collider naming an unknown
    // category or touch (logged): a slip in content costs speed, never a contact.
    CollisionFilter filterOf(const std::string& category,
                             const std::vector<std::string>& touches) const;

  private:
    // 0 for an unknown name.
    uint16_t bitOf(const std::string& name) const;

    std::vector<std::string> names_;
};

}  // namespace engine
