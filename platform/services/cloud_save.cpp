#include "platform/services/cloud_save.h"

#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/io/files.h"
#include "platform/io/url.h"

namespace Platform {
namespace {

// No name under ".invalid" resolves, so nothing could leave the machine even if the stand-in did not answer.
constexpr std::string_view kStandInUrl = "https://cloud-save.invalid";

// The name comes from the request, so one that would lead out of the folder is refused before it
// is joined.
std::optional<std::string> FileFor(const std::string& name) {
    if (!Files::StaysInside(name)) return std::nullopt;
    return Files::Join(Files::Join(Application::dataFolder(), "cloud"), name);
}

// Parts "cats" and "guest" with an archive file "save.dat" are stored as
// "cloud/cats/guest/save.dat". A missing part or a refused name gives 400, a failed write 500.
HttpResponse Upload(const HttpForm& form) {
    const HttpForm::Part* game = form.Find("gameName");
    const HttpForm::Part* platform = form.Find("accountPlatform");
    const HttpForm::Part* archive = form.Find("archive");
    if (!game || !platform || !archive) return {.status = 400};

    const auto file = FileFor(game->data + "/" + platform->data + "/" + archive->fileName);
    if (!file) return {.status = 400};
    return {.status = Files::Write(*file, archive->data) ? 200 : 500};
}

// A refused name looks the same as a missing file, 404; a file that exists but cannot be read
// gives 500.
HttpResponse Download(const std::string& name) {
    const auto file = FileFor(name);
    if (!file || !Files::Exists(*file)) return {.status = 404};
    const auto text = Files::Read(*file);
    return text ? HttpResponse{.body = *text} : HttpResponse{.status = 500};
}

}  // namespace

CloudSave& CloudSave::Current() {
    return Runtime::Get<CloudSave>();
}

// Registered even when the settings name another address; requests then simply go elsewhere.
CloudSave::CloudSave() {
    Network::Current().Serve(std::string(kStandInUrl) + "/",
                             [this](const std::string& url, const HttpForm* form) { return Answer(url, form); });
}

std::string CloudSave::baseUrl() const {
    const std::string configured = Application::Setting("cloud_save_url");
    return configured.empty() ? std::string(kStandInUrl) : configured;
}

std::optional<HttpResponse> CloudSave::Answer(const std::string& url, const HttpForm* form) const {
    if (reply == Reply::StaySilent) return std::nullopt;
    if (reply != Reply::Succeed) return HttpResponse{.status = 503};
    // Skips the base address and its slash. Unescaping comes before FileFor, so the check sees the
    // name as it will be used: "cats%2Fsave" becomes "cats/save".
    return form ? Upload(*form) : Download(Url::Unescape(url.substr(kStandInUrl.size() + 1)));
}

}  // namespace Platform
