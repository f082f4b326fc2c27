#pragma once

#include "game/foundation/ui/m_base_ui_comp.h"

namespace Menagerie {

/// The price bubble of a hint. It lives on the scene tool bar and follows its place in the park.
class MBuildingPreviewUIComp final : public MBaseUIComp {
public:
    static constexpr char kTemplate[] = "building_preview_comp";

    Event<> onClick;

    MBuildingPreviewUIComp(Vec3 position, bool upgrade, int goldCount);

    /// Shows the mark of a main task.
    void UpdateAchivementInfo();

private:
    void OnCreate() override;
    ButtonList AddButtonAudioListener() const override { return {}; }

    void UpdateScreePos();

    Vec3 _position;
};

}  // namespace Menagerie
