/*
 * Runs the per-frame hooks over a list of driven children and tears that list down. Each hook goes
 * through `RunPass`, which walks a shared snapshot, so children may be added or removed during the
 * walk. An added child waits for the next pass, while a removed one is skipped at once through
 * `_removedList`.
 */
#include "framework/core/v_logic.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Trelix {

void VLogic::DoUpdate() {
    RunPass(&VLogic::DoUpdate);
}

void VLogic::DoFixedUpdate() {
    RunPass(&VLogic::DoFixedUpdate);
}

void VLogic::DoLateUpdate() {
    RunPass(&VLogic::DoLateUpdate);
}

void VLogic::DoOnGUI() {
    RunPass(&VLogic::DoOnGUI);
}

void VLogic::RunPass(void (VLogic::*hook)()) {
    _removedList.clear();
    if (_dirveList.empty()) return;
    if (!_updateDirveList) _updateDirveList = std::make_shared<const VLogicList>(_dirveList);

    const std::shared_ptr<const VLogicList> children = _updateDirveList;
    for (const std::shared_ptr<VLogic>& child : *children) {
        // A child may have destroyed this object, after which no sibling should run.
        if (_isDestroyed) return;
        // Compares addresses only; the snapshot still holds the child, so its address cannot have
        // been reused.
        if (std::ranges::count(_removedList, child.get()) > 0) continue;
        if (!child->isDestroyed()) (*child.*hook)();
        if (child->isDestroyed()) RemoveFromDirveList(child);
    }
}

void VLogic::DoDestroy() {
    if (_isDestroyed) {
        Log::Error("对象已经被释放过了！");
        return;
    }

    // Set here too, for a direct call that bypasses `Destroy`.
    _isDestroying = true;
    // A child may add or remove siblings as it goes.
    while (!_dirveList.empty()) RemoveFromDirveList(_dirveList.front(), true);
    _isDestroyed = true;
    EndLife();
}

void VLogic::Destroy() {
    if (_isDestroying) return;

    _isDestroying = true;
    // Teardown may drop the last outside owner, and this keeps the object alive until the call
    // returns.
    const auto hold = weak_from_this().lock();
    DoDestroy();
}

bool VLogic::AddToDirveList(std::shared_ptr<VLogic> logic) {
    if (!logic || logic->isDestroyed() || IsDriving(logic.get())) return false;

    _dirveList.push_back(std::move(logic));
    _updateDirveList = nullptr;
    return true;
}

bool VLogic::RemoveFromDirveList(const VLogic* logic, bool destroy) {
    const auto found = std::ranges::find(_dirveList, logic, &std::shared_ptr<VLogic>::get);
    if (found == _dirveList.end()) return false;

    const std::shared_ptr<VLogic> child = *found;
    if (destroy) child->Destroy();
    // Erases by value, because the child's `Destroy` may have changed the list and made `found`
    // invalid.
    std::erase(_dirveList, child);
    _updateDirveList = nullptr;
    _removedList.push_back(child.get());
    return true;
}

bool VLogic::RemoveFromDirveList(VLogicList logicList, bool except, bool destroy) {
    if (except) {
        // Turns the exception into a plain removal list: driving A, B and C and keeping B leaves A
        // and C to remove.
        VLogicList others = _dirveList;
        for (const std::shared_ptr<VLogic>& kept : logicList) {
            if (!IsDriving(kept.get())) Log::Warning("不在驱动列表的对象无法移除！");
            std::erase(others, kept);
        }
        logicList = std::move(others);
    }

    bool removedAny = false;
    for (const std::shared_ptr<VLogic>& logic : logicList) removedAny |= RemoveFromDirveList(logic, destroy);
    return removedAny;
}

bool VLogic::IsDriving(const VLogic* logic) const {
    return std::ranges::find(_dirveList, logic, &std::shared_ptr<VLogic>::get) != _dirveList.end();
}

}  // namespace Trelix
