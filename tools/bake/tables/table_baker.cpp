/*
 * Bakes the sheets of a table into an asset and then checks their content. The sources are read
 * into rows and compared for duplicate keys, and the rows are emitted at once. Checks that look up
 * other assets are put off with `CheckLater`, because they need the catalog. A bad row is reported
 * and left out so that the rest can still be read, whereas a wrong header or broken CSV throws.
 */
#include <map>

#include "platform/core/text.h"
#include "tools/bake/baker.h"
#include "tools/bake/catalog.h"
#include "tools/bake/tables/row_reader.h"
#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

using Platform::Json;

/// "item" is the one sheet of Item, and "incentive/incentive_normal" one of Incentive's.
const TableKind& KindOf(const Source& source) {
    // Without a slash, `find` gives npos and the whole name is taken.
    const std::string name = source.name.substr(0, source.name.find('/'));
    const TableKind* kind = FindTableKind(name);
    if (!kind) throw ContentError(source.Line(), fmt::format("there is no table \"{}\"", name));
    return *kind;
}

void ReadRows(Job& job, const Source& source, const TableKind& kind, std::vector<TableRow>& rows) {
    const std::vector<CsvLine> lines = ReadCsv(source.text, source.file);
    // Names and order must both match, because cells are later assigned to fields by position
    // alone.
    if (lines.empty() || lines.front().cells != kind.columns) {
        const Location where = lines.empty() ? source.Line() : lines.front().where;
        throw ContentError(where, "the columns must be " + Platform::Text::Join(kind.columns, ","));
    }

    for (const CsvLine& line : std::span(lines).subspan(1)) {
        // `CellReader` takes one cell for each column without checking the index, so a line of
        // another length must not reach it.
        if (line.cells.size() != kind.columns.size()) {
            job.Report(line.where, fmt::format("{} cells for {} columns; a cell with a comma needs quotes",
                                               line.cells.size(), kind.columns.size()));
            continue;
        }
        try {
            rows.push_back({line.where, kind.readRow(line)});
        } catch (const ContentError& error) {
            job.Report(error.where(), error.what());
        }
    }
}

void ReportDuplicateKeys(Job& job, const std::vector<TableRow>& rows) {
    std::map<int, const TableRow*> firstOfKey;
    for (const TableRow& row : rows) {
        // `emplace` keeps the first row of a key, so with three rows of one key the second and
        // third both point to the first. The pointers hold because `rows` does not change
        // meanwhile.
        const auto [first, isNew] = firstOfKey.emplace(row.key(), &row);
        if (!isNew)
            job.Report(row.where, fmt::format("key {} is taken by {}", row.key(), first->second->where.ToString()));
    }
}

/// A text that looks like a whole short path or a reference must lead somewhere, in whichever column it stands.
void CheckPaths(const Table& table, const TableKind& kind) {
    for (const std::string& column : kind.columns) {
        table[column].Each("is no asset", [&table](const Json& value) {
            if (!value.isString()) return true;
            const std::string& text = value.AsString();
            // Both parts are needed: a folder alone, without a dot, is not taken for a path. Texts
            // beginning with "@" are looked up in any case.
            const bool isPath =
                Platform::Text::Contains(text, "/assets/vbundles/") && Platform::Text::Contains(text, ".");
            return (!isPath && !text.starts_with('@')) || table.catalog().Find(text);
        });
    }
}

void BakeTable(Job& job) {
    const TableKind& kind = KindOf(job.source());
    std::vector<TableRow> rows;
    for (const Source* source : job.sources()) ReadRows(job, *source, kind, rows);
    ReportDuplicateKeys(job, rows);

    Json description = Json::Array{};
    for (const TableRow& row : rows) description.Push(row.cells);
    // Emitted even when rows were reported or none are left.
    job.Emit({Trelix::SheetFormat::AssetTypeOf(kind.name), std::move(description), {}});

    if (rows.empty()) return;
    // The lambda owns what it needs, since it runs after this function has returned. `kind` may
    // stay a reference because it lives in the static list behind `FindTableKind`. The rows are
    // moved, so nothing below may use them.
    job.CheckLater([&kind, source = job.source().Line(), rows = std::move(rows)](Catalog& catalog) {
        std::vector<const TableRow*> all;
        for (const TableRow& row : rows) all.push_back(&row);
        // The table only points at the rows, which belong to the lambda and outlive it.
        const Table table(catalog, source, std::move(all));
        CheckPaths(table, kind);
        TableCheck::RunAll(kind.name, table);
    });
}

const Baker kTables({.kind = "tables",
                     .folder = "config",
                     .subfolder = "xlsxassets",
                     .extension = ".asset",
                     .bake = BakeTable,
                     .grouping = Grouping::SameName});

}  // namespace
}  // namespace Bake
