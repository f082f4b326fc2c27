#pragma once

#include <memory>

#include "framework/core/trelix.h"
#include "platform/scene/component.h"

namespace Platform {
class ObjectTemplate;
}

namespace Trelix {

/// Outlives the entry: it makes one from the template "entry" whenever none is live, which is the soft restart, and
/// covers the gap with the node "start_ui".
class VLaunchManager : public Behaviour {
public:
    /// Null while none is live.
    static VLaunchManager* instance();

    /// Has the entry destroyed at the end of this frame and made anew in the next.
    void ReStart(bool saveArchive);
    void OpenStartUI();
    void CloseStartUI();

    void SetEntryTemplate(std::shared_ptr<ObjectTemplate> entry) { _entryTemplate = std::move(entry); }
    void Fields(FieldVisitor& field) override;

protected:
    void OnAwake() override;
    void OnLateUpdate() override;
    void OnApplicationQuit() override;

private:
    Ref<Node> _start_ui;
    std::shared_ptr<ObjectTemplate> _entryTemplate;
    Ref<Node> _entryInstance;
    bool _isQuitting = false;
};

}  // namespace Trelix
