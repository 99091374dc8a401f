#pragma once

#include "show/ObjectBasic.h"

namespace arshow {

/// A show object that can be marked as wanted, for templates to carry.
class MegaObjectBasic : public ObjectBasic {
public:
    void Fields(FieldList& fields) override {
        ObjectBasic::Fields(fields);
        fields.Add("isNeedShow", isNeedShow);
    }

    MegaObjectBasic& SetIsNeedShow(bool value) {
        isNeedShow = value;
        return *this;
    }

    /// Activates the object, marked or not.
    MegaObjectBasic& UseIsNeedShow() {
        Self()->SetActive(true);
        return *this;
    }

    bool isNeedShow = false;
};

}  // namespace arshow
