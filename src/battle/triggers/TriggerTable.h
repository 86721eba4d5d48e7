#pragma once

#include <span>
#include <string_view>

namespace engine::tween {
class Sequence;
}
class TriggerContext;

// A set-piece appends its steps to the trigger's sequence (the timeline waits for them) or
// runs sequences of its own.
using TriggerStage = void (*)(TriggerContext& ctx, engine::tween::Sequence& seq);

struct TriggerRow {
    std::string_view id;
    TriggerStage stage;
};

// Every trigger id chapters may name, with its set-piece.
std::span<const TriggerRow> triggerTable();

// The set-piece of an id, or null for an id nobody knows.
TriggerStage findTrigger(std::string_view id);
