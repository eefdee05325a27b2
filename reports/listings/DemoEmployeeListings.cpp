#include "reports/listings/DemoEmployeeListings.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <functional>
#include <variant>
#include <vector>

#include "core/DemoScratchFolder.h"
#include "core/ReportServer.h"
#include "platform/components/report_writer/sample_layouts.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/attachment_store.h"

namespace qal::reports::listings {

namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

constexpr const char* kDemoTitle = "Demo Staff";
constexpr const char* kDemoCards = "Demo ID Cards";
constexpr const char* kDemoLabels = "Demo Labels";

// A small picture of one colour with a darker band, as a 24-bit bitmap file.
bool write_picture(const std::string& path, int width, int height, std::uint8_t r, std::uint8_t g,
                   std::uint8_t b) {
    const int row = (width * 3 + 3) / 4 * 4;
    const std::uint32_t data = static_cast<std::uint32_t>(row * height);
    std::vector<std::uint8_t> bytes(54 + data, 0);
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54 + data);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    bytes[26] = 1;
    bytes[28] = 24;
    put32(34, data);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool band = y > height / 3 && y < height / 2;
            const std::size_t at = 54 + static_cast<std::size_t>(y * row + x * 3);
            bytes[at] = band ? b / 2 : b;
            bytes[at + 1] = band ? g / 2 : g;
            bytes[at + 2] = band ? r / 2 : r;
        }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The photograph of the employee as the employee form keeps it: an Images row and its file.
bool store_photograph(std::uint32_t employee, const std::string& file) {
    Access_Images().Clear();
    IMG.Type = "Employee";
    IMG.NUMERICID = employee;
    IMG.CAPTION = "Employee Photograph";
    IMG.FILENAME = file;
    IMG.FILEDATE = today();
    if (Access_Images().TryInsert() != data::Level::Benign) return false;
    return siblings::StoreAttachment(IMG.RECORDID, file);
}

std::string run_demo_call(const char* procedure, ScriptedSession& s) {
    SessionScope scope(s);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure)))
            return std::string(procedure) + " is not a procedure of the module";
    } catch (const std::exception& e) {
        return e.what();
    }
    return s.problems().empty() ? std::string() : s.problems().front();
}

// The previews of a session make their PDF at `pdf`, not opened; the report's runs tick through.
void make_pdfs(ScriptedSession& s, const std::string& pdf, int& pages) {
    for (const char* run : {"PrintEmployeeList", "PRAvery5160", "PrintIDCards", "PrintTimecard"})
        s.on_window(run, [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    s.on_preview("", [&pages](const report::PreviewRequest& r) {
        pages = r.pages ? static_cast<int>(r.pages->size()) : 0;
        return report::PreviewAnswer{.make_pdf = true};
    });
    s.on_file_dialog("PDF", pdf);
    s.always_message("View PDF?", "No");
}

// Adds a definition through the list's form (`fill` on the form), then prints it from the list.
std::string add_and_print(const std::string& title, const std::function<void(WindowDriver&)>& fill,
                          const std::string& pdf, int& pages) {
    ScriptedSession s;
    std::string failure;
    s.next_window("UpdateEmployeeListLimits", [&](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", title);
        fill(d);
        d.press("?OK");
        if (d.is_open()) failure = "the definition " + title + " was refused";
    });
    s.next_window("BrowseEmployeeListLimits", [&](WindowDriver& b) {
        b.press("?INSERT");
        const int row = b.find_row("?BROWSE:1", 1, title);
        if (row == 0) {
            if (failure.empty()) failure = "the definition " + title + " was not added";
        } else {
            b.select_row("?BROWSE:1", row);
            b.press("?PRINT");
        }
        b.close();
    });
    make_pdfs(s, pdf, pages);
    const std::string problem = run_demo_call("BrowseEmployeeListLimits", s);
    return failure.empty() ? problem : failure;
}

}  // namespace

bool DemoEmployeeListings(std::string& report) {
    const std::string folder = core::report_pdf_folder();
    std::string no_folder;
    const std::string pictures = core::DemoScratchFolder("qalpr-demo", no_folder);
    if (folder.empty() || pictures.empty()) {
        report += "Employee listings: no folder for their PDFs" +
                  (no_folder.empty() ? std::string() : ": " + no_folder) + "\n";
        return false;
    }
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    const auto stop = [&](const std::string& what) {
        GLO.PRINTPREVIEW = preview;
        report += "Employee listings: stopped: " + what + "\n";
        return false;
    };
    // Photographs for the first three of the staff.
    std::vector<std::uint32_t> staff;
    for (Access_PREmp().Set(PRE_KEYEMPLOYEEID);
         Access_PREmp().Next() == data::Level::Benign && staff.size() < 3;)
        staff.push_back(PRE.EmployeeID);
    const std::uint8_t shades[][3] = {{70, 110, 170}, {150, 90, 60}, {60, 140, 90}};
    for (std::size_t i = 0; i < staff.size(); ++i) {
        const std::string file = join_path(pictures, "photo" + std::to_string(staff[i]) + ".bmp");
        if (!write_picture(file, 90, 120, shades[i][0], shades[i][1], shades[i][2]) ||
            !store_photograph(staff[i], file))
            return stop("the photograph of employee " + std::to_string(staff[i]) + " was not stored");
    }
    const std::string logo = join_path(pictures, "logo.bmp");
    if (!write_picture(logo, 200, 60, 30, 60, 120)) return stop("no logo picture");

    struct Run {
        const char* title;
        const char* pdf;
        std::function<void(WindowDriver&)> fill;
        int label_row;  // the stock picked in the label format picker; 0 for a listing
    };
    const Run runs[] = {
        {kDemoTitle, "Demo Employee Listing.pdf",
         [](WindowDriver& d) {
             for (const char* box :
                  {"?PRLIM:INCLUDEDEDUCTIONSUMMARY", "?PRLIM:INCLUDESTATESSUMMARY", "?PRLIM:NONTAXDEDUCTIONS",
                   "?PRLIM:INCLUDEUNIONFRINGES", "?PRLIM:STATEFEDERAL", "?PRLIM:REPORTBASEDON",
                   "?PRLIM:INCLUDEOTHER", "?PRLIM:DEFERREDCOMPENSATION"})
                 d.check(box, true);
         },
         0},
        {kDemoLabels, "Demo Employee Labels.pdf", {}, 1},
        {kDemoCards, "Demo Employee ID Cards.pdf", {}, 6},
    };
    for (const Run& r : runs) {
        const std::string pdf = join_path(folder, r.pdf);
        (void)remove_file(pdf);
        int pages = 0;
        std::string failure;
        if (r.label_row == 0) {
            failure = add_and_print(r.title, r.fill, pdf, pages);
        } else {
            ScriptedSession s;
            const int row = r.label_row;
            const bool cards = r.label_row == 6;
            s.next_window("SELECTCHECKFORMAT",
                          [row](WindowDriver& w) { w.select_row("?LIST", row).press("?SELECT"); });
            if (cards)
                s.next_window("DesignIDCards", [&logo](WindowDriver& w) {
                    w.choose("?PRLIM:REPORTBASEDON", "Logo and Company Name");
                    w.type("?LOGOFILE", logo);
                    w.press("?OK");
                });
            s.next_window("UpdateEmployeeListLimits", [&, cards](WindowDriver& d) {
                d.type("?PRLIM:REPORTTITLE", r.title);
                d.check("?PRLIM:PRIORYEAR", true);
                d.press("?SELECTLABEL");
                if (cards) d.press("?DESIGNIDCARDS");
                d.press("?OK");
                if (d.is_open()) failure = std::string("the definition ") + r.title + " was refused";
            });
            s.next_window("BrowseEmployeeListLimits", [&](WindowDriver& b) {
                b.press("?INSERT");
                const int at = b.find_row("?BROWSE:1", 1, r.title);
                if (at != 0) {
                    b.select_row("?BROWSE:1", at);
                    b.press("?PRINT");
                }
                b.close();
            });
            make_pdfs(s, pdf, pages);
            const std::string problem = run_demo_call("BrowseEmployeeListLimits", s);
            if (failure.empty()) failure = problem;
        }
        if (!failure.empty() || !file_exists(pdf))
            return stop(failure.empty() ? "no PDF at " + pdf : failure);
        report += std::string("Employee listings: \"") + r.title + "\", " + std::to_string(pages) +
                  (pages == 1 ? " page" : " pages") + ", written to " + pdf + "\n";
    }
    // The blank time card, and the designed list on the company's copy of the writer's sample.
    {
        const std::string pdf = join_path(folder, "Demo Time Card.pdf");
        (void)remove_file(pdf);
        int pages = 0;
        ScriptedSession s;
        s.expect_message("PREVIEW", "Yes");
        make_pdfs(s, pdf, pages);
        const std::string failure = run_demo_call("PrintTimecard", s);
        if (!failure.empty() || !file_exists(pdf))
            return stop(failure.empty() ? "no PDF at " + pdf : failure);
        report += "Employee listings: the blank time card, " + std::to_string(pages) + " page, written to " +
                  pdf + "\n";
    }
    {
        std::string why;
        if (!rw::name_layout(DATAPATH, "PrintEmployeeListVL.rpt", why)) return stop(why);
        const std::string pdf = join_path(folder, "Employee List.pdf");
        (void)remove_file(pdf);
        int pages = 0;
        ScriptedSession s;
        make_pdfs(s, pdf, pages);
        const std::string failure = run_demo_call("PrintEmployeeListVL", s);
        if (!failure.empty() || !file_exists(pdf))
            return stop(failure.empty() ? "no PDF at " + pdf : failure);
        report += "Employee listings: the designed list, " + std::to_string(pages) +
                  (pages == 1 ? " page" : " pages") + ", written to " + pdf + "\n";
    }
    GLO.PRINTPREVIEW = preview;
    return true;
}

}  // namespace qal::reports::listings
