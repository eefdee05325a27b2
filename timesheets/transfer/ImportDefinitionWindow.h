// The window both imports share: the import definitions of one family in a list with its own
// Add/Change/Delete, a preview of the highlighted definition's file and the import of what the
// preview shows into a batch. Each import gives its family, its batch, its preview and import, and
// the preview's columns.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/browse_list.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"

namespace qal::transfer {

struct ImportWindowShape {
    std::string procedure;
    std::string label;
    std::string title;
    std::span<const framework::ControlSpec> controls;
    std::string help;
    std::string update;  // the definition form
};

class ImportDefinitionWindow : public framework::WindowManager {
  public:
    explicit ImportDefinitionWindow(const ImportWindowShape& shape);

    int init() override;
    int take_new_selection() override;
    int take_accepted() override;

  protected:
    virtual std::string_view family() const = 0;
    // Controls that depend on settings, set before the window opens.
    virtual void prepare_controls() {}
    virtual void preview() = 0;
    virtual void import() = 0;
    virtual void build_columns() = 0;
    // A button of the import's own; true when handled.
    virtual bool take_extra_button(std::string_view) { return false; }
    // The field lists the definition form fills in afresh.
    virtual void forget_fields();

    // The batch the payroll processing window holds open for this user is still so held; false
    // (the person told) otherwise. Asked at the opening and again before anything is written.
    bool batch_held();

    // The highlighted definition into PRLIM; false when the list is empty.
    bool highlighted() { return list_ && list_->update_view_record(); }

    std::optional<framework::QueueList> preview_list_;
    std::vector<std::string> columns_;
    std::uint16_t batch_ = 0;

  private:
    void edit_definition(int request);

    std::unique_ptr<framework::ViewSource> source_;
    std::unique_ptr<framework::BrowseList> list_;
};

}  // namespace qal::transfer
