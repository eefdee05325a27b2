#pragma once
// A list's rows from a data file through a view: key or order-text orders, ranges on the
// leading order components, and key-set paging, so a page costs the same at the end of a
// million rows as at the start. The view's own joins and filter apply; the list adds its own.
//
//   ViewSource rows(Access_PRTimDet());                      // a view of its own
//   rows.join(Access_PREmp(), {{"PRE:EmployeeID", "PRTD:EmployeeID"}});
//   BrowseList list(*this, "?Browse:1", rows);
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/framework/row_source.h"

namespace qal::data {
class FileManager;
class View;
}  // namespace qal::data

namespace qal::framework {

// What a list says when its rows could not be read for a lost connection to the database server.
inline constexpr const char* kListConnectionLostText =
    "The connection to the database server was lost; the list could not be read. Try again when the server "
    "is back.";

class ViewSource final : public RowSource {
  public:
    explicit ViewSource(data::FileManager& primary);
    // Over a view the procedure built on primary (joins, a filter of its own).
    ViewSource(data::FileManager& primary, data::View& view);
    ~ViewSource() override;
    ViewSource(const ViewSource&) = delete;
    ViewSource& operator=(const ViewSource&) = delete;

    data::View& view() const { return *view_; }
    // Joins a file to the view (joined field first); false when a name is not a field.
    bool join(data::FileManager& file,
              std::initializer_list<std::pair<std::string_view, std::string_view>> links, bool inner = false);
    data::FileManager& primary() const { return primary_; }
    // Rows the view has read from the database so far.
    std::int64_t rows_read() const;

    std::string name() const override;
    bool set_order(const SortOrder& order) override;
    void set_range(std::vector<RangeLimit> limits) override;
    void read(const Start& start, const std::function<bool(RowId)>& visit) override;
    bool load(RowId id) override;
    std::optional<Value> value(std::string_view field) const override;
    bool prime(std::string_view field, const Value& value) override;
    std::optional<RowId> buffer_row() const override;
    std::optional<std::int64_t> count() override;
    std::vector<Value> order_values() const override;
    std::optional<ListPlace> place(const std::vector<Value>& order, RowId id) override;

  private:
    bool open();
    void apply_range();
    bool in_extra_range() const;
    std::optional<std::vector<Value>> position_of(RowId id);
    void remember_joined(RowId id);
    // A read that failed other than at the end is told once, not taken for "no more rows".
    void tell_read_error();

    data::FileManager& primary_;
    std::unique_ptr<data::View> owned_;
    data::View* view_;
    bool open_ = false;
    bool joined_ = false;  // rows bring joined rows into their files' buffers
    bool reading_ = false;
    std::vector<std::string> order_fields_;  // "PREFIX:FIELD" of each order component
    bool joined_order_ = false;              // an order component of a joined file
    std::vector<RangeLimit> range_;
    std::vector<RangeLimit> extra_range_;  // limits not on leading components, checked per row
    // Joined order values of rows shown, to page from them (the primary row is read again).
    std::unordered_map<RowId, std::vector<Value>> joined_values_;
    std::optional<RowId> visited_;
    std::int64_t position_after_read_ = 0;
    std::string read_error_told_;
};

}  // namespace qal::framework
