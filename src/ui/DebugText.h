#pragma once

#include "widgets/Label.h"

namespace arshow {

/// A text in a corner of the screen to which anything may add a line. Without one the lines go nowhere.
class DebugText final : public Component {
public:
    static void Log(const std::string& value) {
        if (text) text->text += "\n" + value;
    }

    static void Clear() {
        if (text) text->text = "\n";
    }

protected:
    void Awake() override {
        text = Get<Label>();
        Clear();
    }

private:
    static inline Ref<Label> text;
};

}  // namespace arshow
