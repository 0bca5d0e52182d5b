// Printing a PrintDocument: the standard print dialog, then the lines drawn with QPainter in the
// fixed-pitch font of the language file, a new page where the document asks for one or the page
// is full.
#pragma once

class QPrinter;
class QWidget;

namespace tw {

struct PrintDocument;

// Draws the document on the printer with a wait cursor (the job is named after it). The body font
// shrinks when the widest line would not fit the page width. Returns false when the printer
// cannot be opened.
bool PrintOnPrinter(QPrinter& printer, const PrintDocument& doc);

// Shows the print dialog and prints with a wait cursor; nothing happens when it is cancelled.
// Returns whether the document was printed.
bool PrintWithDialog(QWidget* parent, const PrintDocument& doc);

}  // namespace tw
