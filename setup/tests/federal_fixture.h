#pragma once
// A fresh company for the federal tax tests, with helpers that read what the federal files hold,
// and the local HTTP server that answers canned responses by path.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "setup/FederalTableEditMode.h"
#include "setup/FederalTaxRecords.h"
#include "setup/OpenRefreshFiles.h"
#include "setup/REFRESHFEDTAXTABLES.h"
#include "testing/local_http_server.h"
#include "testing/module/fresh_company.h"
#include "testing/temp_folder.h"

namespace qal::setup::testing {

using framework::WindowDriver;

class FederalTest : public qal::testing::ModuleTest {
  protected:
    FederalTest() { GLO = SuiteSettings{}; }
    ~FederalTest() override {
        SETUPREADONLY = 0;
        FederalTableEditMode = 0;
        GLO = SuiteSettings{};
        PRESERVEWINDOWLOCATIONS = 0;
    }

    // Seeds through the refresh from a folder that holds no yearly file.
    static void seed() {
        const qal::testing::TempFolder none;
        RefreshFedTaxTables(1, none.path().string());
    }

    static int this_year() { return year_of(today()); }

    static long year_rows() { return static_cast<long>(Access_PRTAXYR().Records()); }

    // The year's row in the PRTY buffer; false when there is none.
    static bool load_year(int year) {
        Access_PRTAXYR().Clear();
        PRTY.YEAR = year;
        return Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == data::Level::Benign;
    }

    // The year's table of that name, loaded into the PRTT buffer.
    static std::optional<FederalTable> table(int year, const std::string& name) {
        for (const auto& t : ReadFederalTables(year))
            if (t.name == name) {
                (void)Access_PRTaxTbl().Reget(t.position);
                return t;
            }
        return std::nullopt;
    }

    static std::size_t line_count(int year) {
        std::size_t n = 0;
        for (const auto& t : ReadFederalTables(year)) n += ReadBracketLines(t.id).size();
        return n;
    }

    // "minimum@rate" of a table's lines of one schedule and pay period, in key order.
    static std::vector<std::string> lines(int year, const std::string& name, int schedule,
                                          const std::string& period = "Annual") {
        std::vector<std::string> out;
        const auto t = table(year, name);
        if (!t) return out;
        for (const auto& l : ReadBracketLines(t->id))
            if (l.schedule == schedule && l.pay_period == period)
                out.push_back(l.minimum.to_string() + "@" + Decimal::from_double(l.rate, 2).to_string());
        return out;
    }

    // The text of a shipped yearly file, made to name another year when asked.
    static std::string shipped_file(int year, int as_year = 0) {
        auto text =
            read_binary(join_path(ShippedFedTaxFolder(), "FedTax" + std::to_string(year) + ".ini")).bytes;
        if (as_year) {
            const std::string from = "Tax Year=" + std::to_string(year);
            text.replace(text.find(from), from.size(), "Tax Year=" + std::to_string(as_year));
        }
        return text;
    }
};

using TinyServer = qal::testing::LocalHttpServer;

}  // namespace qal::setup::testing
