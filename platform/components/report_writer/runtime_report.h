#pragma once
// The runtime report writer: a host procedure derives its report class from RuntimeReport, hands
// over its field dictionary (LEVELSTRING) and binds the dictionary's names to its live values;
// the writer loads and saves layout files, opens its designer (edit_page), and runs a layout over
// the host's records (process_data), calling the host back through the virtual hooks below, in
// their slot order, to open and read the records, keep look-back copies of a row, set up and end
// the output, and show the pages made.
//
// Layout expressions (filters beginning with "=", "=..." fields, break fields) are evaluated by
// the runtime's expression evaluator over the names the host bound, and nothing else: no
// procedure, file or command can be reached from a layout.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/components/report_writer/dictionary.h"
#include "platform/components/report_writer/layout.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"

namespace qal::report {
class Report;
struct Control;
}  // namespace qal::report

namespace qal::rw {

// The writer's process-wide settings, which a caller sets before calling a designed-report
// procedure. The texts belong to the calling thread's request (set them just before the call);
// the edit action and the designer marker are shared by every thread.
struct ReportWriterSettings {
    std::atomic<std::int32_t> REPORTEDITACTION{0};  // 0 prints; any other value opens the designer
    FixedString<128> REPORTSEARCHPATH;              // folder of the layout files
    FixedString<80> REPORTFILENAME;                 // layout file name within that folder
    std::atomic<std::uint8_t> USESAVEDDEVMODE{0};   // non-zero: print with the layout's saved printer
    std::atomic<std::int32_t> DESKTOPTHREAD{0};     // thread with the designer open; 0 when none
    FixedString<7> LIBLANGUAGE{"English"};          // language of the writer's own texts
};

ReportWriterSettings& report_writer_settings();

// The calling thread's number for DESKTOPTHREAD: never 0.
std::int32_t current_thread_number();
// Takes the designer marker for this thread when no designer is open (false: one is open), and
// gives it back.
bool claim_designer();
void release_designer();

// The writer's text lookup: the English text unless LIBLANGUAGE names another language and a
// second-language text is given. key and section name the text in the writer's tables.
std::string NLS(std::string_view english, std::string_view second, std::string_view key,
                std::string_view section);

// RESPONSE values.
inline constexpr std::int32_t kResponseCompleted = 1;
inline constexpr std::int32_t kResponseCancelled = 2;

class RuntimeReport {
  public:
    RuntimeReport();           // CONSTRUCT
    virtual ~RuntimeReport();  // DESTRUCT: also removes page files left in the queue
    RuntimeReport(const RuntimeReport&) = delete;
    RuntimeReport& operator=(const RuntimeReport&) = delete;

    // ---- Members a host reads and writes -------------------------------------------------
    FixedString<144> FILENAME;    // full name of the layout file
    FixedString<128> SEARCHPATH;  // folder for layout and image files
    FixedString<32> REPORTTYPE;   // loading puts the layout's type here; saving stores it
    FixedString<64> REPORTNAME;
    FixedString<1024> FILTER;
    FixedString<1024> ORDER;
    std::uint16_t COPIES = 1;
    std::string_view LEVELSTRING;       // the host's dictionary text (address and length); set_dictionary
    std::int32_t PRINTPREVIEWFLAG = 0;  // the writer's own output previews the pages
    std::int32_t PRINTDIALOGFLAG = 0;   // process_data asks print_dialog() first when set
    std::int32_t HIDEPROGRESSSECONDS = 0;
    std::int32_t MAXPROCESSEDRECORDS = 0;  // the host's record count, for progress
    std::uint32_t RECORDCOUNTER = 0;       // rows processed so far in this run
    std::int32_t FETCHERRORCODE = 0;       // set by next_record: 0 a row was read, else end
    std::int32_t RESPONSE = kResponseCancelled;
    report::Report* REPORT = nullptr;            // the page target while process_data runs
    std::vector<std::string> PRINTPREVIEWQUEUE;  // page files made by the last run

    // ---- Operations ------------------------------------------------------------------------
    // FILENAME and SEARCHPATH from a host's folder and file: kept whole, or refused with the path
    // and the field's width (false), which the next load_report says instead of reading a cut name.
    bool set_layout_file(std::string_view path);
    bool set_search_path(std::string_view folder);
    // Hands over the dictionary text and parses it; false (with error()) when it does not parse.
    bool set_dictionary(std::string_view text);
    const Dictionary& dictionary() const { return dictionary_; }

    // The bind list: names the layout may read, each bound to a reader of its live value.
    void bind(std::string_view name, std::function<Value()> read);
    // Binds a name to the value a host's bindings give for it (a record buffer's field).
    void bind(std::string_view name, const Bindings& source);
    void unbind_all();
    // Bindings over the bound names only.
    const Bindings& bound() const;
    // Evaluates an expression over the bound names.
    std::variant<Value, ExpressionError> evaluate(std::string_view expression) const;
    // The layout filter rule for a host's open_view: a FILTER beginning with "=" is replaced by
    // the value of the expression after it; when that fails, the runtime's error text, ":|" and
    // the filter show under an empty caption with the stop icon and FILTER becomes "0 = 1". A
    // filter (as given or so computed) that is no expression over the bound names gets the same
    // message and the same "0 = 1". Answers FILTER as it now stands.
    std::string prepare_filter();
    // The report-type check of a print run: when the loaded REPORTTYPE is not `required`
    // (trailing blanks ignored), a beep and the "Different report type" message; false then.
    bool check_report_type(std::string_view required);
    // Whether the current row passes FILTER (an expression over the bound names; blank passes).
    // A filter that cannot be evaluated passes nothing.
    bool row_passes() const;

    // The layout being run or designed; load_report and the designer fill it.
    Layout& layout() { return layout_; }
    const Layout& layout() const { return layout_; }
    // Starts a new empty layout with REPORTTYPE and REPORTNAME.
    void new_report();

    // PRINTDIALOG: asks for the printer through the framework's printer question; non-zero
    // when the user goes on (COPIES then holds the copies chosen).
    int print_dialog();
    // PROCESSDATA: runs the layout over the host's rows through the hooks into page files;
    // RESPONSE holds the outcome (1 completed, 2 cancelled or failed). The hooks come in this
    // order: open_view; open_output (REPORT set); for each row next_record (until FETCHERRORCODE
    // is non-zero; RECORDCOUNTER counts the rows read), save_record, and where a group ends
    // restore_previous, its footers, restore_record; after the last row restore_record and the
    // closing footers; then preview_report with PRINTPREVIEWQUEUE, close_view, close_output
    // (REPORT cleared after). A layout that did not load runs nothing.
    int process_data();
    // EDITPAGE: the designer on the loaded or new layout; returns when it closes (RESPONSE).
    int edit_page();

    // The last failure of a load, save or run, as shown to the user.
    const std::string& error() const { return error_; }
    // Whether a layout is loaded or begun new (a failed load leaves none to run).
    bool layout_ready() const;
    // Takes a layout as loaded: REPORTTYPE ... COPIES describe it.
    void take_layout(Layout layout);
    // Writes REPORTTYPE ... COPIES into the layout (before saving or running).
    void store_members();
    // The picture file set_image found for an image object, or nullptr.
    const std::string* image_file(std::string_view object) const;

    // ---- Virtual hooks, in slot order ----------------------------------------------------------
    // SETIMAGE: loads an image object's picture (its file, found through SEARCHPATH).
    virtual void set_image(LayoutObject& object);
    // PREVIEWREPORT (the output hook, OUTPUTPAGES): the pages are complete in PRINTPREVIEWQUEUE.
    // The writer's own shows them in the previewer when PRINTPREVIEWFLAG is set and prints them
    // (COPIES) when the person asks there; hosts replace it to preview, print and make PDFs.
    virtual void preview_report();
    // DICTIONARYHOOK: may adjust the parsed dictionary before the designer shows it.
    virtual void dictionary_hook(Dictionary& dictionary);
    // LOADREPORT: loads FILENAME into the layout and REPORTTYPE ... COPIES. A missing or damaged
    // file: a message, false, and the members keep their values.
    virtual bool load_report();
    // SAVEREPORT: saves the layout with REPORTTYPE ... COPIES to FILENAME; false with a message.
    virtual bool save_report();
    // LOADAS / SAVEAS: the same with another file, which becomes FILENAME.
    virtual bool load_as(std::string_view file);
    virtual bool save_as(std::string_view file);
    // NEWFILENAME: asks where to save a layout that has no file yet; empty when cancelled.
    virtual std::string new_file_name();
    // IMAGEFILEDIALOG: asks for a picture file for an image object; empty when cancelled.
    virtual std::string image_file_dialog();
    // LOADDEVMODE / SAVEDEVMODE: the layout's saved printer (destination and settings text).
    virtual bool load_devmode(std::string& printer, std::string& settings);
    virtual bool save_devmode(std::string_view printer, std::string_view settings);
    // NAMESEARCH: a file named in a layout, found in SEARCHPATH (never outside it when relative).
    virtual std::string name_search(std::string_view file);
    // OPENVIEW, NEXTRECORD, CLOSEVIEW: the host's records. next_record sets FETCHERRORCODE.
    virtual void open_view();
    virtual void next_record();
    virtual void close_view();
    // SAVERECORD(S): keeps the row just read as "current", the one before as "previous";
    // RESTORERECORD(S) / RESTOREPREVIOUS: puts them back into the live buffers.
    virtual void save_record();
    virtual void restore_record();
    virtual void restore_previous();
    // OPENOUTPUT (PREPAREPDF): the page target REPORT is open; CLOSEOUTPUT (RESETPDF): the run ends.
    virtual void open_output();
    virtual void close_output();
    // DRAWBARCODE: draws a barcode object; the writer's own draws none (false).
    virtual bool draw_barcode(const LayoutObject& object, report::Control& control);
    // PROCESSOBJECT: an object about to print; false leaves it out.
    virtual bool process_object(const LayoutObject& object, report::Control& control);
    // PROCESSBAND: a band about to print; false leaves it out.
    virtual bool process_band(const LayoutBand& band);
    // PROCESSTRAILINGTEXT: the text of a field object, last chance to change it.
    virtual void process_trailing_text(const LayoutObject& object, std::string& text);
    // TRANSLATE: a caption of the layout in the writer's language.
    virtual std::string translate(std::string_view text);

  protected:
    void set_error(std::string why) { error_ = std::move(why); }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Layout layout_;
    Dictionary dictionary_;
    std::string error_;
    std::string unfit_;  // a path a host gave that its field could not keep whole
};

}  // namespace qal::rw
