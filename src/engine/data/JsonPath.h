#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Where the reader is inside a document: a chain of stack frames, one per key or array index.
// Only turned into text when something goes wrong, so reading allocates nothing for it.
class JsonPath {
  public:
    JsonPath() = default;
    JsonPath(const JsonPath& parent, std::string_view key) : parent_(&parent), key_(key) {}
    JsonPath(const JsonPath& parent, std::size_t index)
        : parent_(&parent), index_(index), isIndex_(true) {}

    // "eventInfoList[3].eventEnemy.hp"; empty at the root.
    std::string toString() const;

  private:
    void append(std::string& out) const;

    const JsonPath* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

}  // namespace engine
