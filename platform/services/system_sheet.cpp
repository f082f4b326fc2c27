/*
 * Builds a sheet from a packaged template, fills its labels and ties its two buttons and the
 * Escape key to callbacks. Every choice goes through Choose, which hides the sheet and then runs
 * the action. Subscriptions belong to `_showing`, which Hide renews along with dropping the node.
 */
#include "platform/services/system_sheet.h"

#include "platform/core/runtime.h"
#include "platform/host/input.h"
#include "platform/io/bundles/package.h"
#include "platform/scene/object_template.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Platform {

SheetTexts& SheetTexts::Current() {
    return Runtime::Get<SheetTexts>();
}

SystemSheet::~SystemSheet() {
    Hide();
}

void SystemSheet::Show(Content content) {
    Hide();
    const auto sheet = Package::LoadBuiltIn<ObjectTemplate>("system_sheet.object");
    if (!sheet) throw std::runtime_error("the package has no system sheet");
    _root = sheet->Instantiate();
    _root->KeepAcrossScenes();

    LabelNamed("title").SetText(std::move(content.title));
    LabelNamed("note").SetText(std::move(content.note));
    SetHeadline(std::move(content.headline));
    Bind("dismiss", content.dismiss);
    Bind("accept", content.accept);

    Runtime::Current().EachFrame(Phase::UiEvents, _showing, [this, dismiss = content.dismiss.action] {
        if (Input::TakeKey(Key::Escape)) Choose(dismiss);
    });
}

void SystemSheet::SetHeadline(std::string text) {
    if (_root) LabelNamed("headline").SetText(std::move(text));
}

void SystemSheet::Hide() {
    _showing.Renew();
    // `_root` is emptied first, so a repeated Hide finds nothing to destroy.
    if (const Ref<Node> root = std::exchange(_root, nullptr)) {
        root->SetActive(false);
        root->Destroy();
    }
}

void SystemSheet::Bind(std::string_view slot, const Choice& choice) {
    const Ref<Node> node = _root->FindDeep(slot);
    node->SetActive(!choice.caption.empty());
    // Renaming comes after the lookup, as the slot's name is what FindDeep searches for.
    node->SetName(choice.name);
    // Inactive nodes are included because a button with an empty caption has just been switched
    // off.
    node->GetInChildren<Label>(Search::IncludeInactive)->SetText(choice.caption);
    node->Get<Button>()->onClick.Subscribe(_showing, [this, action = choice.action] { Choose(action); });
}

void SystemSheet::Choose(Callback<> action) {
    // Hiding first lets the action show a new sheet without having it closed here. The action is
    // taken by value because its subscription ends with the old sheet.
    Hide();
    action();
}

Label& SystemSheet::LabelNamed(std::string_view name) const {
    return *_root->FindDeep(name)->Get<Label>();
}

}  // namespace Platform
