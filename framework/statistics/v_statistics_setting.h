#pragma once

#include <string>

#include "framework/core/trelix.h"
#include "platform/scene/component.h"

namespace Trelix {

/// Where statistics go; it sits in the boot scene. The settings "statistics_project" and "statistics_endpoint" replace
/// the template's values.
class VStatisticsSetting : public Component {
public:
    /// Null when no scene has had one.
    static VStatisticsSetting* instance();

    const std::string& projectName() const { return _projectName; }
    const std::string& logStore() const { return _logStore; }
    const std::string& serverAddress() const { return _serverAddress; }
    bool isValid() const { return !_projectName.empty() && !_logStore.empty() && !_serverAddress.empty(); }

    void Fields(FieldVisitor& field) override;

private:
    void OnAwake() override;

    std::string _projectName;
    std::string _logStore = "database";
    std::string _serverAddress;
};

}  // namespace Trelix
