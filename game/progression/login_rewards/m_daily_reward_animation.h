#pragma once

#include <vector>

#include "game/foundation/menagerie.h"
#include "platform/ui/rect_transform.h"

namespace Menagerie {

/// Streaks that burst from a point.
class MDailyRewardAnimation final : public Component {
public:
    void Show();

    void Fields(FieldVisitor& field) override;

private:
    void Shoot(RectTransform& ray, float degrees);

    std::vector<Ref<RectTransform>> rectList;
    std::vector<float> angleList;  ///< In degrees, one for each ray.
    float radius = 400;            ///< The shortest flight.
};

}  // namespace Menagerie
