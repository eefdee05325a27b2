#pragma once
// The twelve record lists of the employee form: where each sits, its buttons, file, order and
// columns, and the list class whose buttons ask the form first and whose rows get their computed
// cells before the bound names are copied in.
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "employees/UpdatePREmp.h"
#include "employees/UpdatePREmpLists.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/view_source.h"

namespace qal::employees {

class UpdatePREmp;

enum class ListKind {
    Employment,
    Deductions,
    PriorYears,
    States,
    Localities,
    Documents,
    Commissions,
    Notes,
    Dependents,
    History,
    Payments,
    Attachments
};

// Columns of a list, left to right, with the field or bound name each shows.
enum ColumnShape : unsigned { Plain = 0, Right = 1, Icon = 2, Computed = 4, Hidden = 8 };
struct Column {
    const char* heading;
    const char* picture;
    const char* field;
    unsigned shape = Plain;
};

// A record list of the form: where it sits, its buttons and dispatch number, its rows and columns.
struct ListSpec {
    ListKind kind;
    const char* tab;
    const char* list;
    const char* insert;  // "" none
    const char* change;
    const char* remove;
    int number;             // the numbered dispatch of its form; 0 none
    const char* send_to;    // "" none
    const char* send_name;  // default file of the send-to
    const char* count;      // record count text; "" none
    bool header_sort;
    bool green_bar;
    data::FileManager& (*file)();
    const char* order;           // after the employee; "" when the list limits itself
    const char* employee_field;  // the range on the employee
    std::span<const Column> columns;
    const char* icons;  // "~a.ico|~b.ico"
};

// The form's record lists, in the order they are built.
std::span<const ListSpec> EmployeeFormLists();

// A record list of the form: its buttons ask the form first, and each row's cells are computed
// before the list copies the bound names into it.
class EmployeeRecordList final : public framework::BrowseList {
  public:
    EmployeeRecordList(UpdatePREmp& w, const ListSpec& spec, std::unique_ptr<framework::ViewSource> source)
        : BrowseList(w, spec.list, *source), source_(std::move(source)), spec_(spec) {}

    std::function<bool(int request)> guard;
    std::function<void()> prepare;
    std::function<void(framework::ListRow&)> decorate;
    std::function<void()> after_reset;

    void ask(int request) override {
        if (guard && !guard(request)) return;
        BrowseList::ask(request);
        // a row added or deleted changes what the form shows beside the list
        if (after_reset) after_reset();
    }
    void set_queue_record(framework::ListRow& row) override {
        if (prepare) prepare();
        BrowseList::set_queue_record(row);
        if (decorate) decorate(row);
    }
    void reset_from_file() override {
        BrowseList::reset_from_file();
        if (after_reset) after_reset();
    }
    bool counts_in_source() const override { return false; }
    const ListSpec& spec() const { return spec_; }

  private:
    std::unique_ptr<framework::ViewSource> source_;
    const ListSpec& spec_;
};

// The payment list sorts its period columns by the period, not by the label shown.
class PaymentSort final : public framework::HeaderSort {
  public:
    using HeaderSort::HeaderSort;
    std::string sort_expression(int column, bool ascending) const override {
        const char* d = ascending ? "+" : "-";
        if (column == 4) return std::string(d) + "UPPER(PRTR:FPPosted)";
        if (column == 7) return std::string(d) + "UPPER(PRTR:FPPaid)";
        return HeaderSort::sort_expression(column, ascending);
    }
};

struct EmployeeListsPart::Entry {
    const ListSpec* spec;
    std::unique_ptr<EmployeeRecordList> list;
    std::unique_ptr<framework::HeaderSort> sort;
};

// The shared tag queues keep record ids in ascending order without duplicates.
bool TagQueueHas(Queue<TagQueueRow>& q, std::uint32_t id);
void TagQueueToggle(Queue<TagQueueRow>& q, std::uint32_t id);

}  // namespace qal::employees
