#pragma once
// A view: a primary file, optionally joined to others, read in an order, limited by a range
// on the leading order components and filtered by an expression evaluated here in C++. Rows
// are read in pages from the database, so a view over a million rows reads only what is shown.
//
//   View v(Access_PRTimDet());
//   v.Join(Access_PREmp(), {{"PRE:EmployeeID", "PRTD:EmployeeID"}});   // outer unless inner
//   v.Order("+PRTD:Date,-UPPER(PRE:LastName)");                         // or v.Order(PRTD_KEY...)
//   v.Range({Value(batch)});                                            // leading components
//   v.Filter("PRTD:Hours > 8");
//   v.Open();
//   while (v.Next() == Level::Benign) ...   // the record buffers hold the row
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/file_manager.h"
#include "platform/data/read_ahead.h"
#include "platform/data/record_bindings.h"
#include "platform/runtime/expression.h"

namespace qal::data {

class View {
  public:
    explicit View(FileManager& primary);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Joins a file whose fields equal fields of files already in the view:
    // {{"PRE:EmployeeID", "PRTD:EmployeeID"}} (joined file's field first). Outer by default:
    // a primary row without a match shows with the joined buffer cleared.
    Level Join(FileManager& file, std::initializer_list<std::pair<std::string_view, std::string_view>> links,
               bool inner = false);
    // Key order of the primary file (the default is record order).
    void Order(Key key);
    // Order text: comma-separated fields of the view's files, "+" or "-" before each, UPPER(...)
    // for case-insensitive order. kBadFilter when a name is not a field of the view.
    Level Order(std::string_view text);
    // Rows whose leading order components equal these values.
    void Range(std::vector<Value> equal);
    // ... and whose next order component lies between low and high.
    void Range(std::vector<Value> equal, Value low, Value high);
    // Range on the first n order components, taking their values from the record buffers.
    void RangeFromBuffers(int components);
    // An expression over the view's fields, globals and the given locals; kBadFilter when it
    // does not compile. An empty text removes the filter. The comparisons of a field with a
    // number (and "<>" with a text) that it ANDs together also go to the database as bound
    // conditions, so rows they refuse are never read; the whole expression is still evaluated
    // on every row read.
    Level Filter(std::string_view expression, const Bindings* locals = nullptr);
    // Reads only these fields ("PRDET:Amount", ...) of the view's files (after the joins), and
    // those its order, joins and filter use; the others are left clear, and a row so read is no
    // row to write: Update and Delete refuse it. kBadFilter when a name is not a field of the
    // view. "PRTH:*" keeps every field of that file (its rows stay writable). An empty list reads
    // whole rows again.
    Level Fields(std::span<const std::string_view> names);
    Level Fields(std::initializer_list<std::string_view> names) {
        return Fields(std::span<const std::string_view>(names.begin(), names.size()));
    }
    // Rows of the view (its joins, range and filter), counted by the database without reading
    // them; -1 when the filter has parts only the evaluation on each row can decide (the caller
    // then counts by reading). Position and buffers are left as they are.
    std::int64_t Records();
    // Records() of the rows that come before a row in the view's order: its order values (one
    // for each order component) and its row number.
    std::int64_t RecordsBefore(std::vector<Value> values, std::int64_t row);
    // Records() for each of several ranges of the leading order components (as Range takes
    // them; a page of a list asking for all its rows at once), counted together: on a server in
    // one exchange. Empty when the view cannot count so (where Records() answers -1).
    std::vector<std::int64_t> RecordsOfEach(std::span<const std::vector<Value>> ranges);

    // Rows the first read asks for (default 32, growing from there): a walk that reads every
    // row of a file of some hundred rows asks for them at once.
    void FirstBatch(int rows);

    Level Open();
    Level Close();
    // Back to before the first row (or after the last, for Previous).
    void Reset();
    // Starts at the order values the record buffers hold (the first row at or after them).
    void ResetFromBuffers();
    // Starts at values of the leading order components: Next reads from the first row at or
    // after them, Previous from the last at or before them. With a row (and a value for every
    // order component), strictly after (before) that row: how a list pages from a row it shows.
    void ResetFrom(std::vector<Value> values, std::optional<std::int64_t> row = std::nullopt);
    Level Next();      // kRecordNotAvailable past the last row
    Level Previous();  // kRecordNotAvailable before the first row
    // Next with the primary file's row left in the view rather than handed into the buffers:
    // record points to it (the fields read, every other clear) until the next step, and the
    // buffers and the file's current row stay as they were. For a run that only adds up figures
    // of many rows of a wide record. A view with a filter tests the buffers: its rows are handed
    // in as Next does, and record is the buffer.
    Level NextInView(const void*& record);
    // Row position of the primary file's row last read through the view.
    std::int64_t Position() const;
    // Rows read from the database so far (for tests and tuning).
    std::int64_t RowsRead() const;

  private:
    int table_of(std::string_view prefix) const;
    std::optional<ColumnRef> column_of(std::string_view name) const;
    Cell value_cell(const ColumnRef& c, const Value& v);
    StoredCell stored_cell(const ColumnRef& c, const Value& v);
    void shape(Query& q);
    void shape_fields(Query& q) const;
    Level step(bool backwards);
    std::int64_t counted(std::optional<std::pair<std::vector<Value>, std::int64_t>> before);
    ReadAhead& reader();

    std::vector<FileManager*> files_;
    std::vector<JoinDef> joins_;
    std::vector<OrderPart> order_;
    std::vector<Value> equal_;
    std::optional<Value> low_, high_;
    int range_from_buffers_ = 0;
    std::optional<Expression> filter_;
    std::string filter_text_;
    std::vector<ColumnRef> fields_;  // named by Fields
    std::vector<bool> whole_;        // files Fields named as "PREFIX:*": read whole all the same
    bool in_part_ = false;
    std::vector<bool> read_in_part() const;
    const Bindings* locals_ = nullptr;
    std::optional<ExpressionBindings> bindings_;  // the filter's names, found at the first row
    bool open_ = false;

    void translate_filter(std::string_view expression);

    std::vector<RecordImage> scratch_;  // range values as cells
    struct SqlCondition {
        ColumnRef column;
        std::string op;
        StoredCell value;
    };
    std::vector<SqlCondition> conditions_;  // the filter's parts the database evaluates
    bool filter_in_sql_ = true;             // ... and they are the whole filter
    std::unique_ptr<ReadAhead> reader_;
    std::size_t reader_files_ = 0;
    int first_batch_ = 0;  // 0: kFirstBatch
};

}  // namespace qal::data
