#pragma once

#include <fmt/core.h>

#include "framework/core/trelix.h"
#include "framework/tables/v_row_data.h"
#include "platform/core/asset.h"

template <>
struct Platform::JsonCodec<std::uint8_t> {
    static void Read(const Json& json, std::uint8_t& value, const FieldContext&) {
        const int number = json.AsInt();
        if (number < 0 || number > UINT8_MAX) throw JsonError(json.Dump() + " is not a byte");
        value = static_cast<std::uint8_t>(number);
    }
    static Json Write(std::uint8_t value, const FieldContext&) { return value; }
};

/// The baked form of a sheet, shared by the baker and the game: the list of its rows, each an object of its columns.
namespace Trelix::SheetFormat {

inline std::string AssetTypeOf(std::string_view table) {
    return fmt::format("{}SheetData", table);
}

template <class Row>
AssetData Encode(const std::vector<Row>& rows) {
    return {AssetTypeOf(Row::kTable), ToJson(rows), {}};
}

template <class Row>
std::vector<Row> Decode(const AssetData& data) {
    std::vector<Row> rows;
    FromJson(data.description, rows);
    return rows;
}

}  // namespace Trelix::SheetFormat
