#pragma once

#include "show/ObjectBasic.h"
#include "touch/Selectable.h"
#include "ui/UIControlBasic.h"

namespace arshow {

/// What a command says about when a video or sound plays and when it is passed.
struct PassRules {
    /// It starts by itself when shown; otherwise a tap starts it.
    bool autoPlay = false;
    /// How often it has to play to its end.
    int passLevelCount = 0;
    /// Seconds from then until it is passed.
    float delayTime = 0;
    /// It then grants its rewards by itself; otherwise it shows its tip and waits for a tap.
    bool autoPass = false;

    /// For a record's fields or a component's.
    void ListPassRules(auto& fields) {
        fields.Add("autoPlay", autoPlay).Add("passLevelCount", passLevelCount);
        fields.Add("delayTime", delayTime).Add("autoPass", autoPass);
    }
};

/// Makes a show object one that counts the passes through its video or sound and grants its rewards by them.
template <std::derived_from<ObjectBasic> Base>
class PassCounter : public Base, public PassRules {
public:
    void Fields(FieldList& fields) override {
        Base::Fields(fields);
        ListPassRules(fields);
    }

    void SetPassRules(const PassRules& rules) { PassRules::operator=(rules); }

protected:
    /// Whether a tap could start it now.
    virtual bool IsIdle() const = 0;
    virtual void StartPlayer() = 0;
    virtual const std::optional<std::string>& PassTips() const { return this->tips; }

    void ListenForTaps() {
        this->template GetOrAdd<Selectable>()->tapped.Listen(this, [this] {
            if (canPass) {
                this->GetRewards(false);
            } else if (!autoPlay && IsIdle()) {
                BeginPlay();
            }
        });
    }

    void BeginPlay() {
        canPlay = true;
        StartPlayer();
        WaitIfCounted();
    }

    void CountPass() {
        ++playCompletedCount;
        WaitIfCounted();
    }

    void ShowPassTips() const { UIControlBasic::Instance()->ShowTips(PassTips()); }

    /// It has been started.
    bool canPlay = false;
    /// The wait is over, and a tap grants the rewards.
    bool canPass = false;

private:
    /// Each further pass starts a wait of its own.
    void WaitIfCounted() {
        if (playCompletedCount >= passLevelCount) this->Run(WaitForRewards());
    }

    Routine WaitForRewards() {
        co_await Seconds(delayTime);
        if (autoPass) {
            this->GetRewards(false);
        } else {
            ShowPassTips();
            canPass = true;
        }
    }

    int playCompletedCount = 0;
};

}  // namespace arshow
