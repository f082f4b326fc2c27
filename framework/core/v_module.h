#pragma once

#include "framework/core/v_logic.h"
#include "framework/core/v_type.h"

namespace Trelix {

/// A logic object that also owns a registry of logic objects, looked up by class. Registering does not drive.
class VModule : public VLogic {
public:
    /// Called once on every module, after all are registered.
    virtual void Initialize() {}
    void DoDestroy() override;

    /// With `replaceParent`, the objects of a registered base class are destroyed and removed first.
    /// False for a null object or one that is already registered.
    template <class T>
    bool AddLogic(const std::shared_ptr<T>& logic, bool replaceParent = false) {
        return logic && Register(logic, VType::Of(*logic), replaceParent);
    }

    /// The first object of exactly that class, else of the first registered subclass; null when there is none.
    VLogic* GetLogic(const VType& type) const;
    template <class T>
    T* GetLogic() const {
        return static_cast<T*>(GetLogic(VType::Of<T>()));
    }

    /// Unregisters the object and stops driving it.
    void RemoveOneLogic(VLogic* logic, bool destroy);
    /// The same for every object of exactly that class.
    void RemoveOneLogic(const VType& targetType, bool destroy);

    const std::vector<VType>& logicTypeList() const { return _logicTypeList; }
    const VLogicList& allLogicList() const { return _allLogicList; }

protected:
    virtual void OnLogicAdded(VLogic& /*logic*/) {}
    virtual void OnLogicRemoved(VLogic& /*logic*/) {}

private:
    bool Register(const std::shared_ptr<VLogic>& logic, const VType& type, bool replaceParent);
    VLogic* FirstOfClass(const VType& type) const;

    std::vector<VType> _logicTypeList;
    VLogicList _allLogicList;
};

}  // namespace Trelix
