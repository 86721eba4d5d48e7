#pragma once

#include <string>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// Swaps a creature's picture for one of its poses ("run", "leap" …), and its hit-flash
// silhouette with it, so the flash keeps the shape on screen. A pose is a picture named after the
// creature's own with "_" and the pose's name appended; the empty pose is the picture it started
// with.
class SpritePose {
  public:
    static constexpr const char* FLASH_CHILD = "Flash";

    // Remembers the pictures of "Sprites" (and its flash overlay) as they are now.
    void attach(engine::GameObject* sprites);
    void show(const std::string& pose);
    const std::string& current() const { return current_; }

  private:
    static std::string posed(const std::string& base, const std::string& pose);

    engine::SpriteRenderer* body_ = nullptr;
    engine::SpriteRenderer* flash_ = nullptr;
    std::string bodyBase_;
    std::string flashBase_;
    std::string current_;
};
