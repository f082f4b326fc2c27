/*
 * Keeps enabled suns in an ActiveSet and works out the light that falls on a face. LightingFor
 * picks the sun for a camera's layers, and On turns the chosen lighting into a colour factor.
 */
#include "platform/render/sun_light.h"

#include "platform/render/layer_mask_field.h"
#include "platform/scene/active_set.h"

namespace Platform {
namespace {

const ComponentType<SunLight> kSunLightType("SunLight");

}  // namespace

Vec3 Lighting::On(Vec3 normal) const {
    // Faces turned away from the sun are held at 0, leaving them the ambient light.
    const float sunlight = std::max(glm::dot(Normalized(normal), Normalized(toSun)), 0.0f);
    return Vec3(ambient.r, ambient.g, ambient.b) + Vec3(sun.r, sun.g, sun.b) * sunlight;
}

Lighting SunLight::LightingFor(LayerMask cameraMask) {
    Lighting lighting;
    ActiveSet<SunLight>::Get().ForEach([&](const SunLight& light) {
        // Later matches overwrite earlier ones, so set order decides.
        if (light._cullingMask & cameraMask) lighting = light._lighting;
    });
    return lighting;
}

void SunLight::Fields(FieldVisitor& field) {
    field("toSun", _lighting.toSun);
    field("color", _lighting.sun);
    field("ambient", _lighting.ambient);
    LayerMaskField(field, "layers", _cullingMask);
}

void SunLight::OnEnable() {
    ActiveSet<SunLight>::Get().Add(*this);
}

void SunLight::OnDisable() {
    ActiveSet<SunLight>::Get().Remove(*this);
}

}  // namespace Platform
