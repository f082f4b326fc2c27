/*
 * Holds what the bakers' source files share: registration and the parts of a job that need no
 * knowledge of the pipeline. Constructing a baker, painter, node rule or cross-check enters it in
 * the one registry, which the pipeline reads later. The job helpers are built on the virtual
 * members.
 */
#include "tools/bake/baker.h"

#include <fmt/format.h>

#include <atomic>

#include "platform/io/bundles/bundle_file.h"
#include "tools/bake/pipeline/parallel.h"
#include "tools/bake/pipeline/registry.h"
#include "tools/bake/sprite/picture.h"

namespace Bake {

Registry& Registry::Instance() {
    // Made on first use, because constants in other source files register themselves before main,
    // in no order that can be relied on.
    static Registry registry;
    return registry;
}

Baker::Baker(Rules rules) {
    // Copied first: the rules are moved away below, and both the map key and the message need the
    // name.
    const std::string kind = rules.kind;
    if (!Registry::Instance().bakers.emplace(kind, std::move(rules)).second)
        throw std::logic_error("two bakers for " + kind);
}

Painter::Painter(std::string key, std::function<Picture(Job&, const Value&)> paint) {
    Registry::Instance().painters.emplace(std::move(key), std::move(paint));
}

NodeRule::NodeRule(std::string key, std::function<void(Job&, Value&)> rewrite) {
    Registry::Instance().nodeRules.emplace(std::move(key), std::move(rewrite));
}

CrossCheck::CrossCheck(std::function<void(Catalog&)> check) {
    Registry::Instance().crossChecks.push_back(std::move(check));
}

std::function<void(Job&)> DescriptionOf(std::string assetType) {
    // Captured by value, since the function outlives this call.
    return [assetType](Job& job) { job.Emit({assetType, job.ReadJson().ToJson(), {}}); };
}

const Source* Job::Find(std::string_view kind, std::string_view name) const {
    const std::vector<const Source*> found = FindAll(kind, name);
    return found.empty() ? nullptr : found.front();
}

const Source& Job::Require(std::string_view kind, const Value& name) const {
    const std::string prefix = fmt::format("@{}/", kind);
    // For the kind "models", "@models/panda" and "panda" both give "panda". Another kind's prefix
    // stays on and is looked up as part of the name.
    const std::string bareName = name.text().substr(name.text().starts_with(prefix) ? prefix.size() : 0);
    const Source* found = Find(kind, bareName);
    if (!found) name.Fail(fmt::format("there is no \"{}\" in {}/", bareName, kind));
    return *found;
}

Platform::AssetData Job::CachedAsset(std::string_view codeFolder, std::string_view inputs,
                                     const std::function<Platform::AssetData()>& make) {
    // The cache holds strings, so the asset is encoded for it. A fresh result is decoded as well
    // and takes the same path as a cached one.
    return Platform::BundleFile::Decode(
        Cached(codeFolder, inputs, [&] { return Platform::BundleFile::Encode("", make()); }));
}

bool Job::ForEach(size_t count, const std::function<void(size_t)>& step) {
    std::atomic<bool> succeeded = true;
    // Exceptions are caught inside the step, so one failure does not stop the others.
    ParallelFor(count, [&](size_t index) {
        try {
            step(index);
            return;
        } catch (const ContentError& error) {
            // An error that names no file is put down to the job's first source.
            Report(error.where().file.empty() ? source().Line() : error.where(), error.what());
        } catch (const std::exception& error) {
            Report(source().Line(), error.what());
        }
        succeeded = false;
    });
    return succeeded;
}

}  // namespace Bake
