#pragma once

#include <optional>

#include "engine/render/DesignSize.h"

// Where the story box may stand across the screen, and which of those covers least of what
// the story is about (a boss on screen). The box keeps its height and row; only its centre and
// width change. Positions are the box's centre from the screen's centre, in design px.
class StoryBoxPlaces {
  public:
    struct Place {
        float x = 0;
        float width = 0;
        constexpr bool operator==(const Place&) const = default;
    };
    // The box's row on screen: its top and bottom edges, design px from the top.
    struct Row {
        float top = 0, bottom = 0;
    };

    StoryBoxPlaces(float centreWidth, float sideWidth, float helpSideX, float screenWidth);

    Place centre() const { return {0, centreWidth_}; }
    // Beside a help picture, which stands on the left.
    Place besideHelp() const { return {helpSideX_, sideWidth_}; }
    Place left() const { return {-edgeX(), sideWidth_}; }
    Place right() const { return {edgeX(), sideWidth_}; }

    // The place for a box in `row` given where it stands now: beside the help picture while
    // one shows; else the place covering least of `subject`, the centre when nothing is
    // covered. The box only moves when that frees a clear share of the subject, so a boss
    // walking about does not make it hop.
    Place choose(std::optional<engine::DesignRect> subject, Row row, bool help,
                 Place current) const;
    // Design px² of `subject` under the box at `p`.
    float covered(Place p, engine::DesignRect subject, Row row) const;

  private:
    float edgeX() const;

    float centreWidth_, sideWidth_, helpSideX_, screenWidth_;
};
