#pragma once

// How plain values are written in content. To make another type readable, declare a `ReadValue`
// for it in its own namespace, or give it a `Describe`.

#include <cstdint>
#include <span>
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Resources/Data.h"

namespace Engine {

/// `true` or `false`.
void ReadValue(const Data& data, bool& value);
void ReadValue(const Data& data, int& value);
void ReadValue(const Data& data, std::int64_t& value);
void ReadValue(const Data& data, float& value);
void ReadValue(const Data& data, double& value);
void ReadValue(const Data& data, std::string& value);
/// `[x, y]`, or one number for all axes; likewise the longer vectors.
void ReadValue(const Data& data, Vec2& value);
void ReadValue(const Data& data, Vec3& value);
void ReadValue(const Data& data, Vec4& value);
/// Euler angles, `[x, y, z]`.
void ReadValue(const Data& data, Quat& value);
/// `"#rrggbb"`, `"#rrggbbaa"`, or three or four numbers from 0 to 1.
void ReadValue(const Data& data, Color& value);
/// A list of `[time, value]` keys.
void ReadValue(const Data& data, Curve& value);
/// Keeps the text as it was parsed, for a reader that comes later.
void ReadValue(const Data& data, Data& value);

/// The index of the value among the names, of which empty ones are skipped.
std::size_t ReadChoice(const Data& data, std::span<const std::string_view> names);

}  // namespace Engine
