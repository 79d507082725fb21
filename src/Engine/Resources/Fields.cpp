/*
 * Moves values into the members that a Describe listed, using the functions kept for each field's
 * type: Read() takes them from parsed data, CopyFrom() from another object.
 */
#include "Engine/Resources/Fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {

void Fields::Read(const Data& whole, std::span<const Data> entries,
                  const ReferenceResolver* resolver) const {
  // Unknown names are refused before any field is set.
  for (const Data& entry : entries) {
    if (std::ranges::find(_fields, entry.Key(), &Field::name) != _fields.end()) continue;
    std::string names;
    for (const Field& field : _fields) {
      names.append(names.empty() ? "" : ", ").append(field.name);
    }
    entry.Fail(fmt::format("no such field; there are: {}", names.empty() ? "none" : names));
  }

  // An optional field without an entry keeps its present value.
  for (const Field& field : _fields) {
    const auto entry = std::ranges::find(entries, field.name, &Data::Key);
    if (entry != entries.end()) {
      field.type->read(*entry, field.value, resolver);
    } else if (field.isRequired) {
      whole.Fail(fmt::format("`{}` is missing", field.name));
    }
  }
}

void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
  // Fields are paired by position, which is why both objects must list the same ones.
  for (std::size_t i = 0; i < _fields.size(); ++i) {
    _fields[i].type->assign(_fields[i].value, original._fields.at(i).value);
  }
  // The references just assigned still point to the original's targets.
  Redirect(copies);
}

void Fields::Redirect(const CopyMap& copies) const {
  for (const Field& field : _fields) {
    field.type->redirect(field.value, copies);
  }
}

}  // namespace Engine
