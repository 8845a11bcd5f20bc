// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged and vanishing data folders (a store copied badly to a USB stick, a sound
// folder deleted while a child plays): the window plays on, its records stay right,
// and the player sees at most one error box at a time.
#include "assets/errors.h"
#include "assets/uPNG.h"
#include "auto_player.h"
#include "build_paths.h"
#include "game/uGame.h"
#include "patterns/level_tables.h"
#include "record_checks.h"
#include "window_fixture.h"

#include <QDir>
#include <QTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace rytm;
using rytm::testing::Box_Watch;
using rytm::testing::Broken_Record_Rule;

namespace {

constexpr int Picture_Side = 32;
constexpr int Bomb_Side = 60000;          // far beyond any pictogram: must be refused, not allocated
constexpr int Png_Header_Bytes = 33;      // signature and IHDR: the damage goes after them
constexpr int Png_Trailer_Bytes = 12;     // IEND
constexpr int Wav_Rate = 8000;
constexpr int Wav_Samples = 800;

QByteArray Png_Chunk(const char *kind, const QByteArray &body)
{
    QByteArray typed = QByteArray(kind) + body;
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(body.size()), out.data());
    out += typed;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()),
                                                     static_cast<uInt>(typed.size()))),
                          crc.data());
    return out + crc;
}

// A well-formed PNG that claims a huge picture: a decoder that trusts it allocates gigabytes.
QByteArray Png_Bomb()
{
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(Bomb_Side, ihdr.data());
    qToBigEndian<quint32>(Bomb_Side, ihdr.data() + 4);
    ihdr[8] = 8; // bits per channel
    ihdr[9] = 6; // RGBA
    const QByteArray row(1 + 4 * 64, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Png_Chunk("IHDR", ihdr) +
           Png_Chunk("IDAT", qCompress(row.repeated(64)).mid(4)) + Png_Chunk("IEND", {});
}

QByteArray Wav(int bits, int samples)
{
    const int block = bits / 8;
    const int data_size = samples * block;
    QByteArray w(44, '\0');
    auto put32 = [&w](int at, quint32 v) { qToLittleEndian<quint32>(v, w.data() + at); };
    auto put16 = [&w](int at, quint16 v) { qToLittleEndian<quint16>(v, w.data() + at); };
    w.replace(0, 4, "RIFF");
    put32(4, static_cast<quint32>(36 + data_size));
    w.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1); // mono
    put32(24, Wav_Rate);
    put32(28, static_cast<quint32>(Wav_Rate * block));
    put16(32, static_cast<quint16>(block));
    put16(34, static_cast<quint16>(bits));
    w.replace(36, 4, "data");
    put32(40, static_cast<quint32>(data_size));
    QByteArray data(data_size, '\0');
    for (int i = 0; i < data_size; ++i)
        data[i] = static_cast<char>((i * 37) & 0x7F);
    return w + data;
}

// The folders beside a program copied to a stick, and what can go wrong with them.
struct Folders {
    QTemporaryDir Root;
    QString Base() const { return Root.path() + QStringLiteral("/Base/"); }
    QString Sound() const { return Root.path() + QStringLiteral("/Sound/"); }
    QString Work() const { return Root.path() + QStringLiteral("/Work/"); }
    QString Index() const { return Base() + QLatin1String(Index_File_Name); }
    QString Data() const { return Base() + QLatin1String(Data_File_Name); }

    void Write_Store(const QByteArray &(*png)(int id))
    {
        std::vector<Store_Entry> entries;
        for (int id : rytm::testing::Level_Group_Ids())
            entries.push_back({id, png(id), QString::number(id)});
        rytm::Write_Store(Base(), Build_Store(entries));
    }

    QByteArray Read(const QString &path) const
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }

    void Write(const QString &path, const QByteArray &bytes) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    void Every_Wav(const QByteArray &bytes) const
    {
        for (const QString &name : QDir(Sound()).entryList({QStringLiteral("*.wav")}, QDir::Files))
            Write(Sound() + name, bytes);
    }
};

const QByteArray &Solid_Picture(int id)
{
    static std::map<int, QByteArray> made;
    QByteArray &png = made[id];
    if (png.isEmpty())
        png = rytm::testing::Solid_Png(QColor::fromHsv((id * 37) % 360, 200, 220), Picture_Side);
    return png;
}

const QByteArray &Bomb_Picture(int)
{
    static const QByteArray bomb = Png_Bomb();
    return bomb;
}

// When the fault strikes.
enum class When {
    Before_Start,  // the folders were already damaged when the game started
    Just_Started,  // right after Start, before any place is uncovered
    During_Game,   // after the first places were uncovered
    Before_Show,   // after the last right answer: every tick of the end show meets it
};

struct Fault {
    const char *Name;
    When At;
    bool Box;   // a store fault shows the box; sound and marker faults stay silent
    std::function<void(Folders &, T_Form &)> Apply;
    const char *Says = nullptr;  // the box's Polish sentence holds this
    const char *Names = nullptr; // and names this file or folder
};

// ctest lists each case by its fault's name.
void PrintTo(const Fault &fault, std::ostream *out)
{
    *out << fault.Name;
}

// What the cells of a draw show (0xAARRGGBB), sampled away from frames and marks.
constexpr QRgb Fill_Free = 0xFFD7E1E1;
constexpr QRgb Fill_Blocked = 0xFFFCE99A;
constexpr QRgb Fill_Paper = 0xFFFAFAFA;
constexpr QRgb Fill_Background = 0xFFEFEBD6;
constexpr QRgb Fill_Missing = 0xFFFFFFFF;      // beside the cross of a missing picture
constexpr QRgb Missing_Cross = 0xFFB03A2E;     // its centre
const QPoint Border_Sample(6, 20); // left of a question mark, inside every frame
const QPoint Strip_Sample(14, 14);

void Remove_Folder(const QString &path)
{
    ASSERT_TRUE(QDir(path).removeRecursively());
}

void Press_Projekt(T_Form &form, Qt::KeyboardModifiers keys)
{
    QTest::mousePress(form.i_Projekt, Qt::LeftButton, keys);
    QTest::mouseRelease(form.i_Projekt, Qt::LeftButton, keys);
}

class Fault_Matrix : public ::testing::TestWithParam<Fault> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.Root.isValid());
        Dir.Write_Store(Solid_Picture);
        ASSERT_TRUE(QDir().mkpath(Dir.Sound()));
        ASSERT_TRUE(QDir().mkpath(Dir.Work()));
        const QDir shipped(Runtime_Dir() + QStringLiteral("/Sound"));
        for (const QString &name : shipped.entryList({QStringLiteral("*.wav")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), Dir.Sound() + name));
        Form = std::make_unique<T_Form>();
        // The show advances by the test's own ticks only.
        Form->t_End_Game->blockSignals(true);
        Form->Base_B = Dir.Base();
        Form->Base_S = Dir.Sound();
        Form->Base_W = Dir.Work();
        // The rules lie over the game at the start; the player clicks them away.
        QTest::mouseClick(Form->_Help, Qt::LeftButton);
        Form->Random.Set_Seed_Source([this] { return ++Seed; });
        Player = std::make_unique<Auto_Player>(*Form);
    }

    void TearDown() override
    {
        Box_Watch::Close_Boxes();
        Close_Pikto_Store();
    }

    // After every step: queued boxes open, the records obey their rules, one box at most,
    // which the child then closes: while it is up the game takes no click.
    void Step(const char *what)
    {
        QApplication::processEvents();
        const std::string broken = Broken_Record_Rule(*Form);
        EXPECT_EQ(broken, "") << "after " << what;
        EXPECT_LE(Box_Watch::Open_Boxes(), 1) << "after " << what;
        Box_Watch::Close_Boxes();
        QApplication::processEvents();
    }

    // Every cell of the border window and of the strip shows the true state of its
    // place: an uncovered place its picture, or the missing-picture cell when the store
    // cannot give that picture now; a covered place its fill. Nothing stale is left.
    void Check_Rows(const char *what)
    {
        SCOPED_TRACE(std::string("the cells after ") + what);
        // The border is sampled beside the cross of a missing picture, the strip at its centre.
        const auto picture_colour = [this](int place, QRgb missing) {
            const int id = Form->T_Border_Pict[static_cast<std::size_t>(place)];
            try {
                Load_Pikto(Dir.Base(), id);
            } catch (const Error &) {
                return QColor::fromRgba(missing);
            }
            return QColor::fromHsv((id * 37) % 360, 200, 220);
        };
        for (int k = 0; k < Window_Cells; ++k) {
            const int place = Form->Game.Offset + k;
            QColor want;
            if (Form->T_Border_Visb[place])
                want = picture_colour(place, Fill_Missing);
            else if (std::find(Form->Game.Answer.begin(), Form->Game.Answer.end(), place) != Form->Game.Answer.end())
                want = QColor::fromRgba(Fill_Paper);
            else
                want = QColor::fromRgba(Form->T_Border_Used[place] ? Fill_Blocked : Fill_Free);
            const QRgb got = Form->Border_Cell[static_cast<std::size_t>(k)]->Picture().pixel(Border_Sample);
            EXPECT_TRUE(rytm::testing::Near(got, want)) << "border cell " << k << " (place " << place << ") is "
                                                        << rytm::testing::Describe(got) << ", not "
                                                        << want.name().toStdString();
        }
        for (int t = 0; t < Strip_Cells; ++t) {
            const T_Image *cell = Form->Strip_Cell[static_cast<std::size_t>(t)];
            if (cell->isHidden())
                continue;
            const QColor want = Form->T_Border_Visb[t] ? picture_colour(t, Missing_Cross) : QColor::fromRgba(Fill_Background);
            const QRgb got = cell->Picture().pixel(Strip_Sample);
            EXPECT_TRUE(rytm::testing::Near(got, want)) << "strip cell " << t << " is " << rytm::testing::Describe(got)
                                                        << ", not " << want.name().toStdString();
        }
    }

    int Uncovered() const
    {
        int n = 0;
        for (int p = 0; p < Place_Count; ++p)
            n += Form->T_Border_Visb[p];
        return n;
    }

    // A free place of the border beyond the strip, so that no answer depends on it.
    int Free_Place() const
    {
        for (int p = Strip_Cells; p < Place_Count; ++p)
            if (!Form->T_Border_Used[p])
                return p;
        return -1;
    }

    Folders Dir;
    std::unique_ptr<T_Form> Form;
    std::unique_ptr<Auto_Player> Player;
    std::uint32_t Seed = 4242;
    Box_Watch Boxes;
};

// Every fault: the game still goes from Start through uncovering and answering to the
// end of the show with right records, at most one box is open at a time, a store fault
// is told and a sound fault is not, and Start then begins a new game that plays.
TEST_P(Fault_Matrix, GamePlaysOnWithRightRecords)
{
    const Fault &fault = GetParam();
    constexpr int Level = 0; // warm-up level 1: the questions are there from the start
    QSignalSpy sounds(Form.get(), &T_Form::Sound_Requested);

    if (fault.At == When::Before_Start)
        fault.Apply(Dir, *Form);
    Player->Start(Level);
    Step("Start");
    ASSERT_EQ(Form->Game.State, Game_State::Warm_Up);
    if (fault.At != When::Just_Started) {
        Player->Reveal_Every_Letter();
        Step("the first uncoverings");
    }

    if (fault.At == When::During_Game || fault.At == When::Just_Started) {
        const R_Game before = Form->Game;
        fault.Apply(Dir, *Form);
        Step("the fault");
        EXPECT_EQ(Form->Game, before) << "the fault itself changed the game record";
    }

    // The next move works: a free place is uncovered and counted.
    const int place = Free_Place();
    ASSERT_GE(place, 0);
    const int count = Form->Game.Count_NoHide;
    Player->Uncover(place);
    Step("uncovering a place");
    Check_Rows("uncovering a place");
    EXPECT_TRUE(Form->T_Border_Visb[place]);
    EXPECT_EQ(Form->Game.Count_NoHide, Uncovered());
    EXPECT_GT(Form->Game.Count_NoHide, count);

    ASSERT_TRUE(Player->Answer_All());
    Step("the last answer");
    ASSERT_EQ(Form->Game.State, Game_State::End_Show);
    EXPECT_TRUE(Form->No_Error);
    const int score = Form->Game.Count_NoHide;
    EXPECT_EQ(Form->G_Level.Result_Level[Level], score);

    if (fault.At == When::Before_Show)
        fault.Apply(Dir, *Form);
    int ticks = 0;
    for (; Form->Game.State == Game_State::End_Show && ticks < 100; ++ticks) {
        Form->t_End_GameTimer();
        Step("a show tick");
    }
    EXPECT_EQ(ticks, 27 / Form->Game.Sequence.Period + 2);
    EXPECT_EQ(Form->Game.State, Game_State::Over);
    for (int s = 0; s < Level_Count; ++s)
        EXPECT_EQ(Form->G_Level.Result_Level[static_cast<std::size_t>(s)], s == Level ? score : No_Result);

    EXPECT_LE(Boxes.Most_At_Once, 1);
    if (fault.Box) {
        ASSERT_GE(Boxes.Shown, 1) << "a store fault went untold";
        // Told in Polish, naming what the teacher has to mend, under the program's name.
        const QString &told = Boxes.Texts.front();
        EXPECT_TRUE(told.startsWith(QStringLiteral("Rytmownik: "))) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(fault.Says))) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(fault.Names))) << told.toStdString();
    } else {
        EXPECT_EQ(Boxes.Shown, 0);
    }

    // The player closes the box and starts again.
    Box_Watch::Close_Boxes();
    sounds.clear();
    Player->Press_Start();
    Step("the next Start");
    ASSERT_EQ(Form->Game.State, Game_State::Warm_Up);
    const int next = Free_Place();
    Player->Uncover(next);
    Step("uncovering in the next game");
    Check_Rows("uncovering in the next game");
    EXPECT_TRUE(Form->T_Border_Visb[next]);
    EXPECT_EQ(Form->Game.Count_NoHide, 1);
    EXPECT_LE(Boxes.Most_At_Once, 1);
    if (!QDir(Dir.Sound()).exists()) {
        EXPECT_EQ(sounds.count(), 0) << "sounds were asked for without a sound folder";
    }
}

const Fault Faults[] = {
    // The pictogram store, damaged before the game or while it runs.
    {"MissingBase", When::Before_Start, true, [](Folders &d, T_Form &) { Remove_Folder(d.Base()); },
     "Folder piktogramów ", "/Base"},
    {"MissingBaseDuringGame", When::During_Game, true, [](Folders &d, T_Form &) { Remove_Folder(d.Base()); },
     "Folder piktogramów ", "/Base"},
    {"MissingIndex", When::During_Game, true, [](Folders &d, T_Form &) { ASSERT_TRUE(QFile::remove(d.Index())); },
     "Nie można otworzyć pliku piktogramów ", "E.bt: nie ma takiego pliku."},
    {"MissingData", When::During_Game, true, [](Folders &d, T_Form &) { ASSERT_TRUE(QFile::remove(d.Data())); },
     "Nie można otworzyć pliku piktogramów ", "D.bb: nie ma takiego pliku."},
    {"TruncatedData", When::During_Game, true,
     // cut in the middle of its second record, as a copy that stopped early
     [](Folders &d, T_Form &) { ASSERT_TRUE(QFile::resize(d.Data(), Chunk_Record_Size + Chunk_Record_Size / 2)); },
     " potrzebuje części od ", "D.bb ma ich tylko 1."},
    {"IdBeyondIndex", When::Before_Start, true,
     [](Folders &d, T_Form &) { ASSERT_TRUE(QFile::resize(d.Index(), Index_Record_Size)); },
     " nie ma w spisie ", "E.bt (liczba zapisów: 1)."},
    {"NoChunks", When::Before_Start, true,
     [](Folders &d, T_Form &) {
         QByteArray index = d.Read(d.Index());
         for (qsizetype at = 0; at + Index_Record_Size <= index.size(); at += Index_Record_Size)
             qToLittleEndian<qint32>(0, index.data() + at + 4);
         d.Write(d.Index(), index);
     },
     " nie ma danych obrazka PNG.", "D.bb"},
    {"CorruptPng", When::During_Game, true,
     [](Folders &d, T_Form &) {
         QByteArray data = d.Read(d.Data());
         for (qsizetype at = 0; at + Chunk_Record_Size <= data.size(); at += Chunk_Record_Size) {
             const int length = static_cast<unsigned char>(data[at + 1]);
             for (int i = Png_Header_Bytes; i < length - Png_Trailer_Bytes; ++i)
                 data[at + 2 + i] = static_cast<char>(data[at + 2 + i] ^ 0x5A);
         }
         d.Write(d.Data(), data);
     },
     " nie jest poprawnym obrazkiem PNG.", "D.bb"},
    {"PngBomb", When::Before_Start, true, [](Folders &d, T_Form &) { d.Write_Store(Bomb_Picture); },
     " ma 60000 x 60000 pikseli, więcej niż 4096 x 4096.", "D.bb"},
    {"StoreErrorEveryShowTick", When::Before_Show, true, [](Folders &d, T_Form &) { Remove_Folder(d.Base()); },
     "Folder piktogramów ", "/Base"},
    // The sounds: silence, never a box.
    {"MissingSound", When::Before_Start, false, [](Folders &d, T_Form &) { Remove_Folder(d.Sound()); }},
    {"SoundDeletedDuringGame", When::During_Game, false, [](Folders &d, T_Form &) { Remove_Folder(d.Sound()); }},
    {"CorruptWav", When::Before_Start, false,
     [](Folders &d, T_Form &) { d.Every_Wav(QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) + QByteArray(300, '\xA5')); }},
    {"Wav32Bit", When::Before_Start, false, [](Folders &d, T_Form &) { d.Every_Wav(Wav(32, Wav_Samples)); }},
    // The teacher's marker file appears, is used with Ctrl held, and goes again.
    {"MarkerCreatedAndRemoved", When::Just_Started, false,
     [](Folders &d, T_Form &form) {
         d.Write(d.Work() + QStringLiteral("A.txt"), {});
         Press_Projekt(form, Qt::ControlModifier);
         ASSERT_TRUE(QFile::remove(d.Work() + QStringLiteral("A.txt")));
         Press_Projekt(form, Qt::ControlModifier);
     }},
};

INSTANTIATE_TEST_SUITE_P(Faults, Fault_Matrix, ::testing::ValuesIn(Faults),
                         [](const ::testing::TestParamInfo<Fault> &info) { return std::string(info.param.Name); });

} // namespace
