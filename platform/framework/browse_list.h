#pragma once
// A list over a view: sort orders, ranges on parent values, a filter over bound names, locators,
// paging, update buttons with the numbered dispatch, select mode, record counts and green-bar
// rows. A list procedure derives from it and overrides the hooks its list changes.
//
// How a module writes a list, a form and a picker over a data file:
//
//   constexpr ControlSpec kControls[] = {{ControlKind::List, "?Browse:1"}, {ControlKind::Button, "?Insert"},
//       {ControlKind::Button, "?Change"}, {ControlKind::Button, "?Delete"}, {ControlKind::Button, "?Select"},
//       {ControlKind::Button, "?Close"}};
//   class BrowsePREmp final : public WindowManager {          // list and picker in one
//     public:
//       BrowsePREmp() : WindowManager("BrowsePREmp") {
//           window_.title = "Employees";
//           window_.add_controls(kControls);
//           control("?Browse:1").columns = {{.heading = "Last Name", .picture = "@s20"}};
//           list_ = std::make_unique<BrowseList>(*this, "?Browse:1", Access_PREmp(), PRE_KEYEMPLOYEEID);
//           list_->add_fields({{"PRE:LastName"}, {"PRE:EmployeeID", false}});
//           list_->set_update_controls("?Insert", "?Change", "?Delete");
//           list_->set_select_control("?Select");  // shown only when opened with SelectRecord
//           set_close_control("?Close");
//           set_update(1, "UpdatePREmp");           // Insert/Change/Delete call the form
//           list_->set_update_number(1);
//       }
//     private:
//       std::unique_ptr<BrowseList> list_;  // made after the controls it shows
//   };
//   constexpr FormField kFields[] = {{"?PRE:LastName", "PRE:LastName"}, {"?PRE:FirstName", "PRE:FirstName"}};
//   class UpdatePREmp final : public UpdateForm {             // request from GLOBALREQUEST
//     public:
//       UpdatePREmp() : UpdateForm("UpdatePREmp", Access_PREmp()) {
//           window_.add_controls(kFormControls);
//           bind_fields(kFields);
//           set_ok("?OK");
//           set_cancel("?Cancel");
//       }
//   };
//   static const RegisterProcedure r1{{"BrowsePREmp", ProcedureKind::List, "",
//   &window_procedure<BrowsePREmp>}}; static const RegisterProcedure r2{{"UpdatePREmp", ProcedureKind::Form,
//   "", &window_procedure<UpdatePREmp>}};
//
// A caller picks with GLOBALREQUEST = SelectRecord and ProcedureTable::instance().call("BrowsePREmp"):
// on RequestCompleted the PRE buffer holds the row picked. More orders: list_->add_sort_order(
// SortOrder::by_key("PRE:KEYNAME")) or SortOrder::parse("+UPPER(PRE:LastName)"); a range on a
// parent's value: list_->add_range(1, "PRTD:TimesheetID", "PRT:TimesheetID") (leading key
// components; the bound name is read from the window's names, then the record buffers); joins
// and the view's own filter: build a ViewSource (view_source.h) and pass it instead of the file.
// Data files are read a page at a time: opening or paging costs the same on a million rows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/list_row.h"
#include "platform/framework/row_source.h"
#include "platform/framework/window_component.h"
#include "platform/runtime/expression.h"

namespace qal::framework {}  // namespace qal::framework
namespace qal::data {
class FileManager;
struct Key;
}  // namespace qal::data
namespace qal::framework {

class WindowManager;
class RowTags;
class EditInPlace;

enum class Locator { None, Step, Entry, Incremental };

// What the record check says about the row in the buffer.
enum class RecordCheck { Ok, Filtered, OutOfRange };

struct ListField {
    std::string name;  // a record field or a name the window bound ("LOC:BrowseName")
    bool displayed = true;
};

class BrowseList : public WindowComponent, public ListFeed {
  public:
    BrowseList(WindowManager& w, std::string_view list_control, RowSource& source);
    // A list over a data file in a view of its own, its first sort order the key given.
    BrowseList(WindowManager& w, std::string_view list_control, data::FileManager& file,
               const data::Key& key);
    ~BrowseList() override;

    // Configuration.
    void add_field(std::string name, bool displayed = true);
    void add_fields(std::initializer_list<ListField> fields);
    // Adds a sort order; answers its number (1-based). The first order is the list's own.
    int add_sort_order(SortOrder order, Locator locator = Locator::None, std::string locator_control = {});
    // The row field an order's step locator seeks when it is not the field the order's key
    // positions on (a field later in the order, or none of it): a key pressed on the list moves
    // to the next row, after the highlighted one and round to the top, whose field shown through
    // the picture begins with the key's character.
    void set_locator_field(int order, std::string field, std::string picture = {});
    // Chooses the order while the condition holds (checked in order; none holding: order 1).
    void set_sort_condition(int order, std::function<bool()> condition);
    // Rows of that order whose field equals the bound name's value (or lies between two).
    void add_range(int order, std::string field, std::string bound_name);
    void add_range(int order, std::string field, std::string low_name, std::string high_name);
    // The list reloads from its top when one of these bound values changes.
    void add_reset_field(std::string bound_name);
    // A filter over bound names; an error leaves the list unfiltered and is answered.
    std::optional<ExpressionError> set_filter(std::string_view expression);
    // A filter of its own for one order, applied besides the list's while that order is in use.
    std::optional<ExpressionError> set_filter(int order, std::string_view expression);
    void set_update_controls(std::string_view insert, std::string_view change, std::string_view remove);
    void set_update_number(int number) { update_number_ = number; }
    void set_select_control(std::string_view control);
    void set_record_count_display(std::string_view control);
    void set_green_bar(long colour) { green_bar_ = colour; }
    void set_tags(RowTags* tags) { tags_ = tags; }
    void set_edit_in_place(EditInPlace* eip) { eip_ = eip; }
    // "Send List Contents To...": the button is enabled only while the list holds rows, and the
    // list's right-click menu offers it as "SendTo". Pressed, the list loads all its rows and
    // hands them, its columns and sort, the title (empty: the window's) and the default file
    // APPDATAFOLDER + "\Dornvale\" + default_name (none when empty) to SENDTO_WINDOW.
    void set_send_to(std::string_view control, std::string title, std::string default_name);
    // A title made when sending, from what the window holds then.
    void set_send_to_title(std::function<std::string()> title) { send_to_title_ = std::move(title); }
    // Another component builds the list's right-click menu (list_popup.h), send-to among its parts.
    void leave_popup_menu() { own_popup_ = false; }
    int send_to_control() const { return send_to_; }

    // State.
    Control& list() const;
    RowSource& source() const { return source_; }
    WindowManager& manager() const { return manager_; }
    const std::vector<ListRow>& rows() const { return queue_; }
    std::vector<ListRow>& rows() { return queue_; }
    const std::vector<ListField>& fields() const { return fields_; }
    int selected() const;  // row of the page highlighted, 0 none
    void select_row(int row);
    ListRow* current_row();
    // A cell as shown, through its column's picture.
    std::string cell_text(int row, int column) const;
    int sort_number() const { return sort_; }
    long record_count() const { return record_count_; }
    const std::string& record_count_text() const { return record_count_text_; }
    static std::string count_text(long count);
    int field_index(std::string_view name) const;  // 0-based, -1 none
    // Names seen by filters and rows: the window's, then the record's.
    const Bindings& names() const;

    // Operations.
    void scroll(int how);  // event::ScrollUp .. ScrollBottom, PageUp, PageDown
    // The page that starts after `first` rows of the whole list (a scroll bar dragged there), the
    // highlight kept at its place on the page.
    void show_from(std::int64_t first);
    void locate(const Value& v);
    void reload();       // from the top
    void reset_queue();  // around the highlighted row
    void load_all();     // every row, for send-to
    bool all_loaded() const { return all_loaded_; }
    // Rows the list holds: counted by its source when no list filter applies, else read through it.
    long count_records();
    // Whether the source's own count is the list's (no filter of the list's own hides rows); a
    // list whose validate_record filters rows answers false.
    virtual bool counts_in_source() const;
    // After a write: the highlight goes to the stored row id (also the first row of an empty
    // list) and the page is read again around it, with the count.
    void show_saved_row(RowId id);
    // The highlighted row into the record buffer; false when there is none or it is gone.
    bool update_view_record();
    virtual void ask(int request);
    // Whether the list's own button for the request (Insert, Change, Delete, Select) is there
    // and usable now: other ways in (keys, the toolbar) follow the buttons.
    bool request_allowed(int request) const;
    void select_current();  // select mode: answers the highlighted row
    void send_to();
    // An order text for the list (a column-header sort); empty returns to its own order.
    void set_dynamic_order(std::string_view order_text);
    const std::string& dynamic_order() const { return dynamic_order_; }

    // Hooks.
    virtual void set_queue_record(ListRow& row);
    virtual void fetch(int direction);
    virtual RecordCheck validate_record();
    virtual bool set_sort(int order);
    virtual void reset_from_view();
    virtual void reset_from_file();
    virtual int take_key(int keycode);
    virtual void take_new_selection(int keycode);
    virtual void apply_filter();
    // Whether the list reads its rows at a reset now. A list answering false (on a tab not in
    // front, or over nothing it could show) keeps the rows it holds, none once its order or
    // range changed, and reads at the first reset that finds it true.
    virtual bool reads_now() const { return true; }

    // ListFeed
    int row_count() const override { return static_cast<int>(queue_.size()); }
    std::string cell(int row, int column) const override { return cell_text(row, column); }
    bool marked(int row) const override;
    CellLook look(int row, int column) const override;
    std::string locator() const override;
    // Counted once a page, by the source alone; nothing when every row is loaded or the list's
    // own filter hides rows the source would count.
    std::optional<ListPlace> place() override;

    // WindowComponent
    int take_event(WindowManager& w, const EventRecord& e) override;
    void reset(bool force) override;
    void set_alerts() override;

  private:
    class Names;
    struct Sort {
        SortOrder order;
        Locator locator = Locator::None;
        int locator_control = 0;
        std::function<bool()> condition;
        std::vector<std::pair<std::string, std::pair<std::string, std::string>>> ranges;
        std::optional<Expression> filter;
        std::string locator_field;  // set_locator_field
        std::string locator_picture;
    };
    void move(int how);                                // scroll, the window hearing of the row reached
    void follow(const std::function<void()>& moving);  // the window hears of the row moving reaches
    // The id of the row `skip` rows on from where start reads, 0 when there are fewer.
    RowId row_after(const RowSource::Start& start, std::int64_t skip);
    void step_to_row_starting(const std::string& field, const std::string& picture, char key);
    // What the incremental locator holds, shown in the order's locator entry.
    void set_locator_text(std::string text);
    enum class Mode { Top, Bottom, Current };
    std::vector<Value> reset_values() const;
    void apply_order();
    void apply_range();
    void prime_range_fields();
    std::vector<ListRow> read_rows(const RowSource::Start& start, int limit);
    bool backwards(const RowSource::Start& s) const;
    void fill(Mode mode);
    void finish_page();
    RowId surviving_row(int at);
    void locate_text(const std::string& text);
    void locate_key(std::vector<Value> key);

    BrowseList(WindowManager& w, std::string_view list_control, std::unique_ptr<RowSource> owned);

    WindowManager& manager_;
    int list_control_;
    std::unique_ptr<RowSource> owned_source_;
    RowSource& source_;
    std::unique_ptr<Names> names_;
    std::vector<ListField> fields_;
    std::vector<Sort> sorts_;
    int sort_ = 0;
    std::vector<std::string> reset_fields_;
    std::vector<Value> last_reset_values_;
    bool loaded_ = false;
    bool waiting_ = false;  // a reset found it not reading (reads_now)
    std::optional<Expression> filter_;
    std::string dynamic_order_;
    std::vector<ListRow> queue_;
    int insert_ = 0, change_ = 0, delete_ = 0, select_ = 0, count_display_ = 0;
    int update_number_ = 0;
    long green_bar_ = 0;
    long record_count_ = 0;
    bool count_stale_ = false;  // the count control was hidden when the rows changed
    std::string record_count_text_;
    std::string incremental_;
    bool owns_esc_ = false;  // Esc alerted on the list while the locator holds text
    bool all_loaded_ = false;
    bool place_known_ = false;  // place_ is the page's
    std::optional<ListPlace> place_;
    RowTags* tags_ = nullptr;
    EditInPlace* eip_ = nullptr;
    int send_to_ = 0;
    bool own_popup_ = true;
    std::string send_to_name_;
    std::function<std::string()> send_to_title_;
};

}  // namespace qal::framework
