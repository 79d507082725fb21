#pragma once

/// The names of the two ways in which a stage ends.
namespace Ravelin::GlobalEventName {

inline constexpr const char* GameOver = "GameOver";
inline constexpr const char* Clear = "Clear";

}  // namespace Ravelin::GlobalEventName
