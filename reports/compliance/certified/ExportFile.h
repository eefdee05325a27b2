#pragma once
// The name of a certified run's CSV or text file: the company's federal id digits, "_", the
// day's sequence and ".csv" or ".txt", in the definition's folder. Earlier days' files of that
// pattern are removed first; nothing else in the folder is touched.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qal {
class WholeFile;
}

namespace qal::reports::compliance::certified {

// The next file of the day; extension ".csv" or ".txt".
std::string next_export_file(const std::string& folder, std::string_view federal_id,
                             std::string_view extension);

// The run's CSV or TXT file. Opening names it and begins its work file at once, so that the
// day's next run takes the next number and a folder that cannot take it is told before any row;
// the rows are written whole and owner-only when it closes, so a file is complete or absent. A
// run with no row but its headings leaves no file and its number unused.
class CertifiedTextFile {
  public:
    CertifiedTextFile();
    ~CertifiedTextFile();
    // Tells the file system's text followed by " Creating XPTFile" when the file cannot be made.
    bool open(const std::string& folder, std::string_view federal_id, std::string_view extension);
    bool is_open() const { return open_; }
    // A line of up to 1,500 characters; none while the file is not open.
    void add(std::string line);
    // A heading line, which alone makes no file.
    void add_heading(std::string line);
    std::size_t rows() const { return lines_.size(); }
    // Writes the rows; a failure is told and leaves no file. Answers whether the file stands.
    bool close();
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    std::vector<std::string> lines_;
    std::size_t headings_ = 0;
    std::unique_ptr<WholeFile> file_;
    bool open_ = false;
};

}  // namespace qal::reports::compliance::certified
