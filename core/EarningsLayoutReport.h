#pragma once
// The designed-layout reports over payroll records: one frame for every report whose layout a
// user designs in the report writer over a record set of joined files. A report is a row of
// constants, its record set and its field lists; the frame builds the designer's dictionary from
// them, binds the field names to the record buffers, runs or edits the layout as the writer's
// settings ask, and previews, prints, mails and stores the pages.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/PDFReportGenerator.h"
#include "core/ReportRunValues.h"
#include "platform/components/report_writer/runtime_report.h"
#include "platform/data/file_manager.h"
#include "platform/data/view_manager.h"

namespace qal::core {

// One file of the record set, in dictionary order (the primary file first).
//
// Field list: pictures and names separated by blanks. "n13:" sets the picture of the names that
// follow; "Name{Caption}" gives a caption of its own (else LayoutDisplayName); "*Gross" is the
// figure group Q1Gross, Q1GrossUser ... YTDGross, YTDGrossUser; "!Name" stands only where the
// file takes the extra names (with_extra).
struct EarningsLayoutFile {
    data::FileManager& (*access)() = nullptr;
    std::string_view caption;  // "'PRPriorL'", "Local Tax Headers"
    int kind = 2;              // the file entry's second number
    int depth = 1;             // 1 the primary file; joined files lie deeper
    // How the file joins one before it: pairs of (its field, the linking field), full names.
    std::vector<std::pair<std::string_view, std::string_view>> links;
    std::string_view fields;
    bool with_extra = false;
};

struct EarningsLayoutRow {
    std::string_view report_type;  // stored in the layout; also the procedure's name
    std::string_view pdf_title;    // the PDF's document title
    std::string_view pdf_name;     // "Local Earnings.pdf", in PDFPATH
    std::size_t counted = 0;       // the file whose record count goes to the writer
    std::vector<EarningsLayoutFile> files;
    // Full names of fields kept from users without the confidential right besides PRE:SSN (pay
    // rates, bank numbers): bound blank or 0, and never used to filter or order the view for them.
    std::vector<std::string_view> confidential = {};
    // Fields that always bind blank (a password whose hash is kept elsewhere).
    std::vector<std::string_view> blank = {};
};

// One field of a report's dictionary.
struct EarningsLayoutField {
    std::string name;     // "PRPL:Q1LocalGross"
    std::string caption;  // "Q 1 Local Gross"
    std::string picture;  // "@n12.2"
    std::size_t file = 0;
    std::string_view field() const;  // the name without its prefix
};

// The report's fields in dictionary order. Throws std::logic_error for a field list that names a
// field its file does not hold.
std::vector<EarningsLayoutField> EarningsLayoutFields(const EarningsLayoutRow& row);
// The dictionary text handed to the writer.
std::string EarningsDictionaryText(const EarningsLayoutRow& row);

// What one call keeps for its report object.
struct EarningsLayoutCall {
    explicit EarningsLayoutCall(const EarningsLayoutRow& r) : row(r), fields(EarningsLayoutFields(r)) {}
    const EarningsLayoutRow& row;
    std::vector<EarningsLayoutField> fields;
    std::int32_t response = rw::kResponseCancelled;
    ReportRunValues taken, values;  // the report values at the start, and the call's own
    int display_flag = 0;           // the previewer's display flag from the stored zoom
    PDFReportGenerator pdf;
    std::string user_mail_text;  // the signed-in user's message for mailed reports
};

// The writer's object for a designed earnings layout.
class EarningsLayoutReport final : public rw::RuntimeReport {
  public:
    explicit EarningsLayoutReport(EarningsLayoutCall& call);
    ~EarningsLayoutReport() override;

    void set_image(rw::LayoutObject& object) override;
    void preview_report() override;
    void open_view() override;
    void next_record() override;
    void close_view() override;
    void save_record() override;
    void restore_record() override;
    void restore_previous() override;
    void open_output() override;
    void close_output() override;

    void bind_fields();

  private:
    // A field of the record set a run reads, taken from the record buffer as each row arrives.
    struct Column {
        data::FileManager* file = nullptr;
        const data::FieldDef* def = nullptr;
    };
    // A term of the layout's order that the run sorts by itself.
    struct SortTerm {
        std::size_t column = 0;
        bool descending = false;
        bool nocase = false;
        bool text = false;
    };
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

    // What the run reads and whether it sorts the rows itself; fills columns_ and sort_.
    std::vector<std::string_view> plan_columns(const std::optional<std::vector<std::string_view>>& read,
                                               std::string_view order);
    // The view's next row that this user may see, taken into the row slot `into`.
    bool take_next(std::size_t into);
    void take_all();
    Value field_value(std::size_t field) const;
    const Value* row(std::size_t r) const { return cells_.data() + r * columns_.size(); }

    EarningsLayoutCall& call_;
    std::unique_ptr<data::View> view_;
    std::uint32_t rows_read_ = 0;  // rows this run's view has given
    bool filter_here_ = false;     // the filter is decided over the bound names, not by the view
    bool has_employee_ = false;    // the record set holds the employee master
    std::optional<Expression> own_filter_;
    std::vector<Column> columns_;
    std::vector<int> column_of_field_;   // for each dictionary field, its column or -1
    std::vector<SortTerm> sort_;         // empty: the view gives the rows in the layout's order
    std::string sorted_order_;           // the order sorted here, for the view should it sort after all
    std::vector<Value> cells_;           // the rows taken, columns_.size() values each
    std::vector<std::size_t> sequence_;  // sorted here: the rows in print order
    std::size_t next_ = 0;               // sorted here: the next place in sequence_
    std::size_t live_ = kNoRow, current_ = kNoRow, previous_ = kNoRow;
    std::size_t taken_ = 0;  // read from the view: rows taken so far (slots turn over)
};

// Runs (or, with the writer's edit action set, edits) a designed layout of the row's report;
// answers through GLOBALRESPONSE.
void RunEarningsLayout(const EarningsLayoutRow& row);

}  // namespace qal::core
