// Fills the core's platform hooks with Qt: message pump, screen resolution, installed fonts,
// and real message boxes.
#pragma once

class QWidget;

namespace tw {

void InstallQtPlatform();

// The program's main window: message boxes are centred on it when no window of the program is
// active.
void SetMessageBoxOwner(QWidget* window);

}  // namespace tw
