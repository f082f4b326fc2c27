#pragma once

#include "platform/core/fields.h"
#include "platform/scene/node.h"

namespace Platform {

/// Turns the references among the components of a tree into objects, and back.
class ObjectLinker {
public:
    /// Tells whether an object is of the class that the field holds.
    using Accepts = bool (*)(SceneObject&);

    virtual ~ObjectLinker() = default;

    /// Throws `JsonError` for a reference that leads nowhere.
    virtual SceneObject* Resolve(const Json& reference, Accepts accepts) = 0;
    /// For a field that the description leaves out; null leaves the field alone.
    virtual SceneObject* ResolveAbsent(std::string_view fieldName, Accepts accepts) = 0;
    virtual Json ReferenceTo(SceneObject& object) = 0;
};

/// In a template a `Ref` is the path or name of a node, looked for below the component's own node and then below each
/// ancestor in turn; "." is its own node. Include this header wherever a `Fields` lists a `Ref`.
template <class T>
struct JsonCodec<Ref<T>> {
    static bool Accepts(SceneObject& object) { return dynamic_cast<T*>(&object) != nullptr; }

    static void Read(const Json& json, Ref<T>& value, const FieldContext& context) {
        value = json.isNull() || !context.objects ? nullptr : dynamic_cast<T*>(context.objects->Resolve(json, Accepts));
    }
    static void ReadAbsent(std::string_view name, Ref<T>& value, const FieldContext& context) {
        if (!context.objects) return;
        if (SceneObject* object = context.objects->ResolveAbsent(name, Accepts)) value = dynamic_cast<T*>(object);
    }
    static Json Write(const Ref<T>& value, const FieldContext& context) {
        return value && context.objects ? context.objects->ReferenceTo(*value) : Json();
    }
};

}  // namespace Platform
