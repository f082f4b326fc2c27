#include "game/foundation/menagerie.h"
#include "platform/scene/component.h"
#include "platform/services/service_journal.h"

namespace Menagerie {
namespace {

/// Its presence in the boot scene starts the crash reporter, to which the game makes no call of its own.
class MCrashReporterInit : public Component {
    void OnAwake() override { StartCrashReports(); }
};

const ComponentType<MCrashReporterInit> kType("MCrashReporterInit");

}  // namespace
}  // namespace Menagerie
