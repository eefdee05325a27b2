#pragma once
// Printing report pages. The process has one printer: CUPS by default (through the lp command,
// when a printer is configured); tests put their own in place with a PrinterScope.
#include <string>
#include <vector>

namespace qal::report {

struct PrintJob {
    const std::vector<std::string>* pages = nullptr;
    int copies = 1;
    bool collate = true;
    std::string title;
};

struct PrintResult {
    bool ok = false;
    std::string message;  // why not, when not
};

class ReportPrinter {
  public:
    virtual ~ReportPrinter() = default;
    // Whether there is somewhere to print to; a printer that is not ready says why.
    virtual bool ready(std::string& why_not) const = 0;
    virtual PrintResult print(const PrintJob& job) = 0;
};

// Prints through CUPS: the pages become one PDF that `lp` sends to the destination (the CUPS
// default when none is given).
class CupsPrinter final : public ReportPrinter {
  public:
    explicit CupsPrinter(std::string destination = {});
    bool ready(std::string& why_not) const override;
    PrintResult print(const PrintJob& job) override;

  private:
    std::string destination_;
};

ReportPrinter& current_printer();

class PrinterScope {
  public:
    explicit PrinterScope(ReportPrinter& p);
    ~PrinterScope();
    PrinterScope(const PrinterScope&) = delete;
    PrinterScope& operator=(const PrinterScope&) = delete;

  private:
    ReportPrinter* previous_;
};

// Whether the current printer is ready; when it is not, the user is told why as a printing
// would tell it, under the caption given.
bool printer_ready(const std::string& caption = "Print Report");

// Prints the pages the given number of times on the current printer. When there is no printer,
// or printing fails, the user is told why through a message and the answer is false.
bool print_pages(const std::vector<std::string>& pages, int copies, const std::string& title = {},
                 bool collate = true);

}  // namespace qal::report
