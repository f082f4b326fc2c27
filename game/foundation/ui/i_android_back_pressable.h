#pragma once

namespace Menagerie {

/// A panel that hears the back key while it is on top.
class IAndroidBackPressable {
public:
    virtual void OnPressBack() = 0;

protected:
    ~IAndroidBackPressable() = default;
};

}  // namespace Menagerie
