#pragma once

#include "framework/core/v.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

class MAchievementModule;
class MAnalysisModule;
class MArchive;
class MDailyTaskModule;
class MDepositBoxModule;
class MDesignHouseModule;
class MEventModule;
class MFBModule;
class MFloatPanel;
class MGuideModule;
class MHeartBeatModule;
class MItemModule;
class MNotificationModule;
class MOpenModule;
class MSalePackModule;
class MSegmentModule;
class MShowADModule;

namespace MahjPlayGameLogic {
class MGLogicAssetModule;
}

/// The way to the running game's modules, as `V` is to the framework's. Each throws when there is no game; code that
/// may run without one asks `V::Module<T>()`. Each is defined beside its class, so this header depends on none of them.
namespace M {

MArchive& Archive();
/// The currency bar, which is open from the launch on.
MFloatPanel& FloatPanel();

MAchievementModule& AchievementModule();
MShowADModule& ShowADModule();
MAnalysisModule& AnalysisModule();
MHeartBeatModule& HeartBeatModule();
MDailyTaskModule& DailyTaskModule();
MDepositBoxModule& DepositBoxModule();
MDesignHouseModule& DesignHouseModule();
MEventModule& EventModule();
MOpenModule& OpenModule();
MGuideModule& GuideModule();
MSalePackModule& SalePackModule();
MItemModule& ItemModule();
MNotificationModule& NotificationModule();
MSegmentModule& SegmentModule();
MFBModule& FBModule();
MahjPlayGameLogic::MGLogicAssetModule& GLogicAssetModule();

}  // namespace M
}  // namespace Menagerie
