#pragma once

#include "framework/assets/v_bundle.h"
#include "framework/assets/v_load_module.h"
#include "framework/core/v_launch_manager.h"
#include "framework/tables/common_tables.h"
#include "framework/tables/sheet_format.h"
#include "platform/scene/scene.h"
#include "tests/framework/support/framework_test.h"

namespace Testing {

inline const std::string kGradeSheet = "config/assets/vbundles/xlsxassets/grade.asset";

/// A Grade sheet whose one row, with key 1, tells one version of the content from another.
inline Platform::AssetData GradeSheet(int income) {
    Trelix::GradeRowData row;
    row.key = 1;
    row.income = income;
    return Trelix::SheetFormat::Encode(std::vector{row});
}

inline Platform::AssetData Template(std::string_view json = "{}") {
    return {"ObjectTemplate", Platform::Json::Parse(json)};
}

class AssetTest : public FrameworkTest {
protected:
    static Trelix::VLoadModule& loads() { return Trelix::V::LoadModule(); }

    /// Frames until nothing loads any more.
    void Settle() {
        RunFrames();
        ASSERT_TRUE(RunUntil([] { return loads().loadingBundleList().empty(); }));
    }

    void SoftRestart() {
        Trelix::VLaunchManager::instance()->ReStart(true);
        AwaitLaunch();
    }
};

}  // namespace Testing
