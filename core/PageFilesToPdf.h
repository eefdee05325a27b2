#pragma once
// The work of one PDF run between the status window's events: the report's page files grouped
// into output files and batches, one PDF page per page file, each batch written to a temporary
// file, the batches of an output file joined, completed with the generator's settings and
// written under the output name.
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/PDFDocumentClass.h"
#include "core/PDFMergeListClass.h"

namespace qal::core {

class PDFReportGenerator;

class PageFilesToPdf final {
  public:
    // pages_per_file 0: every page in one file. digits: width of the file number in names.
    PageFilesToPdf(PDFReportGenerator& generator, std::span<const std::string> page_queue, int batch_size,
                   int pages_per_file, int digits);

    // Fills the page list of the next output file and fixes its name; false when no page is left.
    bool CollectPages();
    // Puts page n (1-based) of the file into the batch document, writing the batch when it is full.
    void ConvertPage(int n);
    // Joins the batch files, completes the document and writes the output file.
    void FinishFile();
    // Deletes the output file's batch files.
    void ClearBatches() { merge_.Clear(true); }

    int PagesOfFile() const { return static_cast<int>(count_); }
    const std::string& OutputName() const { return output_; }
    bool Result() const { return result_; }

  private:
    struct PageSize {
        double width = 0, height = 0;
        bool landscape = false;
        bool operator==(const PageSize&) const = default;
    };

    std::string TempPdfName() const;
    const PageSize& SizeOf(std::size_t index) const;
    void NameOutput(std::string_view name);
    // The file is one batch and asks nothing that only the PDF tools add (bookmarks, marks,
    // watermarks, annotations, an overlay, protection, signing, viewer settings): its batch is
    // drawn page by page straight into the output file, so nothing holds every page of it.
    bool Direct() const;

    PDFReportGenerator& g_;
    std::span<const std::string> queue_;
    std::size_t position_ = 0;
    int batch_size_;
    int pages_per_file_;
    int digits_;
    int file_counter_ = 0;
    std::string base_name_;
    std::string mark_text_;
    // The file's pages are queue_[first_, first_ + count_), their sizes kept in runs of pages
    // alike (from the run's first page, 0-based): a long report's pages mostly share one.
    std::size_t first_ = 0, count_ = 0;
    std::vector<std::pair<std::size_t, PageSize>> sizes_;
    std::string output_;  // whole, however long
    PDFMergeListClass merge_;
    PDFDocumentClass batch_;
    bool result_ = true;
    bool direct_ = false;
};

}  // namespace qal::core
