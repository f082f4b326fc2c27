/*
 * Lists the languages that the text table can name and switches the game to the one that is
 * clicked. Open builds the entries from OfferedLanguages on its first run and keeps them. A click
 * on an entry stores the new language and restarts the game, while closing leads back to the
 * options.
 */
#include "game/home/options/m_language_panel.h"

#include "framework/core/v_config.h"
#include "framework/core/v_launch_manager.h"
#include "framework/tables/common_tables.h"
#include "game/foundation/ui/m_base_ui_comp.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/options/m_option_panel.h"
#include "platform/core/text.h"
#include "platform/ui/scroll_rect.h"

namespace Menagerie {

struct MLanguageCompArgs {
    SystemLanguage language;
    std::string nameText;
};

namespace {

constexpr char kEntryTemplate[] = "language_comp";
/// In each column, that language's own name.
constexpr int kLanguageNameText = 100101;

// Tries every language number below Unknown, so Unknown has to stay behind all those that can be
// offered. A language is left out when the row has no column under its lower-case name, or when
// the text there is empty; without the row the list is empty.
std::vector<MLanguageCompArgs> OfferedLanguages() {
    const auto* names = V::RowData<TextRowData>(kLanguageNameText);
    if (!names) return {};

    std::vector<MLanguageCompArgs> offered;
    for (int number = 0; number < static_cast<int>(SystemLanguage::Unknown); ++number) {
        const auto language = static_cast<SystemLanguage>(number);
        const std::string* name = names->textColumn(Text::ToLower(LanguageName(language)));
        if (name && !name->empty()) offered.push_back({language, *name});
    }
    return offered;
}

void OnClickSelectLanguage(SystemLanguage language) {
    // The language must be set before the restart, so that the game comes up in it. If there is no
    // launcher, only the setting changes.
    V::GameConfig().ChangeLanguage(language);
    if (VLaunchManager* launcher = VLaunchManager::instance()) launcher->ReStart(/*saveArchive=*/true);
}

}  // namespace

struct MLanguagePanelView : VView {
    Ref<Button> close_button;
    Ref<ScrollRect> parent_scrollrect;

    VIEW_FIELDS(MLanguagePanelView, close_button, parent_scrollrect);
};

struct MLanguageCompView : VView {
    Ref<Button> select_button;
    Ref<Image> select_image;
    Ref<Label> name_label;

    VIEW_FIELDS(MLanguageCompView, select_button, select_image, name_label);
};

/// One entry of the list.
class MLanguageComp final : public MComponent<MLanguageCompView> {
public:
    MLanguageComp(const Ref<Node>& parent, const MLanguageCompArgs& args) : MComponent(kEntryTemplate, parent) {
        const bool isCurrent = args.language == V::GameConfig().currentLanguage;
        MV->name_label->SetText(args.nameText);
        MV->select_image->node().SetActive(isCurrent);
        // The current language is marked and cannot be clicked, which spares a pointless restart.
        MV->select_button->SetInteractable(!isCurrent);
        // The language is copied, because args refers to a list that is gone once Open has
        // finished.
        OnClick(MV->select_button, [language = args.language] { OnClickSelectLanguage(language); });
    }
};

MLanguagePanel::MLanguagePanel() : MPanel("language_panel") {
    // Open creates the entries at once, so their template has to be at hand by then.
    Needs({MTools::GetComponentPath(kEntryTemplate)});
}

void MLanguagePanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
}

void MLanguagePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // The entries outlive a closing; without this check every reopening would append the whole
    // list again.
    if (!_mLanguageCompList.empty()) return;

    const Ref<Node> list = MV->parent_scrollrect->content()->node();
    for (const MLanguageCompArgs& each : OfferedLanguages()) {
        _mLanguageCompList.push_back(MakeChild<MLanguageComp>(list, each));
    }
}

void MLanguagePanel::OnClickClose() {
    V::UIModule().OpenPanel<MOptionPanel>();
    CloseSelf();
}

}  // namespace Menagerie
