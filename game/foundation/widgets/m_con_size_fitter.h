#pragma once

#include "game/foundation/menagerie.h"
#include "platform/ui/layout/content_size_fitter.h"

namespace Menagerie {

/// A rectangle, usually a backdrop, that takes its size from an `MConSizeFitter`.
class MConSizeFitterItem final : public Component {
public:
    /// Covers a box of that size.
    void FitTo(Vec2 size);

    void Fields(FieldVisitor& field) override;

private:
    float aspect() const;

    Vec2 _padding{0};
    bool _isMinOpen = false;
    Vec2 _limitValue{0};  ///< The least size, while `_isMinOpen`.
    bool _preserveAspect = false;
};

/// Names the items that follow the `MConSizeFitter` on its node.
class MConSizeFitterGroup final : public Component {
public:
    std::vector<Ref<MConSizeFitterItem>> items;

    void Fields(FieldVisitor& field) override;
};

/// A size fitter that also sizes the items of its `MConSizeFitterGroup`.
class MConSizeFitter final : public ContentSizeFitter {
public:
    void Fit(Axis axis) override;
};

}  // namespace Menagerie
