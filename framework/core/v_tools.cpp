/*
 * Offers stateless helpers for localized text, bundle paths, scene nodes, materials, mail links
 * and folders. The text calls form a chain: LookUpText picks a row and its language column, then
 * hands the cell to FillPlaceholders, which returns the raw pattern when TryFillPlaceholders gives
 * up. The path calls share FindBundleFolder, which tells at which configured folder a path is
 * split. The node helpers accept an empty reference.
 */
#include "framework/core/v_tools.h"

#include <optional>

#include "framework/core/v.h"
#include "framework/core/v_client_setting.h"
#include "framework/core/v_config.h"
#include "framework/core/v_define.h"
#include "framework/tables/row_bases.h"
#include "platform/core/log.h"
#include "platform/host/application.h"
#include "platform/io/files.h"
#include "platform/io/md5.h"
#include "platform/io/url.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"

namespace Trelix::VTools {
namespace {

constexpr int kCutoutQueue = 2450;

// Consumes the pattern from the front, testing doubled braces before single ones. With the
// argument 5, "{{{0}}}" gives "{" from the first pair, "5" from "{0}" and "}" from the last pair,
// so "{5}". Nothing is returned for a pattern with an unclosed brace, a lone closing brace or an
// index without an argument.
std::optional<std::string> TryFillPlaceholders(std::string_view pattern, std::span<const std::string> args) {
    std::string text;
    while (!pattern.empty()) {
        std::size_t used = 1;
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            used = 2;
        } else if (pattern.front() == '{') {
            const std::size_t end = pattern.find('}');
            if (end == std::string_view::npos) return std::nullopt;
            // For "{12}" end is 3, so the two characters from position 1 are parsed. Text that is
            // no number becomes -1 and fails the range check below.
            const int index = Text::ParseInt(pattern.substr(1, end - 1)).value_or(-1);
            if (index < 0 || index >= std::ssize(args)) return std::nullopt;
            text += args[index];
            used = end + 1;
        } else if (pattern.front() == '}') {
            return std::nullopt;
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(used);
    }
    return text;
}

const std::string* FindBundleFolder(std::string_view configPath) {
    // The first match wins, so the order of the configured folders decides when more than one
    // fits.
    for (const std::string& folder : VClientSetting::instance().bundleFolders()) {
        if (configPath.starts_with(folder)) return &folder;
    }
    return nullptr;
}

std::string ReportStrayPath(std::string_view configPath) {
    const std::string message = fmt::format("资源路径 {} 不属于任何资源工程", configPath);
    Log::Error("{}", message);
    return message;
}

/// In a "mailto:" address a plus sign stands for itself, not for a space.
std::string EscapeForMail(std::string_view text) {
    // Form escaping writes a space as a plus sign and a real plus as %2B, so each plus still
    // present here was a space.
    return Text::Replace(Url::EscapeForm(text), "+", "%20");
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> args) {
    if (std::optional<std::string> text = TryFillPlaceholders(pattern, args)) return *std::move(text);

    Log::Error("文本格式错误,参数个数 {},text={}", args.size(), pattern);
    return std::string(pattern);
}

std::string LookUpText(int key, SystemLanguage language, std::span<const std::string> args) {
    const TextRowBase* row = V::RowData<TextRowBase>(key);
    if (!row) return {};

    if (language == SystemLanguage::Unknown) language = V::GameConfig().currentLanguage;
    const std::string column = Text::ToLower(LanguageName(language));
    const std::string* text = row->textColumn(column);
    if (!text) {
        Log::Error("Text表不包含 {} 语言!", column);
        return {};
    }
    // Without arguments the cell is returned untouched, so doubled braces stay doubled and
    // placeholders stay visible.
    return args.empty() ? *text : FillPlaceholders(*text, args);
}

std::string GetManifestFolderName(std::string_view configPath) {
    const std::string* folder = FindBundleFolder(configPath);
    return folder ? *folder : ReportStrayPath(configPath);
}

std::string GetBundleNameByShortPath(std::string_view configPath) {
    const std::string* folder = FindBundleFolder(configPath);
    if (!folder) return ReportStrayPath(configPath);
    // The extra 1 skips the slash after the folder: "res/ui" has 6 characters, so "res/ui/icon" is
    // cut at 7 and gives "icon". The minimum covers a path equal to the folder, where substr would
    // throw if asked to start past the end; the result is then empty.
    return std::string(configPath.substr(std::min(folder->size() + 1, configPath.size())));
}

std::string GetAtlasPathBeside(std::string_view configPath, std::string_view atlasName) {
    return Text::ToLower(fmt::format("{}/{}/{}{}", GetManifestFolderName(configPath), VDefine::spriteatlas_asset_folder,
                                     atlasName, VDefine::SPRITE_ATLAS_SUFFIX));
}

void SetLayer(const Ref<Node>& object, int layer, bool recurrence) {
    if (!object) return;
    recurrence ? object->SetLayerOfTree(layer) : object->SetLayer(layer);
}

std::string GetHierarchyInfo(const Ref<Node>& object) {
    return object ? object->path() : std::string();
}

Bounds GetBounds(const Ref<Node>& object) {
    if (!object) return {};

    // The node itself is straightened while it is measured, so these values must be put back on
    // every way out of the function.
    const Quat rotation = object->localRotation();
    const Vec3 scale = object->localScale();
    object->SetRotation(kNoRotation);
    object->SetLocalScale(kOne);

    // Stays empty until the first drawable, so the union starts from a real box and not from a
    // default one that could stretch it.
    std::optional<Bounds> whole;
    for (const Ref<Drawable>& renderer : object->GetAllInChildren<Drawable>()) {
        const Bounds part = renderer->bounds();
        whole = whole ? Bounds{glm::min(whole->min, part.min), glm::max(whole->max, part.max)} : part;
    }

    object->SetLocalRotation(rotation);
    object->SetLocalScale(scale);
    // A tree without drawables gives a box of no size at the node's position.
    return whole.value_or(Bounds{object->position(), object->position()});
}

void SetMaterialRenderingMode(Material& material, ERenderingMode mode) {
    const auto set = [&material](Blend blend, int queue) {
        material.blend = blend;
        // Follows from the blend alone, so Cutout writes depth just as Opaque does and differs
        // from it only in its queue.
        material.depthWrite = blend == Blend::Opaque;
        material.queue = queue;
    };
    switch (mode) {
        case ERenderingMode::Opaque: return set(Blend::Opaque, Material::kAutomaticQueue);
        case ERenderingMode::Cutout: return set(Blend::Opaque, kCutoutQueue);
        case ERenderingMode::Fade:
        case ERenderingMode::Transparent: return set(Blend::Alpha, kTransparentQueue);
    }
}

int SortVRowDataByKey(const VRowData& a, const VRowData& b) {
    // Comparing avoids the overflow that subtracting distant keys could cause: keys 3 and 7 give 0
    // - 1 = -1.
    return (a.key > b.key) - (a.key < b.key);
}

std::string CalculateMD5Hash(std::string_view input) {
    return Md5Hex(input);
}

void GotoEmail(std::string_view addressee, std::string_view title, std::string_view body) {
    // The address is escaped like the other two fields, but its at sign is then restored so that
    // it still reads as an address.
    Application::OpenUrl(fmt::format("mailto:{0}?subject={1}&body={2}",
                                     Text::Replace(EscapeForMail(addressee), "%40", "@"), EscapeForMail(title),
                                     EscapeForMail(body)));
}

void CreateDirectory(std::string_view path) {
    const std::string plain = Text::Replace(path, "\\", "/");
    // The search starts at the second character, so a leading dot does not count: "a/.cache" is
    // made whole, while "a/b.txt" makes only "a". A folder name with a later dot, such as
    // "a/v1.2", is also taken for a file.
    const bool namesFile = Files::NameOf(plain).find('.', 1) != std::string::npos;
    Files::CreateFolder(namesFile ? Files::FolderOf(plain) : plain);
}

void CleanDirectory(const std::string& directory) {
    if (Files::IsFolder(directory)) Files::Remove(directory);
}

void CopyDirectory(const std::string& source, const std::string& destination) {
    // A missing source is created as well, so it is copied as an empty folder.
    Files::CreateFolder(source);
    Files::CreateFolder(destination);
    for (const std::string& name : Files::List(source)) {
        const std::string from = Files::Join(source, name);
        const std::string to = Files::Join(destination, name);
        if (Files::IsFolder(from)) {
            CopyDirectory(from, to);
        } else if (const auto bytes = Files::Read(from); !bytes || !Files::Write(to, *bytes)) {
            // A file that fails is logged and passed over; the rest of the tree is still copied.
            Log::Error("Could not copy {} to {}.", from, to);
        }
    }
}

}  // namespace Trelix::VTools
