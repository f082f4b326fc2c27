#pragma once

#include <map>
#include <optional>

#include "framework/core/v_module.h"
#include "framework/tables/mahjong_tables.h"
#include "game/foundation/m.h"
#include "game/mahjong/level/mahjong_asset_define.h"
#include "game/mahjong/tiles/m_mahjong_mesh_mgr.h"

namespace Platform {
class Material;
class Texture;
}  // namespace Platform

namespace Menagerie::MahjPlayGameLogic {

enum class EMahjongAsset { OUTLINE_NORMAL, OUTLINE_AIM, OUTLINE_STONE };

/// Loads, holds and releases what a level needs besides its panels. Reached through `M::GLogicAssetModule`.
class MGLogicAssetModule : public VModule {
public:
    /// The Gamelevel key of the level to play.
    static int GetGameLevelDataKeyByGameStage();
    /// The ordinary faces, in the table's order.
    static std::vector<int> GetAllSignList();

    /// Loads for the present level and the next. The answer comes on a later frame, and is false, after an error, when
    /// no board could be shown with what has arrived. A call during a load is ignored and never answered.
    void BeginLoad(Callback<bool> onLoaded);
    /// Also gives up a load under way, without an answer.
    void RetrieveAllAsset();

    // Each is null unless it is loaded.
    std::shared_ptr<Material> GetOutLineMat(EMahjongAsset slot) const;
    std::shared_ptr<Mesh> GetNormalMahjongMesh(int index) const;
    std::shared_ptr<Mesh> GetTargetMahjongMesh(int index) const;
    const std::shared_ptr<Texture>& GetGameBGTexture() const { return _bgTexture; }
    const MahjlayoutSheetData* GetMahjlayoutSheetData(int fileNumber) const;

    void DoUpdate() override;
    void DoDestroy() override;

private:
    template <class T, class Receive>
    void GetAsset(const std::string& path, Receive receive);
    void LoadAssetMahjongGameAsset();
    void LoadLayoutFiles();
    void PreInstaceMahjongGameEntity();
    void HoldTileTemplates();
    bool FillTilePools();
    void DoLoadInUpdate();

    std::map<EMahjongAsset, std::shared_ptr<Material>> _matTypeDict;
    std::shared_ptr<Texture> _bgTexture;
    std::optional<MMahjongMeshMgr> _normalMahjongMeshMgr;
    std::optional<MMahjongMeshMgr> _targetMahjongMeshMgr;
    std::map<int, std::shared_ptr<MahjlayoutSheetData>> _mahjLayoutSheetDict;

    /// The level's tiles, counted by the path of their template once the layouts have arrived.
    std::optional<std::map<std::string, int>> _tileCounts;

    Owner _requests;
    std::vector<std::string> _gotAsset;  ///< Each holds one use of its bundle.
    int _pendingCount = 0;
    bool _isBeginLoad = false;
    Callback<bool> _onLoadSuccessed;
};

}  // namespace Menagerie::MahjPlayGameLogic
