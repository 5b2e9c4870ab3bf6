#pragma once
#include "Session.h"
#include <string>
#include <vector>

namespace e2e {

// Whether the box on the screen looks pixel for pixel like the one the reference
// helper shows for these arguments (see ReferenceBox.cpp): that is how a box's
// text is read from outside.
bool LooksLikeReference(Session& session, const TopLevel& box,
                        const std::vector<std::string>& arguments);
// The same, for a box shown while other windows of the same caption are on the screen.
bool LooksLikeReference(Session& session, const TopLevel& box,
                        const std::vector<std::string>& arguments,
                        const std::vector<WindowId>& others);

} // namespace e2e
