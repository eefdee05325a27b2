#pragma once
// The base of the PDF wrapper classes: one document of a PDF library, the library's last answer
// and the document's file name. Operations answer 0 for success and -1 for failure and show no
// message; the library's own answer stays in LastResult().
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::core {

class PDFLibraryClass {
  public:
    PDFLibraryClass();
    virtual ~PDFLibraryClass() = default;
    PDFLibraryClass(const PDFLibraryClass&) = delete;
    PDFLibraryClass& operator=(const PDFLibraryClass&) = delete;

    virtual void Kill() { Release(); }
    virtual void Release() = 0;

    void Clear();
    std::int32_t LastResult() const { return last_result_; }
    const std::string& FileName() const { return file_name_; }
    bool WideTexts() const { return wide_texts_; }

    // The text in UTF-16; -1 when it converts to nothing or needs more than size bytes with its
    // terminator. Texts are UTF-8, or UTF-16 bytes when the wide-text flag is set.
    static int ToWide(std::string_view text, std::size_t size, std::u16string& out);
    // show -1: nothing is opened. useAssociation: the desktop's handler, else program with the
    // file as its argument.
    int OpenInViewer(int show, bool use_stored_name, bool use_association, std::string_view file_name = {},
                     std::string_view program = {});

  protected:
    std::u16string Wide(std::string_view text) const;
    // The one library document behind the object, kept here so the base's checks see it: a
    // document of the tools library for the tools class, of the creation library for the
    // document class. Each class reads it as its own type.
    template <class Document>
    Document* handle() const {
        return static_cast<Document*>(handle_);
    }
    bool wide_texts_ = false;
    void* handle_ = nullptr;
    std::int32_t last_result_ = 0;
    std::string file_name_;
    bool top_down_ = true;
};

}  // namespace qal::core
