#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

// The headless run's record of what happened, written by the code at the moment it
// happens: one JSON object per line with the frame "f", the scaled scene time "t" and the
// event name "ev". Without a trace installed, emitting costs a service lookup.
class Trace {
  public:
    using Writer = std::function<void(const std::string& line)>;

    Trace(Engine& engine, Writer writer) : engine_(engine), writer_(std::move(writer)) {}

    void emit(const std::string& ev, nlohmann::json fields = nlohmann::json::object());
    uint64_t lines() const { return lines_; }

    // Emits on the engine's trace if one is installed.
    static void to(Engine& engine, const std::string& ev,
                   nlohmann::json fields = nlohmann::json::object());
    // The same with the fields built only when a trace is installed, for lines that come
    // many times a frame.
    template <class MakeFields,
              class = std::enable_if_t<std::is_invocable_r_v<nlohmann::json, MakeFields>>>
    static void to(Engine& engine, const std::string& ev, MakeFields&& makeFields) {
        if (Trace* t = installed(engine)) t->emit(ev, makeFields());
    }
    static Trace* installed(Engine& engine);

  private:
    Engine& engine_;
    Writer writer_;
    uint64_t lines_ = 0;
};

}  // namespace engine
