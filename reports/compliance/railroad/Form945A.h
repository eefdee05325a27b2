#pragma once
// Form 945-A (Rev. September 2006): the two pages of the annual record of federal tax liability a
// semiweekly depositor files with Form CT-1, from the CT-1 set-up's day lists. Page 1 is January to
// June, page 2 July to December and line M.
#include "reports/compliance/railroad/RailroadFormReport.h"

namespace qal::reports::compliance::railroad {

class Form945A : public RailroadFormReport {
  public:
    // half 1: Print945A1, half 2: Print945A2.
    explicit Form945A(int half);

  protected:
    bool after_definitions() const override { return true; }
    void add_form(report::ReportLayout& l) override;
    void scan() override;

  private:
    int half_;
    // Six months of 31 days: a month with fewer rows keeps its last row's amount beyond them,
    // where the form has no box.
    Decimal days_[6][31];
};

}  // namespace qal::reports::compliance::railroad
