/*
 * Sets up the launch as weighted steps: manifests, a listing step for each folder, the data
 * sheets, and last the choice of language. The order matters, because listings and sheets are
 * looked up through the loaded manifests, and the language is checked against a row of the text
 * table. Request reports each answer to OnLoadAsset, which keeps the path so that
 * RetrieveLaunchLoadedAsset can hand the assets back.
 */
#include "framework/assets/loading/v_launch_loader.h"

#include "framework/assets/v_assets_batch_info.h"
#include "framework/assets/v_load_module.h"
#include "framework/core/v.h"
#include "framework/core/v_client_setting.h"
#include "framework/core/v_config.h"
#include "framework/core/v_define.h"
#include "framework/save/v_archive_module.h"
#include "framework/tables/row_bases.h"
#include "platform/core/log.h"
#include "platform/io/bundles/bundle_manifest.h"

namespace Trelix {
namespace {

// The four weights add up to 1, so a change to one has to be balanced in the others.
constexpr float kManifestsWeight = 0.05f;
constexpr float kListingsWeight = 0.05f;
constexpr float kSheetsWeight = 0.4f;
constexpr float kOtherAssetsWeight = 0.5f;

}  // namespace

void VLaunchLoader::OnCreate() {
    VMultBatchLoader::OnCreate();

    const std::vector<std::string>& folders = VClientSetting::instance().bundleFolders();
    AddBatchLoader(kManifestsWeight, [this] { LoadAllManifest(); });
    for (const std::string& folder : folders) {
        // The folders share one weight: with two of them, each listing step weighs 0.025. The
        // folder is captured by value because the action outlives the loop.
        AddBatchLoader(kListingsWeight / static_cast<float>(folders.size()),
                       [this, folder] { LoadBatchInfos(folder); });
    }
    AddBatchLoader(kSheetsWeight, [this] { LoadSheetData(); });
    AddBatchLoader(kOtherAssetsWeight, [this] { LoadOtherAssets(); });
}

void VLaunchLoader::LoadAllManifest() {
    for (const std::string& folder : VClientSetting::instance().bundleFolders()) {
        Request(folder + "/" + folder, Need::Required);
    }
}

void VLaunchLoader::LoadBatchInfos(const std::string& folder) {
    const auto manifest = V::LoadModule().folder2manifestDict().ValueOr(folder);
    if (!manifest || !manifest->Contains(VAssetsBatchInfo::BATCH_INFO_ABNAME)) return;

    Request(folder + "/" + VAssetsBatchInfo::BATCH_INFO_ABNAME, Need::Optional);
}

void VLaunchLoader::LoadSheetData() {
    const VLoadModule& loadModule = V::LoadModule();
    const int batch = V::ArchiveModule().request_asset_batch_index();
    for (const std::string& folder : loadModule.folder2manifestDict().keys()) {
        // Only sheets in batches up to the requested index are asked for, and one that is missing
        // fails the launch.
        for (const std::string& name : loadModule.BundleNamesUpTo(folder, batch)) {
            if (name.starts_with(VDefine::xlsx_asset_folder)) Request(folder + "/" + name, Need::Required);
        }
    }
}

void VLaunchLoader::LoadOtherAssets() {
    // A reference, so the fallback to English below changes the game config itself.
    SystemLanguage& language = V::GameConfig().currentLanguage;
    const std::string wanted = LanguageName(language);
    if (V::logEnable())
        Log::Info("<color=#00ff00>系统语言 {}，期望使用{}</color>", LanguageName(DeviceLanguage()), wanted);

    // The first row stands for the whole table: if it has no column for the language, English is
    // used. With no row at all, the wanted language is kept unchecked.
    const TextRowBase* text = V::RowDataByIndex<TextRowBase>(0);
    if (text && !text->textColumn(Text::ToLower(wanted))) {
        language = SystemLanguage::English;
        Log::Warning("<color=#00ff00>当前语言配置表不包含,{}游戏使用{}运行</color>", wanted, LanguageName(language));
    }
    if (V::logEnable()) Log::Info("<color=#00ff00>游戏语言 {}</color>", LanguageName(language));
}

void VLaunchLoader::Request(const std::string& configPath, Need need) {
    const auto onLoaded = [this, need](const std::string& path, const std::shared_ptr<Asset>& asset) {
        OnLoadAsset(path, !asset && need == Need::Required);
    };
    V::LoadModule().GetAsset(configPath, {*this, onLoaded});
}

void VLaunchLoader::OnLoadAsset(const std::string& configPath, bool isMissing) {
    // The path is kept even when the asset is missing, so each answered request is matched by one
    // RetrieveAsset call.
    _launchLoadedAssetList.push_back(configPath);
    if (isMissing) Fail(configPath);
}

void VLaunchLoader::RetrieveLaunchLoadedAsset() {
    // The list is emptied before the loop, so a second call does not hand back the same assets
    // twice.
    for (const std::string& path : std::exchange(_launchLoadedAssetList, {})) V::LoadModule().RetrieveAsset(path);
}

}  // namespace Trelix
