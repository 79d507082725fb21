#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Playtest {

/// The `KEY OP VALUE` of a command.
///
/// Numbers compare as numbers and everything else as text. `has` looks for the value within a text,
/// or within any text of a list. A key that has no value just now satisfies only `!=` and `lacks`.
class Condition {
 public:
  /// Throws `ScriptError` for an unknown operator, or an order that is asked of no number.
  Condition(std::string key, const std::string& comparison, std::string value);

  const std::string& Key() const { return _key; }
  bool HoldsFor(const nlohmann::json& actual) const;

 private:
  enum class Operator { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Has, Lacks };

  static Operator ParseOperator(const std::string& word);
  bool IsEqualTo(const nlohmann::json& actual) const;
  bool IsWithin(const nlohmann::json& actual) const;
  /// Positive when `actual` is the greater, 0 when they are equal, and NaN when there is no value.
  double DifferenceTo(const nlohmann::json& actual) const;

  std::string _key;
  Operator _operator;
  std::string _value;
};

}  // namespace Playtest
