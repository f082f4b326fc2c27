/*
 * Names a material's fields for content and settles how wide its outline is.
 */
#include "platform/render/material.h"

namespace Platform {
namespace {

const AssetType<Material> kMaterialType("Material");

constexpr float kOutlineShaderWidth = 6;

}  // namespace

// A width among the values wins under any shader, even a 0. Without one, only the Outline shader
// draws a line, 6 wide.
float Material::outlineWidth() const {
    return values.GetFloat("_OutlineWidth", shader == Shader::Outline ? kOutlineShaderWidth : 0);
}

void Material::Fields(FieldVisitor& field) {
    field("shader", shader);
    field("color", color);
    field("texture", texture);
    field("blend", blend);
    field("depthTest", depthTest);
    field("depthWrite", depthWrite);
    field("doubleSided", doubleSided);
    field("queue", queue);
    field("values", values);
}

void Material::Load(const AssetData& data, const FieldContext& context) {
    FromJson(data.description, *this, context);
}

}  // namespace Platform
