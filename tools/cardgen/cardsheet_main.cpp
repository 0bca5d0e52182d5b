// Lays a selection of the generated pictures out on a table-green sheet, for looking at them:
//   cardsheet <card folder> <out.png> [zoom]
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Fill colour for the whole sheet, so gaps between pictures and the area below the last row show
// as table green.
const QColor kTableGreen(0, 128, 0);

// Paints captions and rows of pictures from top to bottom onto one 4000-pixel-tall canvas, with y_
// marking where the next item starts, and Finish crops the canvas to the height actually used.
class Sheet {
public:
    Sheet(const QString& folder, int width) : folder_(folder), img_(width, 4000, QImage::Format_RGB32) {
        img_.fill(kTableGreen);
        // The painter stays open on img_ from here until Finish ends it, so Caption and Row must
        // only be called before Finish.
        p_.begin(&img_);
        p_.setPen(Qt::white);
        QFont f("DejaVu Sans");
        f.setPixelSize(12);
        p_.setFont(f);
    }
    // True only when every Load call found its file.
    bool ok() const { return missing_.isEmpty(); }
    const QStringList& missing() const { return missing_; }

    // Each caption moves y_ down by 22: 4 pixels of space, then an 18-pixel line whose text
    // baseline sits 12 pixels below the space.
    void Caption(const QString& text) {
        y_ += 4;
        p_.drawText(8, y_ + 12, text);
        y_ += 18;
    }
    // Pictures side by side, `step` apart (their width plus a gap when step is 0).
    void Row(const QStringList& names, int step = 0, QList<int> gapsAfter = {}, int gap = 0, int zoom = 1) {
        // With the hand row's arguments (step 30, gapsAfter {3, 6, 9}, gap 20), pictures land at x
        // = 8, 38, 68 and 98, then 148, and so on. The row's height is its tallest picture plus 6.
        int x = 8, h = 0;
        for (int i = 0; i < names.size(); ++i) {
            QImage pic = Load(names[i]);
            // Scaling happens before drawing, so the row height and the default step both use the
            // enlarged size. Qt's default fast transformation is used, so pixels are enlarged
            // without smoothing.
            if (zoom > 1) pic = pic.scaled(pic.size() * zoom);
            p_.drawImage(x, y_, pic);
            h = std::max(h, pic.height());
            x += step ? step : pic.width() + 6;
            if (gapsAfter.contains(i)) x += gap;
        }
        y_ += h + 6;
    }
    // The painter is ended before copying so that every drawn row is in the copy. The height is
    // cut to y_ + 4.
    QImage Finish() {
        p_.end();
        return img_.copy(0, 0, img_.width(), y_ + 4);
    }

private:
    // Reads <folder>/<name>.bmp. If the picture cannot be loaded, the name is recorded and a 20×20
    // magenta square is returned, so the layout still goes on.
    QImage Load(const QString& name) {
        QImage pic(folder_ + '/' + name + ".bmp");
        if (pic.isNull()) {
            missing_ << name;
            pic = QImage(20, 20, QImage::Format_RGB32);
            pic.fill(Qt::magenta);
        }
        return pic;
    }
    QString folder_;
    QImage img_;
    QPainter p_;
    QStringList missing_;
    int y_ = 4;
};

// Joins a prefix to each code, for example "Card2s" + "sa" gives "Card2ssa".
QStringList Names(const QString& prefix, const QStringList& cards) {
    QStringList out;
    for (const QString& c : cards) out << prefix + c;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform and, when it is unset, a temporary XDG_RUNTIME_DIR must be in place
    // before QGuiApplication is built. runtimeDir lives until main returns.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: cardsheet <card folder> <out.png> [zoom]\n");
        return 2;
    }
    // toInt gives 0 for text that is not a number, and the sheet is only scaled when zoom is above
    // 1.
    const int zoom = argc > 3 ? QString(argv[3]).toInt() : 1;
    Sheet sheet(QString::fromLocal8Bit(argv[1]), 1200);
    const QStringList spades = {"sa", "sk", "sq", "sj", "st", "s9", "s8", "s7", "s6", "s5", "s4", "s3", "s2"};
    const QStringList mixed = {"ha", "hk", "hq", "hj", "ht", "h9", "dk", "dq",
                               "dj", "d8", "ca", "ck", "cq", "cj", "c7"};
    const QStringList local = {"ha_fr", "hk_fr", "hq_fr", "hj_fr", "sk_du", "sq_du",
                               "sj_du", "da_dk", "dq_dk", "cj_se", "ck_ge"};
    // A hand as the table shows it: spades, hearts, clubs, diamonds, cards overlapping.
    const QStringList hand = {"sa", "sq", "s7", "s3", "hk", "hj", "ht", "ca", "c9", "c4", "dk", "d8", "d2"};
    // Size "2" gives the large table and "0" the middle one. Each size gets standard ("s") and
    // four-colour ("j") faces.
    for (const char* size : {"2", "0"}) {
        const bool large = QString(size) == "2";
        for (const char* face : {"s", "j"}) {
            const QString prefix = QString("Card") + size + face;
            sheet.Caption(QString("%1 table, %2 faces")
                              .arg(large ? "Large" : "Middle", QString(face) == "s" ? "standard" : "four-colour"));
            sheet.Row(Names(prefix, spades));
            sheet.Row(Names(prefix, mixed));
            sheet.Row(Names(prefix, local));
            // The hand holds 4 spades, 3 hearts, 3 clubs and 3 diamonds, so the gaps after indices
            // 3, 6 and 9 separate the suits.
            sheet.Row(Names(prefix, hand), large ? 30 : 26, {3, 6, 9}, large ? 20 : 16);
        }
        sheet.Caption(QString("%1 table, backs").arg(large ? "Large" : "Middle"));
        QStringList backs;
        // Names such as "Back21v1" to "Back21v4" for the large size. The middle .arg is always 1.
        for (int d = 1; d <= 4; ++d) backs << QString("Back%1%2v%3").arg(size).arg(1).arg(d);
        for (int d = 1; d <= 4; ++d) backs << QString("Back%1%2h%3").arg(size).arg(1).arg(d);
        sheet.Row(backs);
        QStringList down;
        // i / 4 % 4 + 1 gives designs 1,1,1,1,2,2,2,2,3,3,3,3,4 for the 13 overlapping backs.
        for (int i = 0; i < 13; ++i) down << QString("Back%1%2v%3").arg(size).arg(1).arg(i / 4 % 4 + 1);
        sheet.Row(down, large ? 35 : 30);
        sheet.Caption(QString("%1 table, bids").arg(large ? "Large" : "Middle"));
        QStringList bids;
        for (const char* b : {"1c", "2d", "3h", "4s", "5nt", "6nt_fr", "7nt_sp", "3nt_dk", "pass", "x", "xx"})
            bids << QString("Bid%1%2").arg(size, b);
        sheet.Row(bids);
    }
    sheet.Caption("Large table, twice the size");
    sheet.Row({"Card2ssa", "Card2shk", "Card2sdq", "Card2scj", "Card2sh7", "Card2jsk", "Card2jdq", "Card2jct"}, 0, {},
              0, 2);
    QImage out = sheet.Finish();
    // The whole-sheet zoom is applied after cropping, on top of any zoom inside a row.
    if (zoom > 1) out = out.scaled(out.width() * zoom, out.height() * zoom);
    if (!out.save(QString::fromLocal8Bit(argv[2]))) return 1;
    // The sheet is saved before missing pictures are reported, so a sheet with magenta squares is
    // still written even though the exit code is 1.
    if (!sheet.ok()) {
        std::fprintf(stderr, "missing: %s\n", qPrintable(sheet.missing().join(' ')));
        return 1;
    }
    return 0;
}
