/*
 * Sorts sources into groups, runs the baker of each group as a job of its own in parallel, and
 * gathers what the jobs emit. A baker works through the `Job` it is handed: it reads expanded
 * sources, and emits assets, trees and files into outputs that all jobs share behind one mutex.
 * References seen while reading are attached to the assets emitted afterwards, so a baker must
 * read a source before it emits what depends on it.
 */
#include "tools/bake/pipeline/jobs.h"

#include <fmt/format.h>

#include "platform/core/text.h"
#include "platform/io/bundles/package.h"
#include "tools/bake/pipeline/fault_log.h"
#include "tools/bake/pipeline/outputs.h"
#include "tools/bake/pipeline/parallel.h"
#include "tools/bake/pipeline/registry.h"
#include "tools/bake/pipeline/step_cache.h"
#include "tools/bake/source/source_tree.h"
#include "tools/bake/templates/node_rules.h"

namespace Bake {
namespace {

using Platform::Package::kBuiltInFolder;

// An unknown kind is a mistake in the program, not in the content, hence the logic error.
const Baker::Rules& RulesOf(std::string_view kind) {
    const auto& bakers = Registry::Instance().bakers;
    const auto baker = bakers.find(kind);
    if (baker == bakers.end()) throw std::logic_error(fmt::format("there is no kind \"{}\"", kind));
    return baker->second;
}

// Built-in assets keep their case and get no subfolder. Otherwise a navigation mesh named "Park"
// ends up at "resources/assets/vbundles/navmeshes/park.asset".
std::string ShortPathOf(const Baker::Rules& rules, std::string_view name, bool isBuiltIn) {
    if (isBuiltIn) return fmt::format("{}/{}{}", kBuiltInFolder, name, rules.extension);
    const std::string subfolder = rules.subfolder.empty() ? "" : rules.subfolder + "/";
    return Platform::Text::ToLower(
        fmt::format("{}/assets/vbundles/{}{}{}", rules.folder, subfolder, name, rules.extension));
}

void CollectReferences(const Value& value, std::map<std::string, Location>& references) {
    // `emplace` keeps the first place at which a reference was seen. Keys of objects are not
    // looked at.
    if (value.isString() && value.text().starts_with('@')) references.emplace(value.text(), value.where());
    if (value.isList()) {
        for (const Value& item : value.items()) CollectReferences(item, references);
    } else if (value.isObject()) {
        for (const auto& member : value.members()) CollectReferences(member.second, references);
    }
}

// Holds references only, so whatever it points to must outlive the jobs.
struct Workshop {
    SourceTree& tree;
    StepCache& cache;
    Outputs& outputs;
    FaultLog& faults;
};

class BakerJob final : public Job {
public:
    BakerJob(const Workshop& workshop, std::vector<const Source*> sources)
        : _workshop(workshop), _sources(std::move(sources)) {}

    void Run() {
        // If the work fails, every source of the group is noted as failed. The linker then stays
        // silent about references to them, as the cause has been reported.
        if (ForEach(1, [this](size_t) { RulesOf(source().kind).bake(*this); })) return;

        const std::scoped_lock lock(_workshop.outputs.mutex);
        for (const Source* source : _sources)
            _workshop.outputs.failed.insert(fmt::format("@{}/{}", source->kind, source->name));
    }

    const std::vector<const Source*>& sources() const override { return _sources; }
    const Scope& constants() const override { return _workshop.tree.constants(); }

    std::vector<const Source*> FindAll(std::string_view kind, std::string_view name) const override {
        return _workshop.tree.FindAll(kind, name);
    }

    Value ReadJson(const Source& source, const Value& arguments) override {
        Value value = _workshop.tree.Expand(source, arguments);
        // Expanding happens outside the lock, so that jobs do not wait for each other. The lock
        // covers `_references` as well, which `Add` copies under the same mutex.
        const std::scoped_lock lock(_workshop.outputs.mutex);
        CollectReferences(value, _references);
        return value;
    }

    void Emit(std::string_view kind, std::string_view name, Platform::AssetData data) override {
        // The null tree tells the linker that there are no nodes to check.
        Add(kind, name, std::move(data), Value());
    }

    void EmitTree(std::string_view kind, std::string_view name, const Value& tree) override {
        // The tree is kept next to the JSON made from it, because the JSON has no locations; the
        // linker uses it to find the line of a faulty node.
        Value plainTree = ApplyNodeRules(*this, tree);
        Platform::AssetData data{"ObjectTemplate", plainTree.ToJson(), {}};
        Add(kind, name, std::move(data), std::move(plainTree));
    }

    void EmitFile(std::string path, std::string bytes) override {
        const std::scoped_lock lock(_workshop.outputs.mutex);
        // A file emitted twice under one path keeps the later bytes.
        _workshop.outputs.files[std::move(path)] = std::move(bytes);
    }

    void CheckLater(std::function<void(Catalog&)> check) override {
        const std::scoped_lock lock(_workshop.outputs.mutex);
        _workshop.outputs.laterChecks.push_back(std::move(check));
    }

    void Report(const Location& where, const std::string& reason) override { _workshop.faults.Report(where, reason); }

    std::string Cached(std::string_view codeFolder, std::string_view inputs,
                       const std::function<std::string()>& make) override {
        return _workshop.cache.Get(codeFolder, inputs, make);
    }

private:
    void Add(std::string_view kind, std::string_view name, Platform::AssetData data, Value tree) {
        // Where the asset lies must not depend on which of several jobs emits it first.
        const Source* ownSource = Find(kind, name);
        Output output;
        output.shortPath = ShortPathOf(RulesOf(kind), name, ownSource && ownSource->area == kBuiltInFolder);
        // An asset without a source of its own, such as a by-product, is put down to the source
        // being baked.
        const Source& origin = ownSource ? *ownSource : source();
        output.source = origin.Line();
        output.sourceText = origin.text;
        output.data = std::move(data);
        output.tree = std::move(tree);

        const std::scoped_lock lock(_workshop.outputs.mutex);
        // A copy of what the job has read so far; references read later are missing from this
        // asset.
        output.references = _references;
        const std::string id = fmt::format("@{}/{}", kind, name);
        const auto [known, isNew] = _workshop.outputs.assets.try_emplace(id, std::move(output));
        if (isNew) return;

        // `try_emplace` leaves its argument alone when the key is taken.
        const Platform::AssetData& first = known->second.data;
        // Several jobs may emit the same asset as long as description and bytes agree. The first
        // to arrive stays, and only a difference is reported.
        if (first.description != output.data.description || first.bytes != output.data.bytes) {
            Report(source().Line(), fmt::format("another {} comes from {}", id, known->second.source.file));
        }
    }

    const Workshop& _workshop;
    std::vector<const Source*> _sources;
    std::map<std::string, Location> _references;
};

// Makes one list of sources for each job. Kinds that take all files share the empty name as their
// key, so they form a single group; the others are grouped by kind and name. The map also fixes
// the order of the groups.
std::vector<std::vector<const Source*>> GroupSources(const SourceTree& tree, FaultLog& faults) {
    std::map<std::pair<std::string, std::string>, std::vector<const Source*>> groups;
    for (const Source& source : tree.sources()) {
        const Grouping grouping = RulesOf(source.kind).grouping;
        auto& group = groups[{source.kind, grouping == Grouping::AllFiles ? "" : source.name}];
        // Where each file stands alone, the first keeps the name, and a second is reported and
        // left out.
        if (grouping == Grouping::EachFile && !group.empty()) {
            faults.Report(source.Line(), fmt::format("the name is taken by {}", group.front()->file));
        } else {
            group.push_back(&source);
        }
    }

    std::vector<std::vector<const Source*>> result;
    for (auto& [key, group] : groups) {
        // Kinds without a bake function get no job, but have been through the check for duplicate
        // names above.
        if (RulesOf(key.first).bake) result.push_back(std::move(group));
    }
    return result;
}

}  // namespace

void RunJobs(SourceTree& tree, StepCache& cache, Outputs& outputs, FaultLog& faults) {
    const Workshop workshop{tree, cache, outputs, faults};
    const auto groups = GroupSources(tree, faults);
    // The groups point into the tree, whose sources must stay put until all jobs are done.
    ParallelFor(groups.size(), [&](size_t index) { BakerJob(workshop, groups[index]).Run(); });
}

void RunLoneJob(SourceTree& tree, StepCache& cache, FaultLog& faults, const Source& source,
                const std::function<void(Job&)>& work) {
    Outputs dropped;
    const Workshop workshop{tree, cache, dropped, faults};
    BakerJob job(workshop, {&source});
    // `Run` is passed over because it would call the source's own baker. Cache and fault log are
    // the real ones, so faults in `work` still count.
    job.ForEach(1, [&](size_t) { work(job); });
}

}  // namespace Bake
