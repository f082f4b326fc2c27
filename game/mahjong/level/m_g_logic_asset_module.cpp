/*
 * Loads what a level needs and holds it until the next load or the end of the module. `BeginLoad`
 * gives back the old assets and requests the shared ones, the layout sheets and the effects;
 * `DoUpdate` then carries the load on. Once no request is pending, the tiles of the level are
 * counted and their templates requested, and after those arrive the pools are filled in batches.
 * Then the callback hears whether the load succeeded. The count of pending requests separates
 * these steps, so each request must go through `GetAsset`.
 */
#include "game/mahjong/level/m_g_logic_asset_module.h"

#include "framework/assets/v_bundle.h"
#include "framework/assets/v_load_module.h"
#include "framework/tables/row_bases.h"
#include "game/foundation/items/m_item_module.h"
#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/tiles/card_factory.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/scene/object_template.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

using namespace MahjongAssetDefine;

constexpr int kLevelKeyOfStageZero = 10000;
constexpr int kFirstSpecialSign = 900;

constexpr std::pair<EMahjongAsset, const char*> kOutlineMaterials[] = {
    {EMahjongAsset::OUTLINE_NORMAL, OUTLINE_NORMAL_MAT_PATH},
    {EMahjongAsset::OUTLINE_AIM, OUTLINE_AIM_MAT_PATH},
    {EMahjongAsset::OUTLINE_STONE, OUTLINE_STONE_MAT_PATH},
};

/// How many instances of each effect wait in the pool.
constexpr std::pair<int, int> kEffectPools[] = {
    {EFFECT_BOMB, 1},   {EFFECT_CLEAN, 1},   {EFFECT_SUNSHINE, 1}, {EFFECT_ARTILLERY, 1}, {EFFECT_FIREWORK, 6},
    {EFFECT_ROCKET, 6}, {EFFECT_CLICKED, 2}, {EFFECT_TIP_2, 2},    {EFFECT_TIP_1, 2},
};

/// Tiles are made a batch at a time, so that the transition keeps moving.
constexpr int kTilesPerBatch = 64;

/// Grows a pool towards `count` instances by at most `batch`. True when it is large enough, or can never be.
bool GrowPool(const std::string& path, int count, int batch) {
    const std::shared_ptr<VBundle> bundle = V::LoadModule().GetBundle(path);
    // True here too, since a template that failed to load would otherwise hold up the level for
    // good.
    if (!bundle || !dynamic_cast<const ObjectTemplate*>(bundle->asset().get())) return true;

    // Instances in use count as well. For 150 tiles in batches of 64, three calls find 150, 86 and
    // 22 missing, and the third gives true.
    const int missing = count - bundle->idleInstanceCount() - bundle->busyInstanceCount();
    bundle->PreLoadAsset({}, std::min(missing, batch));
    bundle->SupplyInstance();
    return missing <= batch;
}

std::optional<MMahjongMeshMgr> ReadMeshSet(const std::shared_ptr<ObjectTemplate>& set,
                                           std::string_view errorIfMissing) {
    if (set) return MMahjongMeshMgr(*set);
    Log::Write(LogLevel::Error, errorIfMissing);
    return std::nullopt;
}

}  // namespace

int MGLogicAssetModule::GetGameLevelDataKeyByGameStage() {
    // Stage 12 has the level key 10012.
    return SaturatingAdd(M::ItemModule().GetItemNum(EItem::GAMESTAGE), kLevelKeyOfStageZero);
}

std::vector<int> MGLogicAssetModule::GetAllSignList() {
    std::vector<int> signs;
    if (const CardsignSheetData* sheet = V::SheetData<CardsignSheetData>()) {
        for (const CardsignRowData& row : sheet->rows()) {
            // Special faces start at this key and are left out of the list.
            if (row.key < kFirstSpecialSign) signs.push_back(row.key);
        }
    }
    return signs;
}

void MGLogicAssetModule::BeginLoad(Callback<bool> onLoaded) {
    // A call during a load is ignored, and its callback is dropped.
    if (_isBeginLoad) return;

    // Comes first, because it also clears the callback and the pending count that the lines below
    // set up.
    RetrieveAllAsset();
    _onLoadSuccessed = std::move(onLoaded);
    LoadAssetMahjongGameAsset();
    LoadLayoutFiles();
    PreInstaceMahjongGameEntity();
    _isBeginLoad = true;
}

// Requests an asset and counts it as pending until the answer comes. The count goes up before the
// request, so it stays right even if the answer comes at once. The path is noted for giving back
// even when the asset is null, and `receive` must cope with null.
template <class T, class Receive>
void MGLogicAssetModule::GetAsset(const std::string& path, Receive receive) {
    ++_pendingCount;
    V::LoadModule().GetAsset<T>(path, _requests, [this, path, receive](std::shared_ptr<T> asset) {
        --_pendingCount;
        _gotAsset.push_back(path);
        receive(asset);
    });
}

void MGLogicAssetModule::LoadAssetMahjongGameAsset() {
    for (const auto& [slot, path] : kOutlineMaterials) {
        GetAsset<Material>(path, [this, slot = slot](const auto& material) { _matTypeDict[slot] = material; });
    }
    GetAsset<Texture>(BG_2, [this](const auto& texture) {
        _bgTexture = texture;
        if (!texture) Log::Error("_bgTexture == null!!!");
    });
    GetAsset<ObjectTemplate>(NORMAL_MAHJONG_MESH_PATH, [this](const auto& set) {
        _normalMahjongMeshMgr = ReadMeshSet(set, "普通牌麻将Mesh加载错误");
    });
    GetAsset<ObjectTemplate>(TARGET_MAHJONG_MESH_PATH, [this](const auto& set) {
        _targetMahjongMeshMgr = ReadMeshSet(set, "目标牌麻将Mesh加载错误");
    });
}

void MGLogicAssetModule::LoadLayoutFiles() {
    // Sheets are requested for the boards of this level and of the next one.
    const int levelKey = GetGameLevelDataKeyByGameStage();
    std::vector<const MahjlevelRowData*> boards = GLTools::GetLevelDataList(levelKey);
    // It is no fault that the last level has none after it.
    const GamelevelSheetData* levels = V::SheetData<GamelevelSheetData>();
    if (levels && levels->GetRowData(levelKey + 1, /*tryGet=*/true)) {
        std::ranges::copy(GLTools::GetLevelDataList(levelKey + 1), std::back_inserter(boards));
    }

    for (const MahjlevelRowData* board : boards) {
        const int fileNumber = MExcelLayOutTools::GetxlsxName(board->layout);
        // The empty entry marks the file as requested, so boards that share a file load it once.
        if (!_mahjLayoutSheetDict.emplace(fileNumber, nullptr).second) continue;

        GetAsset<MahjlayoutSheetData>(MExcelLayOutTools::GetxlsxPath(fileNumber),
                                      [this, fileNumber](const auto& sheet) {
                                          _mahjLayoutSheetDict[fileNumber] = sheet;
                                          if (!sheet) Log::Error("目标关卡布局加载错误");
                                      });
    }
}

void MGLogicAssetModule::PreInstaceMahjongGameEntity() {
    // An effect without a table row is passed over and does not fail the load. Its pool is filled
    // in one go, as the batch is as large as the count.
    for (const auto& [effectKey, count] : kEffectPools) {
        const EffectRowBase* row = V::RowData<EffectRowBase>(effectKey);
        if (!row) continue;

        // The use keeps the pool from being collected while the level runs.
        GetAsset<ObjectTemplate>(row->resPath,
                                 [row, count = count](const auto&) { GrowPool(row->resPath, count, count); });
    }
}

void MGLogicAssetModule::HoldTileTemplates() {
    // Set even when the level has no tiles: its presence tells `DoLoadInUpdate` that this step is
    // done.
    _tileCounts.emplace();
    for (const MahjlevelRowData* board : GLTools::GetLevelDataList(GetGameLevelDataKeyByGameStage())) {
        // Needs the layout sheets, so this step must wait until they have arrived.
        const MahjlayoutRowData* layout = GLTools::FindLayout(board->layout);
        if (!layout) continue;
        // Types that share a template add up under one path, so its pool has room for all of them
        // together.
        for (const int type : layout->TypePosList)
            ++(*_tileCounts)[CardFactory::GetTemplatePath(static_cast<ECardType>(type))];
    }
    for (const auto& [path, count] : *_tileCounts) GetAsset<ObjectTemplate>(path, [](const auto&) {});
}

/// One batch for each template; true when every tile of the level has its instance.
bool MGLogicAssetModule::FillTilePools() {
    bool areFull = true;
    // `&=` does not stop at the first pool that is short, so each template gets its batch on every
    // update.
    for (const auto& [path, count] : *_tileCounts) areFull &= GrowPool(path, count, kTilesPerBatch);
    return areFull;
}

void MGLogicAssetModule::DoUpdate() {
    VModule::DoUpdate();
    DoLoadInUpdate();
}

void MGLogicAssetModule::DoLoadInUpdate() {
    // Waits twice: for the requests of `BeginLoad`, and then for the tile templates that
    // `HoldTileTemplates` asks for.
    if (!_isBeginLoad || _pendingCount > 0) return;
    if (!_tileCounts) return HoldTileTemplates();
    if (!FillTilePools()) return;

    // Cleared before the callback runs, so that the callback may begin another load.
    _isBeginLoad = false;
    // The member is emptied before the call, so a callback set during it is kept. Only the
    // background and the two mesh sets decide success; a missing outline material or layout sheet
    // does not.
    std::exchange(_onLoadSuccessed, {})(_bgTexture && _normalMahjongMeshMgr && _targetMahjongMeshMgr);
}

// Puts the module back to its state before a load, also in the middle of one; the waiting callback
// is then dropped without a call.
void MGLogicAssetModule::RetrieveAllAsset() {
    _isBeginLoad = false;
    _onLoadSuccessed = {};
    // Must go with the reset of the count: a late answer to an old request would take that below
    // zero.
    _requests.Renew();
    _pendingCount = 0;

    _matTypeDict.clear();
    _bgTexture.reset();
    _normalMahjongMeshMgr.reset();
    _targetMahjongMeshMgr.reset();
    _mahjLayoutSheetDict.clear();
    _tileCounts.reset();
    // The module's own pointers are dropped first. A path stands in the list once for each
    // answered request, and is given back as many times.
    for (const std::string& path : std::exchange(_gotAsset, {})) V::LoadModule().RetrieveAsset(path);
}

std::shared_ptr<Material> MGLogicAssetModule::GetOutLineMat(EMahjongAsset slot) const {
    const auto found = _matTypeDict.find(slot);
    // Null for a slot that is not loaded yet, and for one whose material failed to load.
    return found != _matTypeDict.end() ? found->second : nullptr;
}

std::shared_ptr<Mesh> MGLogicAssetModule::GetNormalMahjongMesh(int index) const {
    return _normalMahjongMeshMgr ? _normalMahjongMeshMgr->GetMahjongMesh(index) : nullptr;
}

std::shared_ptr<Mesh> MGLogicAssetModule::GetTargetMahjongMesh(int index) const {
    return _targetMahjongMeshMgr ? _targetMahjongMeshMgr->GetMahjongMesh(index) : nullptr;
}

const MahjlayoutSheetData* MGLogicAssetModule::GetMahjlayoutSheetData(int fileNumber) const {
    const auto found = _mahjLayoutSheetDict.find(fileNumber);
    // Null when the file was not requested, is still loading or has failed, so callers must check.
    return found != _mahjLayoutSheetDict.end() ? found->second.get() : nullptr;
}

void MGLogicAssetModule::DoDestroy() {
    // The running level must end before its assets are given back.
    if (MGamePlaySingle* driver = MGamePlaySingle::Instance()) driver->Force2EndGame();
    RetrieveAllAsset();
    VModule::DoDestroy();
}

}  // namespace Menagerie::MahjPlayGameLogic

namespace Menagerie {

MahjPlayGameLogic::MGLogicAssetModule& M::GLogicAssetModule() {
    return V::RequiredModule<MahjPlayGameLogic::MGLogicAssetModule>();
}

}  // namespace Menagerie
