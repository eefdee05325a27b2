#include "qalpr/demo.h"

#include <cstdio>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"

namespace qal::host {

int run_demo(const std::string& folder) {
    if (auto made = make_folder(folder); !made.ok()) {
        std::fprintf(stderr, "qalpr: cannot make the company folder %s: %s\n", folder.c_str(),
                     made.message.c_str());
        return 1;
    }
    std::printf("demo company: %s\n", folder.c_str());

    // The module's exported procedures, as the host's menus would offer them.
    std::vector<std::string> lines{"Exported procedures:"};
    for (const auto& e : ProcedureTable::instance().list()) lines.push_back("  " + e.name + "\t" + to_string(e.kind));

    // A sample of the runtime's display forms, so a reader can check them by eye.
    lines.push_back("Display forms:");
    lines.push_back("  n-13.2 of -1234567.891: " + format(Decimal::from_text("-1234567.891"), "@n-13.2"));
    lines.push_back("  n$12.2 of 98765.4: " + format(Decimal::from_text("98765.4"), "@n$12.2"));
    lines.push_back("  d1 of today: " + format_date(today(), "@d1"));

    std::string summary = join_path(folder, "demo-summary.txt");
    if (auto w = write_lines(summary, lines, LineEnding::Lf); !w.ok()) {
        std::fprintf(stderr, "qalpr: cannot write %s: %s\n", summary.c_str(), w.message.c_str());
        return 1;
    }
    std::printf("wrote %s\n", summary.c_str());
    return 0;
}

}  // namespace qal::host
