#include "framework/save/v_cloud_copy.h"

#include "framework/core/v_tools.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/host/application.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/io/url.h"
#include "platform/services/cloud_save.h"

namespace Trelix {
namespace {

constexpr int kNotFound = 404;
constexpr char kUploadScript[] = "upload_data_file.php";
constexpr char kMask[] = "***";

std::string BaseAddress() {
    return CloudSave::Current().baseUrl();
}

}  // namespace

std::string MaskAccount(std::string text, const std::string& platform, const std::string& id) {
    if (id.empty()) return text;

    // The id also turns up escaped: in the save text, and in the statistics records that wait there.
    const std::string quoted = Json(id).Dump();
    for (const std::string& secret :
         {VTools::CalculateMD5Hash(platform + id), id, quoted.substr(1, quoted.size() - 2), Url::EscapeForm(id)}) {
        text = Text::Replace(text, secret, kMask);
    }
    return text;
}

VCloudCopy::VCloudCopy(VArchiveModule& archive) : _archive(archive) {}

VCloudCopy::~VCloudCopy() = default;

void VCloudCopy::QueueUpload(Callback<bool> callback) {
    _archiveUploadCallBackList.push_back(std::move(callback));
}

void VCloudCopy::QueueDownload(std::string platform, std::string id, ArchiveDownloadCallback callback) {
    _downloads.push_back({std::move(platform), std::move(id), std::move(callback)});
}

void VCloudCopy::AbortUpload() {
    _uploadRequest = nullptr;
}

void VCloudCopy::Update() {
    if (_uploadRequest) {
        if (_uploadRequest->isDone()) FinishUpload();
    } else if (!_archiveUploadCallBackList.empty()) {
        if (!StartUpload()) AnswerUpload(false);
    }

    if (_currentDownloadRequest) {
        if (_currentDownloadRequest->isDone()) FinishDownload();
    } else if (!_downloads.empty()) {
        StartDownload();
    }
}

bool VCloudCopy::StartUpload() {
    const std::string& platform = _archive.bind_platform_name;
    const std::string& id = _archive.bind_platform_id;
    if (!_archive.mayBeWritten() || platform.empty() || id.empty()) return false;

    const std::string fileName = VArchiveModule::CloudFileName(platform, id);
    HttpForm form;
    form.AddField("gameName", Application::productName());
    form.AddField("accountPlatform", platform);
    form.AddFile("archive", _archive.SaveAll(), fileName);
    _uploadRequest = HttpRequest::Post(Files::Join(BaseAddress(), kUploadScript), form, Limits::kServerTimeout,
                                       Limits::kUnreadAnswer);
    Log::Info("开始上传存档,{}", MaskAccount(fileName, platform, id));
    return true;
}

void VCloudCopy::FinishUpload() {
    const std::unique_ptr<HttpRequest> request = std::move(_uploadRequest);
    const auto masked = [this](std::string text) {
        return MaskAccount(std::move(text), _archive.bind_platform_name, _archive.bind_platform_id);
    };

    if (request->failed()) {
        Log::Error("存档上传错误 error {}", masked(request->error()));
    } else {
        Log::Info("存档上传成功,result {}", masked(request->body()));
    }
    AnswerUpload(!request->failed());
}

void VCloudCopy::AnswerUpload(bool success) {
    const Callback<bool> callback = std::move(_archiveUploadCallBackList.front());
    _archiveUploadCallBackList.pop_front();
    callback(success);
}

void VCloudCopy::StartDownload() {
    _archive.SaveAll();
    const Download& head = _downloads.front();
    const std::string file = fmt::format("{}/{}/{}", Application::productName(), head.platform,
                                         VArchiveModule::CloudFileName(head.platform, head.id));
    const std::string url = Url::EscapeUri(Files::Join(BaseAddress(), file));
    _currentDownloadRequest = HttpRequest::Get(url, Limits::kServerTimeout, Limits::kLargestSave);
    Log::Info("开始下载存档URL:{}", MaskAccount(url, head.platform, head.id));
}

void VCloudCopy::FinishDownload() {
    const std::unique_ptr<HttpRequest> request = std::move(_currentDownloadRequest);
    const Download& head = _downloads.front();

    if (!request->failed()) {
        // An empty answer is a broken one, and must not pass for "no save".
        AnswerDownloads(!request->body().empty(), request->body());
    } else if (request->status() == kNotFound) {
        // Only this answer means "no save": after any other, an upload could overwrite the real one.
        Log::Info("服务器没有存档:{}", MaskAccount(request->url(), head.platform, head.id));
        AnswerDownloads(true, {});
    } else {
        Log::Error("{}", MaskAccount(request->error(), head.platform, head.id));
        AnswerDownloads(false, {});
    }
}

void VCloudCopy::AnswerDownloads(bool success, const std::string& json) {
    // Everyone who is waiting for the same account shares the answer.
    const Download head = _downloads.front();
    std::deque<Download> answered;
    for (Download& each : std::exchange(_downloads, {})) {
        const bool isSameAccount = each.platform == head.platform && each.id == head.id;
        (isSameAccount ? answered : _downloads).push_back(std::move(each));
    }
    for (const Download& each : answered) each.callback(head.platform, head.id, success, json);
}

}  // namespace Trelix
