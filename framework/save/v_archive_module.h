#pragma once

#include <string>
#include <vector>

#include "framework/core/v_module.h"
#include "platform/core/callback.h"
#include "platform/core/event.h"

namespace Platform {
class FieldVisitor;
struct FieldPath;
}  // namespace Platform

namespace Trelix {

class VCloudCopy;

/// Told the platform, the id, whether the server gave an answer, and the record; that is empty when there is none.
using ArchiveDownloadCallback = Callback<const std::string&, const std::string&, bool, const std::string&>;

/// The save module, which is itself the save record: its `Fields`, and a subclass's after them, are stored as one JSON
/// text in the preferences. A save that is bound to an account also has a copy in the cloud.
class VArchiveModule : public VModule {
public:
    VArchiveModule();
    ~VArchiveModule() override;

    /// The stored record, or a fresh one. A text that cannot be read is logged and set aside under a key of its own,
    /// and so is one that had values read as their defaults.
    template <class T>
    static std::shared_ptr<T> LoadStored() {
        const std::shared_ptr<T> record = Make<T>();
        return record->ReadStored() ? record : Make<T>();
    }

    /// Takes the values of a save text; members that it lacks keep theirs. Throws `JsonError` only for a text that is
    /// not JSON or whose top is not an object: a value of the wrong kind, at any depth, keeps its default and is named
    /// in a warning. Where either half of the binding cannot be read or is empty, the save is read as unbound. Returns
    /// how many values were read as their defaults or left out. The values that the text holds are not yet checked
    /// against the tables: see `MendAfterReading`. `quietly` names no value that is read as another, for a text that is
    /// only looked at now and read again when it is used.
    std::size_t ReadJson(const std::string& json, bool quietly = false);
    std::string ToJsonText() const;
    /// A subclass calls the base first.
    virtual void Fields(FieldVisitor& field);

    void Initialize() override;
    /// The save module starts first, once the tables are there: the moment at which the record is mended.
    void DoStart() override;
    void DoUpdate() override;
    void DoDestroy() override;

    /// Writes the record durably, if it may be written, and returns its text. A write that fails is logged and left to
    /// the next one, which writes everything that is still unwritten.
    std::string SaveAll();
    /// False once another record has been chosen, and after a launch that could not load what the record refers to.
    bool mayBeWritten() const;

    /// Brings what a save that was read holds back within what the tables and the rules allow, each mend logged once
    /// with the path of its field. Every record that needs it has a method of this name, which this one calls; a
    /// subclass calls the base first. The next write stores the mended record.
    virtual void MendAfterReading();

    /// Throws, with the reason, unless the text is a save that may take this one's place.
    virtual void CheckReplacement(const std::string& json) const;
    /// After a write of `SaveAll` failed, for telling the player.
    Event<> onWriteFailed;
    /// Stores that text as the save and restarts softly. This record is never written or uploaded again.
    void ReplaceWith(const std::string& json);

    bool isBound() const { return !bind_platform_name.empty() || !bind_platform_id.empty(); }
    /// Binds an unbound save and queues its upload. False when it is bound to another account.
    bool BindAccountInfo(const std::string& platform, const std::string& id);
    /// Queues one upload of the record as it will be when its turn comes.
    void UploadArchive2Cloud(Callback<bool> callback = {});
    void DownloadSpecifyArchive(const std::string& platform, const std::string& id, ArchiveDownloadCallback callBack);
    /// Replaces the save with that text, or with a fresh one bound to the account when it is empty. A text that is not
    /// bound whole, as one whose binding cannot be read, is kept aside and bound to the account.
    void ApplyCloudArchive(const std::string& platform, const std::string& id, std::string json);
    /// The name of an account's file in the cloud. It unlocks that save, so keep it out of logs.
    static std::string CloudFileName(const std::string& platform, const std::string& id);

    int request_asset_batch_index() const { return _request_asset_batch_index; }
    /// Only ever raises it.
    void SetRequestAssetBatchIndex(int index);

    const std::string& firstLaunchVersion() const { return _firstLaunchVersion; }
    const std::string& firstLaunchDateTime() const { return _firstLaunchDateTime; }

    // Kept for the statistics. The keys and the values pair up by index; the records wait oldest first.
    std::vector<std::string>& userPropertiesKeyList() { return _userPropertiesKeyList; }
    std::vector<std::string>& userPropertiesValueList() { return _userPropertiesValueList; }
    std::vector<std::string>& logCacheList() { return _logCacheList; }
    /// Queues a statistics record, dropping the oldest beyond `kMostCachedLogs`, so that a long run offline stays
    /// small.
    void AddLogCache(std::string record);
    /// The queue never holds more than the newest of these records, nor does a save that is read keep more.
    static constexpr std::size_t kMostCachedLogs = 5000;

    // Facts of this installation, kept in the preferences beside the record.
    static int currentVersionCompleteLaunchTimes();
    static void SetCurrentVersionCompleteLaunchTimes(int times);
    /// -1 when no batch is cached, or updates are off.
    static int valid_asset_batch_index();
    static bool valid_asset_batch_from_server();

    // Both empty while the save is unbound.
    std::string bind_platform_name;
    std::string bind_platform_id;

private:
    /// False when the stored text is unreadable, which leaves this record half filled.
    bool ReadStored();

    int _request_asset_batch_index = 0;
    std::string _firstLaunchVersion;
    std::string _firstLaunchDateTime;
    std::vector<std::string> _userPropertiesKeyList;
    std::vector<std::string> _userPropertiesValueList;
    std::vector<std::string> _logCacheList;

    /// Keeps the newest `kMostCachedLogs`; one warning in a record's life tells of the first records it drops.
    void KeepNewestLogs();

    std::unique_ptr<VCloudCopy> _cloud;
    bool _isReplaced = false;
    bool _hasDroppedLogs = false;
};

}  // namespace Trelix
