#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The back-to-front order of sorting layers, named by the game at start-up (see
// RenderSystem::setSortingLayers). Within a layer, sortingOrder decides, then creation order.
class SortingLayers {
  public:
    static constexpr std::string_view DEFAULT_NAME = "Default";

    SortingLayers() : names_{std::string(DEFAULT_NAME)} {}
    explicit SortingLayers(std::vector<std::string> names) { assign(std::move(names)); }

    // An empty list keeps the one layer "Default".
    void assign(std::vector<std::string> names);
    const std::vector<std::string>& names() const { return names_; }
    // Counts the assignments, so a cached place can tell it is stale.
    int revision() const { return revision_; }

    // The layer's place in the order; -1 for a name not in the list.
    int indexOf(std::string_view name) const;
    // Where an unknown name draws: "Default" when listed, else the back-most layer.
    int defaultIndex() const;

  private:
    std::vector<std::string> names_;
    int revision_ = 0;
};

}  // namespace engine
