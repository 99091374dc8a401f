/*
 * Raises an event for each tap that Control lets through.
 */
#pragma once

#include "widgets/Control.h"

namespace arshow {

class Button final : public Control {
public:
    Event<> clicked;

private:
    void OnUse() override { clicked.Raise(); }
};

}  // namespace arshow
