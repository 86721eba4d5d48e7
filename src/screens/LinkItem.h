#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One credit row of the about screen: what was done, by whom, and a link button that opens
// their page (hidden when there is none).
class LinkItem : public engine::Behaviour {
  public:
    engine::Text* textTitle = nullptr;
    engine::Text* textName = nullptr;
    engine::Button* btnLink = nullptr;
    std::string url;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void setup(const std::string& title, const std::string& name, const std::string& link);
};
