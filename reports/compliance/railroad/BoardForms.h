#pragma once
// What the Railroad Retirement Board forms share (BA-3, BA-6a, BA-11, G-440 and DC-1): each is made
// for the one definition whose id the dispatch handed over, from that definition and the company
// record; the forms that print full social security numbers run only for a user with the
// confidential right.
#include <string>
#include <string_view>

#include "reports/compliance/railroad/RailroadFormReport.h"

namespace qal::reports::railroad {

class BoardFormReport : public RailroadFormReport {
  public:
    using RailroadFormReport::RailroadFormReport;

    // The run, refused with a message (no page) when the form shows full social security numbers
    // and the user may not see them.
    int run();

  protected:
    // Whether the form prints full social security numbers.
    virtual bool prints_full_ssn() const { return true; }
    // The report type the form is made for; blank takes any. Another type is refused.
    virtual std::string_view made_for() const { return {}; }
    // Computes and prints the form for the definition in the PRLIM buffer (Systems read).
    virtual void print_form() = 0;

    void scan() final;
};

}  // namespace qal::reports::railroad
