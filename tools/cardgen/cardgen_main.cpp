// Draws every card face, card back and bid picture the table loads, into one folder:
//   cardgen <folder>
// or the program's icon in the desktop's sizes, tarnwick_<size>.png:
//   cardgen --icons <folder>
// The output depends on nothing but this program and the DejaVu fonts, so it is the same,
// byte for byte, on every run.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>

#include "card_art.h"
#include "suit_paths.h"

using namespace cardgen;

namespace {

// Each regional notation: its file-name suffix, the letters of ace, king, queen and jack, and
// the notrump text of its bids.
struct Notation {
    const char* suffix;
    const char* honours;
    const char* notrump;
};
const Notation kNotations[] = {
    {"", "AKQJ", "NT"},    {"_fr", "ARDV", "SA"}, {"_ge", "AKDB", "SA"}, {"_du", "AHVB", "SA"},
    {"_it", "AKQJ", "SA"}, {"_sp", "AKQJ", "ST"}, {"_dk", "EKDB", "ut"}, {"_se", "EKDJ", "NT"},
};

const char kSuitLetters[] = "cdhs";
const char kRankLetters[] = "akqjt98765432";

class Writer {
public:
    explicit Writer(const QString& folder) : folder_(folder) {}
    bool Save(const QImage& img, const QString& name) {
        if (img.save(folder_ + '/' + name, "BMP")) {
            ++count_;
            return true;
        }
        std::fprintf(stderr, "cardgen: cannot write %s/%s\n", qPrintable(folder_), qPrintable(name));
        return false;
    }
    int count() const { return count_; }

private:
    QString folder_;
    int count_ = 0;
};

bool DrawTable(Writer& out, const TableSize& size) {
    const QString s(QChar::fromLatin1(size.code));
    for (FaceStyle style : {FaceStyle::Standard, FaceStyle::Jumbo}) {
        const QString prefix = "Card" + s + (style == FaceStyle::Standard ? "s" : "j");
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 0; rank < 13; ++rank) {
                const QString name = prefix + kSuitLetters[suit] + kRankLetters[rank];
                if (rank >= 4) {
                    if (!out.Save(DrawFace(size, style, suit, rank, QString()), name + ".bmp")) return false;
                    continue;
                }
                for (const Notation& n : kNotations) {
                    const QString letter(QChar::fromLatin1(n.honours[rank]));
                    if (!out.Save(DrawFace(size, style, suit, rank, letter), name + n.suffix + ".bmp")) return false;
                }
            }
        }
    }
    for (int design = 1; design <= 4; ++design) {
        const QString name = "Back" + s + "1";
        if (!out.Save(DrawBack(size, design, false), name + "v" + QString::number(design) + ".bmp") ||
            !out.Save(DrawBack(size, design, true), name + "h" + QString::number(design) + ".bmp"))
            return false;
    }
    for (int level = 1; level <= 7; ++level) {
        const QString name = "Bid" + s + QString::number(level);
        for (int suit = 0; suit < 4; ++suit)
            if (!out.Save(DrawBid(size, level, suit, QString()), name + kSuitLetters[suit] + ".bmp")) return false;
        for (const Notation& n : kNotations)
            if (!out.Save(DrawBid(size, level, 4, QString::fromLatin1(n.notrump)), name + "nt" + n.suffix + ".bmp"))
                return false;
    }
    return out.Save(DrawCall(size, Call::Pass), "Bid" + s + "pass.bmp") &&
           out.Save(DrawCall(size, Call::Double), "Bid" + s + "x.bmp") &&
           out.Save(DrawCall(size, Call::Redouble), "Bid" + s + "xx.bmp");
}

}  // namespace

int main(int argc, char** argv) {
    // No display is needed: the pictures are painted off screen. Qt wants a private runtime
    // folder even then; a build machine may not have one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    const bool icons = argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--icons");
    if (argc != 2 && !icons) {
        std::fprintf(stderr, "usage: cardgen [--icons] <output folder>\n");
        return 2;
    }
    const char* target = argv[argc - 1];
    const QString folder = QString::fromLocal8Bit(target);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cardgen: cannot create %s\n", target);
        return 1;
    }
    QString error;
    if (!LoadFonts(&error)) {
        std::fprintf(stderr, "cardgen: %s\n", qPrintable(error));
        return 1;
    }
    if (icons) {
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QString name = folder + QStringLiteral("/tarnwick_%1.png").arg(size);
            if (!DrawIcon(size).save(name, "PNG")) {
                std::fprintf(stderr, "cardgen: cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
        return 0;
    }
    Writer out(folder);
    if (!DrawTable(out, kLargeTable) || !DrawTable(out, kMiddleTable)) return 1;
    std::printf("cardgen: %d pictures in %s\n", out.count(), target);
    return 0;
}
