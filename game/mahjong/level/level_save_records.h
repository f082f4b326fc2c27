#pragma once

#include <vector>

#include "game/mahjong/level/e_prop_type.h"

namespace Platform {
class FieldVisitor;
struct FieldPath;
}  // namespace Platform

namespace Menagerie {

/// The booster that a video has upgraded, saved until the next level starts.
struct MMahjGameEventData {
    int UpPropAble = 0;

    MahjPlayGameLogic::EPropType GetUpPropAble() const { return static_cast<MahjPlayGameLogic::EPropType>(UpPropAble); }
    void SetUpPropAble(MahjPlayGameLogic::EPropType type) { UpPropAble = static_cast<int>(type); }
    void CancelUpPropAble() { UpPropAble = 0; }

    void Fields(FieldVisitor& field);
    /// A booster that a video upgraded; the shuffle never is. Any other is no gift of the nearest one.
    void MendAfterReading(const FieldPath& path);
};

/// How often each board has been played to a result, and the current stage been tried.
struct MMahjongLevelPlayCountRecord {
    int PreStageTryNum = 0;

    /// `rowId` is a Mahjlevel key.
    void AddOnePlayCount(int rowId);
    int GetMahjongLevelRowDataCount(int rowId) const;

    void Fields(FieldVisitor& field);
    /// Of a save just read: one count to each row of the Mahjlevel table, the first.
    void MendAfterReading(const FieldPath& path);

private:
    std::size_t IndexOf(int rowId) const;

    std::vector<int> _rowIdRecord;
    std::vector<int> _rowDataPlayCount;  ///< Parallel to the ids, but a stored one may be shorter.
};

}  // namespace Menagerie
