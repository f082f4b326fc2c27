/*
 * Turns user properties, events and resource records into query strings, queues them in the
 * archive and sends that queue from its head. Events and resources pass through Send, which adds
 * their channel's common values or holds the record back until Fill has run for that channel. User
 * properties sit in two parallel lists of the archive and go out together as one record. All three
 * kinds meet in SendData, which only queues; requests start and end in the turns of DoLateUpdate.
 * Initialize has to come first, since it sets the archive and, given valid settings, enables the
 * module.
 */
#include "framework/statistics/v_statistics_module.h"

#include "framework/core/v.h"
#include "framework/save/v_archive_module.h"
#include "framework/statistics/v_statistics_setting.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/host/application.h"
#include "platform/io/http.h"
#include "platform/io/url.h"
#include "platform/services/analytics.h"

namespace Trelix {
namespace {

namespace Key = EBuiltInUserInfoKey;

constexpr const char* kDataType = "data_type";
constexpr const char* kPlatformName = "Linux";

void Merge(VStatisticsRecord& record, const VStatisticsRecord& over) {
    for (const auto& [key, value] : over) record[key] = value;
}

/// An account's id is all that guards its cloud save, so the log never shows one.
std::string WithoutAccountIds(const std::string& url) {
    // The masking works on whole pairs, so "bind_platform_id=42" has its value at 17 and becomes
    // "bind_platform_id=***". An empty value stays empty, which still shows in the log that no
    // account was bound.
    std::vector<std::string> pairs = Text::Split(url, '&');
    for (std::string& pair : pairs) {
        const std::size_t valueStart = pair.find('=') + 1;
        const bool isAccountId = pair.starts_with("bind_platform_id=") || pair.starts_with("facebook_id=");
        if (isAccountId && valueStart < pair.size()) pair.replace(valueStart, std::string::npos, "***");
    }
    return Text::Join(pairs, "&");
}

}  // namespace

// Defined here because the header only declares HttpRequest, and the unique_ptr member needs the
// complete type to destroy it.
VStatisticsModule::VStatisticsModule() = default;
VStatisticsModule::~VStatisticsModule() = default;

void VStatisticsModule::Initialize() {
    VModule::Initialize();
    _archive = &V::ArchiveModule();

    const VStatisticsSetting* setting = VStatisticsSetting::instance();
    // The archive is already set at this point, so a disabled module still stores user properties
    // and does not throw.
    if (!setting || !setting->isValid()) return;

    _fullServerAddress = fmt::format("https://{}.{}/logstores/{}/track?APIVersion=0.6.0", setting->projectName(),
                                     setting->serverAddress(), setting->logStore());
    const std::string& userId = SessionAnalytics::Current().userId();
    _events.builtIn = {{Key::user_id, userId},
                       {Key::game_id, setting->projectName()},
                       {Key::current_version, Application::version()},
                       {Key::first_version, _archive->firstLaunchVersion()},
                       {Key::os_name, kPlatformName},
                       {kDataType, "event"}};
    _resources.builtIn = {{Key::user_id, userId}, {kDataType, "resources"}};
    // With isInit false, an empty binding also replaces one that was saved earlier.
    SendUserData({{Key::user_id, userId},
                  {Key::game_id, setting->projectName()},
                  {Key::os_name, kPlatformName},
                  {Key::first_version, _archive->firstLaunchVersion()},
                  {Key::first_login_time, _archive->firstLaunchDateTime()},
                  {Key::current_version, Application::version()},
                  {Key::bind_platform_name, _archive->bind_platform_name},
                  {Key::bind_platform_id, _archive->bind_platform_id}},
                 false);
    _enable = true;
}

VArchiveModule& VStatisticsModule::archive() const {
    if (!_archive) throw std::logic_error("模块还未初始化，请确认调用时机是否正确");
    return *_archive;
}

void VStatisticsModule::SendUserData(const std::string& key, const std::string& value, bool isInit) {
    if (key.empty()) throw std::logic_error("Key 不能为空");
    std::vector<std::string>& keys = archive().userPropertiesKeyList();
    std::vector<std::string>& values = archive().userPropertiesValueList();
    const bool isPlaceHolder = isInit && value.empty();

    if (const std::optional<std::size_t> found = UserPropertyPlace(key); !found) {
        keys.push_back(key);
        values.push_back(value);
        _userPropertiesAdd = _userPropertiesInvalid = true;
    } else if (std::string& stored = values[*found]; stored != value && !isPlaceHolder) {
        // Filling an empty property counts as an addition and is queued at the next late update. A
        // change from "a" to "b" sets only the second flag and waits for the pause.
        _userPropertiesAdd |= stored.empty();
        _userPropertiesInvalid = true;
        stored = value;
    }
    if (!_userPropertiesInvalid || isPlaceHolder) return;

    for (Channel* channel : {&_events, &_resources}) {
        // The channels hold copies of some properties, so a new value must be written there too,
        // or later events would carry the old one. Keys that a channel lacks are not added.
        if (std::string* common = channel->builtIn.Find(key)) *common = value;
        if (std::string* common = channel->custom ? channel->custom->Find(key) : nullptr) *common = value;
    }
}

std::optional<std::size_t> VStatisticsModule::UserPropertyPlace(const std::string& key) {
    // The lists only grow while the record lives, so the index need only take in what has been added since.
    const std::vector<std::string>& keys = archive().userPropertiesKeyList();
    // try_emplace leaves a known key alone, so the keys a, b, a give a place 0 and b place 1.
    for (; _indexedUserProperties < keys.size(); ++_indexedUserProperties)
        _userPropertyPlaces.try_emplace(keys[_indexedUserProperties], _indexedUserProperties);

    const auto place = _userPropertyPlaces.find(key);
    if (place == _userPropertyPlaces.end()) return std::nullopt;
    return place->second;
}

void VStatisticsModule::SendUserData(const VStatisticsRecord& record, bool isInit) {
    for (const auto& [key, value] : record) SendUserData(key, value, isInit);
}

void VStatisticsModule::SendUserDataImmediately() {
    // Asked for before the test of _enable, so that a call before Initialize throws even though
    // the module is still disabled.
    const std::vector<std::string>& keys = archive().userPropertiesKeyList();
    if (!_enable) return;

    // A key that the save holds more than once keeps its first place and its last value.
    VStatisticsRecord record;
    for (std::size_t i = 0; i < keys.size(); ++i) record[keys[i]] = archive().userPropertiesValueList()[i];
    record[kDataType] = "user";
    SendData(record);
}

void VStatisticsModule::SendSessionStartEvent() {
    SendEventData(EVENT_SCEEION, {{"session_start", "1"}});
}

void VStatisticsModule::SendEventData(const std::string& event_type, VStatisticsRecord record) {
    Send(_events, event_type, std::move(record));
}

void VStatisticsModule::SendResourceData(VStatisticsRecord record) {
    Send(_resources, "", std::move(record));
}

void VStatisticsModule::Send(Channel& channel, const std::string& eventType, VStatisticsRecord record) {
    // Resources pass an empty event type, so they wait like any event other than the session's.
    if (!channel.custom && eventType != EVENT_SCEEION) {
        channel.waiting.emplace_back(eventType, std::move(record));
        return;
    }
    // The later merge wins: common values from the game replace the record's own, and built-in
    // ones replace both. The event type is set last, so none of them can change it.
    if (channel.custom) Merge(record, *channel.custom);
    Merge(record, channel.builtIn);
    if (&channel == &_events) record[Key::event_type] = eventType;
    SendData(record);
}

void VStatisticsModule::FillEventCommonValue(const VStatisticsRecord& record) {
    Fill(_events, record);
}

void VStatisticsModule::FillEventCommonValue(const std::string& key, const std::string& value) {
    if (!key.empty()) FillEventCommonValue(VStatisticsRecord{{key, value}});
}

void VStatisticsModule::FillResourceCommonValue(const VStatisticsRecord& record) {
    Fill(_resources, record);
}

void VStatisticsModule::FillResourceCommonValue(const std::string& key, const std::string& value) {
    if (!key.empty()) FillResourceCommonValue(VStatisticsRecord{{key, value}});
}

void VStatisticsModule::Fill(Channel& channel, const VStatisticsRecord& values) {
    if (!channel.custom) channel.custom.emplace();
    Merge(*channel.custom, values);
    archive();  // Refuses a call before `Initialize`, even when nothing waits.
    // The list is emptied before the loop. As custom is set by now, Send queues each record in its
    // old order and puts none back.
    for (auto& [eventType, record] : std::exchange(channel.waiting, {})) Send(channel, eventType, std::move(record));
}

void VStatisticsModule::SendData(const VStatisticsRecord& record) {
    if (!_enable || record.empty()) return;
    std::string query;
    // Each pair starts with "&" because the server address already ends in a first parameter; a=1
    // and b=2 become "&a=1&b=2".
    for (const auto& [key, value] : record)
        query += fmt::format("&{}={}", Url::EscapeForm(key), Url::EscapeForm(value));
    archive().AddLogCache(std::move(query));
}

void VStatisticsModule::DoLateUpdate() {
    VModule::DoLateUpdate();
    if (!_enable) return;
    if (std::exchange(_userPropertiesAdd, false)) SendUserDataImmediately();
    if (Time::frameCount() % _nextIntervalFrame != 0) return;

    // A turn either looks at the running request or starts one, never both. At the shortest
    // interval of 4, a request started in frame 8 is looked at in frame 12, and the next one
    // starts in frame 16 at the earliest.
    if (_currentRequest) return TakeAnswer();
    if (archive().logCacheList().empty()) return;
    _currentRequest = HttpRequest::Get(_fullServerAddress + archive().logCacheList().front(), Limits::kServerTimeout,
                                       Limits::kUnreadAnswer);
    Log::Info("<color=#00ff00>发送统计消息>{}</color>", WithoutAccountIds(_currentRequest->url()));
}

void VStatisticsModule::TakeAnswer() {
    if (!_currentRequest->isDone()) return;
    // Moving the request out frees the member on success and failure alike, so the next turn can
    // start another.
    const std::unique_ptr<HttpRequest> request = std::move(_currentRequest);
    if (request->failed()) {
        Log::Error("发送数据失败,error {},URL={}", request->error(), WithoutAccountIds(request->url()));
        // The failed record stays at the head and is tried again. Ten failures in a row take the
        // interval from 4 to the limit of 4096, where it stays until a success.
        _nextIntervalFrame = std::min(_nextIntervalFrame * 2, kLongestInterval);
        return;
    }
    _nextIntervalFrame = kShortestInterval;
    std::vector<std::string>& queue = archive().logCacheList();
    // The record leaves the queue only after its success. TakeAnswer relies on the head still
    // being the record that was sent, so new ones must join at the back.
    if (!queue.empty()) queue.erase(queue.begin());
}

void VStatisticsModule::DoApplicationPause(bool isPause) {
    // The flag is cleared only on a pause; a resume leaves it for the next one.
    if (isPause && std::exchange(_userPropertiesInvalid, false)) SendUserDataImmediately();
}

void VStatisticsModule::DoDestroy() {
    _enable = false;
    // The record of the dropped request is still in the queue, as only a success removes it.
    _currentRequest.reset();
    VModule::DoDestroy();
}

}  // namespace Trelix
