#pragma once

namespace tk {

// The platform's own style for menus, buttons and message boxes, with the menu bar's overflow
// arrow drawn here: Qt's own is a picture file, read through image plugins that every start-up
// would otherwise load before its first frame. Safe to call more than once.
void InstallStyle();

} // namespace tk
