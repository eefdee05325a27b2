#pragma once
// Text as every XML file of the module carries it: only characters XML 1.0 allows. Control
// characters below 0x20 other than TAB, LF and CR, and the non-characters U+FFFE and U+FFFF, are
// dropped (an import or a paste brings them; no reader accepts them, not even as references).
// Text that is not proper UTF-8 (a letter cut in two, a stray byte) is refused: no file is written
// from it.
#include <optional>
#include <string>
#include <string_view>

namespace qal {

// The text fit for XML, or none when it is not proper UTF-8.
std::optional<std::string> xml_text(std::string_view text);

enum class XmlBreaks { AsIs, AsReferences };
// Text as XML content or an attribute value: the five markup characters as entities, any other
// character below 0x20 but TAB, LF and CR as a blank; AsReferences writes those three as character
// references, so a value read back keeps them. Give it xml_text's text where broken UTF-8 must not
// reach the file.
std::string xml_escaped(std::string_view text, XmlBreaks breaks = XmlBreaks::AsIs);

}  // namespace qal
