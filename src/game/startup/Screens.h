#pragma once

namespace Brackwater {

class Menu;

/// Creates the controller, and with it the view, of every screen.
void CreateScreens(Menu& menu);

}  // namespace Brackwater
