#pragma once

#include "framework/core/qorva_singleton.h"
#include "game/foundation/menagerie.h"
#include "platform/services/phone_bridge.h"

namespace Menagerie {

/// Takes the kit's messages. It sits in the boot scene, on the node that the kit knows by name.
class QorvaAndroidSDK : public QorvaSingleton<QorvaAndroidSDK>, public PhoneMessageReceiver {
public:
    void OnPhoneMessage(std::string_view method, const std::string& text) override;

private:
    void OnAwake() override;

    void GetSDKMessage(const std::string& text);
    void GetExitListenerCallBack(const std::string& answer);
    void GetGDRPListenerCallBack(const std::string& answer);
    void GetTaskRewardsCallBack(const std::string& text);
};

}  // namespace Menagerie
