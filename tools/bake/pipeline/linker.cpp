/*
 * Links baked assets by replacing "@" references in their descriptions with short paths and then
 * decoding each asset to prove that it loads. Loading goes depth first: resolving a reference
 * loads its target, and decoding asks a recorder for further assets, which loads those and notes
 * them as dependencies. Results are remembered, so each asset is worked on once, and those in
 * progress are tracked to detect cycles. The outputs must be complete beforehand, since the linker
 * keeps pointers into them.
 */
#include "tools/bake/pipeline/linker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/scene/object_template.h"
#include "tools/bake/pipeline/fault_log.h"

namespace Bake {
namespace {

using Platform::Asset;
using Platform::Json;

bool IsReference(std::string_view text) {
    // A letter or digit must follow, so "@" alone and "@@x" are plain text. The cast is needed
    // because `isalnum` is undefined for negative characters.
    return text.size() > 1 && text[0] == '@' && std::isalnum(static_cast<unsigned char>(text[1]));
}

Location WhereWritten(const Output& output, const std::string& reference) {
    if (const auto known = output.references.find(reference); known != output.references.end()) return known->second;

    // Not from JSON: a table's cell, say.
    const size_t offset = output.sourceText.find(reference);
    if (offset == std::string_view::npos) return output.source;
    return {output.source.file, 1 + static_cast<int>(std::ranges::count(output.sourceText.substr(0, offset), '\n'))};
}

/// The node of a template's source that became that node of its description.
const Value* FindSourceNode(const Value& tree, const Json& description, const Json& wanted) {
    // Compares addresses, not contents, as equal nodes may occur twice. `wanted` must therefore
    // lie within this very description. Source and description are walked in step, which relies on
    // both having their children in the same order.
    if (&description == &wanted) return &tree;
    const Value* children = tree.Find("children");
    for (size_t i = 0; children && i < children->items().size(); ++i) {
        if (const Value* found = FindSourceNode(children->items()[i], description["children"][i], wanted)) return found;
    }
    return nullptr;
}

}  // namespace

class Linker::DependencyRecorder final : public Platform::AssetResolver {
public:
    DependencyRecorder(Linker& linker, Output& dependant) : _linker(linker), _dependant(dependant) {}

    std::shared_ptr<Asset> FindAsset(std::string_view path) override {
        const auto found = _linker._byShortPath.find(path);
        if (found == _linker._byShortPath.end()) return nullptr;
        // Here the asset is needed and not just named, so meeting one that is still loading means
        // a cycle, even if it leads through several others.
        if (_linker._loading.contains(found->second))
            throw Platform::JsonError(fmt::format("{} ends up needing itself", path));

        _dependant.dependencies.emplace(path);
        return _linker.Load(*found->second);
    }

private:
    Linker& _linker;
    Output& _dependant;
};

Linker::Linker(Outputs& outputs, FaultLog& faults) : _outputs(outputs), _faults(faults) {
    for (auto& [id, output] : _outputs.assets) {
        // The first output keeps a short path; a second is reported and stays out of the index.
        const auto [known, isNew] = _byShortPath.emplace(output.shortPath, &output);
        if (!isNew)
            Report(output.source, fmt::format("{} also becomes {}", known->second->source.file, output.shortPath));
    }
}

void Linker::LinkAll() {
    for (const auto& [shortPath, output] : _byShortPath) Load(*output);
}

std::shared_ptr<Asset> Linker::Find(std::string_view reference) {
    const Target target = Locate(reference);
    const std::shared_ptr<Asset> whole = target.output ? Load(*target.output) : nullptr;
    // The part still has its "#", which is cut off here. A whole asset that failed to load gives
    // null for its parts too.
    return whole && !target.part.empty() ? whole->FindPart(target.part.substr(1)) : whole;
}

std::vector<std::string> Linker::List(std::string_view kind) const {
    const std::string prefix = fmt::format("@{}/", kind);
    std::vector<std::string> ids;
    for (const auto& [id, output] : _outputs.assets) {
        if (id.starts_with(prefix)) ids.push_back(id);
    }
    return ids;
}

Location Linker::SourceOf(std::string_view reference) const {
    const Output* output = Locate(reference).output;
    // With no output to point to, the reference itself stands in for the file.
    return output ? output->source : Location{std::string(reference)};
}

void Linker::Report(const Location& where, const std::string& reason) {
    _faults.Report(where, reason);
}

Linker::Target Linker::Locate(std::string_view reference) const {
    // A bare "@name" is short for a part of the kit: "@coin" is looked up as "@kit#coin".
    if (IsReference(reference) && reference.find_first_of("/#") == std::string_view::npos) {
        return Locate(fmt::format("@kit#{}", reference.substr(1)));
    }

    const std::string whole(reference.substr(0, reference.find('#')));
    Target target{.part = std::string(reference.substr(whole.size()))};
    // A reference may also be a short path, which wins over the ids below.
    if (const auto found = _byShortPath.find(whole); found != _byShortPath.end()) target.output = found->second;

    std::vector<std::string> ids = {whole};
    if (IsReference(whole) && whole.find('/') == std::string::npos)
        ids = {"@sprites/" + whole.substr(1), "@world_sprites/" + whole.substr(1)};
    for (const std::string& id : ids) {
        const auto found = _outputs.assets.find(id);
        if (!target.output && found != _outputs.assets.end()) target.output = &found->second;
        target.hasFailed |= _outputs.failed.contains(id);
    }
    return target;
}

std::shared_ptr<Asset> Linker::Load(Output& output) {
    // The null entry is made before the work starts, so a second call returns at once instead of
    // recursing. It stays null if loading fails.
    if (const auto [known, isNew] = _loaded.emplace(&output, nullptr); !isNew) return known->second;

    _loading.insert(&output);
    DependencyRecorder recorder(*this, output);
    const Platform::FieldContext context{.strict = true, .assets = &recorder};
    // Changes the description in place, and must come first because the tree check and the decoder
    // expect short paths.
    const bool isResolved = ResolveReferences(output, output.data.description);
    try {
        if (output.tree.isNull() || CheckTree(output, context)) {
            _loaded[&output] = Platform::DecodeAsset(output.shortPath, output.data, context);
            output.isLinked = true;
        }
    } catch (const std::exception& fault) {
        // Without one of its references, the asset's complaint would only repeat that.
        if (isResolved) Report(output.source, fault.what());
    }
    _loading.erase(&output);
    return _loaded[&output];
}

bool Linker::ResolveReferences(const Output& output, Json& json) {
    bool isResolved = true;
    if (json.isArray()) {
        // `&=` has no short cut, unlike `&&`, so the remaining references are still resolved and
        // reported after one has failed.
        for (Json& item : json.AsArray()) isResolved &= ResolveReferences(output, item);
    } else if (json.isObject()) {
        for (auto& member : json.AsObject()) isResolved &= ResolveReferences(output, member.second);
    }
    if (!json.isString() || !IsReference(json.AsString())) return isResolved;

    const std::string reference = json.AsString();
    const Target target = Locate(reference);
    // One that is still loading cannot be looked into yet; naming it is a fault only if it is needed as well.
    if (target.output && (_loading.contains(target.output) || Find(reference))) {
        // The part keeps its "#", so "@kit#coin" becomes the short path of the kit followed by
        // "#coin".
        json = target.output->shortPath + target.part;
        return true;
    }

    // A target that was found but not linked has had its own fault reported. One that is linked
    // lacks just the part asked for, which is news.
    const bool isReportedAlready = target.output ? !target.output->isLinked : target.hasFailed;
    if (!isReportedAlready) Report(WhereWritten(output, reference), fmt::format("there is no \"{}\"", reference));
    json = Json();
    return false;
}

bool Linker::CheckTree(const Output& output, const Platform::FieldContext& context) {
    bool isSound = true;
    const auto onFault = [&](const Json& description, const std::string& fault) {
        isSound = false;
        const Value* node = FindSourceNode(output.tree, output.data.description, description);
        if (!node) return Report(output.source, fault);
        // The node may come from another file than the asset. The fault is then placed there, and
        // the asset's own file is named as the user.
        const bool isShared = node->where().file != output.source.file;
        Report(node->where(), isShared ? fmt::format("{} (used by {})", fault, output.source.file) : fault);
    };

    // The tree is built under an inactive parent and destroyed right after; only the faults found
    // on the way matter.
    const Platform::Ref<Platform::Node> asleep = Platform::Node::Create();
    asleep->SetActive(false);
    Platform::BuildTree(output.data.description, asleep, context, onFault);
    asleep->DestroyNow();
    return isSound;
}

}  // namespace Bake
