#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Shared/Database/Base/RowType.h"

namespace Shared::Database {

/// Learns a row struct's name and fields from the compiler. Clang's __builtin_dump_struct calls it
/// like printf, once for the name and once for each field, and the overloads pick those calls out.
class RowReflector {
 public:
  RowReflector(const BaseDTO& sample, RowType& type) : _sample(sample), _type(type) {}

  void operator()(const char* format, const char* structName) {
    if (std::string_view(format) == "%s") _type.SetName(structName);
  }

  /// Numbers arrive as they are, and a text as its address.
  template <class T>
  void operator()(const char*, const char*, const char*, const char* name, const T& field) {
    using enum RowType::FieldType;
    if constexpr (std::is_same_v<T, int>) {
      Add(name, Int, &field);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      Add(name, Long, &field);
    } else if constexpr (std::is_same_v<T, bool>) {
      Add(name, Bool, &field);
    } else if constexpr (std::is_same_v<T, float>) {
      Add(name, Float, &field);
    } else {
      static_assert(std::is_same_v<T, std::string*>, "A row cannot store a field of this type");
      Add(name, Text, field, *field);
    }
  }

  // Braces, and the names of the empty bases.
  void operator()(const char*) {}
  void operator()(const char*, const char*, const char*) {}

 private:
  void Add(const char* name, RowType::FieldType type, const void* field,
           std::string_view initialText = {}) {
    const auto* start = reinterpret_cast<const std::byte*>(&_sample);
    _type.AddField(name, type, static_cast<const std::byte*>(field) - start, initialText);
  }

  const BaseDTO& _sample;
  RowType& _type;
};

template <class T>
const RowType& RowTypeOf() {
  static_assert(std::is_same_v<decltype(T::Id), int> && offsetof(T, Id) == 0,
                "A row starts with `int Id`");
  static const RowType kType = [] {
    RowType type([]() -> std::shared_ptr<BaseDTO> { return std::make_shared<T>(); });
    T sample;
    RowReflector reflector(sample, type);
    __builtin_dump_struct(&sample, reflector);
    return type;
  }();
  return kType;
}

}  // namespace Shared::Database
