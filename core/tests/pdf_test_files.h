#pragma once
// Small PDFs for tests: each page carries the text "Page n" (or another mark).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/files.h"
#include "testing/plant_file.h"

namespace qal::core::test {

// The document's bytes; filler_lines lines of comment on page 1, twice as many on page 2 and so
// on, make each page larger than the one before.
inline std::string test_pdf_text(int pages, const std::string& mark = "Page", int filler_lines = 0) {
    std::vector<std::string> objects;
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    for (int i = 0; i < pages; ++i) kids += std::to_string(4 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    for (int i = 0; i < pages; ++i) {
        objects.push_back(
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R >> "
            ">> /Contents " +
            std::to_string(5 + 2 * i) + " 0 R >>");
        std::string content = "BT /F1 24 Tf 72 700 Td (" + mark + " " + std::to_string(i + 1) + ") Tj ET";
        if (filler_lines > 0) content += "\n";
        for (int line = 0; line < filler_lines * (i + 1); ++line)
            content += "%" + std::string(98, 'x') + "\n";
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content +
                          "\nendstream");
    }
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t off : offsets) {
        char line[32];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", off);
        out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
}

inline void write_test_pdf(const std::string& path, int pages, const std::string& mark = "Page") {
    (void)qal::testing::plant_file(path, test_pdf_text(pages, mark));
}

// pdftotext (poppler-utils) is a set-up package: without it a test that reads a PDF fails, never
// skips or passes unread.
inline bool have_pdftotext() {
    const bool there = file_exists("/usr/bin/pdftotext");
    if (!there) ADD_FAILURE() << "pdftotext is missing: install poppler-utils (scripts/setup.sh)";
    return there;
}

// The text of a PDF through pdftotext with the given options ("" without the tool or on failure).
inline std::string pdftotext_output(const std::string& path, const std::string& options) {
    if (!have_pdftotext()) return {};
    std::string out_file = path + ".txt";
    // Arguments come from the test itself, never from outside input.
    std::string cmd = "pdftotext -q " + options + "'" + path + "' '" + out_file + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    std::string text = read_binary(out_file).bytes;
    (void)remove_file(out_file);
    return text;
}

inline std::string pdf_text(const std::string& path, const std::string& password = {}) {
    return pdftotext_output(path, password.empty() ? std::string() : "-upw '" + password + "' ");
}

// Each page's text in its printed layout, in page order.
inline std::vector<std::string> pdf_layout_pages(const std::string& path) {
    const std::string text = pdftotext_output(path, "-layout ");
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1)
        pages.push_back(text.substr(start, ff - start));
    return pages;
}

// The line of a page's text that holds `what`, -1 when none does.
inline int line_of(const std::string& page, std::string_view what) {
    std::size_t start = 0;
    for (int n = 0; start <= page.size(); ++n) {
        const std::size_t end = std::min(page.find('\n', start), page.size());
        if (std::string_view(page).substr(start, end - start).find(what) != std::string_view::npos) return n;
        start = end + 1;
    }
    return -1;
}

}  // namespace qal::core::test
