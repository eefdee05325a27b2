#pragma once
// The report writer's designer: a window over a RuntimeReport's layout that lists its bands and
// the objects of the band chosen, adds, moves, resizes and deletes them, edits their properties,
// adds fields picked from the host's dictionary, and saves the layout through the writer's
// save_report (so a host's save hooks run). Its answer is 1 once the layout was saved, else 2.
#include <memory>

#include "platform/components/report_writer/layout.h"
#include "platform/framework/window_manager.h"

namespace qal::rw {

class RuntimeReport;

class ReportDesigner final : public framework::WindowManager {
  public:
    explicit ReportDesigner(RuntimeReport& writer);
    ~ReportDesigner() override;

    int init() override;
    int take_accepted() override;
    int take_new_selection() override;
    int take_close_event() override;

    // The band and object chosen (indexes into the layout), -1 when none.
    int band_index() const { return band_; }
    int object_index() const { return object_; }

  private:
    struct Lists;
    void build_controls();
    void fill_bands();
    void fill_objects();
    void fill_fields();
    LayoutObject* chosen_object();
    LayoutBand* chosen_band();
    void add_object(ObjectKind kind);
    void add_band();
    void delete_band();
    void delete_object();
    bool save(bool ask_name);
    // Warns when the typed filter is no expression the writer can evaluate.
    void check_filter();
    // Asks about unsaved changes; false when the person cancels the close.
    bool may_close();
    void changed();

    RuntimeReport& writer_;
    std::unique_ptr<Lists> lists_;
    int band_ = -1;
    int object_ = -1;
    bool dirty_ = false;
    bool saved_ = false;
};

}  // namespace qal::rw
