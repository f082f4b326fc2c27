#pragma once

#include "platform/render/material.h"
#include "platform/render/render_queue.h"
#include "platform/scene/node.h"

namespace Platform {

/// What the renderers of meshes, sprites, shadows and particles share. Every camera with its node's layer draws it.
class Drawable : public Component, private DrawSource {
public:
    void Fields(FieldVisitor& field) override;

    /// Null draws a mesh lit and opaque, and anything else as a plain sprite.
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// This renderer's own shader values. They go before the material's, and stay when that is swapped.
    ShaderValues& values() { return _values; }
    const ShaderValues& values() const { return _values; }

    /// The tint, which is the value "_Color". It multiplies the material's colour.
    Color color() const { return _values.GetColor("_Color"); }
    void SetColor(const Color& color) { _values.SetColor("_Color", color); }

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// The box around it in the world.
    Bounds bounds() const { return localBounds().Transformed(node().worldMatrix()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Bounds localBounds() const = 0;
    /// Only for a camera that has this node's layer.
    virtual void Draw(RenderQueue& queue) const = 0;

    /// The shared material, or the plain one.
    const Material& material() const;
    /// The material's colour times this renderer's.
    Color tint() const { return material().color * color(); }
    /// Where a value is to be read: this renderer's own when they have it, else the material's.
    const ShaderValues& ValuesWith(std::string_view name) const;
    /// A list for flat geometry, in the material's queue if it names one.
    DrawList& AddFlat(RenderQueue& queue, int defaultQueue = kTransparentQueue) const;
    /// Flat geometry with that texture, as the material has it drawn.
    DrawState FlatState(std::shared_ptr<Texture> texture, Blend defaultBlend = Blend::Alpha) const;

private:
    void Submit(RenderQueue& queue) final;

    std::shared_ptr<Material> _material;
    ShaderValues _values;
    int _sortingOrder = 0;
};

}  // namespace Platform
