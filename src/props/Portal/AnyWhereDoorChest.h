#pragma once

#include "props/Locks/BoPan.h"
#include "props/Locks/ChestParts.h"
#include "props/Locks/DialLock.h"

namespace arshow {

/// The chest in a portal's room. Opening it only brings out what its template holds: it grants nothing.
class AnyWhereDoorChest final : public DialLock {
public:
    void GetRewards(bool showButton) override;

protected:
    void Awake() override;
    void Start() override;

private:
    ChestParts parts;
};

class AnyWhereDoorBoPan final : public BoPan {};

}  // namespace arshow
