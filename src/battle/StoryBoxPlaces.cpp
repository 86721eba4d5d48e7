/*
 * Scores the centre and both edge places by how much of the subject each would hide, and picks the
 * lowest, with some reluctance to leave the current place.
 */
#include "battle/StoryBoxPlaces.h"

#include <algorithm>

namespace {
constexpr float EDGE_MARGIN = 12;   // design px between a side box and the screen's edge
constexpr float MOVE_SHARE = 0.1f;  // share of the subject a move must free
}  // namespace

StoryBoxPlaces::StoryBoxPlaces(float centreWidth, float sideWidth, float helpSideX,
                               float screenWidth)
    : centreWidth_(centreWidth),
      sideWidth_(sideWidth),
      helpSideX_(helpSideX),
      screenWidth_(screenWidth) {}

float StoryBoxPlaces::edgeX() const {
    // A 1280 px screen and a 520 px box give 640 - 12 - 260 = 368.
    return std::max(0.0f, screenWidth_ * 0.5f - EDGE_MARGIN - sideWidth_ * 0.5f);
}

float StoryBoxPlaces::covered(Place p, engine::DesignRect s, Row row) const {
    float left = screenWidth_ * 0.5f + p.x - p.width * 0.5f;
    float w = std::min(left + p.width, s.x + s.w) - std::max(left, s.x);
    float h = std::min(row.bottom, s.y + s.h) - std::max(row.top, s.y);
    return w > 0 && h > 0 ? w * h : 0;
}

StoryBoxPlaces::Place StoryBoxPlaces::choose(std::optional<engine::DesignRect> subject, Row row,
                                             bool help, Place current) const {
    if (help) return besideHelp();
    if (!subject || subject->empty()) return centre();
    Place best = centre();
    float least = covered(best, *subject, row);
    // A centre that hides nothing wins outright, even over a current place within the slack below.
    if (least <= 0) return best;
    for (Place p : {left(), right()}) {
        float c = covered(p, *subject, row);
        if (c < least) best = p, least = c;
    }
    bool known = current == centre() || current == left() || current == right();
    float slack = MOVE_SHARE * subject->w * subject->h;
    // For a 200 x 300 subject the slack is 6000 px²: hiding 20000 where the best place hides 15000
    // stays put.
    if (known && covered(current, *subject, row) - least <= slack) return current;
    return best;
}
