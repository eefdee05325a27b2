#pragma once
// A host for the report writer's tests: rows kept in memory, a live row the bound names read, the
// look-back copies, and a record of the hooks called. Its view applies the layout's filter rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components/report_writer/runtime_report.h"
#include "platform/framework/scripted_session.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/message.h"
#include "platform/runtime/session.h"

namespace qal::rw::testing {

struct PayRow {
    std::string state;
    std::string name;
    Decimal pay;
};

inline Decimal money(const char* text) {
    return *Decimal::parse(text);
}

// The dictionary of the test rows, as a host hands it over.
inline constexpr std::string_view kPayDictionary =
    "@ProcessedFiles|1|0|PayList||'Pay'|2|-1|Pay||"
    "State|5|2|PAY:State|@s2|Name|5|2|PAY:Name|@s20|Pay|5|2|PAY:Pay|@n-12.2|"
    "@Others|1|0| ||@Data|2|-1| ||Company Name|5|2|CompanyName|@s30|";

class MemoryHost : public RuntimeReport {
  public:
    std::vector<PayRow> rows;
    PayRow live, current, previous;
    std::string company = "ACME PAVING";
    std::vector<std::string> calls;
    std::size_t pages_shown = 0;
    std::vector<std::string> first_page_texts;

    MemoryHost() {
        REPORTTYPE = "PayList";
        if (!set_dictionary(kPayDictionary)) ADD_FAILURE() << error();
        bind("PAY:State", [this] { return Value(live.state); });
        bind("PAY:Name", [this] { return Value(live.name); });
        bind("PAY:Pay", [this] { return Value(live.pay); });
        bind("CompanyName", [this] { return Value(company); });
    }

    void open_view() override {
        calls.push_back("open_view");
        prepare_filter();
        view_.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            live = rows[i];
            if (row_passes()) view_.push_back(i);
        }
        live = {};
        next_ = 0;
    }
    void next_record() override {
        if (next_ < view_.size()) {
            live = rows[view_[next_++]];
            FETCHERRORCODE = 0;
            return;
        }
        live = {};
        FETCHERRORCODE = 33;
        if (RECORDCOUNTER == 0) message(REPORTNAME.str() + "\r\n\r\nNo records found!", "Report", Icon::Hand);
    }
    void close_view() override { calls.push_back("close_view"); }
    void save_record() override {
        previous = current;
        current = live;
    }
    void restore_record() override { live = current; }
    void restore_previous() override { live = previous; }
    void open_output() override { calls.push_back(REPORT ? "open_output" : "open_output without a report"); }
    void close_output() override { calls.push_back("close_output"); }
    void preview_report() override {
        calls.push_back("preview_report");
        pages_shown = PRINTPREVIEWQUEUE.size();
    }

  private:
    std::vector<std::size_t> view_;
    std::size_t next_ = 0;
};

// The texts of a page file with their positions, blanks cut.
inline std::vector<report::PageText> texts_of(const std::string& file) {
    auto page = report::WmfPage::load(file);
    if (!page) return {};
    auto texts = report::read_page_texts(*page);
    for (auto& t : texts) {
        while (!t.text.empty() && t.text.back() == ' ') t.text.pop_back();
        t.text.erase(0, std::min(t.text.size(), t.text.find_first_not_of(' ')));
    }
    return texts;
}

inline std::vector<std::string> strings_of(const std::vector<std::string>& pages) {
    std::vector<std::string> out;
    for (const auto& p : pages)
        for (auto& t : texts_of(p)) out.push_back(t.text);
    return out;
}

}  // namespace qal::rw::testing
