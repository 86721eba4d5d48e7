#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
class UiRect;
}  // namespace engine

// The box behind the story line: follows the line's fade, shows the speaker's name in its own
// label ("Demon: Well, well." reads as the name over the words), breaks a long line near its
// middle so no short phrase is left alone on a line, and steps aside to the right while a help
// picture is shown so the two never cover each other. The director still writes and fades the
// line itself. Template fields: "text", "name" (texts), "box" (the box image), "helpImages"
// (pictures that push the box aside), "sideX"/"sideWidth", "centreWidth" (design px).
class StoryBox : public engine::Behaviour {
  public:
    engine::Text* text = nullptr;
    engine::Text* name = nullptr;
    engine::Image* box = nullptr;
    std::vector<engine::GameObject*> helpImages;
    float sideX = 250;
    float sideWidth = 520;
    float centreWidth = 900;

    // A line split into speaker and words; no speaker when the line has no short "Name: " head.
    struct Line {
        std::string speaker;
        std::string words;
    };
    static Line splitSpeaker(const std::string& line);
    static Line splitQuoted(const std::string& line);
    // Breaks a line without breaks of its own at the space nearest its middle.
    static std::string balance(const std::string& words);

    void readFields(const engine::FieldReader& r) override;
    void update() override;

  private:
    void takeLine();
    void place();
    void follow();
    bool helpShown() const;
    void fitWords(bool named);

    struct Place {
        engine::Vec2 at;
        float height = 0;
    };
    std::optional<Place> namedPlace_;  // the words' place in the template, under the name
    std::string shown_;
    float placedX_ = -1;
};
