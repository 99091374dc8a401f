#pragma once

#include "show/ObjectBasic.h"

namespace arshow {

/// A scan target that knows which objects it shows. It holds only their names, which rewards replace.
class IShowControlTarget : public Component {
public:
    virtual const std::vector<std::string>& GetAssetNameArray() const { return assetNames; }
    virtual void SetAssetNameArray(std::vector<std::string> names) { assetNames = std::move(names); }

protected:
    /// The objects of those names that are registered, in order.
    std::vector<Ref<ObjectBasic>> ShowObjects() const;

private:
    std::vector<std::string> assetNames;
};

}  // namespace arshow
