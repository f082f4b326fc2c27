#include "framework/save/v_archive_module.h"

#include <algorithm>
#include <array>

#include "framework/assets/loading/v_scene_load_module.h"
#include "framework/core/e_player_prefs.h"
#include "framework/core/v.h"
#include "framework/core/v_config.h"
#include "framework/core/v_launch_manager.h"
#include "framework/core/v_tools.h"
#include "framework/save/v_cloud_copy.h"
#include "framework/statistics/v_statistics_module.h"
#include "platform/core/date_time.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/host/application.h"
#include "platform/io/preferences.h"

namespace Trelix {
namespace {

constexpr std::string_view kSaveKey = EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2;
constexpr char kPlatformMember[] = "bind_platform_name";
constexpr char kIdMember[] = "bind_platform_id";
/// What a warning of the read never shows.
constexpr std::array<std::string_view, 2> kAccountMembers{kPlatformMember, kIdMember};
constexpr char kCloudFileSuffix[] = ".es3";

std::string LaunchTimesKey() {
    return Application::version() + EPlayerPrefs::CurrentVersionCompleteLaunchTime;
}

/// A save's text as the log shows it.
std::string Masked(const std::string& json) {
    return MaskAccountMembers(json, kPlatformMember, kIdMember);
}

/// Keeps a stored text that could not be read as it stands, under a key of its own.
void SetAside(const std::string& json) {
    Prefs().SetString(fmt::format("{}_{}", EPlayerPrefs::Unreadable_archive, VTools::CalculateMD5Hash(json)), json);
    Prefs().Flush();
}

bool Store(const std::string& json) {
    Prefs().SetString(kSaveKey, json);
    if (Prefs().Flush()) return true;

    Log::Error("存档写盘失败");
    return false;
}

}  // namespace

VArchiveModule::VArchiveModule() : _cloud(std::make_unique<VCloudCopy>(*this)) {}

VArchiveModule::~VArchiveModule() = default;

void VArchiveModule::Fields(FieldVisitor& field) {
    const bool isPlatformRead = field(kPlatformMember, bind_platform_name);
    const bool isIdRead = field(kIdMember, bind_platform_id);
    // Half a binding would hide the login and still upload nothing: the save is bound whole or not at all. A half of
    // the wrong kind has been named already; one that is empty, null or missing is named here, without its value.
    const bool isHalf = bind_platform_name.empty() != bind_platform_id.empty();
    if (field.isReading() && (!isPlatformRead || !isIdRead || isHalf)) {
        if (isPlatformRead && isIdRead) {
            const FieldContext& context = field.context();
            if (context.defaulted) ++*context.defaulted;
            if (!context.quiet)
                Log::Warning("{} and {} hold half a binding, which is read as none", kPlatformMember, kIdMember);
        }
        bind_platform_name.clear();
        bind_platform_id.clear();
    }
    field("_request_asset_batch_index", _request_asset_batch_index);
    field("_firstLaunchVersion", _firstLaunchVersion);
    field("_firstLaunchDateTime", _firstLaunchDateTime);
    field("_userPropertiesKeyList", _userPropertiesKeyList);
    field("_userPropertiesValueList", _userPropertiesValueList);
    field("_logCacheList", _logCacheList);
}

std::size_t VArchiveModule::ReadJson(const std::string& json, bool quietly) {
    std::size_t defaulted = 0;
    FromJson(Json::Parse(json), *this,
             FieldContext{.lenient = true, .quiet = quietly, .defaulted = &defaulted, .hidden = kAccountMembers});

    // The statistics walk the two lists side by side from the start, before the record is mended.
    const std::size_t pairs = std::min(_userPropertiesKeyList.size(), _userPropertiesValueList.size());
    _userPropertiesKeyList.resize(pairs);
    _userPropertiesValueList.resize(pairs);
    return defaulted;
}

void VArchiveModule::MendAfterReading() {
    KeepNewestLogs();
}

void VArchiveModule::AddLogCache(std::string record) {
    _logCacheList.push_back(std::move(record));
    KeepNewestLogs();
}

void VArchiveModule::KeepNewestLogs() {
    if (_logCacheList.size() <= kMostCachedLogs) return;
    if (!std::exchange(_hasDroppedLogs, true)) {
        Log::Warning("_logCacheList holds {} records, and keeps the newest {}", _logCacheList.size(), kMostCachedLogs);
    }
    _logCacheList.erase(_logCacheList.begin(), _logCacheList.end() - kMostCachedLogs);
}

std::string VArchiveModule::ToJsonText() const {
    return ToJson(*this).Dump();
}

bool VArchiveModule::ReadStored() {
    const std::string json = Prefs().GetString(kSaveKey);
    if (json.empty()) return true;

    try {
        // What a value read as its default held may yet be recovered from the text. The next write stores the record
        // as read, so this happens once.
        if (const std::size_t defaulted = ReadJson(json); defaulted > 0) {
            SetAside(json);
            Log::Warning("存档中 {} 个值按默认值读取,原文已另存", defaulted);
        }
        return true;
    } catch (const std::exception& error) {
        // The fresh record will soon be written over it.
        SetAside(json);

        Log::Error("整个存档丢失 error:{},json:{}", error.what(), Masked(json));
        return false;
    }
}

void VArchiveModule::Initialize() {
    if (_firstLaunchVersion.empty()) _firstLaunchVersion = Application::version();
    if (_firstLaunchDateTime.empty()) _firstLaunchDateTime = Clock::Now().ToString();
}

void VArchiveModule::DoStart() {
    VModule::DoStart();
    MendAfterReading();
}

void VArchiveModule::DoUpdate() {
    VModule::DoUpdate();
    _cloud->Update();
}

void VArchiveModule::DoDestroy() {
    _cloud->AbortUpload();
    VModule::DoDestroy();
}

std::string VArchiveModule::SaveAll() {
    const std::string json = ToJsonText();
    if (!mayBeWritten()) return json;

    if (!Store(json)) {
        onWriteFailed.Raise();
    } else if (V::logEnable()) {
        Log::Info("存档写盘成功,json:{}", Masked(MaskAccount(json, bind_platform_name, bind_platform_id)));
    }
    return json;
}

bool VArchiveModule::mayBeWritten() const {
    const VSceneLoadModule* loading = V::Module<VSceneLoadModule>();
    return !_isReplaced && !(loading && loading->hasLoadingFailed());
}

bool VArchiveModule::BindAccountInfo(const std::string& platform, const std::string& id) {
    if (platform.empty() || id.empty()) {
        Log::Error("参数无效……");
        return false;
    }
    if (platform == bind_platform_name && id == bind_platform_id) return true;
    if (isBound()) {
        Log::Error("需要切换存档,请调用别的接口……");
        return false;
    }

    bind_platform_name = platform;
    bind_platform_id = id;
    if (auto* statistics = V::Module<VStatisticsModule>()) {
        statistics->SendUserData(EBuiltInUserInfoKey::bind_platform_name, platform);
        statistics->SendUserData(EBuiltInUserInfoKey::bind_platform_id, id);
    }
    Log::Info("存档绑定成功,platform {} id {}", platform, MaskAccount(id, platform, id));
    UploadArchive2Cloud();
    return true;
}

void VArchiveModule::UploadArchive2Cloud(Callback<bool> callback) {
    _cloud->QueueUpload(std::move(callback));
}

void VArchiveModule::DownloadSpecifyArchive(const std::string& platform, const std::string& id,
                                            ArchiveDownloadCallback callBack) {
    if (platform.empty() || id.empty()) {
        Log::Error("参数无效");
        return;
    }
    _cloud->QueueDownload(platform, id, std::move(callBack));
}

void VArchiveModule::ApplyCloudArchive(const std::string& platform, const std::string& id, std::string json) {
    if (json.empty()) json = Json(Json::Object{{kPlatformMember, platform}, {kIdMember, id}}).Dump();

    // A copy found under the account's own name is that account's, also where its binding can no longer be read.
    Json record;
    try {
        record = Json::Parse(json);
    } catch (const JsonError&) {
        // Stored as it came, as is one whose top is no record, it is set aside by the launch that reads it.
        ReplaceWith(json);
        return;
    }
    const auto isText = [&](std::string_view member) {
        const Json* value = record.Find(member);
        return value && value->isString() && !value->AsString().empty();
    };
    if (record.isObject() && (!isText(kPlatformMember) || !isText(kIdMember))) {
        // What the binding held is given up, so the text is kept as it came.
        SetAside(json);
        record.Set(kPlatformMember, platform);
        record.Set(kIdMember, id);
        json = record.Dump();
    }
    ReplaceWith(json);
}

void VArchiveModule::CheckReplacement(const std::string& json) const {
    if (!Json::Parse(json).isObject()) throw std::runtime_error("a save is a JSON object");
}

void VArchiveModule::ReplaceWith(const std::string& json) {
    VLaunchManager* launcher = VLaunchManager::instance();
    if (!launcher) {
        Log::Error("无法重启游戏，不能更换存档……");
        return;
    }

    _isReplaced = true;
    _cloud->AbortUpload();
    Store(json);
    launcher->ReStart(false);
}

std::string VArchiveModule::CloudFileName(const std::string& platform, const std::string& id) {
    return VTools::CalculateMD5Hash(platform + id) + kCloudFileSuffix;
}

void VArchiveModule::SetRequestAssetBatchIndex(int index) {
    _request_asset_batch_index = std::max(_request_asset_batch_index, index);
}

int VArchiveModule::currentVersionCompleteLaunchTimes() {
    return Prefs().GetInt(LaunchTimesKey());
}

void VArchiveModule::SetCurrentVersionCompleteLaunchTimes(int times) {
    Prefs().SetInt(LaunchTimesKey(), times);
}

int VArchiveModule::valid_asset_batch_index() {
    return V::GameConfig().hotFixEnable() ? Prefs().GetInt(EPlayerPrefs::Valid_asset_batch_index, -1) : -1;
}

bool VArchiveModule::valid_asset_batch_from_server() {
    return Prefs().GetInt(EPlayerPrefs::Valid_asset_batch_from_server) > 0;
}

}  // namespace Trelix
