/*
 * Weighs a JSON value against a comparison that was parsed beforehand. The constructor turns the
 * operator word into an enum and refuses an order whose value is no number, so DifferenceTo can
 * dereference the parsed number without a check. HoldsFor then passes equality to IsEqualTo, order
 * to DifferenceTo and containment to IsWithin; `!=` and `lacks` are plain negations, which is why
 * they hold for a null.
 */
#include "Playtest/Condition.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "Playtest/ScriptError.h"
#include "Playtest/Words.h"

namespace Playtest {
namespace {

using Json = nlohmann::json;

/// The game counts in single precision, where 0.0001 is not quite what a script means by it.
constexpr double kTolerance = 1e-6;

std::string AsText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

Condition::Condition(std::string key, const std::string& comparison, std::string value)
    : _key(std::move(key)), _operator(ParseOperator(comparison)), _value(std::move(value)) {
  const bool asksForOrder = comparison.starts_with('<') || comparison.starts_with('>');
  if (asksForOrder && !AsNumber(_value)) {
    throw ScriptError(fmt::format("{} needs a number, not \"{}\"", comparison, _value));
  }
}

bool Condition::HoldsFor(const Json& actual) const {
  switch (_operator) {
    case Operator::Equal:
      return IsEqualTo(actual);
    case Operator::NotEqual:
      return !IsEqualTo(actual);
    case Operator::Less:
      // A null gives NaN, which compares false with 0 in all four orders.
      return DifferenceTo(actual) < 0;
    case Operator::LessOrEqual:
      return DifferenceTo(actual) <= 0;
    case Operator::Greater:
      return DifferenceTo(actual) > 0;
    case Operator::GreaterOrEqual:
      return DifferenceTo(actual) >= 0;
    case Operator::Has:
      return IsWithin(actual);
    case Operator::Lacks:
      return !IsWithin(actual);
  }
  return false;
}

Condition::Operator Condition::ParseOperator(const std::string& word) {
  static const std::map<std::string, Operator> kOperators = {
      {"==", Operator::Equal},       {"!=", Operator::NotEqual}, {"<", Operator::Less},
      {"<=", Operator::LessOrEqual}, {">", Operator::Greater},   {">=", Operator::GreaterOrEqual},
      {"has", Operator::Has},        {"lacks", Operator::Lacks},
  };
  if (!kOperators.contains(word)) {
    throw ScriptError(fmt::format("\"{}\" is none of == != < <= > >= has lacks", word));
  }
  return kOperators.at(word);
}

bool Condition::IsEqualTo(const Json& actual) const {
  // Both sides must be numbers: 10 equals "10.0" here, whereas as texts they differ.
  if (actual.is_number() && AsNumber(_value)) return DifferenceTo(actual) == 0;
  // A null would dump as "null" and so equal a script's word null.
  return !actual.is_null() && AsText(actual) == _value;
}

bool Condition::IsWithin(const Json& actual) const {
  if (actual.is_array()) {
    // Searches item by item, since a dump of the whole list would also match its quotes and
    // commas. An empty list contains nothing.
    return std::ranges::any_of(actual, [this](const Json& item) { return IsWithin(item); });
  }
  return !actual.is_null() && AsText(actual).find(_value) != std::string::npos;
}

double Condition::DifferenceTo(const Json& actual) const {
  if (actual.is_null()) return std::numeric_limits<double>::quiet_NaN();
  if (!actual.is_number()) throw ScriptError(fmt::format("{} is not a number", _key));
  const double difference = actual.get<double>() - *AsNumber(_value);
  // 0.0001f widened to double misses 0.0001 by far less than 1e-6 and snaps to 0, so `==`, `<=`
  // and `>=` agree on it.
  return std::abs(difference) < kTolerance ? 0 : difference;
}

}  // namespace Playtest
