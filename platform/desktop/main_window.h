#pragma once
// The main window's menu of the module's windows, and opening one by name.
#include <string>

#include "platform/framework/main_menu.h"

class QMenuBar;
class QString;
class QWidget;

namespace qal::desktop {

// File first, then the groups of the menu table, each window listed by its title.
void fill_main_menu(QMenuBar& bar, QWidget& owner);
// What Help > About says: the program and its release ("Payroll|Release 1.0.0").
std::string about_text();
// The main window's title: the company and the signed-in user.
QString main_title();
// Calls the window procedure with the request (GLOBALREQUEST) and answers its response.
int open_procedure(const std::string& name, int request);
// Calls a menu entry's procedure as its menu item does: a designed-layout report has its layout
// named in the report writer's settings first (the sample copied into the company's folder when it
// has none). Throws std::runtime_error when the layout cannot be named.
int open_menu_entry(const framework::MenuEntry& entry, int request);
// The desktop cannot start (the company's database refused it): the reason in a message box, as
// a person who started it from a menu sees nothing on standard error. Answers 1.
int refuse_desktop(const std::string& reason);

}  // namespace qal::desktop
