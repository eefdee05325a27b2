#pragma once
// The wait cursor while a window works without giving the person a turn (reading a file into a
// preview, writing an import): shown for as long as the object lives, the normal cursor back
// however the work ends. A message asked meanwhile shows the normal cursor over it.
//
//   { BusyCursor busy(*this); rows = read_file(); }  // the error list opens after, with the normal cursor
namespace qal::framework {

class UiSession;
class WindowManager;

class BusyCursor {
  public:
    explicit BusyCursor(WindowManager& w);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    WindowManager& window_;
    UiSession* session_;
};

}  // namespace qal::framework
