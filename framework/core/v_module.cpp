/*
 * Keeps logic objects in order of registration, beside a list of their classes. A class is listed
 * exactly while an object of that very class is registered; `Register` and `RemoveOneLogic`
 * maintain this, and `GetLogic` depends on it.
 */
#include "framework/core/v_module.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Trelix {

void VModule::DoDestroy() {
    // The objects stay registered until all have gone, because they still look each other up.
    for (const std::shared_ptr<VLogic>& logic : VLogicList(_allLogicList)) logic->Destroy();
    _allLogicList.clear();
    _logicTypeList.clear();
    VLogic::DoDestroy();
}

bool VModule::Register(const std::shared_ptr<VLogic>& logic, const VType& type, bool replaceParent) {
    if (std::ranges::count(_allLogicList, logic) > 0) return false;

    if (replaceParent) {
        const auto base =
            std::ranges::find_if(_logicTypeList, [&](const VType& each) { return each.IsBaseOf(*logic); });
        if (base != _logicTypeList.end()) {
            // Copied because the removal erases this entry from the class list.
            const VType replaced = *base;
            Log::Info("{} 被 {} 替换!", replaced.name(), type.name());
            RemoveOneLogic(replaced, true);
        }
    }

    if (!FirstOfClass(type)) _logicTypeList.push_back(type);
    _allLogicList.push_back(logic);
    OnLogicAdded(*logic);
    return true;
}

VLogic* VModule::GetLogic(const VType& type) const {
    if (VLogic* exact = FirstOfClass(type)) return exact;

    for (const VType& registered : _logicTypeList) {
        VLogic* first = FirstOfClass(registered);
        // `first` is not null, as a listed class has at least one object.
        if (type.Includes(*first)) return first;
    }
    return nullptr;
}

void VModule::RemoveOneLogic(VLogic* logic, bool destroy) {
    const auto found = std::ranges::find(_allLogicList, logic, &std::shared_ptr<VLogic>::get);
    if (found == _allLogicList.end()) return;

    const std::shared_ptr<VLogic> removed = *found;
    // Leaves both lists before the hook and the destruction run, so a look-up made from either no
    // longer finds the object. `removed` keeps it alive meanwhile.
    _allLogicList.erase(found);
    const VType type = VType::Of(*removed);
    if (!FirstOfClass(type)) std::erase(_logicTypeList, type);

    RemoveFromDirveList(removed);
    OnLogicRemoved(*removed);
    if (destroy) removed->Destroy();
}

void VModule::RemoveOneLogic(const VType& targetType, bool destroy) {
    // A copy, since the caller may have passed an entry of the class list.
    const VType type = targetType;
    // Each removal erases from the registry, so the loop needs its own copy.
    for (const std::shared_ptr<VLogic>& logic : VLogicList(_allLogicList)) {
        if (type.IsClassOf(*logic)) RemoveOneLogic(logic.get(), destroy);
    }
}

VLogic* VModule::FirstOfClass(const VType& type) const {
    for (const std::shared_ptr<VLogic>& logic : _allLogicList) {
        if (type.IsClassOf(*logic)) return logic.get();
    }
    return nullptr;
}

}  // namespace Trelix
