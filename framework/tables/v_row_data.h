#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Trelix {

/// The base of every row of a config table. A table's row class adds its columns as public fields, names the table in
/// `kTable`, and lists the columns in order in `Fields`. That is a template, so it costs nothing in the many files that
/// only read rows.
struct VRowData {
    int key = 0;

    virtual ~VRowData() = default;

    void Fields(auto& field) { field("key", key); }
};

/// One inner list of a list-of-lists column.
template <class T>
struct BaseList {
    std::vector<T> list;

    void Fields(auto& field) { field("list", list); }
    bool operator==(const BaseList&) const = default;
};

using BaseByteList = BaseList<uint8_t>;
using BaseIntList = BaseList<int>;
using BaseFloatList = BaseList<float>;
using BaseBoolList = BaseList<bool>;
using BaseStringList = BaseList<std::string>;

}  // namespace Trelix
