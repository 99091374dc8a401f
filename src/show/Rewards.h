#pragma once

#include <string>
#include <vector>

#include "scene/Ref.h"

// The steps that all the ways of granting rewards share.
namespace arshow {

class ObjectBasic;

/// What an object without rewards does when it is solved: it offers the button that ends the task as passed,
/// or ends it at once.
void PassTask(bool showButton);

/// The registered objects of these names. A name without one is logged as an error, naming `giver`, and
/// skipped.
std::vector<Ref<ObjectBasic>> FindRewards(const std::vector<std::string>& names, const std::string& giver);

/// Makes a scan target show the rewards from now on, in place of what it showed.
void HandTargetToRewards(const std::string& targetName, const std::vector<std::string>& rewardNames);

}  // namespace arshow
