/*
 * Keeps an entry running by checking for one in every late update. A restart takes two passes
 * through `ReStart`: the first saves if asked and destroys the entry's node, and a later one,
 * finding that node gone, instantiates the template. The start UI is shown in both.
 */
#include "framework/core/v_launch_manager.h"

#include "framework/core/v.h"
#include "framework/core/v_entry.h"
#include "framework/save/v_archive_module.h"
#include "platform/core/runtime.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref_fields.h"

namespace Trelix {
namespace {

const ComponentType<VLaunchManager> kLaunchManagerType("VLaunchManager");

Ref<VLaunchManager>& LiveLauncher() {
    return Runtime::Get<Ref<VLaunchManager>>();
}

}  // namespace

VLaunchManager* VLaunchManager::instance() {
    return LiveLauncher().get();
}

void VLaunchManager::Fields(FieldVisitor& field) {
    field("entry", _entryTemplate);
    field("start_ui", _start_ui);
}

void VLaunchManager::OnAwake() {
    if (instance()) {
        DestroyNow();
        return;
    }

    OpenStartUI();
    LiveLauncher() = this;
    node().KeepAcrossScenes();
}

void VLaunchManager::OnLateUpdate() {
    // Quitting also destroys the entry, and without the flag a new one would be made during
    // shutdown.
    if (!VEntry::instance() && !_isQuitting) ReStart(true);
}

void VLaunchManager::OnApplicationQuit() {
    _isQuitting = true;
}

void VLaunchManager::ReStart(bool saveArchive) {
    OpenStartUI();
    if (!_entryInstance) {
        // Nothing is saved on this path, whatever `saveArchive` says. Without a template no entry
        // is made, and the next late update tries again.
        if (_entryTemplate) _entryInstance = _entryTemplate->Instantiate();
        return;
    }

    VArchiveModule* archive = V::Module<VArchiveModule>();
    if (saveArchive && archive) archive->SaveAll();
    _entryInstance->Destroy();
}

void VLaunchManager::OpenStartUI() {
    if (_start_ui) _start_ui->SetActive(true);
}

void VLaunchManager::CloseStartUI() {
    if (_start_ui) _start_ui->SetActive(false);
}

}  // namespace Trelix
