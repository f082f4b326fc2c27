#pragma once

#include "tools/bake/catalog.h"
#include "tools/bake/pipeline/outputs.h"

namespace Bake {

class FaultLog;

/// Turns the "@…" references of all outputs into short paths, and loads each output as the game will, but strictly.
/// That checks it and shows what it depends on. Needs a running platform instance.
class Linker final : public Catalog {
public:
    Linker(Outputs& outputs, FaultLog& faults);

    void LinkAll();

    std::shared_ptr<Platform::Asset> Find(std::string_view reference) override;
    std::vector<std::string> List(std::string_view kind) const override;
    Location SourceOf(std::string_view reference) const override;
    void Report(const Location& where, const std::string& reason) override;

private:
    class DependencyRecorder;

    /// The output that a reference names, and its "#part" or nothing.
    struct Target {
        Output* output = nullptr;
        std::string part;
        bool hasFailed = false;  ///< Its source exists, and has been reported already.
    };

    Target Locate(std::string_view reference) const;
    std::shared_ptr<Platform::Asset> Load(Output& output);
    /// False when any of them leads nowhere; those become null.
    bool ResolveReferences(const Output& output, Platform::Json& json);
    bool CheckTree(const Output& output, const Platform::FieldContext& context);

    Outputs& _outputs;
    FaultLog& _faults;
    std::map<std::string, Output*, std::less<>> _byShortPath;
    std::map<const Output*, std::shared_ptr<Platform::Asset>> _loaded;  ///< Null for one that failed.
    std::set<const Output*> _loading;
};

}  // namespace Bake
