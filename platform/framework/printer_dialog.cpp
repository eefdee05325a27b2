#include "platform/framework/printer_dialog.h"

#include <mutex>
#include <sstream>

#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"

namespace qal::framework {

namespace {

// Runs a program with its arguments and answers its exit code with what it wrote to standard
// output; -1 when it could not be started.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
        if (!l.empty()) out.push_back(l);
    }
    return out;
}

std::mutex target_mutex;
PrinterChoice& target() {
    static PrinterChoice t;
    return t;
}

}  // namespace

std::vector<PrinterInfo> cups_printers(std::string& why_not) {
    std::string names;
    const int rc = run_and_capture({"lpstat", "-e"}, names);
    if (rc < 0) {
        why_not = "CUPS is not installed (no lpstat command).";
        return {};
    }
    std::vector<PrinterInfo> out;
    for (const auto& n : lines(names))
        if (n.find(' ') == std::string::npos) out.push_back({n});
    if (out.empty()) {
        why_not = "CUPS has no printer.";
        return out;
    }
    std::string def;
    if (run_and_capture({"lpstat", "-d"}, def) == 0) {
        const std::string mark = "system default destination: ";
        const auto at = def.find(mark);
        const auto rest =
            at == std::string::npos ? std::vector<std::string>{} : lines(def.substr(at + mark.size()));
        if (!rest.empty())
            for (auto& p : out) p.is_default = p.name == rest.front();
    }
    return out;
}

std::vector<std::string> cups_paper_sizes(const std::string& printer, std::string& current) {
    std::string text;
    std::vector<std::string> sizes;
    if (run_and_capture({"lpoptions", "-p", printer, "-l"}, text) != 0) return sizes;
    for (const auto& l : lines(text)) {
        if (l.rfind("PageSize/", 0) != 0) continue;
        std::istringstream in(l.substr(l.find(':') + 1));
        for (std::string s; in >> s;) {
            if (s[0] == '*') {
                s.erase(0, 1);
                current = s;
            }
            sizes.push_back(s);
        }
    }
    return sizes;
}

PrinterChoice printer_target() {
    std::lock_guard lock(target_mutex);
    return target();
}

void set_printer_target(PrinterChoice choice) {
    std::lock_guard lock(target_mutex);
    target() = std::move(choice);
}

bool printer_dialog(const std::string& title, bool setup) {
    std::string why;
    PrinterRequest r{title, setup, cups_printers(why), printer_target().printer};
    if (r.printers.empty()) {
        message("No printer is set up.|Set up a printer in CUPS and try again.||" + why, title,
                Icon::Exclamation);
        return false;
    }
    if (r.current.empty())
        for (const auto& p : r.printers)
            if (p.is_default) r.current = p.name;
    if (setup)
        for (auto& p : r.printers) p.paper_sizes = cups_paper_sizes(p.name, p.paper);
    auto choice = ui_session("printer dialog " + title).ask_printer(r);
    if (!choice) return false;
    bool known = false;
    for (const auto& p : r.printers) known = known || p.name == choice->printer;
    if (!known) {  // only a printer CUPS offered can be the target
        message("There is no printer \"" + choice->printer + "\".", title, Icon::Exclamation);
        return false;
    }
    if (choice->copies < 1) choice->copies = 1;
    set_printer_target(std::move(*choice));
    return true;
}

}  // namespace qal::framework
