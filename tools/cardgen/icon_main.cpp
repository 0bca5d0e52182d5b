// Draws the program's icon: two aces fanned on a rounded piece of green baize, as PNG files
// tarnwick_<size>.png for the desktop's icon sizes:
//   twicon <folder>
// Everything is painted from vector outlines, so each size is sharp and every run gives the
// same bytes.
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "suit_paths.h"

using namespace cardgen;

namespace {

// Used for spades and clubs.
const QColor kInk(20, 20, 20);
const QColor kRed(208, 16, 24);

// One card standing with its bottom centre at (x, 0.86) of the icon, turned by `angle` degrees.
void DrawCard(QPainter& p, double size, double x, double angle, int suit, const QString& family) {
    // The card is 0.44 × 0.62 of the icon, which is about 113 × 159 pixels at size 256.
    const double w = size * 0.44, h = size * 0.62;
    // save and restore keep this card's translation, rotation, pen and brush from reaching the
    // next card.
    p.save();
    // The origin moves to the card's bottom centre, so the rotation pivots there and the card rect
    // extends upward from it.
    p.translate(size * x, size * 0.86);
    p.rotate(angle);
    const QRectF card(-w / 2, -h, w, h);
    // The border width is size / 128 but at least 1, which gives 2 pixels at size 256.
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, size / 128)));
    p.setBrush(QColor(255, 253, 246));
    p.drawRoundedRect(card, w * 0.1, w * 0.1);

    const QColor colour = suit == Hearts || suit == Diamonds ? kRed : kInk;
    // The centre pip is 42% of the card's height, and its centre sits 4% of the height below the
    // card's middle.
    const double pipH = h * 0.42;
    const double pipW = pipH * SuitAspect(suit);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(SuitPath(suit, QRectF(-pipW / 2, -h / 2 - pipH / 2 + h * 0.04, pipW, pipH)));
    // The corner index is drawn only at sizes 48 and above.
    if (size >= 48) {
        // The index: an "A" over a small pip in the top left corner.
        QFont f(family);
        f.setBold(true);
        f.setPixelSize(static_cast<int>(h * 0.2));
        QPainterPath letter;
        letter.addText(0, 0, f, QStringLiteral("A"));
        // boundingRect is the glyph's visible ink, so subtracting its left and top places the
        // letter's visible edge at 8% from the card's left and 5% from its top, rather than
        // placing its baseline.
        const QRectF ink = letter.boundingRect();
        p.drawPath(letter.translated(card.left() + w * 0.08 - ink.left(), card.top() + h * 0.05 - ink.top()));
        const double small = h * 0.11;
        // The small pip is centred under the letter's ink width and starts 3% of the card height
        // below the letter.
        p.drawPath(SuitPath(suit, QRectF(card.left() + w * 0.08 + (ink.width() - small * SuitAspect(suit)) / 2,
                                         card.top() + h * 0.08 + ink.height(), small * SuitAspect(suit), small)));
    }
    p.restore();
}

QImage DrawIcon(int size, const QString& family) {
    // Painting is done in premultiplied ARGB, and the image is converted to plain ARGB32 on
    // return.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A 4% margin around the baize, which is 0.64 pixels at size 16.
    const double m = size * 0.04;
    const QRectF baize(m, m, size - 2 * m, size - 2 * m);
    QLinearGradient green(baize.topLeft(), baize.bottomLeft());
    green.setColorAt(0, QColor(28, 150, 64));
    green.setColorAt(1, QColor(10, 96, 40));
    p.setPen(QPen(QColor(6, 64, 26), std::max(1.0, size / 64.0)));
    p.setBrush(green);
    p.drawRoundedRect(baize, size * 0.2, size * 0.2);
    // The heart is drawn second, so at the overlap it lies on top of the tilted spade.
    DrawCard(p, size, 0.40, -14, Spades, family);
    DrawCard(p, size, 0.60, 12, Hearts, family);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: twicon <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // If the font file cannot be added, applicationFontFamilies returns an empty list, and the
    // check below stops with exit code 1.
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder) || families.isEmpty()) {
        std::fprintf(stderr, "twicon: cannot create %s or load DejaVu Serif Bold (fonts-dejavu-core)\n", argv[1]);
        return 1;
    }
    // The program stops at the first icon that cannot be written.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString name = folder + QStringLiteral("/tarnwick_%1.png").arg(size);
        if (!DrawIcon(size, families.first()).save(name, "PNG")) {
            std::fprintf(stderr, "twicon: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
