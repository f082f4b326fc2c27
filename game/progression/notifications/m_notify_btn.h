#pragma once

#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/widgets/volume_buttons.h"

namespace Menagerie {

/// The options' switch for the reminders. It counts from the next pause on.
class MNotifyBtn final : public IBtnComponent {
public:
    MNotifyBtn(const Ref<Button>& btn, Ref<Image> img) : IBtnComponent(btn, img, "img_remind", "img_remind_close") {}

private:
    bool isOn() const override { return M::Archive().NotificationEnable(); }
    void Switch(bool on) override { M::Archive().SetNotificationEnable(on); }
};

}  // namespace Menagerie
