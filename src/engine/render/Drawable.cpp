#include "engine/render/Drawable.h"

#include "engine/FieldReader.h"
#include "engine/device/Log.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void Drawable::readFields(const FieldReader& r) {
    r.read("color", color_);
    std::string layer = layerName_;
    if (r.read("sortingLayer", layer)) setSortingLayer(layer);
    r.read("sortingOrder", sortingOrder_);
    std::string blend;
    if (r.read("blend", blend)) {
        if (blend == "additive") {
            blend_ = BlendMode::Additive;
        } else if (blend == "alpha") {
            blend_ = BlendMode::Alpha;
        } else {
            Log::line(r.where() + ": unknown blend \"" + blend + "\", using alpha");
        }
    }
}

void Drawable::setSortingLayer(const std::string& name) {
    int i = SortingLayers::indexOf(name);
    if (i < 0) {
        Log::line("unknown sorting layer \"" + name + "\", using Default");
        i = SortingLayers::DEFAULT_INDEX;
    }
    layerName_ = SortingLayers::NAMES[static_cast<size_t>(i)];
    layerIndex_ = i;
}

}  // namespace engine
