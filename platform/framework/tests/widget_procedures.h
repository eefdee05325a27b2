#pragma once
// A test-only list, form, picker and in-place list over two small tables, wired as the module's
// procedures are: registered by name, opened through the numbered dispatch, driven by scripts.
#include <memory>
#include <string>

#include "platform/framework/memory_table.h"

namespace qal::framework::testing {

struct WidgetData {
    WidgetData();
    std::unique_ptr<MemoryTable> widgets;  // WID:ID, WID:Name, WID:Amount, WID:Bin
    std::unique_ptr<MemoryTable> bins;     // BIN:ID, BIN:Name
    std::string filter;                    // list filter of BrowseWidgets
    bool confirm_cancel = false;
};

// The data the procedures of this thread work on (set by the test fixture).
WidgetData& widget_data();
void set_widget_data(WidgetData* data);
// Registers BrowseWidgets, UpdateWidget, SelectBin and BrowseBins in the procedure table.
void register_widget_procedures();
// Rows of the widget table in id order: "Alpha 5 1|Beta 20 2|..."
std::string widget_rows();

}  // namespace qal::framework::testing
