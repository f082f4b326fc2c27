#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"
#include "tools/bake/source/value.h"

namespace Bake {

class Catalog;
class Job;
class Scope;
struct Picture;

/// A file below content/<area>/<kind>/.
struct Source {
    std::string area;
    std::string kind;
    std::string name;       ///< The path below the kind folder, without the extension.
    std::string extension;  ///< With its dot.
    std::string file;       ///< As messages name it.
    std::string text;

    Location Line(int line = 0) const { return {file, line}; }
};

/// Which sources of a kind one job gets.
enum class Grouping {
    EachFile,  ///< One; two areas must not use the same name.
    SameName,  ///< Those of one name, from every area.
    AllFiles,
};

/// Turns the sources of one kind folder into assets. Define one in the baker's source file:
///
///     const Baker kSounds({.kind = "sounds", .folder = "resources", .subfolder = "audio", .extension = ".wav",
///                          .bake = BakeSound});
struct Baker {
    struct Rules {
        std::string kind;
        /// The asset "name" gets the short path "folder/assets/vbundles/subfolder/name.extension".
        std::string folder{};
        std::string subfolder{};
        std::string extension{};
        /// Jobs run side by side, with no running platform instance: make data, not nodes or assets.
        /// None for a kind that only other sources read.
        std::function<void(Job&)> bake{};
        Grouping grouping = Grouping::EachFile;
    };

    explicit Baker(Rules rules);
};

/// A `bake` function for sources that are the asset's description as it stands.
std::function<void(Job&)> DescriptionOf(std::string assetType);

/// Draws the sprites and textures whose recipe has that key, as "model" in `{model: "panda", size: 256}`. It is called
/// from several threads at once, and should cache what is dear.
struct Painter {
    Painter(std::string key, std::function<Picture(Job&, const Value& recipe)> paint);
};

/// Rewrites each template node that has that key, as "model" in `{name: "body", model: "panda"}`. It must take the key
/// out. Assets that it needs may be emitted from any number of jobs, as long as they come out the same.
struct NodeRule {
    NodeRule(std::string key, std::function<void(Job&, Value& node)> rewrite);
};

/// Runs when everything is baked and loaded, to check one asset against others. See catalog.h.
struct CrossCheck {
    explicit CrossCheck(std::function<void(Catalog&)> check);
};

/// One call of a baker: what it reads, what it makes, and what it finds wrong. Throwing a `ContentError` ends only this
/// job. All members may be called from several threads.
class Job {
public:
    virtual ~Job() = default;

    /// In the order of their file names; never empty.
    virtual const std::vector<const Source*>& sources() const = 0;
    const Source& source() const { return *sources().front(); }

    /// The other sources of that name, from every area.
    virtual std::vector<const Source*> FindAll(std::string_view kind, std::string_view name) const = 0;
    /// The first of them, or null.
    const Source* Find(std::string_view kind, std::string_view name) const;
    /// The source that a string names, as "name" or "@kind/name"; fails there when there is none.
    const Source& Require(std::string_view kind, const Value& name) const;

    /// Parsed and expanded: no `use`, `for` or expression is left. `arguments` are what could stand beside a `use`.
    virtual Value ReadJson(const Source& source, const Value& arguments = Value::Object()) = 0;
    Value ReadJson() { return ReadJson(source()); }

    /// What the sources in `constants/` define.
    virtual const Scope& constants() const = 0;

    /// Adds the asset "@kind/name" to the package. Each string "@kind/name" or "@kind/name#part" in the description
    /// becomes a short path. The asset is then loaded once, strictly, which checks it and finds its dependencies.
    /// `kind` may be another baker's, for a source that gives, say, a mesh and a template.
    virtual void Emit(std::string_view kind, std::string_view name, Platform::AssetData data) = 0;
    void Emit(std::string_view name, Platform::AssetData data) { Emit(source().kind, name, std::move(data)); }
    void Emit(Platform::AssetData data) { Emit(source().name, std::move(data)); }
    /// An "ObjectTemplate" whose faults are reported at the line of their node.
    virtual void EmitTree(std::string_view kind, std::string_view name, const Value& tree) = 0;
    /// A plain file of the package.
    virtual void EmitFile(std::string path, std::string bytes) = 0;

    /// A `CrossCheck` for this job's own assets, which can keep what the job knows, such as the line of each row.
    virtual void CheckLater(std::function<void(Catalog&)> check) = 0;

    /// Records a fault and goes on.
    virtual void Report(const Location& where, const std::string& reason) = 0;

    /// The result of a dear step, made only when it is not in the cache. `inputs` must hold all that the result depends
    /// on. `codeFolder` is the folder below tools/bake/ that does the work: a change there renews the result.
    virtual std::string Cached(std::string_view codeFolder, std::string_view inputs,
                               const std::function<std::string()>& make) = 0;
    Platform::AssetData CachedAsset(std::string_view codeFolder, std::string_view inputs,
                                    const std::function<Platform::AssetData()>& make);

    /// Runs `step(0)` to `step(count - 1)` side by side. What a step throws is reported; false when any did.
    bool ForEach(size_t count, const std::function<void(size_t)>& step);
};

}  // namespace Bake
