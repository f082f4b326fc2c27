#include "framework/ui/v_localized_text.h"

#include "framework/core/v_config.h"
#include "framework/core/v_entry.h"
#include "framework/core/v_tools.h"
#include "framework/tables/row_bases.h"
#include "framework/tables/table_lookup.h"
#include "platform/core/fields.h"
#include "platform/ui/label.h"

namespace Trelix {
namespace {

const ComponentType<VLocalizedText> kLocalizedTextType("LocalizedText");

/// The first loading panel shows before the Text table has loaded, and before the language is checked against it.
bool AreTextsReady() {
    VEntry* entry = VEntry::instance();
    const TextRowBase* anyRow = Tables::GetRowByIndex<TextRowBase>(0, {}, true);
    return entry && anyRow && anyRow->textColumn(Text::ToLower(LanguageName(entry->config().currentLanguage)));
}

}  // namespace

void VLocalizedText::Fields(FieldVisitor& field) {
    field("id", _id);
}

void VLocalizedText::OnAwake() {
    TryFill();
}

void VLocalizedText::OnUpdate() {
    TryFill();
}

void VLocalizedText::TryFill() {
    if (!isEnabled() || !AreTextsReady()) return;

    SetEnabled(false);
    node().Get<Label>()->SetText(VTools::GetLanguageText(_id));
}

}  // namespace Trelix
