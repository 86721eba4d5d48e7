#pragma once

#include <string>

#include "engine/Component.h"

// A fixed label of a screen: its text comes from the localisation key, and its font
// follows the language, when the screen opens.
class LangLabel : public engine::Behaviour {
  public:
    std::string key;

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void apply();
};
