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
    writer_(line.dump());
}

void Trace::to(Engine& engine, const std::string& ev, nlohmann::json fields) {
    if (Trace* t = installed(engine)) t->emit(ev, std::move(fields));
}

Trace* Trace::installed(Engine& engine) {
    return engine.services().find<Trace>();
}

}  // namespace engine
