/*
 * Numbers that name sounds in the Audio table, in blocks by where they are heard: music from
 * 10001, the interface from 11001, the zoo from 12001, the mahjong board from 13001, and boosters
 * and special tiles from 14001. Each number has to match a row of the table, so changing one here
 * without the other plays another sound or none.
 */
#pragma once

/// Keys of the Audio table, for `V::AudioModule().Play`.
namespace Menagerie::CAudioID {

// Music.
inline constexpr int InZoo = 10001;
inline constexpr int PlayGame = 10002;

// Interface.
inline constexpr int UIBtnClick = 11001;
inline constexpr int UIOpen = 11002;
inline constexpr int UIClose = 11003;
// 11004 is passed over here, as 11008 and 11012 are further down. The numbers are written out and
// not counted up, so adding or dropping a name leaves the others where they are.
inline constexpr int RankUp = 11005;
inline constexpr int UIShopOpen = 11006;
inline constexpr int UIShopBuySuccess = 11007;
inline constexpr int GetDollar = 11009;
// `MFloatPanel::GetGoldEffect` asks for this once per coin, but for `GetDollar` and `GetEXP` once
// per flight.
inline constexpr int GetGold = 11010;
inline constexpr int GetEXP = 11011;
inline constexpr int UIPurchased = 11013;
inline constexpr int UIGotBuilding = 11014;
inline constexpr int UIDesignHouse = 11015;
inline constexpr int ClickBuilding = 11016;
inline constexpr int UIDHSpeedUp = 11017;
inline constexpr int UIDHFinish = 11018;

// Zoo.
inline constexpr int OpenArea = 12001;
inline constexpr int OpenZoo = 12002;
inline constexpr int Scene_Transition = 12003;
inline constexpr int BuildComplete = 12004;
inline constexpr int BuildingDown = 12005;

// Mahjong.
inline constexpr int Mahjong_Appear = 13001;
inline constexpr int Mahjong_Click = 13002;
inline constexpr int Mahjong_CantClick = 13003;
inline constexpr int Mahjong_Collision = 13004;
inline constexpr int Mahjong_AIMCollision = 13005;
inline constexpr int Mahjong_Victory = 13006;
inline constexpr int Mahjong_FailPanel = 13007;

// Boosters and special tiles.
inline constexpr int Mahjong_PropBtn = 14001;
inline constexpr int Mahjong_Find = 14002;
inline constexpr int Mahjong_ConnonAppear = 14003;
inline constexpr int Mahjong_ConnonFocus = 14004;
inline constexpr int Mahjong_FireWork = 14005;
inline constexpr int Mahjong_CleanBubble = 14006;
inline constexpr int Mahjong_CleanWater = 14007;
inline constexpr int Mahjong_BackCardReversal = 14008;
inline constexpr int Mahjong_StoneClick = 14009;
inline constexpr int Mahjong_StoneBroken = 14010;
inline constexpr int Mahjong_CantClickByLongZi = 14011;
inline constexpr int Mahjong_ShowKey = 14012;
inline constexpr int Mahjong_UnlockLongZi = 14013;
inline constexpr int Mahjong_CantClickByIce = 14014;
inline constexpr int Mahjong_SunCollision = 14015;
inline constexpr int Mahjong_IceThaw = 14016;

}  // namespace Menagerie::CAudioID
