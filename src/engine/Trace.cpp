#include "engine/Trace.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

void Trace::emit(const std::string& ev, nlohmann::json fields) {
    nlohmann::ordered_json line;
    line["f"] = engine_.time().frameCount();
    line["t"] = std::round(engine_.sceneTime() * 1000.0) / 1000.0;
    line["ev"] = ev;
    if (fields.is_object()) {
        for (auto& [k, v] : fields.items()) line[k] = v;
    }
    ++lines_;
    // Text from anywhere may reach a line; a bad byte becomes U+FFFD instead of a throw, and a
    // writer that fails loses its line, never the run.
    std::string text;
    try {
        text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception&) {
        text = R"({"ev":"log","line":"trace: a line could not be written"})";
    }
    try {
        writer_(text);
    } catch (const std::exception&) {
    }
}

void Trace::to(Engine& engine, const std::string& ev, nlohmann::json fields) {
    if (Trace* t = installed(engine)) t->emit(ev, std::move(fields));
}

Trace* Trace::installed(Engine& engine) {
    return engine.services().find<Trace>();
}

}  // namespace engine
