#pragma once

#include <QString>

namespace budget {

// How a stored explanation is written: plain text, RTF (as the accounting program's rich edit
// keeps it) or HTML.
enum class TextKind { Plain, Rtf, Html };

TextKind textKind(const QString &text);

// The HTML that shows an RTF text: its paragraphs, line breaks, tabs, bold, italic and
// underline, with \'hh characters read in the document's code page (WIN1254 unless it names
// another) and \uN characters. Font, colour and style tables, pictures and other ignorable
// destinations are left out.
QString rtfToHtml(const QString &rtf);

} // namespace budget
