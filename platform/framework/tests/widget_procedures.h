#pragma once
// A test-only list, form, picker and in-place list over two small files, wired as the module's
// procedures are: registered by name, opened through the numbered dispatch, driven by scripts.
// The files live in memory or in a company database on SQLite; the procedures cannot tell.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/framework/form_record.h"
#include "platform/framework/row_source.h"

namespace qal::framework::testing {

struct WidgetData {
    virtual ~WidgetData() = default;
    // WID:ID, WID:Name, WID:Amount, WID:Bin; keys WID:KeyID, WID:KeyName (UPPER(Name), ID).
    RowSource* widget_rows = nullptr;
    FormRecord* widget = nullptr;
    // BIN:ID, BIN:Name; key BIN:KeyID. Both number their ids on prime.
    RowSource* bin_rows = nullptr;
    FormRecord* bin = nullptr;
    // Loads the bin with that id into the bin record; false when there is none.
    virtual bool find_bin(const Value& id) = 0;
    std::string filter;  // list filter of BrowseWidgets
    bool confirm_cancel = false;
};

// Alpha 5.00 bin 1, Beta 20.00 bin 2, Delta 15.00 bin 1; bins Front and Back.
std::unique_ptr<WidgetData> memory_widgets();
// The same rows in Widget and Bin data files of a fresh company in a temporary folder.
std::unique_ptr<WidgetData> sqlite_widgets();

// The data the procedures of this thread work on (set by the test fixture).
WidgetData& widget_data();
void set_widget_data(WidgetData* data);
// Registers BrowseWidgets, UpdateWidget, SelectBin and BrowseBins in the procedure table.
void register_widget_procedures();
// Rows of the widget file in id order: "Alpha 5 1|Beta 20 2|..."
std::string widget_rows();
std::size_t bin_count();

}  // namespace qal::framework::testing
