/*
 * Queues object references met while a tree is being built and looks them up in one pass
 * afterwards, so a field may name an object created later.
 */
#include "engine/TemplateBuild.h"

#include "engine/Engine.h"
#include "engine/device/Log.h"

namespace engine {

void TemplateBuild::deferReference(std::string path, std::string where,
                                   std::function<void(GameObject*)> set) {
    pending_.push_back({std::move(path), std::move(where), std::move(set)});
}

void TemplateBuild::resolve() {
    for (auto& p : pending_) {
        GameObject* found = nullptr;
        if (root_) found = p.path == root_->name() ? root_ : root_->findChild(p.path);
        if (!found) found = engine_.find(p.path);
        if (!found) Log::line(p.where + ": no object at \"" + p.path + "\"");
        // Called even when nothing was found, so the setter must accept null.
        p.set(found);
    }
    pending_.clear();
}

}  // namespace engine
