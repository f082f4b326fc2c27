#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "framework/save/v_archive_module.h"

namespace Platform {
class HttpRequest;
}

namespace Trelix {

/// The save's traffic with the cloud-save server: a queue of uploads and one of downloads, each served one at a time.
class VCloudCopy {
public:
    explicit VCloudCopy(VArchiveModule& archive);
    ~VCloudCopy();

    void QueueUpload(Callback<bool> callback);
    void QueueDownload(std::string platform, std::string id, ArchiveDownloadCallback callback);
    /// Drops the running request; its turn starts over.
    void AbortUpload();
    void Update();

private:
    struct Download {
        std::string platform;
        std::string id;
        ArchiveDownloadCallback callback;
    };

    bool StartUpload();
    void FinishUpload();
    void AnswerUpload(bool success);
    void StartDownload();
    void FinishDownload();
    void AnswerDownloads(bool success, const std::string& json);

    VArchiveModule& _archive;

    // A running transfer belongs to the head of its queue.
    std::deque<Callback<bool>> _archiveUploadCallBackList;
    std::unique_ptr<HttpRequest> _uploadRequest;
    std::deque<Download> _downloads;
    std::unique_ptr<HttpRequest> _currentDownloadRequest;
};

/// The text for a log, without the account's id and cloud file name: either alone unlocks its cloud save.
std::string MaskAccount(std::string text, const std::string& platform, const std::string& id);
/// A save's text for a log, though it may not be JSON: the value of each member of those names is masked where it
/// stands, whatever its form and however the text is spaced or torn, and so is every other place of an id held there.
std::string MaskAccountMembers(std::string_view text, std::string_view platformMember, std::string_view idMember);

}  // namespace Trelix
