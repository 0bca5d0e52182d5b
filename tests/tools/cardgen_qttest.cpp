// The card generator: every picture the table loads exists in its size, the cards can be told
// apart by the part that stays visible when they overlap, and every run gives the same bytes.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTransform>
#include <map>
#include <memory>
#include <vector>

#include "support/temp_dir.h"

using twtest::TempDir;

namespace {

// One table size: the code that appears in every file name, and the card and bid picture sizes in
// pixels.
struct Size {
    QString code;
    QSize card, bid;
    QRect index;  // what stays visible of a card under its right-hand neighbour
};
const Size kSizes[] = {
    {"2", {71, 103}, {56, 34}, {0, 0, 26, 25}},
    {"0", {59, 85}, {48, 29}, {0, 0, 22, 19}},
};

// The suffix goes on the names of the honour cards and of the notrump bids; honours are the
// notation's letters for A, K, Q and J, used to decide which honours must look different from the
// English ones.
struct Notation {
    QString suffix, honours;
};
const Notation kNotations[] = {
    {"", "AKQJ"},    {"_fr", "ARDV"}, {"_ge", "AKDB"}, {"_du", "AHVB"},
    {"_it", "AKQJ"}, {"_sp", "AKQJ"}, {"_dk", "EKDB"}, {"_se", "EKDJ"},
};
const QString kSuits = "cdhs";
// Ace first, so r < 4 are the honours, the only faces that take a notation suffix.
const QString kRanks = "akqjt98765432";
const QColor kTableGreen(0, 128, 0);

// The 52 face names of one size, face type and notation, clubs ace first.
QStringList FaceNames(const Size& s, const QString& face, const QString& suffix) {
    QStringList out;
    for (QChar suit : kSuits)
        for (int r = 0; r < 13; ++r) out << "Card" + s.code + face + suit + kRanks[r] + (r < 4 ? suffix : "") + ".bmp";
    return out;
}

// Per level, four suit bids without a suffix and one notrump bid with it, then pass, double and
// redouble: 7 × 5 + 3 = 38 names.
QStringList BidNames(const Size& s, const QString& suffix) {
    QStringList out;
    for (int level = 1; level <= 7; ++level) {
        for (QChar suit : kSuits) out << QString("Bid%1%2%3.bmp").arg(s.code).arg(level).arg(suit);
        out << QString("Bid%1%2nt%3.bmp").arg(s.code).arg(level).arg(suffix);
    }
    out << "Bid" + s.code + "pass.bmp"
        << "Bid" + s.code + "x.bmp"
        << "Bid" + s.code + "xx.bmp";
    return out;
}

// Four back designs; turn is 'v' for upright or 'h' for sideways.
QStringList BackNames(const Size& s, QChar turn) {
    QStringList out;
    for (int d = 1; d <= 4; ++d) out << "Back" + s.code + "1" + turn + QString::number(d) + ".bmp";
    return out;
}

// Every expected picture with its size.
std::map<QString, QSize> Expected() {
    // Names shared by every notation (spot cards, suit bids, calls, backs) fall together in the
    // map. Per size that leaves 2 × (36 + 8 × 16) faces, 28 + 3 + 8 × 7 bids and 8 backs, 423 in
    // all, so 846 for both sizes.
    std::map<QString, QSize> out;
    for (const Size& s : kSizes) {
        for (const Notation& n : kNotations) {
            for (const QString& f : {QString("s"), QString("j")})
                for (const QString& name : FaceNames(s, f, n.suffix)) out[name] = s.card;
            for (const QString& name : BidNames(s, n.suffix)) out[name] = s.bid;
        }
        for (const QString& name : BackNames(s, 'v')) out[name] = s.card;
        // Sideways backs have the card's width and height swapped.
        for (const QString& name : BackNames(s, 'h')) out[name] = s.card.transposed();
    }
    return out;
}

// Runs the built generator with the folder as its one argument; it succeeds when the process
// finishes within 60 seconds, exits normally and returns 0.
bool RunGenerator(const QString& folder) {
    QProcess p;
    p.start(TW_CARDGEN, {folder});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A file that cannot be opened reads as an empty array.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Converting to RGB32 first makes the hash depend on the pixels alone and not on the format the
// file was loaded in.
QByteArray PixelHash(const QImage& img) {
    QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(QByteArrayView(rgb.constBits(), rgb.sizeInBytes()), QCryptographicHash::Sha1);
}

class CardGenerator : public ::testing::Test {
protected:
    // The generator runs once for the whole suite; its folder is kept until TearDownTestSuite and
    // read by every test.
    static void SetUpTestSuite() {
        out_ = std::make_unique<TempDir>();
        ASSERT_TRUE(RunGenerator(Dir()));
    }
    static void TearDownTestSuite() { out_.reset(); }
    static QString Dir() { return QString::fromStdString(out_->path()); }
    static QImage Load(const QString& name) { return QImage(Dir() + name); }

    // True when no two of the pictures (or of the given part of them) are the same.
    static bool AllDifferent(const QStringList& names, QRect part = {}) {
        QSet<QByteArray> seen;
        for (const QString& name : names) {
            QImage img = Load(name);
            seen.insert(PixelHash(part.isNull() ? img : img.copy(part)));
        }
        return seen.size() == names.size();
    }

    static std::unique_ptr<TempDir> out_;
};
std::unique_ptr<TempDir> CardGenerator::out_;

TEST_F(CardGenerator, WritesEveryPictureInItsSizeAndNothingElse) {
    const auto expected = Expected();
    // Only files are listed, and every one must be expected; together with the equal counts this
    // means nothing else was written.
    const QStringList written = QDir(Dir()).entryList(QDir::Files);
    EXPECT_EQ(written.size(), static_cast<int>(expected.size()));
    for (const QString& name : written) EXPECT_TRUE(expected.count(name)) << name.toStdString();
    for (const auto& [name, size] : expected) {
        QImage img = Load(name);
        ASSERT_FALSE(img.isNull()) << name.toStdString();
        EXPECT_EQ(img.size(), size) << name.toStdString();
        // Rounded corners: the table shows through outside them.
        EXPECT_EQ(img.pixelColor(0, 0), kTableGreen) << name.toStdString();
        EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), kTableGreen) << name.toStdString();
    }
}

TEST_F(CardGenerator, OverlappedCardsCanBeToldApartByTheirIndex) {
    // The index area alone must tell all 52 faces of a size, face type and notation apart.
    for (const Size& s : kSizes)
        for (const QString& face : {QString("s"), QString("j")})
            for (const Notation& n : kNotations)
                EXPECT_TRUE(AllDifferent(FaceNames(s, face, n.suffix), s.index))
                    << s.code.toStdString() << face.toStdString() << n.suffix.toStdString();
}

TEST_F(CardGenerator, HonoursCarryTheLettersOfTheirNotation) {
    // Wherever a notation's letter differs from the English one, so does the picture's index.
    for (const Size& s : kSizes)
        for (const QString& face : {QString("s"), QString("j")})
            for (const Notation& n : kNotations)
                for (int r = 0; r < 4; ++r) {
                    // Letters that match English are skipped: for "_ge" (AKDB) only the queen and
                    // the jack are compared, and "_it" and "_sp" are not compared at all.
                    if (n.honours[r] == kNotations[0].honours[r]) continue;
                    for (QChar suit : kSuits) {
                        QString base = "Card" + s.code + face + suit + kRanks[r];
                        EXPECT_NE(PixelHash(Load(base + ".bmp").copy(s.index)),
                                  PixelHash(Load(base + n.suffix + ".bmp").copy(s.index)))
                            << (base + n.suffix).toStdString();
                    }
                }
}

TEST_F(CardGenerator, FaceTypesBacksAndBidsAreDistinct) {
    for (const Size& s : kSizes) {
        QStringList both = FaceNames(s, "s", "") + FaceNames(s, "j", "");
        EXPECT_TRUE(AllDifferent(both)) << s.code.toStdString();
        EXPECT_TRUE(AllDifferent(BackNames(s, 'v'))) << s.code.toStdString();
        for (const Notation& n : kNotations) EXPECT_TRUE(AllDifferent(BidNames(s, n.suffix))) << n.suffix.toStdString();
        // The sideways backs are the upright ones turned a quarter.
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(Load(BackNames(s, 'h')[d]), Load(BackNames(s, 'v')[d]).transformed(QTransform().rotate(90)));
    }
}

TEST_F(CardGenerator, EveryRunAndTheBuiltTreeHoldTheSameBytes) {
    // A second run into another folder, then a byte-by-byte comparison with the first run and with
    // the pictures in the built tree, which the window tests load.
    TempDir again;
    ASSERT_TRUE(RunGenerator(QString::fromStdString(again.path())));
    const QString built = QString(TW_RUN_DIR) + "/card/";
    for (const auto& entry : Expected()) {
        const QByteArray first = Bytes(Dir() + entry.first);
        EXPECT_EQ(first, Bytes(QString::fromStdString(again.path()) + entry.first)) << entry.first.toStdString();
        EXPECT_EQ(first, Bytes(built + entry.first)) << entry.first.toStdString();
    }
}

}  // namespace
