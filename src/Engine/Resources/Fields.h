#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/EnumName.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reactive/Property.h"
#include "Engine/Resources/Values.h"

namespace Engine {

/// Finds what a reference written in a template points to.
class ReferenceResolver {
 public:
  using Filter = bool (*)(Lifetime&);
  virtual ~ReferenceResolver() = default;
  /// The named object, or the first of its components, that the filter accepts.
  virtual Lifetime& Resolve(const Data& path, Filter accepts) const = 0;
};

/// Knows the copy of each object and component while a tree of them is being copied.
class CopyMap {
 public:
  virtual ~CopyMap() = default;
  /// Null for something outside the tree.
  virtual Lifetime* CopyOf(Identity original) const = 0;
};

/// The members that content may set and that a copy takes over, as listed by a `Describe`.
///
/// A field can be a plain value (Values.h), an enum, a `Ref`, a `Template`, a `Resource`, a struct
/// with a `Describe` of its own, or a vector, optional, string-keyed map or `Property` of these.
class Fields {
 public:
  template <class T>
  void operator()(std::string_view name, T& value) {
    _fields.push_back({name, &value, &kType<T>, false});
  }

  /// A field whose absence is a mistake.
  template <class T>
  void Required(std::string_view name, T& value) {
    _fields.push_back({name, &value, &kType<T>, true});
  }

  /// Sets the fields from the entries of a map. `whole` is blamed for a missing one.
  void Read(const Data& whole, std::span<const Data> entries,
            const ReferenceResolver* resolver = nullptr) const;
  /// `original` must have been listed by an object of the same class.
  void CopyFrom(const Fields& original, const CopyMap& copies) const;
  void Redirect(const CopyMap& copies) const;
  void Clear() { _fields.clear(); }

 private:
  struct Type {
    void (*read)(const Data&, void* value, const ReferenceResolver*);
    void (*assign)(void* value, const void* original);
    void (*redirect)(void* value, const CopyMap&);
  };
  struct Field {
    std::string_view name;
    void* value;
    const Type* type;
    bool isRequired;
  };

  template <class T>
  static const Type kType;

  std::vector<Field> _fields;
};

template <class T>
concept Describable = requires(T& value, Fields& fields) { value.Describe(fields); };

/// How a type is read, and how the references in a copy of it are turned to other copies.
template <class T>
struct FieldTraits {
  static void Read(const Data& data, T& value, const ReferenceResolver* resolver) {
    if constexpr (requires { ReadValue(data, value); }) {
      ReadValue(data, value);
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(ReadChoice(data, kEnumNames<T>));
    } else {
      static_assert(Describable<T>, "a field's type needs a ReadValue or a Describe");
      FieldsOf(value).Read(data, data.Entries(), resolver);
    }
  }

  static void Redirect(T& value, const CopyMap& copies) {
    if constexpr (Describable<T>) FieldsOf(value).Redirect(copies);
  }

 private:
  static Fields FieldsOf(T& value) {
    Fields fields;
    value.Describe(fields);
    return fields;
  }
};

template <class T>
struct FieldTraits<Ref<T>> {
  static void Read(const Data& data, Ref<T>& value, const ReferenceResolver* resolver) {
    if (!resolver) data.Fail("only templates and scenes can hold references");
    const auto isOne = [](Lifetime& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    value = data.IsNull() ? Ref<T>() : RefTo(resolver->Resolve(data, isOne));
  }

  static void Redirect(Ref<T>& value, const CopyMap& copies) {
    if (!value) return;
    if (Lifetime* copy = copies.CopyOf(value.GetIdentity())) value = RefTo(*copy);
  }

 private:
  static Ref<T> RefTo(Lifetime& target) {
    if constexpr (std::derived_from<T, Lifetime>) {
      return static_cast<T&>(target);
    } else {
      return {dynamic_cast<T*>(&target), target.GetIdentity()};
    }
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Read(const Data& data, std::vector<T>& values, const ReferenceResolver* resolver) {
    values.clear();
    for (const Data& item : data.Items()) {
      T value{};
      FieldTraits<T>::Read(item, value, resolver);
      values.push_back(std::move(value));
    }
  }

  static void Redirect(std::vector<T>& values, const CopyMap& copies) {
    if constexpr (std::is_class_v<T>) {
      for (T& value : values) {
        FieldTraits<T>::Redirect(value, copies);
      }
    }
  }
};

template <class T, class Order>
struct FieldTraits<std::map<std::string, T, Order>> {
  using Map = std::map<std::string, T, Order>;

  static void Read(const Data& data, Map& values, const ReferenceResolver* resolver) {
    values.clear();
    for (const Data& entry : data.Entries()) {
      FieldTraits<T>::Read(entry, values[entry.Key()], resolver);
    }
  }

  static void Redirect(Map& values, const CopyMap& copies) {
    for (auto& entry : values) {
      FieldTraits<T>::Redirect(entry.second, copies);
    }
  }
};

template <class T>
struct FieldTraits<std::optional<T>> {
  static void Read(const Data& data, std::optional<T>& value, const ReferenceResolver* resolver) {
    value.reset();
    if (data.IsNull()) return;
    value = T{};
    FieldTraits<T>::Read(data, *value, resolver);
  }

  static void Redirect(std::optional<T>& value, const CopyMap& copies) {
    if (value) FieldTraits<T>::Redirect(*value, copies);
  }
};

template <class T>
struct FieldTraits<Property<T>> {
  static void Read(const Data& data, Property<T>& property, const ReferenceResolver* resolver) {
    T value = property.Value();
    FieldTraits<T>::Read(data, value, resolver);
    property.Set(std::move(value));
  }

  static void Redirect(Property<T>& property, const CopyMap& copies) {
    T value = property.Value();
    FieldTraits<T>::Redirect(value, copies);
    property.Set(std::move(value));
  }
};

template <class T>
const Fields::Type Fields::kType{
    [](const Data& data, void* value, const ReferenceResolver* resolver) {
      FieldTraits<T>::Read(data, *static_cast<T*>(value), resolver);
    },
    [](void* value, const void* original) {
      if constexpr (std::is_copy_assignable_v<T>) {
        *static_cast<T*>(value) = *static_cast<const T*>(original);
      } else {
        static_cast<T*>(value)->Set(static_cast<const T*>(original)->Value());
      }
    },
    [](void* value, const CopyMap& copies) {
      FieldTraits<T>::Redirect(*static_cast<T*>(value), copies);
    }};

/// Reads anything that can be a field, but for references.
template <class T>
void Read(const Data& data, T& value) {
  FieldTraits<T>::Read(data, value, nullptr);
}

template <class T>
T Read(const Data& data) {
  T value{};
  Read(data, value);
  return value;
}

}  // namespace Engine
