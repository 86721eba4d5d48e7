#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/StoryBoxPlaces.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
class UiRect;
}  // namespace engine

class MainController;

// The box behind the story line: follows the line's fade, shows the speaker's name in its own
// label ("Demon: Well, well." reads as the name over the words), breaks a long line near its
// middle so no short phrase is left alone on a line, and steps aside to the right while a help
// picture is shown so the two never cover each other. A boss on screen is what the story talks
// about, so the box takes the narrow place at either edge when that covers less of the boss;
// the next-line button follows the box's bottom-right corner. The director still writes and
// fades the line itself. Template fields: "text", "name" (texts), "box" (the box image),
// "helpImages" (pictures that push the box aside), "sideX"/"sideWidth", "centreWidth" (design
// px), "sideFontSize" (the words' size in the narrow box; 0 keeps the template's), "mainController"
// (whose boss and camera it keeps clear of), "next" (the button).
class StoryBox : public engine::Behaviour {
  public:
    static constexpr float TEXT_MARGIN = 56;  // design px of box the words leave, both sides
    static constexpr float EDGE_ROOM = 10;    // design px kept clear of the frame, top and bottom

    engine::Text* text = nullptr;
    engine::Text* name = nullptr;
    engine::Image* box = nullptr;
    std::vector<engine::GameObject*> helpImages;
    float sideX = 250;
    float sideWidth = 520;
    float centreWidth = 900;
    int sideFontSize = 0;
    MainController* mainController = nullptr;
    engine::GameObject* next = nullptr;

    // A line split into speaker and words; no speaker when the line has no short "Name: " head.
    struct Line {
        std::string speaker;
        std::string words;
    };
    static Line splitSpeaker(const std::string& line);
    static Line splitQuoted(const std::string& line);
    // Breaks a line without breaks of its own at the space nearest its middle; a line without
    // spaces after the comma or stop nearest its middle.
    static std::string balance(const std::string& words);
    static std::string balanceAtMarks(const std::string& words);

    void readFields(const engine::FieldReader& r) override;
    void update() override;

  private:
    void takeLine();
    void place();
    void apply(StoryBoxPlaces::Place p);
    void placeNext(engine::UiRect& boxRect);
    void follow();
    bool helpShown() const;
    std::optional<engine::DesignRect> subjectArea() const;
    void fitWords(bool named);
    int centreFontSize_ = 0;

    struct Place {
        engine::Vec2 at;
        float height = 0;
    };
    std::optional<Place> namedPlace_;  // the words' place in the template, under the name
    std::string shown_;
    std::optional<StoryBoxPlaces::Place> placed_;
};
