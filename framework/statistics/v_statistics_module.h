#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "framework/core/v_module.h"
#include "platform/core/ordered_map.h"

namespace Platform {
class HttpRequest;
}

namespace Trelix {

class VArchiveModule;

using VStatisticsRecord = OrderedMap<std::string, std::string>;

/// The keys of the values that the uploader adds by itself.
namespace EBuiltInUserInfoKey {
inline constexpr const char* user_id = "user_id";
inline constexpr const char* game_id = "game_id";
inline constexpr const char* os_name = "os_name";
inline constexpr const char* first_version = "first_version";
inline constexpr const char* first_login_time = "first_login_time";
inline constexpr const char* current_version = "current_version";
inline constexpr const char* bind_platform_name = "bind_platform_name";
inline constexpr const char* bind_platform_id = "bind_platform_id";
inline constexpr const char* event_type = "event_type";
}  // namespace EBuiltInUserInfoKey

/// Queues user, event and resource records in the save, and sends them one at a time. Without valid settings it is
/// disabled, and queues nothing. A call before `Initialize`, or an empty key, is a coding error and throws.
class VStatisticsModule : public VModule {
public:
    /// The one event type that is never held back.
    static constexpr const char* EVENT_SCEEION = "Session";

    VStatisticsModule();
    ~VStatisticsModule() override;

    void Initialize() override;
    void DoLateUpdate() override;
    void DoApplicationPause(bool isPause) override;
    void DoDestroy() override;

    /// Sets a user property. With `isInit`, an empty value does not replace one that is there.
    void SendUserData(const std::string& key, const std::string& value, bool isInit = false);
    void SendUserData(const VStatisticsRecord& record, bool isInit);
    void SendUserDataImmediately();

    void SendSessionStartEvent();
    // Both are held back until the game has supplied its common values of that kind.
    void SendEventData(const std::string& event_type, VStatisticsRecord record);
    void SendResourceData(VStatisticsRecord record);

    // Each adds or replaces common values, then releases what was held back.
    virtual void FillEventCommonValue(const VStatisticsRecord& record = {});
    void FillEventCommonValue(const std::string& key, const std::string& value);
    void FillResourceCommonValue(const VStatisticsRecord& record = {});
    void FillResourceCommonValue(const std::string& key, const std::string& value);

    void SendData(const VStatisticsRecord& record);

    /// How many frames lie between the sender's turns; it doubles with each failure.
    int nextIntervalFrame() const { return _nextIntervalFrame; }

private:
    static constexpr int kShortestInterval = 4;
    static constexpr int kLongestInterval = 4096;

    /// The values that every record of one kind carries, and the records that wait for the game's share of them.
    struct Channel {
        VStatisticsRecord builtIn;
        std::optional<VStatisticsRecord> custom;
        std::vector<std::pair<std::string, VStatisticsRecord>> waiting;  ///< With the event type, if they are events.
    };

    VArchiveModule& archive() const;
    /// Where the saved user properties first hold that key.
    std::optional<std::size_t> UserPropertyPlace(const std::string& key);
    void Send(Channel& channel, const std::string& eventType, VStatisticsRecord record);
    void Fill(Channel& channel, const VStatisticsRecord& values);
    void TakeAnswer();

    std::string _fullServerAddress;
    bool _enable = false;
    VArchiveModule* _archive = nullptr;
    int _nextIntervalFrame = kShortestInterval;
    std::unique_ptr<HttpRequest> _currentRequest;
    bool _userPropertiesAdd = false;
    bool _userPropertiesInvalid = false;
    /// The place of each key's first pair among the saved user properties, of the first `_indexedUserProperties`.
    std::unordered_map<std::string, std::size_t> _userPropertyPlaces;
    std::size_t _indexedUserProperties = 0;
    Channel _events;
    Channel _resources;
};

}  // namespace Trelix
