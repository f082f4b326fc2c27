/*
 * Does the common work of renderers: it registers them as draw sources while enabled, and turns
 * material, own values and sorting order into a queue and a state for flat geometry. Submit checks
 * the camera's layers before the derived class gets to draw.
 */
#include "platform/render/drawable.h"

#include "platform/render/camera.h"
#include "platform/scene/active_set.h"

namespace Platform {

void Drawable::Fields(FieldVisitor& field) {
    field("material", _material);
    field("values", _values);
    field("sortingOrder", _sortingOrder);

    // The tint lives in `_values`, so it is visited as a copy and written back only when the field
    // is there. Otherwise a missing field would still store a "_Color".
    Color own = color();
    field("color", own);
    if (field.Has("color")) SetColor(own);
}

void Drawable::OnEnable() {
    ActiveSet<DrawSource>::Get().Add(*this);
}

void Drawable::OnDisable() {
    ActiveSet<DrawSource>::Get().Remove(*this);
}

const Material& Drawable::material() const {
    static const Material kPlain;
    return _material ? *_material : kPlain;
}

const ShaderValues& Drawable::ValuesWith(std::string_view name) const {
    return _values.Has(name) ? _values : material().values;
}

DrawList& Drawable::AddFlat(RenderQueue& queue, int defaultQueue) const {
    const int named = material().queue;
    return queue.AddFlat(node(), _sortingOrder, named == Material::kAutomaticQueue ? defaultQueue : named);
}

DrawState Drawable::FlatState(std::shared_ptr<Texture> texture, Blend defaultBlend) const {
    const Material& look = material();
    // An opaque material gives way to the caller's default here.
    return {.texture = std::move(texture),
            .blend = look.blend == Blend::Opaque ? defaultBlend : look.blend,
            .depthTest = look.depthTest};
}

void Drawable::Submit(RenderQueue& queue) {
    if (node().IsOnLayers(queue.camera().cullingMask())) Draw(queue);
}

}  // namespace Platform
