#pragma once

#include "Engine/Core/Math.h"

/// The fixed numbers of the framework.
namespace Ravelin::GlobalParameter {

inline constexpr int Fps = 60;
inline constexpr int TimeOutSeconds = 30;
inline constexpr Engine::Vec2 ScreenSize{640, 1136};
inline constexpr float DefendChatteringDuringSec = 0.3f;
/// The local hour at which daily limits start afresh.
inline constexpr int DateLineHour = 0;
inline constexpr float BgmVolume = 0.25f;
inline constexpr float SeVolume = 1.0f;

}  // namespace Ravelin::GlobalParameter
