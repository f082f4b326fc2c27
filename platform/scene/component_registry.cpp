/*
 * Maps component classes to factories, by name for templates and by type for copies.
 * `ComponentType` objects fill both maps through `RegisterComponentType`; the two make functions
 * look there and return null for a class that was not registered.
 */
#include "platform/scene/component_registry.h"

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Platform {
namespace {

struct Registry {
    std::map<std::string, ComponentFactory, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentFactory> byType;
};

Registry& registry() {
    // Built on first use, because registrations run from static objects in other source files,
    // whose order of initialization is not fixed.
    static Registry instance;
    return instance;
}

}  // namespace

void RegisterComponentType(std::string_view name, const std::type_info& type, ComponentFactory make) {
    if (!registry().byName.emplace(name, make).second) {
        throw std::logic_error("two component classes are called " + std::string(name));
    }
    // `emplace` keeps the first factory if a class is registered again under another name.
    registry().byType.emplace(type, make);
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : found->second();
}

std::unique_ptr<Component> MakeComponentLike(const Component& component) {
    const auto found = registry().byType.find(typeid(component));
    return found == registry().byType.end() ? nullptr : found->second();
}

}  // namespace Platform
