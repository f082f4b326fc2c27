/*
 * Shows a visitor the set bits of a mask as a list, so 5 becomes 0 and 2, then rebuilds the mask
 * from the list as the visitor leaves it.
 */
#include "platform/render/layer_mask_field.h"

namespace Platform {

void LayerMaskField(FieldVisitor& field, std::string_view name, LayerMask& mask) {
    std::vector<int> layers;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (mask >> layer & 1) layers.push_back(layer);
    }
    field(name, layers);

    // Repeated layers do no harm, as their bits are merged.
    mask = 0;
    for (const int layer : layers) {
        if (layer < 0 || layer >= kLayerCount) throw JsonError("there is no layer " + std::to_string(layer));
        mask |= LayerMask{1} << layer;
    }
}

}  // namespace Platform
