/*
 * Reads the content folders into memory and turns their files into documents with constants and
 * fragments filled in. The constructor gathers the sources, ReadSharedDefinitions then collects
 * what they share, and Expand relies on both having run. Documents are parsed on first use and
 * kept, and the shared fragments are pointers into those kept documents. The mutex covers only
 * that store of parsed documents, so sources, fragments and constants must no longer change once
 * several threads expand.
 */
#include "tools/bake/source/source_tree.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/text.h"
#include "platform/io/bundles/hash128.h"
#include "platform/io/files.h"
#include "tools/bake/pipeline/fault_log.h"
#include "tools/bake/pipeline/folders.h"
#include "tools/bake/pipeline/registry.h"
#include "tools/bake/source/expander.h"

namespace Bake {
namespace {

namespace Files = Platform::Files;
namespace Text = Platform::Text;

// These two kinds name no bake function; Define reads their sources into the shared fragments and
// constants instead.
const Baker kFragments({.kind = "fragments", .grouping = Grouping::AllFiles});
const Baker kConstants({.kind = "constants", .grouping = Grouping::AllFiles});

}  // namespace

SourceTree::SourceTree(const std::vector<std::string>& folders, FaultLog& faults) : _faults(faults) {
    for (const std::string& folder : folders) {
        if (!Files::IsFolder(folder)) _faults.Report({folder}, "there is no such folder");
        for (const std::string& path : ListFilesBelow(folder)) {
            if (!path.ends_with(".md")) AddFile(folder, path);
        }
    }
}

void SourceTree::AddFile(const std::string& folder, const std::string& relativePath) {
    const std::string file = Files::Join(folder, relativePath);
    std::vector<std::string> steps = Text::Split(relativePath, '/');
    const auto isKind = [&](size_t step) {
        // The last step is the file name, so it never counts as a kind even if it is spelt like
        // one.
        return step + 1 < steps.size() && Registry::Instance().bakers.contains(steps[step]);
    };
    // A path that starts with a kind takes the folder's own name as its area: "sprites/gold.json"
    // in the folder "hud" is read like "hud/sprites/gold.json".
    if (isKind(0)) steps.insert(steps.begin(), Files::NameOf(folder));
    if (!isKind(1)) return _faults.Report({file}, "the file lies in no kind folder; see docs/content/README.md");

    std::optional<std::string> text = Files::Read(file);
    if (!text) return _faults.Report({file}, "the file cannot be read");

    const std::string fileName = steps.back();
    steps.back() = Files::StemOf(fileName);
    // "hud/sprites/icons/gold.json" gives area "hud", kind "sprites", name "icons/gold" and
    // extension ".json". A deque leaves its elements in place as it grows, so pointers to sources
    // stay valid and can serve as keys of _parsed.
    _sources.push_back({.area = steps[0],
                        .kind = steps[1],
                        .name = Text::Join({steps.begin() + 2, steps.end()}, "/"),
                        .extension = fileName.substr(steps.back().size()),
                        .file = file,
                        .text = std::move(*text)});
}

std::vector<const Source*> SourceTree::FindAll(std::string_view kind, std::string_view name) const {
    std::vector<const Source*> found;
    for (const Source& source : _sources) {
        if (source.kind == kind && source.name == name) found.push_back(&source);
    }
    return found;
}

std::string SourceTree::Digest() const {
    std::string listing;
    // The path goes in beside the hash of the text, so moving a file changes the digest even when
    // its text stays the same.
    for (const Source& source : _sources) listing += source.file + Platform::Hash128::Of(source.text).ToString();
    return Platform::Hash128::Of(listing).ToString();
}

void SourceTree::ReadSharedDefinitions() {
    for (const Source& source : _sources) {
        // Catching here limits a fault to one source: its remaining definitions are lost, while
        // those before the fault stay and the next source is still read.
        try {
            Define(source);
        } catch (const ContentError& error) {
            _faults.Report(error.where(), error.what());
        }
    }
}

void SourceTree::Define(const Source& source) {
    if (source.kind == "fragments") {
        for (const auto& [name, fragment] : Parsed(source).members()) {
            // The key includes the area, so two areas may each have a fragment of the same name.
            // On a duplicate, emplace keeps the first one, and the fault is raised at the second.
            const auto [known, isNew] = _fragments.emplace(Files::Join(source.area, name), &fragment);
            if (!isNew)
                fragment.Fail(fmt::format("\"{}\" is also defined at {}", name, known->second->where().ToString()));
        }
    } else if (source.kind == "constants") {
        // Constants are expanded before they are stored, with those of earlier sources already in
        // the scope. Their names carry no area, so each must be unique across the whole tree.
        const Value constants = Expand(source);
        for (const auto& [name, value] : constants.members()) {
            if (const Value* known = _constants.Find(name))
                value.Fail(fmt::format("\"{}\" is also defined at {}", name, known->where().ToString()));
            _constants.Set(name, value);
        }
    }
}

Value SourceTree::Expand(const Source& source, const Value& arguments) {
    Expander expander(_constants, [this](const Value& name) -> const Value& { return FindFragment(name); });
    return expander.ExpandDocument(Parsed(source), arguments);
}

const Value& SourceTree::Parsed(const Source& source) {
    // The lock is held during the parse too, so two threads cannot parse the same source twice.
    // The reference outlives the lock because a map never moves its entries. A parse that throws
    // stores nothing.
    const std::scoped_lock lock(_parseMutex);
    auto parsed = _parsed.find(&source);
    if (parsed == _parsed.end()) parsed = _parsed.emplace(&source, Value::Parse(source.text, source.file)).first;
    return parsed->second;
}

const Value& SourceTree::FindFragment(const Value& name) {
    const std::string& text = name.text();
    const size_t slash = text.find('/');
    // "@sprites/icons/gold" splits at the first slash into kind "sprites" and name "icons/gold",
    // and stands for the whole document of the first such source.
    if (text.starts_with('@') && slash != std::string::npos) {
        const std::vector<const Source*> found = FindAll(text.substr(1, slash - 1), text.substr(slash + 1));
        if (!found.empty()) return Parsed(*found.front());
    }

    std::string fullName = text;
    // The file in which the name was written tells which document and area a bare name belongs to.
    // The document's own "define" wins; otherwise "button" used in area "hud" becomes
    // "hud/button". A name with a slash is taken as complete.
    const auto user = std::ranges::find(_sources, name.where().file, &Source::file);
    if (slash == std::string::npos && user != _sources.end()) {
        const Value& document = Parsed(*user);
        const Value* ownFragments = document.isObject() ? document.Find("define") : nullptr;
        if (const Value* own = ownFragments ? ownFragments->Find(text) : nullptr) return *own;
        fullName = Files::Join(user->area, text);
    }

    const auto shared = _fragments.find(fullName);
    if (shared == _fragments.end()) name.Fail(fmt::format("there is no \"{}\" to use", text));
    return *shared->second;
}

}  // namespace Bake
