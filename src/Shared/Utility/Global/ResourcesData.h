#pragma once

/// The folders of the content that the game loads by name. The first four are roots.
namespace Ravelin::ResourcesData {

inline constexpr char AssetBundlePath[] = "AssetBundle";
inline constexpr char BuildInPath[] = "BuildIn";
inline constexpr char EncryptPath[] = "Encrypt";
inline constexpr char WorkSpace[] = "WorkSpace";

inline constexpr char PopupPath[] = "Prefabs/Popup";
inline constexpr char SkinPath[] = "Prefabs/Skin";
inline constexpr char StagePath[] = "Prefabs/Stage";
inline constexpr char BgPath[] = "Prefabs/Bg";
inline constexpr char Debug[] = "Prefabs/Debug";
inline constexpr char InGame[] = "Prefabs/InGame";
inline constexpr char UIPath[] = "Prefabs/Ui";
inline constexpr char MaterialPath[] = "Materials";
inline constexpr char SkinThumbPath[] = "Sprites/Skin";
inline constexpr char SE[] = "Sounds/SE";
inline constexpr char BGM[] = "Sounds/BGM";

}  // namespace Ravelin::ResourcesData
