#pragma once

#include <optional>
#include <string>

#include "platform/io/http.h"
#include "platform/services/stand_in.h"

namespace Platform {

/// Where cloud saves go. With no "cloud_save_url" in the settings, a stand-in answers the same requests from the folder
/// "cloud" in the data folder.
class CloudSave {
public:
    static CloudSave& Current();

    CloudSave();

    std::string baseUrl() const;

    Reply reply = Reply::Succeed;  ///< For tests of the stand-in.

private:
    std::optional<HttpResponse> Answer(const std::string& url, const HttpForm* form) const;
};

}  // namespace Platform
