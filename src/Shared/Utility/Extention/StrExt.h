#pragma once

#include <string>

/// Numbers as the screens show them.
namespace Ravelin::StrExt {

/// With one decimal, or with none when that would be 0.
std::string ToFloatString(float value);

}  // namespace Ravelin::StrExt
