/*
 * Reads the shared drawing fields and resolves the sorting layer's name to an index. The index is
 * cached with the list and revision it came from, and changing the name or the list's revision
 * forces a new lookup.
 */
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
    layerName_ = name;
    // Clearing the list pointer makes the cached index stale, so the new name is looked up on the
    // next call.
    layersSeen_ = nullptr;
}

int Drawable::sortingLayerIndex(const SortingLayers& layers) const {
    if (layersSeen_ == &layers && layersRevision_ == layers.revision()) return layerIndex_;
    layersSeen_ = &layers;
    layersRevision_ = layers.revision();
    layerIndex_ = layers.indexOf(layerName_);
    if (layerIndex_ < 0) {
        Log::line("unknown sorting layer \"" + layerName_ + "\", using the default layer");
        // The fallback is cached like a found index, which keeps the warning from being logged on
        // every call.
        layerIndex_ = layers.defaultIndex();
    }
    return layerIndex_;
}

}  // namespace engine
