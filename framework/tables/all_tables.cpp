#include "framework/tables/all_tables.h"

#include "framework/tables/sheet_format.h"

namespace Trelix {
namespace {

/// Decoding lives here, apart from `VSheet`, so that it is compiled once and not by every reader.
template <class Row>
class BakedSheet final : public VSheet<Row> {
public:
    void Load(const AssetData& data, const FieldContext&) override { this->SetRows(SheetFormat::Decode<Row>(data)); }
};

const struct SheetTypes {
    SheetTypes() {
        AllTables::ForEach(
            []<class Row>() { const AssetType<BakedSheet<Row>> type(SheetFormat::AssetTypeOf(Row::kTable)); });
    }
} kSheetTypes;

}  // namespace
}  // namespace Trelix
