#pragma once

#include "platform/scene/node.h"

namespace Platform {

/// One sun and the light of the sky. The defaults show a face that looks up in just its own colour.
struct Lighting {
    Vec3 toSun{-0.50f, 0.82f, -0.28f};
    Color sun{0.42f, 0.39f, 0.32f};
    Color ambient{0.66f, 0.68f, 0.74f};

    /// What the colour of a face with that normal is multiplied by.
    Vec3 On(Vec3 normal) const;
};

/// Lights the cameras whose masks meet its own. Of several the last enabled counts, and with none the default lighting.
class SunLight : public Component {
public:
    static Lighting LightingFor(LayerMask cameraMask);

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Lighting _lighting;
    LayerMask _cullingMask = kAllLayers;
};

}  // namespace Platform
