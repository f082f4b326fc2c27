#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/trelix.h"
#include "framework/tables/v_row_data.h"
#include "platform/core/math.h"
#include "platform/core/text.h"

/// How the text of a spreadsheet cell becomes a column's value. Any one character of a separator cuts the text: the
/// first separator between the elements of a list or the components of a vector, the second within an element.
/// Unreadable text gives the default, silently. Sheets are parsed when they are baked, never in the running game.
namespace Trelix::CellParsers {

using Color32 = glm::vec<4, std::uint8_t>;

/// Keeps empty pieces.
inline std::vector<std::string_view> Split(std::string_view cell, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t cut; (cut = cell.find_first_of(separator)) != cell.npos; cell.remove_prefix(cut + 1)) {
        pieces.push_back(cell.substr(0, cut));
    }
    pieces.push_back(cell);
    return pieces;
}

inline int GetInt32(std::string_view cell) {
    return Text::ParseInt(cell).value_or(0);
}

inline std::uint8_t GetByte(std::string_view cell) {
    const int number = GetInt32(cell);
    return number >= 0 && number <= UINT8_MAX ? static_cast<std::uint8_t>(number) : 0;
}

inline float GetFloat(std::string_view cell) {
    return Text::ParseFloat(cell).value_or(0);
}

/// Only an empty cell and "0" are false; the word false is true.
inline bool GetBoolean(std::string_view cell) {
    return !cell.empty() && cell != "0";
}

inline std::string GetString(std::string_view cell) {
    return std::string(cell);
}

/// Components for which the cell has no piece keep the fallback.
template <int N>
glm::vec<N, float> GetVector(std::string_view cell, std::string_view separator, float fallback = 0) {
    glm::vec<N, float> vector(fallback);
    if (cell.empty()) return vector;
    const std::vector<std::string_view> pieces = Split(cell, separator);
    for (int i = 0; i < std::min(N, static_cast<int>(pieces.size())); ++i) vector[i] = GetFloat(pieces[i]);
    return vector;
}

inline Color GetColor(std::string_view cell, std::string_view separator) {
    const Vec4 channels = glm::clamp(GetVector<4>(cell, separator, 1), 0.0f, 1.0f);
    return {channels.r, channels.g, channels.b, channels.a};
}

inline Color32 GetColor32(std::string_view cell, std::string_view separator) {
    return Color32(glm::clamp(GetVector<4>(cell, separator, UINT8_MAX), 0.0f, float{UINT8_MAX}));
}

template <class T>
T Get(std::string_view cell, std::string_view separator1, std::string_view separator2 = {});

/// Empty pieces are left out.
template <class Element>
std::vector<Element> GetList(std::string_view cell, std::string_view separator1, std::string_view separator2 = {}) {
    std::vector<Element> list;
    for (const std::string_view piece : Split(cell, separator1)) {
        if (!piece.empty()) list.push_back(Get<Element>(piece, separator2));
    }
    return list;
}

/// The parser of any column type; a list of lists is a `std::vector<BaseIntList>`.
template <class T>
T Get(std::string_view cell, std::string_view separator1, std::string_view separator2) {
    if constexpr (std::same_as<T, int>) {
        return GetInt32(cell);
    } else if constexpr (std::same_as<T, std::uint8_t>) {
        return GetByte(cell);
    } else if constexpr (std::same_as<T, float>) {
        return GetFloat(cell);
    } else if constexpr (std::same_as<T, bool>) {
        return GetBoolean(cell);
    } else if constexpr (std::same_as<T, std::string>) {
        return GetString(cell);
    } else if constexpr (std::same_as<T, Color>) {
        return GetColor(cell, separator1);
    } else if constexpr (std::same_as<T, Color32>) {
        return GetColor32(cell, separator1);
    } else if constexpr (requires { T::length(); }) {
        return GetVector<T::length()>(cell, separator1);
    } else if constexpr (requires(T wrapper) { wrapper.list; }) {
        return T{Get<decltype(T::list)>(cell, separator1)};
    } else {
        return GetList<typename T::value_type>(cell, separator1, separator2);
    }
}

// The same by the name of the column type; each takes the cell and both separators.
inline constexpr auto GetVector2 = &Get<Vec2>;
inline constexpr auto GetVector3 = &Get<Vec3>;
inline constexpr auto GetVector4 = &Get<Vec4>;
inline constexpr auto GetByteList = &GetList<std::uint8_t>;
inline constexpr auto GetIntList = &GetList<int>;
inline constexpr auto GetFloatList = &GetList<float>;
inline constexpr auto GetBoolList = &GetList<bool>;
inline constexpr auto GetStringList = &GetList<std::string>;
inline constexpr auto GetVector2List = &GetList<Vec2>;
inline constexpr auto GetVector3List = &GetList<Vec3>;
inline constexpr auto GetVector4List = &GetList<Vec4>;
inline constexpr auto GetColorList = &GetList<Color>;
inline constexpr auto GetColor32List = &GetList<Color32>;
inline constexpr auto GetByteListList = &GetList<BaseByteList>;
inline constexpr auto GetIntListList = &GetList<BaseIntList>;
inline constexpr auto GetFloatListList = &GetList<BaseFloatList>;
inline constexpr auto GetBoolListList = &GetList<BaseBoolList>;
inline constexpr auto GetStringListList = &GetList<BaseStringList>;

}  // namespace Trelix::CellParsers
