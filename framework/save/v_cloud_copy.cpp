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

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool EndsAWord(char c) {
    return IsSpace(c) || std::string_view(",:[]{}\"").find(c) != std::string_view::npos;
}

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

/// Past the closing quote of the text that opens at `start`, or the end of a torn one.
std::size_t EndOfText(std::string_view text, std::size_t start) {
    for (std::size_t at = start + 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return text.size();
}

/// What a quoted text says, or what it holds as it stands when it is torn or badly escaped.
std::string Unquoted(std::string_view quoted) {
    try {
        return Json::Parse(quoted).AsString();
    } catch (const JsonError&) {
        quoted.remove_prefix(1);
        if (quoted.ends_with('"')) quoted.remove_suffix(1);
        return std::string(quoted);
    }
}

/// The texts and numbers that an account's value held, which may stand elsewhere in the save too. An id that was
/// damaged into a list or a record is among the first few; whatever lies beyond them is masked only where it stands,
/// so that a damaged save of any size is masked in time that grows with its length.
struct HeldValues {
    static constexpr std::size_t kMost = 8;
    std::vector<std::string> values;

    void Add(std::string value) {
        if (value.empty() || values.size() == kMost || std::ranges::find(values, value) != values.end()) return;
        values.push_back(std::move(value));
    }
};

/// Past the value that starts at `start`, whatever its form: a text, a list or a record with all that it holds, or a
/// number or a word; a torn one ends with the text. Gathers the texts and numbers within it, but not the names of a
/// record's members.
std::size_t EndOfValue(std::string_view text, std::size_t start, HeldValues& held) {
    int depth = 0;
    std::size_t at = start;
    do {
        if (at >= text.size()) return text.size();
        const char c = text[at];
        if (c == '"') {
            const std::size_t end = EndOfText(text, at);
            const std::size_t next = SkipSpaces(text, end);
            if (depth == 0 || next >= text.size() || text[next] != ':') held.Add(Unquoted(text.substr(at, end - at)));
            at = end;
        } else if (c == '{' || c == '[') {
            ++depth;
            ++at;
        } else if (c == '}' || c == ']') {
            if (depth == 0) return at;
            --depth;
            ++at;
        } else if (EndsAWord(c)) {
            if (depth == 0) return at;
            ++at;
        } else {
            const std::size_t word = at;
            while (at < text.size() && !EndsAWord(text[at])) ++at;
            const std::string_view number = text.substr(word, at - word);
            if (number != "true" && number != "false" && number != "null") held.Add(std::string(number));
        }
    } while (depth > 0);
    return at;
}

}  // namespace

std::string MaskAccountMembers(std::string_view text, std::string_view platformMember, std::string_view idMember) {
    std::string masked;
    masked.reserve(text.size());
    HeldValues platforms, ids;
    std::size_t copied = 0;
    // Each quote is looked at, not only those that would open a text: one quote too many or too few earlier in a
    // damaged text must not hide a member's name.
    const auto nameAt = [&](std::size_t quote) -> std::string_view {
        for (const std::string_view name : {platformMember, idMember}) {
            const std::size_t close = quote + 1 + name.size();
            if (close < text.size() && text[close] == '"' && text.substr(quote + 1, name.size()) == name) return name;
        }
        return {};
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view name = text[at] == '"' ? nameAt(at) : std::string_view();
        if (name.empty()) {
            ++at;
            continue;
        }
        at += name.size() + 2;
        // Followed by a value, with its colon or having lost it, the name is a member's. Within a text its quote
        // would be escaped, and a text that holds the name alone is followed by what ends a value.
        std::size_t value = SkipSpaces(text, at);
        if (value < text.size() && text[value] == ':') {
            value = SkipSpaces(text, value + 1);
        } else if (value >= text.size() || std::string_view(",]}").find(text[value]) != std::string_view::npos) {
            continue;
        }
        at = EndOfValue(text, value, name == idMember ? ids : platforms);
        masked.append(text.substr(copied, value - copied)).append(kMask);
        copied = at;
    }
    masked.append(text.substr(copied));

    const std::string platform = platforms.values.empty() ? std::string() : platforms.values.front();
    for (const std::string& id : ids.values) masked = MaskAccount(std::move(masked), platform, id);
    return masked;
}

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
