#include "tests/game_support/skip_tutorial.h"

#include "framework/tables/table_lookup.h"
#include "game/foundation/save/m_archive.h"
#include "game/progression/guide/m_guide_data.h"

namespace Testing {
namespace {

using namespace Menagerie;

/// Acts between the loading of the tables and the end of the launch, which is when the guide reads the save.
class TutorialSkipper final : public Behaviour {
    void OnUpdate() override {
        const MArchive* save = V::Module<MArchive>();
        const GuideSheetData* sheet = Tables::GetSheet<GuideSheetData>({}, true);
        if (!save || !sheet) return;

        MGuideDataDict& steps = save->guideDict();
        for (const GuideRowData& row : sheet->rows()) {
            if (!steps.HasData(row.key)) steps.AddData(std::make_shared<MGuideData>(row.key));
            steps.GetData(row.key)->ForceArchive();
        }
    }
};

}  // namespace

void SkipTutorial() {
    const Ref<Node> node = Node::Create("tutorial_skipper");
    node->KeepAcrossScenes();
    node->Add<TutorialSkipper>();
}

}  // namespace Testing
