#pragma once
// The main window's menu of window procedures by subsystem, and opening one by name.
#include <string>

class QMenuBar;
class QWidget;

namespace qal::desktop {

void fill_main_menu(QMenuBar& bar, QWidget& owner);
// Calls the window procedure with the request (GLOBALREQUEST) and answers its response.
int open_procedure(const std::string& name, int request);

}  // namespace qal::desktop
