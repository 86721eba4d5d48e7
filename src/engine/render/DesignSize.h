#pragma once

namespace engine {

// A rectangle in design pixels (y down).
struct DesignRect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const DesignRect&) const = default;
    constexpr bool empty() const { return w <= 0 || h <= 0; }
};

// The resolution UI and the world camera are laid out in; backends scale and letterbox it
// to the real window. The game names its own at start-up (Engine::setDesignSize); the
// default only keeps a bare engine usable.
struct DesignSize {
    int width = 1280;
    int height = 720;

    constexpr bool operator==(const DesignSize&) const = default;
    constexpr float w() const { return static_cast<float>(width); }
    constexpr float h() const { return static_cast<float>(height); }
    constexpr float aspect() const { return w() / h(); }
    constexpr DesignRect area() const { return {0, 0, w(), h()}; }
};

}  // namespace engine
