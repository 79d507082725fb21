/*
 * Converts parsed data into the engine's basic values. Each ReadValue() overload checks the shape
 * of the data and fails with the position of the offending piece. Numbers all pass through
 * ReadNumber(), and vectors, angles, colours and curve keys are built from it; booleans and enums
 * go through ReadChoice().
 */
#include "Engine/Resources/Values.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {
namespace {

template <class Number>
void ReadNumber(const Data& data, Number& value, std::string_view kind) {
  const std::string& text = data.Text();
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number, so "12px" fails. from_chars also accepts "inf" and "nan",
  // which the last test refuses.
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    data.Fail(fmt::format("expected {}, not \"{}\"", kind, text));
  }
}

template <glm::length_t N>
void ReadVector(const Data& data, glm::vec<N, float>& value) {
  // A single number fills every axis: 2 read as a Vec3 gives (2, 2, 2). Null counts as an empty
  // list and fails here.
  if (!data.IsScalar() && data.Items().size() != N)
    data.Fail(fmt::format("expected {} numbers", N));
  for (glm::length_t axis = 0; axis < N; ++axis) {
    ReadValue(data.IsScalar() ? data : data.Items()[axis], value[axis]);
  }
}

}  // namespace

void ReadValue(const Data& data, bool& value) {
  constexpr std::string_view kNames[] = {"false", "true"};
  value = ReadChoice(data, kNames) == 1;
}

void ReadValue(const Data& data, int& value) { ReadNumber(data, value, "a whole number"); }
void ReadValue(const Data& data, std::int64_t& value) { ReadNumber(data, value, "a whole number"); }
void ReadValue(const Data& data, float& value) { ReadNumber(data, value, "a number"); }
void ReadValue(const Data& data, double& value) { ReadNumber(data, value, "a number"); }
void ReadValue(const Data& data, std::string& value) { value = data.Text(); }
void ReadValue(const Data& data, Vec2& value) { ReadVector(data, value); }
void ReadValue(const Data& data, Vec3& value) { ReadVector(data, value); }
void ReadValue(const Data& data, Vec4& value) { ReadVector(data, value); }
void ReadValue(const Data& data, Data& value) { value = data; }

void ReadValue(const Data& data, Quat& value) {
  // ReadVector() would spread a single number over all three angles.
  if (!data.IsList()) data.Fail("expected three angles");
  Vec3 angles;
  ReadValue(data, angles);
  value = Euler(angles);
}

void ReadValue(const Data& data, Color& value) {
  if (!data.IsList()) {
    const std::optional<Color> parsed = Color::Parse(data.Text());
    if (!parsed) data.Fail(fmt::format("expected a colour like \"#35a7ff\", not {}", data.Text()));
    value = *parsed;
    return;
  }
  const std::span<const Data> items = data.Items();
  if (items.size() != 3 && items.size() != 4) data.Fail("expected three or four numbers");
  // With three numbers the alpha stays that of kWhite.
  value = kWhite;
  float* const channels[] = {&value.r, &value.g, &value.b, &value.a};
  for (std::size_t i = 0; i < items.size(); ++i) {
    ReadValue(items[i], *channels[i]);
  }
}

void ReadValue(const Data& data, Curve& value) {
  std::vector<Vec2> keys;
  for (const Data& item : data.Items()) {
    // A lone number would otherwise be read as both time and value.
    if (!item.IsList()) item.Fail("expected keys like [time, value]");
    Vec2 key;
    ReadValue(item, key);
    // Equal times are refused too: [0, 1] followed by [0, 2] fails at the second key.
    if (!keys.empty() && key.x <= keys.back().x) item.Fail("the keys' times must rise");
    keys.push_back(key);
  }
  value = Curve(std::move(keys));
}

// Returns the index in `names`, which callers turn into an enum value or a bool. Empty names
// cannot be chosen but still take up an index: with "", "Left" and "Right", the text "Right" gives
// 2.
std::size_t ReadChoice(const Data& data, std::span<const std::string_view> names) {
  std::string choices;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    if (names[i] == data.Text()) return i;
    choices.append(choices.empty() ? "" : ", ").append(names[i]);
  }
  data.Fail(fmt::format("\"{}\" is not one of: {}", data.Text(), choices));
}

}  // namespace Engine
