#pragma once

// The platform's own classes as scripts see them. docs/scripts.md lists their members.
namespace arshow {

void BindMaths();
void BindScene();
void BindComponents();
void BindTweens();
void BindUtilities();

}  // namespace arshow
