#include "model/print_qt.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "model/captions_qt.h"
#include "model/print_document.h"
#include "model/terms.h"
#include "model/utf8.h"
#include "platform/ui.h"

namespace tw {

namespace {

struct Fonts {
    QFont Body, Title;
    double Cell = 0;        // width of one column of the body font
    double LineHeight = 0;  // height of a line of body text
};

Fonts MakeFonts(const PrintDocument& doc, QPaintDevice* device, double scale) {
    Fonts f;
    f.Body = QFont(SlotFont(4).family());
    f.Body.setStyleHint(QFont::Monospace);
    f.Body.setFixedPitch(true);
    f.Body.setPointSizeF(doc.BodyPoints * scale);
    f.Body.setBold(doc.BodyBold);
    f.Title = QFont(SlotFont(1).family());
    f.Title.setPointSizeF(13 * scale);
    f.Title.setBold(true);
    const QFontMetricsF m(f.Body, device);
    f.Cell = m.horizontalAdvance(QLatin1Char('0'));
    f.LineHeight = m.lineSpacing();
    return f;
}

double SegmentWidth(const PrintSegment& s, const Fonts& f, QPaintDevice* device) {
    if (s.TitleFont) return QFontMetricsF(f.Title, device).horizontalAdvance(Q(s.Text));
    return static_cast<double>(DisplayWidth(s.Text)) * f.Cell;
}

double LineWidth(const PrintLine& line, const Fonts& f, QPaintDevice* device) {
    double w = 0;
    for (const PrintSegment& s : line.Segments) w += SegmentWidth(s, f, device);
    return w;
}

// Body text from x on, every character in its own display columns: runs of plain ASCII are drawn
// whole, any other character alone at its column, so that a glyph from a fallback font cannot
// shift the columns after it.
void DrawBodyText(QPainter& p, const Fonts& f, double x, double baseline, const std::string& text) {
    const QString all = Q(text);
    QString run;
    double runX = x, col = 0;
    const auto flush = [&] {
        if (!run.isEmpty()) p.drawText(QPointF(runX, baseline), run);
        run.clear();
    };
    for (const char32_t c : all.toUcs4()) {
        const int width = CodePointColumns(c);
        if (c < 0x80) {
            if (run.isEmpty()) runX = x + col * f.Cell;
            run += QChar(static_cast<char16_t>(c));
        } else {
            // Centred in its columns: a fixed-pitch font's wide glyphs are often narrower than two
            // of its narrow ones.
            flush();
            const QString glyph = QString::fromUcs4(&c, 1);
            const double spare = width * f.Cell - p.fontMetrics().horizontalAdvance(glyph);
            p.drawText(QPointF(x + col * f.Cell + std::max(0.0, spare / 2), baseline), glyph);
        }
        col += width;
    }
    flush();
}

bool DrawDocument(QPrinter& printer, const PrintDocument& doc) {
    QPainter p;
    if (!p.begin(&printer)) return false;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double pageWidth = page.width(), pageHeight = page.height();

    // A narrow page takes smaller letters rather than cut lines.
    Fonts f = MakeFonts(doc, &printer, 1.0);
    double widest = 0;
    for (const PrintLine& line : doc.Lines) widest = std::max(widest, LineWidth(line, f, &printer));
    if (widest > pageWidth && widest > 0) f = MakeFonts(doc, &printer, std::floor(pageWidth / widest * 100) / 100);

    const QFontMetricsF body(f.Body, &printer), title(f.Title, &printer);
    double y = 0;
    bool pageEmpty = true;
    for (const PrintLine& line : doc.Lines) {
        const bool hasTitle = std::any_of(line.Segments.begin(), line.Segments.end(),
                                          [](const PrintSegment& s) { return s.TitleFont; });
        const double ascent = hasTitle ? std::max(body.ascent(), title.ascent()) : body.ascent();
        const double height = hasTitle ? std::max(f.LineHeight, title.lineSpacing()) : f.LineHeight;
        if ((line.NewPage && !pageEmpty) || (y + height > pageHeight && !pageEmpty)) {
            printer.newPage();
            y = 0;
        }
        const double baseline = y + ascent;
        double x = 0;
        for (const PrintSegment& s : line.Segments) {
            const double w = SegmentWidth(s, f, &printer);
            if (s.StrikeOut) {
                // Blanks printed with strike-out: a rule at the strike-out height of the font.
                QPen pen(Qt::black);
                pen.setWidthF(std::max(1.0, body.lineWidth()));
                p.setPen(pen);
                const double at = baseline - body.strikeOutPos();
                p.drawLine(QPointF(x, at), QPointF(x + w, at));
            } else if (s.TitleFont) {
                p.setPen(Qt::black);
                p.setFont(f.Title);
                p.drawText(QPointF(x, baseline), Q(s.Text));
            } else {
                p.setPen(Qt::black);
                p.setFont(f.Body);
                DrawBodyText(p, f, x, baseline, s.Text);
            }
            x += w;
        }
        y += height;
        pageEmpty = false;
    }
    return p.end();
}

}  // namespace

bool PrintOnPrinter(QPrinter& printer, const PrintDocument& doc) {
    printer.setDocName(Q(doc.JobName));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = DrawDocument(printer, doc);
    QApplication::restoreOverrideCursor();
    return ok;
}

bool PrintWithDialog(QWidget* parent, const PrintDocument& doc) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Q(doc.JobName));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    const bool ok = PrintOnPrinter(printer, doc);
    // Printing to a file (PDF) fails like any file that cannot be written.
    if (!ok && !printer.outputFileName().isEmpty()) ShowBox(BoxKind::Error, Term(32));
    return ok;
}

}  // namespace tw
