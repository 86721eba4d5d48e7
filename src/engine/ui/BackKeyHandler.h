#pragma once

namespace engine {

// What answers the back key (B, Escape) when no button marked backKey is within reach: a
// screen with no back button of its own, an open list. True when it acted; false passes the
// key on.
class BackKeyHandler {
  public:
    virtual ~BackKeyHandler() = default;
    virtual bool backKeyPressed() = 0;
};

}  // namespace engine
