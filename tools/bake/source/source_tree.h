#pragma once

#include <deque>
#include <map>
#include <mutex>

#include "tools/bake/baker.h"
#include "tools/bake/source/expression.h"

namespace Bake {

class FaultLog;

/// The files of the content folders, and the fragments and constants that they share.
class SourceTree {
public:
    SourceTree(const std::vector<std::string>& folders, FaultLog& faults);

    const std::deque<Source>& sources() const { return _sources; }
    std::vector<const Source*> FindAll(std::string_view kind, std::string_view name) const;
    /// Changes when any file does.
    std::string Digest() const;

    /// Call once, before anything is expanded.
    void ReadSharedDefinitions();
    const Scope& constants() const { return _constants; }

    /// Safe on several threads at once.
    Value Expand(const Source& source, const Value& arguments = Value::Object());

private:
    void AddFile(const std::string& folder, const std::string& relativePath);
    void Define(const Source& source);
    const Value& Parsed(const Source& source);
    const Value& FindFragment(const Value& name);

    FaultLog& _faults;
    std::deque<Source> _sources;
    std::map<std::string, const Value*> _fragments;  ///< By "area/name".
    Scope _constants;
    std::mutex _parseMutex;
    std::map<const Source*, Value> _parsed;
};

}  // namespace Bake
