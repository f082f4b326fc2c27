#include "game/foundation/menagerie.h"
#include "platform/anim/cutout_figure.h"
#include "platform/scene/ref_fields.h"

namespace Menagerie {
namespace {

/// Each time a character is shown, plays its entrance and then its loop. Only templates use it.
class JueseSpine final : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("skeletonAnimation", skeletonAnimation);
        field("sequenceSpineName", sequenceSpineName);
        field("loopSpineName", loopSpineName);
    }

private:
    void OnEnable() override {
        if (!skeletonAnimation) return;

        skeletonAnimation->ClearQueue();
        for (const std::string& name : sequenceSpineName) skeletonAnimation->Queue(name, false);
        if (!loopSpineName.empty()) skeletonAnimation->Queue(loopSpineName, true);
    }

    Ref<CutoutFigure> skeletonAnimation;
    std::vector<std::string> sequenceSpineName;
    std::string loopSpineName;
};

const ComponentType<JueseSpine> kJueseSpineType("JueseSpine");

}  // namespace
}  // namespace Menagerie
