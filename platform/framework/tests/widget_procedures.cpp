#include "platform/framework/tests/widget_procedures.h"

#include <array>

#include "platform/framework/edit_in_place.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/row_tags.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::framework::testing {
namespace {

thread_local WidgetData* current = nullptr;

using K = ControlKind;

constexpr std::array<ControlSpec, 13> browse_controls{{
    {K::List, "?BROWSE:1"},
    {K::String, "?RECORDCOUNT"},
    {K::Entry, "?LOCATOR"},
    {K::Button, "?INSERT", "&Insert"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Button, "?SELECT", "&Select"},
    {K::Button, "?TAGALL", "Tag &All"},
    {K::Button, "?SHOWTAGGED", "Show Tagged"},
    {K::Button, "?RESTORESORT", "Reset Sort"},
    {K::List, "?BINS"},
    {K::Button, "?CLOSE", "Close"},
    {K::Button, "?HELP", "Help"},
}};

class BrowseWidgets final : public WindowManager {
  public:
    BrowseWidgets() : WindowManager("BrowseWidgets", "P1$QUICKWINDOW") {
        auto& d = widget_data();
        window_.title = "Widgets";
        window_.add_controls(browse_controls);
        auto& list = control("?BROWSE:1");
        list.columns = {{.heading = "Name", .width = 80, .picture = "@s20"},
                        {.heading = "Amount", .width = 40, .picture = "@n-10.2", .align = Align::Right},
                        {.heading = "Bin", .width = 20, .picture = "@n3", .sortable = false}};
        list.page_rows = 3;
        list.drag_ids = {"WIDGET"};
        control("?BINS").columns = {{.heading = "Bin", .picture = "@s20"}};
        control("?BINS").drop_ids = {"WIDGET"};

        widgets_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", *d.widget_rows);
        widgets_->add_fields({{"WID:Name"}, {"WID:Amount"}, {"WID:Bin"}, {"WID:ID", false}});
        widgets_->add_sort_order(SortOrder::by_key("WID:KeyName"), Locator::Entry, "?LOCATOR");
        widgets_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        widgets_->set_update_number(1);
        widgets_->set_select_control("?SELECT");
        widgets_->set_record_count_display("?RECORDCOUNT");
        (void)widgets_->set_filter(d.filter);
        tags_ = std::make_unique<RowTags>(*widgets_);
        sorter_ = std::make_unique<HeaderSort>(*widgets_);

        bins_ = std::make_unique<BrowseList>(*this, "?BINS", *d.bin_rows);
        bins_->add_fields({{"BIN:Name"}, {"BIN:ID", false}});
        bins_->add_sort_order(SortOrder::by_key("BIN:KeyID"));

        set_close_control("?CLOSE");
        set_help("?HELP", "html/Widgets.htm");
        set_update(1, "UpdateWidget");
    }

    int take_accepted() override {
        if (field() == window_.number("?TAGALL")) tags_->tag_all();
        if (field() == window_.number("?SHOWTAGGED")) tags_->set_filter(!tags_->filter_on());
        if (field() == window_.number("?RESTORESORT")) sorter_->restore();
        return WindowManager::take_accepted();
    }

    int take_field_event() override {
        if (event() == event::Drop && field() == window_.number("?BINS") && drop_id() == "WIDGET") {
            const int row = control("?BINS").mouse_row;
            if (row >= 1 && row <= static_cast<int>(bins_->rows().size()) && widgets_->update_view_record()) {
                auto& d = widget_data();
                d.widget->set("WID:Bin", bins_->rows()[static_cast<std::size_t>(row - 1)].values[1]);
                (void)d.widget->update();
                widgets_->reset_queue();
            }
        }
        return WindowManager::take_field_event();
    }

  private:
    std::unique_ptr<BrowseList> widgets_, bins_;
    std::unique_ptr<RowTags> tags_;
    std::unique_ptr<HeaderSort> sorter_;
};

constexpr std::array<ControlSpec, 8> form_controls{{
    {K::Prompt, "?WID:NAME:PROMPT", "&Name:"},
    {K::Entry, "?WID:NAME", "", "", "@s20"},
    {K::Prompt, "?WID:AMOUNT:PROMPT", "&Amount:"},
    {K::Entry, "?WID:AMOUNT", "", "", "@n-10.2"},
    {K::Entry, "?WID:BIN", "", "", "@n3"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
}};

constexpr std::array<FormField, 3> form_fields{{
    {"?WID:NAME", "WID:Name"},
    {"?WID:AMOUNT", "WID:Amount"},
    {"?WID:BIN", "WID:Bin"},
}};

class UpdateWidget final : public UpdateForm {
  public:
    UpdateWidget() : UpdateForm("UpdateWidget", *widget_data().widget, "P2$QUICKWINDOW") {
        window_.add_controls(form_controls);
        bind_fields(form_fields);
        control("?WID:NAME").required = true;
        set_ok("?OK");
        set_cancel("?CANCEL");
        confirm_cancel = widget_data().confirm_cancel;
        add_lookup({"?WID:BIN", [](const Value& v) { return widget_data().find_bin(v); }, "SelectBin",
                    [] { return widget_data().bin->get("BIN:ID").value_or(Value()); }});
    }

    int init() override {
        const int rc = UpdateForm::init();
        switch (request) {
            case InsertRecord:
                window_.title = "Adding a Widget";
                break;
            case ChangeRecord:
                window_.title = "Changing a Widget";
                break;
            default:
                window_.title = "View Record";
                break;
        }
        return rc;
    }
};

constexpr std::array<ControlSpec, 3> picker_controls{{
    {K::List, "?BROWSE:1"},
    {K::Button, "?SELECT", "&Select"},
    {K::Button, "?CLOSE", "Close"},
}};

class SelectBin final : public WindowManager {
  public:
    SelectBin() : WindowManager("SelectBin") {
        window_.title = "Select a Bin";
        window_.add_controls(picker_controls);
        control("?BROWSE:1").columns = {{.heading = "Bin", .picture = "@s20"}};
        list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", *widget_data().bin_rows);
        list_->add_fields({{"BIN:Name"}, {"BIN:ID", false}});
        list_->add_sort_order(SortOrder::by_key("BIN:KeyID"));
        list_->set_select_control("?SELECT");
        set_close_control("?CLOSE");
    }

  private:
    std::unique_ptr<BrowseList> list_;
};

constexpr std::array<ControlSpec, 5> bins_controls{{
    {K::List, "?BROWSE:1"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Button, "?CLOSE", "Close"},
}};

// Bins edited in place.
class BrowseBins final : public WindowManager {
  public:
    BrowseBins() : WindowManager("BrowseBins") {
        window_.title = "Bins";
        window_.add_controls(bins_controls);
        control("?BROWSE:1").columns = {{.heading = "Bin", .picture = "@s20"},
                                        {.heading = "No", .picture = "@n3"}};
        list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", *widget_data().bin_rows);
        list_->add_fields({{"BIN:Name"}, {"BIN:ID"}});
        list_->add_sort_order(SortOrder::by_key("BIN:KeyID"));
        list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        eip_ = std::make_unique<EditInPlace>(*list_, *widget_data().bin,
                                             std::vector<EipColumn>{{"BIN:Name", "@s20"}});
        set_close_control("?CLOSE");
    }

  private:
    std::unique_ptr<BrowseList> list_;
    std::unique_ptr<EditInPlace> eip_;
};

template <class W>
Value run_window(std::span<const Value>) {
    W w;
    global_response() = w.run();
    return Value(global_response());
}

}  // namespace

WidgetData& widget_data() {
    return *current;
}
void set_widget_data(WidgetData* data) {
    current = data;
}

void register_widget_procedures() {
    auto& table = ProcedureTable::instance();
    table.add({"BrowseWidgets", ProcedureKind::List, "", &run_window<BrowseWidgets>});
    table.add({"UpdateWidget", ProcedureKind::Form, "", &run_window<UpdateWidget>});
    table.add({"SelectBin", ProcedureKind::Picker, "", &run_window<SelectBin>});
    table.add({"BrowseBins", ProcedureKind::List, "", &run_window<BrowseBins>});
}

std::string widget_rows() {
    auto& t = *widget_data().widget_rows;
    std::string out;
    t.set_order(SortOrder::by_key("WID:KeyID"));
    t.set_range({});
    t.read({}, [&](RowId) {
        if (!out.empty()) out += "|";
        out += clip(t.value("WID:Name")->as_text()) + " " + t.value("WID:Amount")->as_decimal().to_string() +
               " " + t.value("WID:Bin")->as_text();
        return true;
    });
    return out;
}

std::size_t bin_count() {
    auto& t = *widget_data().bin_rows;
    std::size_t n = 0;
    t.set_order(SortOrder::by_key("BIN:KeyID"));
    t.set_range({});
    t.read({}, [&](RowId) { return ++n, true; });
    return n;
}

}  // namespace qal::framework::testing
