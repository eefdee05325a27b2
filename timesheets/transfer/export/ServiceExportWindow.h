#pragma once
// The window shape the payroll-service exports share: a text, a transfer folder kept in
// "TarnockSetup.ini" (read as the window opens, written however it closes) with its folder
// look-up, "Export Timesheets from Tagged Batches", Close and Help. The export itself is the
// window's own proceed().
#include <span>
#include <string>

#include "platform/framework/window_manager.h"

namespace qal::transfer {

class ServiceExportWindow : public framework::WindowManager {
  public:
    struct Settings {
        const char* procedure;
        const char* label;
        const char* title;
        const char* text;
        const char* folder_key;
        const char* folder_default;
        const char* folder_dialog;
    };
    explicit ServiceExportWindow(const Settings& s, std::span<const framework::ControlSpec> extra = {});

    int init() override;
    int kill() override;
    int take_accepted() override;

  protected:
    virtual void proceed() = 0;
    virtual void load_settings() {}
    virtual void save_settings() {}
    std::string folder() const { return clip_folder_(); }
    static std::string ini_file();

    std::string folder_;

  private:
    std::string clip_folder_() const;
    Settings settings_;
};

}  // namespace qal::transfer
