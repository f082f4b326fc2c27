#pragma once

#include "game/foundation/menagerie.h"
#include "platform/ui/image.h"

namespace Menagerie {

/// Leaves slide in from the sides, flowers pop up and a background fades in; closing undoes it. The template places
/// every piece where it covers the screen, anchored to the middle. It runs on unscaled time, as panels do.
class MTransitionAnimation final : public Behaviour {
public:
    // Each stops the other and starts from the beginning.
    void PlayOpen();
    void PlayClose();

    void Fields(FieldVisitor& field) override;

private:
    struct Leaf {
        Ref<RectTransform> rect;
        float coverX;

        float offScreenX() const;
    };

    void OnAwake() override;
    void OnUpdate() override;
    float SlideSeconds(const Leaf& leaf) const;

    float _leafsTime = 0;
    float _flowerTime = 0;
    Ref<Image> _bgImg;
    std::vector<Ref<Image>> _leafsList;
    std::vector<Ref<Image>> _flowersList;

    std::vector<Leaf> _leaves;
    // How far from the middle the innermost of each stands.
    float _nearestLeaf = std::numeric_limits<float>::max();
    float _nearestFlower = std::numeric_limits<float>::max();
};

}  // namespace Menagerie
