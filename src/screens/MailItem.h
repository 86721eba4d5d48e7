#pragma once

#include "engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One news item of the news screen: its text, and the button that opens its link.
class MailItem : public engine::Behaviour {
  public:
    engine::Text* textMail = nullptr;
    engine::Button* btnUrl = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;
};
