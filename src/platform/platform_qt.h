// Fills the core's platform hooks with Qt: message pump, screen resolution, installed fonts,
// and real message boxes.
#pragma once

namespace tw {

void InstallQtPlatform();

}  // namespace tw
