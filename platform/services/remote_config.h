#pragma once

#include <optional>
#include <string>

#include "platform/core/json.h"
#include "platform/core/owner.h"
#include "platform/services/stand_in.h"

namespace Platform {

/// The remote-configuration service. This one fetches from "remote-config.json" in the data folder, if that is there.
class RemoteConfig : public Owner {
public:
    static RemoteConfig& Current();

    /// What it fetches counts from the next `ActivateFetched`.
    void Fetch();
    void ActivateFetched();
    /// Empty for an unknown key. A value that is no text comes as its JSON.
    std::string GetString(std::string_view key) const;

    Reply reply = Reply::Succeed;  ///< For tests.

private:
    std::optional<Json> _fetched;
    Json _active;
};

}  // namespace Platform
