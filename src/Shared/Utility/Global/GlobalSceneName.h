#pragma once

/// The names of the scenes.
namespace Ravelin::GlobalSceneName {

inline constexpr const char* Loading = "Loading";
inline constexpr const char* Home = "Home";
inline constexpr const char* InGame = "InGame";
inline constexpr const char* Skin = "Skin";

}  // namespace Ravelin::GlobalSceneName
