// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/cp1250.h"
#include "assets/errors.h"
#include "assets/store_writer.h"
#include "assets/uPNG.h"
#include "build_paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <climits>
#include <string>
#include <vector>

using namespace rytm;

namespace {

QByteArray Png_Of(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A small picture with a translucent pixel, so colour and alpha both have to survive.
QImage Test_Picture(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    image.setPixel(0, 0, qRgba(1, 2, 3, 4));
    return image;
}

QByteArray Be32(quint32 v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (24 - 8 * i)) & 0xFF);
    return b;
}

QByteArray Png_Chunk(const char *type, const QByteArray &body)
{
    const QByteArray typed = QByteArray(type) + body;
    return Be32(quint32(body.size())) + typed +
           Be32(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
}

// A PNG that claims a size in its header; its pixel data is a token.
QByteArray Png_Header_Only(quint32 width, quint32 height)
{
    const QByteArray ihdr = Be32(width) + Be32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Png_Chunk("IHDR", ihdr) + Png_Chunk("IDAT", QByteArray(16, 0)) +
           Png_Chunk("IEND", {});
}

void Write_File(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Chunks_Of(const std::vector<QByteArray> &payloads, char reserved = 0)
{
    QByteArray data;
    for (const QByteArray &payload : payloads)
        data += Make_Chunk_Record(payload, reserved);
    return data;
}

QByteArray Bytes(int count, int seed)
{
    QByteArray b(count, 0);
    for (int i = 0; i < count; ++i)
        b[i] = char((i * 7 + seed * 31) & 0xFF);
    return b;
}

struct Temp_Store {
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
};

} // namespace

// The name is the text from the third character up to the first carriage return, read
// as Windows-1250, within the record's stated length; without a return it is empty.
TEST(PiktoStore, NameDerivation)
{
    struct Case {
        const char *What;
        QByteArray Text;
        int Length;  // the length byte; -1: the text's own length
        QString Name;
    };
    const QByteArray long_name = QByteArray("  ") + QByteArray(39, 'x') + '\r';
    const Case cases[] = {
        {"two characters, a word, a return, more", QByteArray("#!Apple\rmore"), -1, QStringLiteral("Apple")},
        {"no return", QByteArray("  Apple"), -1, QString()},
        {"two characters only", QByteArray("\r\r"), -1, QString()},
        {"one character", QByteArray("\r"), -1, QString()},
        {"empty", QByteArray(), -1, QString()},
        {"returns among the skipped characters do not count", QByteArray("\r\rApple"), -1, QString()},
        {"an empty name before the return", QByteArray("  \rApple\r"), -1, QString()},
        {"the first return ends the name", QByteArray("  Ko\rt\r"), -1, QStringLiteral("Ko")},
        {"Polish letters in Windows-1250", QByteArray("  \xaf\xf3\xb3w i \xbc\xf3\xb3w\r"), -1,
         QStringLiteral("Żółw i \u013Dółw")},
        {"a return in the last byte of the field", long_name, -1, QString(39, QLatin1Char('x'))},
        {"a return past the stated length", QByteArray("  Kot\r"), 5, QString()},
        {"a stated length beyond the field is cut to the field", QByteArray("  Kot\r"), 200, QStringLiteral("Kot")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        QByteArray record = Make_Index_Record(0, 0, c.Text);
        if (c.Length >= 0)
            record[13] = char(c.Length);
        const R_Pikto_Index index = Parse_Index_Record(std::span<const char, Index_Record_Size>(record.constData(),
                                                                                             Index_Record_Size));
        EXPECT_EQ(Pikto_Name(index), c.Name);
    }
}

// Every Polish letter has its own Windows-1250 byte, both ways; what the code page
// lacks is written as '?'.
TEST(PiktoStore, PolishLettersInWindows1250)
{
    const QString letters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const QByteArray bytes("\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf");
    EXPECT_EQ(Encode_Cp1250(letters), bytes);
    EXPECT_EQ(Decode_Cp1250(bytes), letters);
    EXPECT_EQ(Encode_Cp1250(QStringLiteral("Ab1 ~")), QByteArray("Ab1 ~"));
    EXPECT_EQ(Encode_Cp1250(QStringLiteral("жπ")), QByteArray("??"));
}

// A pictogram's data is the payloads of its chunk records in order: each record counts
// only its own length (an empty one in the middle does not end the data), and the bytes
// the format leaves unused have no effect.
TEST(PiktoStore, DataFromChunks)
{
    struct Case {
        const char *What;
        int First_Chunk;
        std::vector<QByteArray> Payloads;
        char Fill;  // reserved bytes of both files and the unused tail of each record
    };
    const Case cases[] = {
        {"255 + 255 + 40 bytes from records 10 to 12", 10, {Bytes(255, 1), Bytes(255, 2), Bytes(40, 3)}, 0},
        {"an empty chunk in the middle", 3, {Bytes(100, 4), QByteArray(), Bytes(50, 5)}, 0},
        {"unused bytes full of junk", 10, {Bytes(255, 1), Bytes(255, 2), Bytes(40, 3)}, char(0xA5)},
        {"a single short chunk at record 0", 0, {Bytes(7, 6)}, char(0xFF)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Temp_Store store;
        // Decoy records before and after the pictogram's range.
        std::vector<QByteArray> records(std::size_t(c.First_Chunk), Bytes(255, 9));
        records.insert(records.end(), c.Payloads.begin(), c.Payloads.end());
        records.push_back(Bytes(255, 10));
        QByteArray data;
        for (const QByteArray &payload : records) {
            QByteArray record = Make_Chunk_Record(payload, c.Fill);
            std::fill(record.begin() + 2 + payload.size(), record.end(), c.Fill);
            data += record;
        }
        QByteArray index = Make_Index_Record(0, 1, "  Wabik\r", c.Fill) +
                           Make_Index_Record(c.First_Chunk, int(c.Payloads.size()), "  Jab\xb3ko\r", c.Fill);
        std::fill(index.begin() + Index_Record_Size + 8, index.begin() + Index_Record_Size + 13, c.Fill);
        Write_File(store.folder + "E.bt", index);
        Write_File(store.folder + "D.bb", data);

        QByteArray expected;
        for (const QByteArray &payload : c.Payloads)
            expected += payload;
        QString name;
        EXPECT_EQ(Read_Pikto_Data(store.folder, 1, &name), expected);
        EXPECT_EQ(name, QStringLiteral("Jabłko"));
    }
}

// A PNG split over chunks of any length, with empty ones between, decodes to its picture.
TEST(PiktoStore, PictureFromUnevenChunks)
{
    Temp_Store store;
    const QImage picture = Test_Picture(40, qRgba(30, 160, 90, 200));
    const QByteArray png = Png_Of(picture);
    std::vector<QByteArray> payloads;
    for (qsizetype at = 0, step = 1; at < png.size(); at += step, step = step * 3 % 256) {
        payloads.push_back(png.mid(at, step));
        payloads.push_back(QByteArray());
    }
    Write_File(store.folder + "E.bt", Make_Index_Record(0, int(payloads.size()), "  Zielony\r"));
    Write_File(store.folder + "D.bb", Chunks_Of(payloads, 'Z'));
    EXPECT_EQ(Load_Pikto(store.folder, 0).convertToFormat(QImage::Format_ARGB32), picture);
}

// Every bad request ends in a rytm::Error that says what is wrong, and the next good
// request to the same store succeeds.
TEST(PiktoStore, Failures)
{
    const QByteArray good_png = Png_Of(Test_Picture(8, qRgb(200, 0, 0)));
    const int good_chunks = int((good_png.size() + Chunk_Payload_Max - 1) / Chunk_Payload_Max);
    struct Case {
        const char *What;
        int Id;
        std::int32_t First_Chunk;  // of pictogram 1; its data follows the good one's
        std::int32_t Chunk_Count;
        QByteArray Data;           // pictogram 1's bytes in D.bb
        int Cut_Data;              // bytes cut off the end of D.bb
        int Cut_Index;             // bytes cut off the end of E.bt
        const char *Message;       // a part of the error's text
    };
    const QByteArray not_png("this is not a picture");
    const QByteArray huge = Png_Header_Only(65535, 65535);
    const QByteArray wide = Png_Header_Only(5000, 1);
    const QByteArray truncated_png = good_png.left(good_png.size() - 20);
    auto chunks = [](const QByteArray &b) { return std::int32_t((b.size() + 254) / 255); };
    const Case cases[] = {
        {"an id equal to the record count", 2, good_chunks, 1, not_png, 0, 0, "nie ma w spisie"},
        {"a negative id", -1, good_chunks, 1, not_png, 0, 0, "nie ma w spisie"},
        {"a partial last index record", 1, good_chunks, 1, not_png, 0, 1, "nie ma w spisie"},
        {"a chunk count of 0", 1, good_chunks, 0, not_png, 0, 0, "nie ma danych obrazka PNG"},
        {"a negative chunk count", 1, good_chunks, -5, not_png, 0, 0, "nie ma danych obrazka PNG"},
        {"a negative first chunk", 1, -1, 1, not_png, 0, 0, "ujemny numer pierwszej części"},
        {"the lowest first chunk", 1, INT_MIN, 2, not_png, 0, 0, "ujemny numer pierwszej części"},
        {"a huge chunk count", 1, good_chunks, INT_MAX, not_png, 0, 0, "za dużo części"},
        {"a chunk count just past 8 MiB", 1, good_chunks, 8 * 1024 * 1024 / 255 + 1, not_png, 0, 0,
         "za dużo części"},
        {"a range past the end of D.bb", 1, good_chunks, 2, not_png, 0, 0, "potrzebuje części od"},
        {"a first chunk far past the end", 1, INT_MAX, 1, not_png, 0, 0, "potrzebuje części od"},
        {"a truncated D.bb", 1, good_chunks, 1, not_png, 1, 0, "potrzebuje części od"},
        {"data that is not PNG", 1, good_chunks, 1, not_png, 0, 0, "nie jest poprawnym obrazkiem PNG"},
        {"a PNG of 65535 x 65535", 1, good_chunks, chunks(huge), huge, 0, 0, "więcej niż 4096 x 4096"},
        {"a PNG 5000 pixels wide", 1, good_chunks, chunks(wide), wide, 0, 0, "więcej niż 4096 x 4096"},
        {"a truncated PNG", 1, good_chunks, chunks(truncated_png), truncated_png, 0, 0, "ma uszkodzone dane obrazka PNG"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Temp_Store store;
        std::vector<QByteArray> payloads;
        for (qsizetype at = 0; at < good_png.size(); at += Chunk_Payload_Max)
            payloads.push_back(good_png.mid(at, Chunk_Payload_Max));
        for (qsizetype at = 0; at < c.Data.size(); at += Chunk_Payload_Max)
            payloads.push_back(c.Data.mid(at, Chunk_Payload_Max));
        QByteArray index = Make_Index_Record(0, good_chunks, "  Dobry\r") +
                           Make_Index_Record(c.First_Chunk, c.Chunk_Count, "  Zepsuty\r");
        QByteArray data = Chunks_Of(payloads);
        index.chop(c.Cut_Index);
        data.chop(c.Cut_Data);
        Write_File(store.folder + "E.bt", index);
        Write_File(store.folder + "D.bb", data);
        try {
            Load_Pikto(store.folder, c.Id);
            ADD_FAILURE() << "no error";
        } catch (const Error &e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
        QString name;
        EXPECT_EQ(Load_Pikto(store.folder, 0, &name).size(), QSize(8, 8));
        EXPECT_EQ(name, QStringLiteral("Dobry"));
    }
}

// A missing folder or file is an error naming it; covered up again, the store reads.
TEST(PiktoStore, MissingFolderOrFile)
{
    Temp_Store store;
    Write_Store(store.folder, Build_Store({{0, Png_Of(Test_Picture(8, qRgb(1, 2, 3))), QStringLiteral("A")}}));
    const struct {
        const char *What;
        QString Folder;
        const char *Removed;
        const char *Message;
    } cases[] = {
        {"no folder", store.folder + "Base/", nullptr, "nie istnieje"},
        {"no E.bt", store.folder, "E.bt", "E.bt"},
        {"no D.bb", store.folder, "D.bb", "D.bb"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_NO_THROW(Load_Pikto(store.folder, 0));  // the files are open and current
        QByteArray saved;
        if (c.Removed) {
            QFile file(store.folder + c.Removed);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            saved = file.readAll();
            file.close();
            ASSERT_TRUE(file.remove());
        }
        try {
            Load_Pikto(c.Folder, 0);
            ADD_FAILURE() << "no error";
        } catch (const Error &e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
        if (c.Removed)
            Write_File(store.folder + c.Removed, saved);
        EXPECT_NO_THROW(Load_Pikto(store.folder, 0));
    }
}

// A store rewritten on disk while the program runs is read afresh at the next request.
TEST(PiktoStore, StoreReplacedOnDisk)
{
    Temp_Store store;
    const QImage red = Test_Picture(8, qRgb(255, 0, 0));
    const QImage blue = Test_Picture(12, qRgb(0, 0, 255));
    Write_Store(store.folder, Build_Store({{0, Png_Of(red), QStringLiteral("Czerwony")}}));
    EXPECT_EQ(Load_Pikto(store.folder, 0).convertToFormat(QImage::Format_ARGB32), red);
    // Replaced by new files (as the writer does) ...
    Write_Store(store.folder, Build_Store({{0, Png_Of(blue), QStringLiteral("Niebieski")}}));
    QString name;
    EXPECT_EQ(Load_Pikto(store.folder, 0, &name).convertToFormat(QImage::Format_ARGB32), blue);
    EXPECT_EQ(name, QStringLiteral("Niebieski"));
    // ... and rewritten in place.
    const Store_Files files = Build_Store({{0, Png_Of(red), QStringLiteral("Znowu")}});
    Write_File(store.folder + "E.bt", files.Index);
    Write_File(store.folder + "D.bb", files.Data);
    EXPECT_EQ(Load_Pikto(store.folder, 0, &name).convertToFormat(QImage::Format_ARGB32), red);
    EXPECT_EQ(name, QStringLiteral("Znowu"));
}

// The writer gives every id up to the largest a record (empty ones for gaps), cuts the
// data into 255-byte chunks, writes the name field as two spaces, Windows-1250 text and
// a return, and lays out the same store whatever the order of its input.
TEST(StoreWriter, Layout)
{
    const Store_Entry a{2, Bytes(600, 1), QStringLiteral("Śliwka")};
    const Store_Entry b{0, Bytes(255, 2), QString(50, QLatin1Char('x'))};
    const Store_Entry c{4, QByteArray(), QStringLiteral("Pusty")};
    const Store_Files files = Build_Store({a, b, c});
    EXPECT_EQ(Build_Store({c, a, b}).Index, files.Index);
    EXPECT_EQ(Build_Store({c, a, b}).Data, files.Data);
    ASSERT_EQ(files.Index.size(), 5 * Index_Record_Size);
    ASSERT_EQ(files.Data.size(), 4 * Chunk_Record_Size);
    const struct {
        int Id;
        std::int32_t First_Chunk, Chunk_Count;
        QByteArray Name_Text;
    } expected[] = {
        {0, 0, 1, QByteArray("  ") + QByteArray(39, 'x') + '\r'},
        {1, 0, 0, QByteArray()},
        {2, 1, 3, QByteArray("  \x8cliwka\r")},
        {3, 0, 0, QByteArray()},
        {4, 0, 0, QByteArray("  Pusty\r")},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.Id);
        const R_Pikto_Index index = Parse_Index_Record(std::span<const char, Index_Record_Size>(
            files.Index.constData() + e.Id * Index_Record_Size, Index_Record_Size));
        EXPECT_EQ(index.First_Chunk, e.First_Chunk);
        EXPECT_EQ(index.Chunk_Count, e.Chunk_Count);
        EXPECT_EQ(QByteArray(index.Name_Text.data(), index.Name_Length), e.Name_Text);
    }
    const auto chunk_length = [&](int k) { return quint8(files.Data[k * Chunk_Record_Size + 1]); };
    EXPECT_EQ(chunk_length(0), 255);
    EXPECT_EQ(chunk_length(1), 255);
    EXPECT_EQ(chunk_length(2), 255);
    EXPECT_EQ(chunk_length(3), 600 - 510);
    EXPECT_THROW(Build_Store({a, a}), Error);
    EXPECT_THROW(Build_Store({{-1, Bytes(3, 3), QString()}}), Error);
}

// make_store turns a table of id, PNG file and name into a store the reader reads back;
// comments, empty lines and Windows line ends are skipped; a bad line stops it.
TEST(StoreWriter, MakeStoreTool)
{
    const QString tool = Runtime_Dir() + QStringLiteral("/../tools/make_store");
    ASSERT_TRUE(QFile::exists(tool)) << tool.toStdString();
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(root + "png"));
    const QImage pear = Test_Picture(16, qRgb(200, 200, 0));
    const QImage plum = Test_Picture(20, qRgba(90, 0, 120, 180));
    Write_File(root + "png/gruszka.png", Png_Of(pear));
    Write_File(root + "png/śliwka.png", Png_Of(plum));
    Write_File(root + "table.tsv", QStringLiteral("# id\tfile\tname\r\n\r\n3\tśliwka.png\tŚliwka węgierka\r\n"
                                                  "1\tgruszka.png\tGruszka\n")
                                       .toUtf8());
    QProcess run;
    run.start(tool, {root + "png", root + "table.tsv", root + "Base"});
    ASSERT_TRUE(run.waitForFinished(30000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QString name;
    EXPECT_EQ(Load_Pikto(root + "Base/", 3, &name).convertToFormat(QImage::Format_ARGB32), plum);
    EXPECT_EQ(name, QStringLiteral("Śliwka węgierka"));
    EXPECT_EQ(Load_Pikto(root + "Base/", 1, &name).convertToFormat(QImage::Format_ARGB32), pear);
    EXPECT_EQ(name, QStringLiteral("Gruszka"));
    EXPECT_THROW(Load_Pikto(root + "Base/", 0), Error);

    for (const char *bad : {"1\tgruszka.png\n", "x\tgruszka.png\tA\n", "1\tbrak.png\tA\n", "1\ttable.tsv\tA\n"}) {
        SCOPED_TRACE(bad);
        Write_File(root + "bad.tsv", bad);
        run.start(tool, {root + "png", root + "bad.tsv", root + "Bad"});
        ASSERT_TRUE(run.waitForFinished(30000));
        EXPECT_EQ(run.exitCode(), 1);
        EXPECT_FALSE(run.readAllStandardError().isEmpty());
    }
}
