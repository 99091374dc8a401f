#pragma once

#include <string>
#include <vector>

#include "scene/SceneObject.h"

// The steps that all the ways of granting rewards share.
namespace arshow {

class ObjectBasic;

/// What an object without rewards does when it is solved: it offers the button that ends the task as passed,
/// or ends it at once.
void PassTask(bool showButton);

/// The registered objects of these names. A name without one is logged as an error, naming `giver`, and
/// skipped.
std::vector<Ref<ObjectBasic>> FindRewards(const std::vector<std::string>& names, const std::string& giver);

/// The objects that a giver's reward names stand for. Names that the show lacks, and the giver's own, are
/// logged and taken out of `names`, so that the giver goes on as though it had named only the others, and
/// passes the task when none is left.
std::vector<Ref<ObjectBasic>> TakeRewards(std::vector<std::string>& names, const Ref<SceneObject>& giver);

/// Where a reward appears: in its giver's frame, under the giver's parent (which is where a plane put the
/// show, say), unless it follows the device. A giver that follows the device hands its rewards to the show:
/// they stand where the scan put the show's objects. Empty means that the reward keeps its parent.
Ref<SceneObject> RewardParent(const ObjectBasic& reward, const Ref<SceneObject>& giver);

/// Makes a scan target show the rewards from now on in place of their giver, beside the others that it shows.
void HandTargetToRewards(const std::string& targetName, const std::string& giverName,
                         const std::vector<std::string>& rewardNames);

}  // namespace arshow
