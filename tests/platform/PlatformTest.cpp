/*
 * Checks the platform layer's number texts, drawing, fonts, profile files, timers and dialog hooks
 * against exact results. Most tests stand alone, but the font tests depend on the installed fonts,
 * on fonts registered for the whole process and, in one case, on the program's sources, which are
 * scanned for the face names they ask for. Drawing is checked by reading pixels back from an
 * image, and profiles by opening the same file a second time. The timer and dialog tests need a
 * running Qt event loop, and the dialog hooks are process-wide, so a test that sets one has to
 * clear it again.
 */
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QGlyphRun>
#include <QTextLayout>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "platform/Profile.h"
#include "platform/WindowTimers.h"

namespace platform {
namespace {

TEST(NumberText, UsesAPointWhateverTheUserLocale) {
  // The test program runs with a German user locale.
  EXPECT_EQ(CFormat("%.2f", 1.5), "1.50");
  // Without a precision "%f" writes six decimals, so -0.25 becomes -0.250000.
  EXPECT_EQ(QFormat("%f", -0.25), "-0.250000");
  EXPECT_DOUBLE_EQ(CAtof("2.75"), 2.75);
  // Leading blanks are skipped and the exponent belongs to the number: 1.5e1 is read as 15, and
  // the z ends the number without making it invalid.
  EXPECT_DOUBLE_EQ(TextToDouble(QString("  -1.5e1z")), -15.0);
}

TEST(NumberText, CAtoiStopsAtTheFirstOtherCharacterAndSaturates) {
  EXPECT_EQ(CAtoi(QString(" -12x")), -12);
  EXPECT_EQ(CAtoi(QString("+7")), 7);
  EXPECT_EQ(CAtoi(QString("x1")), 0);
  // 4294967296 is 2 to the 32nd, which would wrap to 0 in 32 bits; the parse must stop at the
  // largest int instead.
  EXPECT_EQ(CAtoi(std::string("4294967296")), 2147483647);
  // The smallest int is written as a subtraction because 2147483648 by itself does not fit an int.
  EXPECT_EQ(CAtoi(std::string("-4294967296")), -2147483647 - 1);
}

TEST(NumberText, AppendedNumbersAreThePrintfTextsCutAfterTheirDecimals) {
  std::string ints;
  for (long long v : {0LL, 7LL, -7LL, 2147483647LL, -2147483648LL}) {
    AppendInt(ints, v);
    ints += ' ';
  }
  EXPECT_EQ(ints, "0 7 -7 2147483647 -2147483648 ");

  // Six decimals correctly rounded, then cut: what "%f" and a cut give
  // (no text: the "%f" text itself, cut).
  const struct {
    // 2.9999999 shows why the order matters: rounded to six decimals it is 3.000000 and cut to
    // 3.00, while cutting the value itself would give 2.99. 1026.666666 shows the opposite side,
    // as the cut must not round up to 1026.67. A negative value that is cut to zero keeps its
    // sign, and NaN and infinity give a plain 0.00.
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {1026.666666, 2, "1026.66"}, {2.9999999, 2, "3.00"}, {-0.004, 2, "-0.00"},
      {-0.0, 2, "-0.00"},          {0.0000005, 6, nullptr}, {12.75, 0, "12"},
      {1e20, 2, "100000000000000000000.00"}, {-1e300, 1, nullptr}, {0.1 + 0.2, 6, nullptr},
      {std::nan(""), 2, "0.00"},   {-INFINITY, 2, "0.00"},
  };
  for (const auto& c : cases) {
    // The text starts with an x so that a function that replaced the string instead of appending
    // to it would fail.
    std::string text = "x";
    AppendCutFixed(text, c.value, c.decimals);
    std::string expected = c.text ? c.text : CFormat("%f", c.value);
    // Keeps everything up to the point plus the wanted decimals. With 0 decimals this would leave
    // the point standing, so the 12.75 case spells out its text.
    if (!c.text) expected.resize(expected.find('.') + 1 + c.decimals);
    EXPECT_EQ(text, "x" + expected) << c.value;
  }
}

TEST(Gdi, ColorRefIsBlueGreenRed) {
  // Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB notation.
  EXPECT_EQ(RGB(255, 0, 0), 0x0000FFu);
  EXPECT_EQ(RGB(0, 0, 255), 0xFF0000u);
  // Read from the top, the bytes are blue FF, green 80 and red 00, hence QColor(0, 128, 255).
  EXPECT_EQ(ToQColor(0x00FF8000), QColor(0, 128, 255));
  EXPECT_EQ(FromQColor(QColor(1, 2, 3)), RGB(1, 2, 3));
}

TEST(Gdi, RectangleRightAndBottomEdgesAreExclusive) {
  QImage img(20, 20, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    // The painter lives in a scope of its own, so painting has ended before the pixels are read.
    QPainter p(&img);
    DrawRectangle(p, 2, 3, 10, 12, RGB(0, 0, 0), RGB(255, 0, 0));
  }
  EXPECT_EQ(img.pixelColor(2, 3), QColor(0, 0, 0));     // outline
  EXPECT_EQ(img.pixelColor(5, 6), QColor(255, 0, 0));   // inside
  // With right 10 and bottom 12 exclusive, the last painted column is 9 and the last row 11; the
  // two checks below look just past each edge.
  EXPECT_EQ(img.pixelColor(9, 11), QColor(0, 0, 0));    // last pixel in
  EXPECT_EQ(img.pixelColor(10, 6), QColor(255, 255, 255));
  EXPECT_EQ(img.pixelColor(5, 12), QColor(255, 255, 255));
}

TEST(Gdi, FontFacesMapToInstalledFamiliesAndCellHeights) {
  QFont f = MakeFont("Tahoma", 12, 700);
  EXPECT_EQ(f.weight(), QFont::Bold);
  EXPECT_GT(f.pixelSize(), 0);
  // The 12 is taken as the height of the whole character cell, so the pixel size of the font may
  // come out smaller but not larger.
  EXPECT_LE(f.pixelSize(), 12);
  EXPECT_FALSE(MapFontFace("Arial").isEmpty());
}

TEST(Gdi, TahomaAndTheTemplateFaceAreWinesTahomaWhenItIsInstalled) {
  // The expectations below hold only with this font file, so a machine without it skips the test
  // rather than failing it.
  if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) GTEST_SKIP() << "no Tahoma from Wine here";
  EXPECT_EQ(MapFontFace("Tahoma"), "Tahoma");
  EXPECT_EQ(MapFontFace("MS Shell Dlg"), "Tahoma");
  EXPECT_EQ(RegisterProgramFonts(), 2) << "registered once, at start-up";
  for (int weight : {400, 700}) {
    // QFontInfo tells the font that was really matched, while the QFont would only repeat what was
    // asked for.
    const QFontInfo drawn(MakeFont("Tahoma", 13, weight));
    EXPECT_EQ(drawn.family(), "Tahoma") << weight;
    EXPECT_EQ(drawn.bold(), weight == 700);
  }
  // The other faces keep their stand-ins.
  for (const char* face : {"Arial", "Times New Roman", "Courier New", "Cordia New"})
    EXPECT_NE(MapFontFace(face), "Tahoma") << face;
}

// The face names the program sources ask for, each with the file it is
// asked in: the literals in the face argument of every function that takes
// a parameter named `face` (the font makers and their callers' helpers),
// and the literals assigned to a `face`.
std::map<QString, QString> FaceNamesInSources(const QString& root) {
  QStringList files;
  // Only these folders are scanned, with their subfolders; a face asked for elsewhere is not seen.
  for (const char* folder : {"common", "platform", "v9", "mini"}) {
    QDirIterator it(root + '/' + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
  }
  QStringList texts;
  for (const QString& file : files) {
    QFile f(file);
    // A file that cannot be read adds an empty text, which keeps texts[i] the text of files[i].
    texts << (f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
  }
  // The functions with a face parameter, and where among their arguments
  // the face stands.
  static const QRegularExpression declared(
      QStringLiteral(R"((\w+)\s*\(([^;{}()]*?\b(?:const\s+QString\s*&|QString|const\s+char\s*\*)\s*face)\b)"));
  // Function name to the index of its face argument, counted as the commas before it: in f(int a,
  // const QString& face) there is one, so the index is 1. A name declared more than once keeps the
  // position read last.
  std::map<QString, int> takesFace;
  for (const QString& text : texts)
    for (const QRegularExpressionMatch& m : declared.globalMatch(text))
      takesFace[m.captured(1)] = static_cast<int>(m.captured(2).count(','));
  // Takes a non-empty literal without a backslash; matched against an argument, it gives the first
  // such literal in it.
  static const QRegularExpression literal(QStringLiteral(R"re("([^"\\]+)")re"));
  static const QRegularExpression assigned(QStringLiteral(R"re(\bface\s*=\s*(?:QStringLiteral\()?"([^"\\]+)")re"));
  // The file noted is the first one in which the face was found, since emplace leaves an existing
  // entry as it is.
  std::map<QString, QString> faces;
  for (int f = 0; f < files.size(); ++f) {
    const QString& text = texts[f];
    for (const QRegularExpressionMatch& m : assigned.globalMatch(text)) faces.emplace(m.captured(1), files[f]);
    for (const auto& [name, position] : takesFace) {
      // This matches declarations as well as calls, so a literal given as the default of a face
      // parameter counts as asked for.
      const QRegularExpression call("\\b" + name + "\\s*\\(");
      for (const QRegularExpressionMatch& m : call.globalMatch(text)) {
        // The argument at the face's position, up to its comma or the
        // call's closing parenthesis.
        int depth = 0, argument = 0;
        // The scan starts just after the opening parenthesis, so depth 0 is the call's own
        // argument list and its closing parenthesis takes depth to -1, which ends the loop.
        qsizetype start = m.capturedEnd();
        for (qsizetype i = start; i < text.size() && depth >= 0; ++i) {
          const QChar c = text[i];
          // Jumps to the closing quote, so that commas and parentheses inside a string neither
          // split an argument nor change the depth.
          if (c == '"') {
            const qsizetype close = text.indexOf('"', i + 1);
            if (close < 0) break;
            i = close;
          } else if (c == '(') {
            ++depth;
          } else if (c == ')' || (c == ',' && depth == 0)) {
            // A parenthesis that closes a nested call only lowers the depth. In f(g(a, b),
            // "Arial") the comma after a is at depth 1 and is passed over, so "Arial" is argument
            // 1.
            if (c == ')' && depth-- > 0) continue;
            if (argument == position) {
              const QRegularExpressionMatch face = literal.match(text.mid(start, i - start));
              if (face.hasMatch()) faces.emplace(face.captured(1), files[f]);
            }
            ++argument;
            start = i + 1;
          }
        }
      }
    }
  }
  return faces;
}

TEST(Gdi, EveryFaceTheSourcesAskForIsDrawnInItsInstalledStandIn) {
  RegisterProgramFonts();
  const QString sources = qEnvironmentVariable("QUELT_SOURCE_DIR");
  ASSERT_FALSE(sources.isEmpty()) << "QUELT_SOURCE_DIR names the source tree (ctest sets it)";
  const std::map<QString, QString> faces = FaceNamesInSources(sources);
  // These known faces guard the scan itself: if its patterns stopped matching, the map would be
  // empty and the loop below would pass without checking anything.
  for (const char* asked : {"CordiaNew", "Cordia New", "Tahoma", "MS Shell Dlg", "Times New Roman", "Arial"})
    EXPECT_TRUE(faces.count(asked)) << asked << " is asked for and not found";
  for (const auto& [face, file] : faces) {
    const QString standIn = FontStandIn(face);
    EXPECT_FALSE(standIn.isEmpty()) << "\"" << face.toStdString() << "\" of " << file.toStdString()
                                    << " has no installed stand-in";
    // A family installed by more than one foundry names its foundry.
    const QString drawn = QFontInfo(MakeFont(face, 14, 700)).family().remove(QRegularExpression(" \\[.*\\]$"));
    EXPECT_EQ(drawn, standIn) << face.toStdString();
  }
}

TEST(Gdi, EverySpellingOfAFaceHasTheSameStandIn) {
  const struct {
    const char* face;
    QStringList spellings;
  } cases[] = {
      {"Cordia New", {"CordiaNew", "cordia new", "CORDIA NEW"}},
      {"MS Shell Dlg", {"MSShellDlg", "ms shell dlg"}},
      {"Times New Roman", {"TimesNewRoman"}},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(FontStandIn(c.face).isEmpty()) << c.face;
    for (const QString& spelt : c.spellings) EXPECT_EQ(FontStandIn(spelt), FontStandIn(c.face)) << spelt.toStdString();
  }
  // For an unknown face the two functions differ: FontStandIn gives an empty string, MapFontFace
  // the name unchanged.
  EXPECT_TRUE(FontStandIn("No Such Face").isEmpty());
  EXPECT_EQ(MapFontFace("No Such Face"), "No Such Face") << "left to the system's substitution";
}

// The temperature captions of QueltEFI8 carry a Thai letter where a degree
// sign would stand; it must be drawn as that letter, never as an empty box.
TEST(Gdi, EveryLetterOfTheCaptionsHasAGlyphInTheProgramFonts) {
  RegisterProgramFonts();
  // Counts the glyphs with index 0, the one a font draws for a character it lacks. Qt may take a
  // letter from another installed font, and such a letter is not counted.
  const auto missing = [](const QString& text) {
    QTextLayout layout(text, MakeFont("Tahoma", 13, 400));
    // A layout has glyph runs only once a line has been created between beginLayout and endLayout.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int count = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
      for (quint32 glyph : run.glyphIndexes()) count += glyph == 0;
    return count;
  };
  EXPECT_EQ(missing(QString::fromUtf8("ECT [\u0E10c]")), 0);
  EXPECT_EQ(missing(QString::fromUtf8("Engine Temp [\u0E10c] 0.0\u00b0c")), 0);
  // The counter-check: it shows that the count does rise for a missing glyph, so the zeros above
  // mean something.
  EXPECT_GT(missing(QString(QChar(0x0378))), 0) << "an unassigned code point has no glyph";
}

TEST(Profile, MissingValuesGiveTheFallbackAndWrittenValuesReadBack) {
  QTemporaryDir dir;
  {
    // This profile goes out of scope without a Sync, so the values have to reach the second one
    // without it.
    Profile p = Profile::AtFile(dir.filePath("p.ini"));
    EXPECT_EQ(p.GetProfileInt("General", "Map_IncDec"), 0);
    EXPECT_EQ(p.GetProfileInt("General", "Map_IncDec", 9), 9);
    EXPECT_FALSE(p.Contains("General", "Comm"));
    p.WriteProfileInt("General", "Comm", 4);
    p.WriteProfileInt("Datalogger", "SampleTime", -2);
  }
  Profile again = Profile::AtFile(dir.filePath("p.ini"));
  EXPECT_EQ(again.GetProfileInt("General", "Comm"), 4);
  EXPECT_EQ(again.GetProfileInt("Datalogger", "SampleTime"), -2);
}

// The lines of a section of an INI file's text, up to the next section.
QStringList SectionLines(const QString& text, const QString& header) {
  // Header lines only switch collecting on or off and are not returned; blank lines are dropped. A
  // section that occurs twice gives the lines of both places.
  QStringList lines;
  bool inside = false;
  for (const QString& line : text.split('\n')) {
    if (line.startsWith('[')) inside = line.trimmed() == header;
    else if (inside && !line.trimmed().isEmpty()) lines << line.trimmed();
  }
  return lines;
}

TEST(Profile, TheSectionGeneralIsTheFilesOwnGeneralSectionAndOneWrittenAsPercentGeneralIsStillRead) {
  QTemporaryDir dir;
  const QString path = dir.filePath("p.ini");
  {
    // As a user writes it by hand, beside what an earlier version wrote.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // QSettings writes a group named General as [%General], so both spellings can occur.
    // PageCommit stands in both sections to show that [General] wins, Comm only in the second to
    // show that it is still looked up there.
    f.write("[General]\nPageCommit=635AA5BA\n\n[%General]\nComm=3\nPageCommit=0A0B0C0D\n");
  }
  {
    Profile p = Profile::AtFile(path);
    EXPECT_EQ(p.GetProfileString("General", "PageCommit"), "635AA5BA");
    EXPECT_TRUE(p.Contains("General", "PageCommit"));
    EXPECT_EQ(p.GetProfileInt("General", "Comm"), 3);
    EXPECT_TRUE(p.Contains("General", "Comm"));
    EXPECT_FALSE(p.Contains("General", "delay"));
    p.WriteProfileInt("General", "Comm", 4);
    p.WriteProfileInt("Datalogger", "SampleTime", 2);
    // The file is read directly below, so the writes have to be on disk by then.
    p.Sync();
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(f.readAll());
  // The written Comm joins the hand-written key in [General], and the lines must come in this
  // order.
  EXPECT_EQ(SectionLines(text, "[General]"), QStringList({"Comm=4", "PageCommit=635AA5BA"})) << text.toStdString();
  EXPECT_EQ(SectionLines(text, "[Datalogger]"), QStringList({"SampleTime=2"})) << text.toStdString();
  // Comm was 3 in [%General] before the write; reading 4 shows that the new value takes
  // precedence.
  EXPECT_EQ(Profile::AtFile(path).GetProfileInt("General", "Comm"), 4);
}

TEST(WindowTimers, SettingARunningIdRestartsItAndKillingAStoppedOneIsHarmless) {
  std::vector<int> fired;
  WindowTimers timers([&](int id) { fired.push_back(id); });
  timers.KillTimer(3);  // never started
  timers.SetTimer(3, 1000);
  timers.SetTimer(3, 5);
  // This is the check of the restart: a timer still at 1000 ms would also fire within the wait
  // below.
  EXPECT_EQ(timers.Interval(3), 5);
  QTRY_VERIFY_WITH_TIMEOUT(!fired.empty(), 5000);
  EXPECT_EQ(fired[0], 3);
  timers.KillTimer(3);
  EXPECT_FALSE(timers.IsRunning(3));
  EXPECT_EQ(timers.Interval(3), -1);
}

TEST(WindowTimers, KeepFiringWhileAModalDialogRuns) {
  int ticks = 0;
  QDialog dlg;
  // The callback uses the dialog by reference, so the dialog is declared first and outlives the
  // timers.
  WindowTimers timers([&](int) {
    if (++ticks == 3) dlg.accept();
  });
  timers.SetTimer(0, 5);
  QTimer::singleShot(5000, &dlg, &QDialog::reject);  // never hang
  // The fallback timer rejects the dialog, so Accepted can only come from the third tick.
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_GE(ticks, 3);
}

TEST(Dialogs, TestHooksAnswerBoxesModalRunsAndFileDialogs) {
  testsupport::BoxRecorder boxes(IDNO);
  EXPECT_EQ(MessageBox(nullptr, "Text", "Title", BoxButtons::YesNo, BoxIcon::Question), IDNO);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "Title");

  // RunModal shows the dialog, returns what the handler returns, and hides the dialog again; 42 is
  // no dialog code of Qt, so it must come from the handler.
  SetModalHandlerForTest([](QDialog& d) {
    EXPECT_TRUE(d.isVisible());
    return 42;
  });
  QDialog dlg;
  EXPECT_EQ(RunModal(dlg), 42);
  EXPECT_FALSE(dlg.isVisible());
  SetModalHandlerForTest(nullptr);

  // The flag tells a save from an open dialog. The null string answers as a cancelled dialog does,
  // and the caller gets an empty name.
  SetFileHandlerForTest([](bool save, const QString&) { return save ? QString("s.cfg") : QString(); });
  EXPECT_EQ(GetSaveFileName(nullptr, "Save", "Main Files (*.cfg)", "cfg"), "s.cfg");
  EXPECT_EQ(GetOpenFileName(nullptr, "Open", "Main Files (*.cfg)", "cfg"), "");
  SetFileHandlerForTest(nullptr);
}

}  // namespace
}  // namespace platform
