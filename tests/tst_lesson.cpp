/*
 * Checks the text form of a lesson and of its breakpoint list: what is accepted, what is written
 * back, and which error, line and key a refusal reports. Tables hold the texts as bytes, and
 * Text() turns them into the strings the readers take. FullLesson() is the shared yardstick: one
 * test writes it and reads it back, another expects it from differently laid out texts, and the
 * size test pads its text up to the limit.
 */
#include "Lesson.h"
#include "LineList.h"

#include <QTest>

#include <string>

// Lets the error kind be a column of the refusal table.
Q_DECLARE_METATYPE(LessonError::What)

using What = LessonError::What;

namespace {

// Copies by size and not up to the first zero byte, so the reader gets exactly the bytes of the
// row.
std::string Text(const QByteArray &bytes)
{
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

Lesson FullLesson()
{
    Lesson lesson;
    lesson.number = 24;
    lesson.speed = 0;
    lesson.breakpoints = Listing::LineSet{Listing::CountDivisor, Listing::Result};
    lesson.teachingView = true;
    lesson.questions = true;
    lesson.level = QuestionLevel::Harder;
    lesson.exercise = true;
    lesson.language = "en";
    return lesson;
}

} // namespace

class TestLesson : public QObject
{
    Q_OBJECT

private slots:
    void lineLists_data();
    void lineLists();
    void roundTrip_data();
    void roundTrip();
    void readsEveryField_data();
    void readsEveryField();
    void refusesNamingTheLine_data();
    void refusesNamingTheLine();
    void hugeTextRefused();
};

void TestLesson::lineLists_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("lines"); // "-": refused
    QTest::newRow("two") << QByteArray("7,9") << QByteArray("7,9");
    // The result is the list written back, so it comes out ascending and without blanks, whatever
    // the order and spacing of the input.
    QTest::newRow("blanks around items") << QByteArray(" 9 ,\t7 ") << QByteArray("7,9");
    QTest::newRow("every line") << QByteArray("10,9,8,7,6,5,4,3,2,1") << QByteArray("1,2,3,4,5,6,7,8,9,10");
    QTest::newRow("repeated once each") << QByteArray("3,3") << QByteArray("3");
    // An empty or blank text is a valid list of no lines, written back as an empty text; that
    // differs from "-", which marks a refusal.
    QTest::newRow("empty: none") << QByteArray("") << QByteArray("");
    QTest::newRow("blanks: none") << QByteArray("  ") << QByteArray("");
    // Lines run from 1 to 10; the numbers just outside both ends refuse the whole list.
    QTest::newRow("line 0") << QByteArray("0") << QByteArray("-");
    QTest::newRow("line 11") << QByteArray("11") << QByteArray("-");
    // Too large for a 32-bit int, so it has to be refused and not overflow into some other number.
    QTest::newRow("a long number") << QByteArray("100000000007") << QByteArray("-");
    QTest::newRow("a leading zero") << QByteArray("07") << QByteArray("-");
    QTest::newRow("a sign") << QByteArray("+7") << QByteArray("-");
    QTest::newRow("a minus") << QByteArray("-7") << QByteArray("-");
    QTest::newRow("an empty item") << QByteArray("7,,9") << QByteArray("-");
    QTest::newRow("a trailing comma") << QByteArray("7,") << QByteArray("-");
    QTest::newRow("a leading comma") << QByteArray(",7") << QByteArray("-");
    QTest::newRow("a semicolon") << QByteArray("7;9") << QByteArray("-");
    QTest::newRow("a blank inside a number") << QByteArray("1 0") << QByteArray("-");
    // Only ASCII digits count; these digits take several bytes each.
    QTest::newRow("another script's digit") << QByteArray("\xd9\xa7") << QByteArray("-");
    QTest::newRow("a full-width digit") << QByteArray("\xef\xbc\x97") << QByteArray("-");
}

void TestLesson::lineLists()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, lines);
    const std::optional<Listing::LineSet> read = ReadLineList(Text(text));
    // Folds both outcomes into one text, so each accepted row also tests LineListText().
    QCOMPARE(read ? QByteArray::fromStdString(LineListText(*read)) : QByteArray("-"), lines);
}

void TestLesson::roundTrip_data()
{
    QTest::addColumn<int>("field"); // the one field given; -1: all of them, 8: none
    // Rows 0 to 7 match the cases of the switch in roundTrip(). A new lesson field needs its own
    // case there, and the value for "none" moves up with it.
    for (int field = -1; field <= 8; ++field)
        QTest::addRow("field %d", field) << field;
}

// Whatever is given comes back as it was, and nothing that was not given is made up.
void TestLesson::roundTrip()
{
    QFETCH(int, field);
    const Lesson full = FullLesson();
    Lesson lesson = field == -1 ? full : Lesson{};
    switch (field) {
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int has no
    // plain literal.
    case 0: lesson.number = -2147483647 - 1; break;
    // The top of the range; 3001 is refused in the table of bad lines.
    case 1: lesson.speed = 3000; break;
    // An empty set that was given must come back as given, not as a missing field. The false
    // values below test the same: a writer that skipped them would lose the field.
    case 2: lesson.breakpoints = Listing::LineSet{}; break;
    case 3: lesson.teachingView = false; break;
    case 4: lesson.questions = false; break;
    case 5: lesson.language = "cs"; break;
    case 6: lesson.level = QuestionLevel::Basic; break;
    case 7: lesson.exercise = false; break;
    // Rows -1 and 8 keep the lesson as it was made above, full or empty.
    default: break;
    }
    const std::string text = LessonText(lesson);
    const LessonReading read = ReadLesson(text);
    QVERIFY2(read.lesson, text.c_str());
    QVERIFY2(*read.lesson == lesson, text.c_str());
}

void TestLesson::readsEveryField_data()
{
    QTest::addColumn<QByteArray>("text");
    // Has no version line, so that each row can put its own in front.
    const QByteArray body = "number = 24\nspeed = 0\nbreakpoints = 7,9\nteaching-view = true\nquestions = true\n"
                            "level = 2\nexercise = true\nlanguage = en\n";
    QTest::newRow("plain") << "version = 1\n" + body;
    QTest::newRow("with a byte order mark") << "\xEF\xBB\xBFversion = 1\n" + body;
    QTest::newRow("CR LF") << QByteArray("version = 1\n" + body).replace("\n", "\r\n");
    // Chops the final newline, so the last key ends with the text itself; the version line here
    // also has no blanks around its equals sign.
    QTest::newRow("no line end at the end") << "version=1\n" + body.chopped(1);
    QTest::newRow("comments, blank lines, blanks around")
        << "# a lesson for 6.B\n\n ; prepared on Monday\n\tversion\t=\t1 \n" + body;
    // The key exercise-mode begins like the known key exercise, so keys have to be compared whole.
    // A repeated unknown key, colour, is no error, unlike a repeated known one.
    QTest::newRow("unknown keys ignored, a later key among them")
        << "version = 1\nexercise-mode = whatever it is\n" + body + "colour = red\ncolour = blue\n";
    // After the version the keys may come in any order; 0x18 is 1 * 16 + 8 = 24, and "9, 7" is the
    // same set as "7,9".
    QTest::newRow("in another order") << QByteArray("version = 1\nlanguage = en\nexercise = true\nlevel = 2\nquestions = true\n"
                                                    "teaching-view = true\nbreakpoints = 9, 7\nspeed = 0\nnumber = 0x18\n");
}

void TestLesson::readsEveryField()
{
    QFETCH(QByteArray, text);
    const LessonReading read = ReadLesson(Text(text));
    QVERIFY(read.lesson);
    QVERIFY(*read.lesson == FullLesson());
}

void TestLesson::refusesNamingTheLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<What>("what");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("key");

    // With no key in the text there is nothing to point at, so the line is 0 and the key empty.
    QTest::newRow("empty text") << QByteArray() << What::NoVersion << 0 << QByteArray();
    QTest::newRow("comments only") << QByteArray("# nothing\n\n") << What::NoVersion << 0 << QByteArray();
    QTest::newRow("missing version") << QByteArray("# lesson\nnumber = 24\n") << What::NoVersion << 2
                                     << QByteArray("number");
    // A version further down does not help: the error falls on the first key that comes before it.
    QTest::newRow("version after a key") << QByteArray("speed = 0\nversion = 1\n") << What::NoVersion << 1
                                         << QByteArray("speed");
    // A number other than 1 is an unknown version, while a word in its place is a bad value.
    QTest::newRow("version 2") << QByteArray("version = 2\n") << What::UnknownVersion << 1 << QByteArray("version");
    QTest::newRow("version 0") << QByteArray("version = 0\n") << What::UnknownVersion << 1 << QByteArray("version");
    QTest::newRow("version not a number") << QByteArray("version = one\n") << What::BadValue << 1
                                          << QByteArray("version");
    QTest::newRow("version twice") << QByteArray("version = 1\nversion = 1\n") << What::Repeated << 2
                                   << QByteArray("version");
    QTest::newRow("no equals sign") << QByteArray("version = 1\nnumber 24\n") << What::NotKeyValue << 2
                                    << QByteArray();
    QTest::newRow("no key") << QByteArray("version = 1\n\n= 24\n") << What::NotKeyValue << 3 << QByteArray();
    // The form of a line is judged before the missing version, hence NotKeyValue and not
    // NoVersion.
    QTest::newRow("a section line") << QByteArray("[lesson]\nversion = 1\n") << What::NotKeyValue << 1
                                    << QByteArray();
    // The second line is refused although it gives the same value again.
    QTest::newRow("a key twice") << QByteArray("version = 1\nspeed = 0\nspeed = 0\n") << What::Repeated << 3
                                 << QByteArray("speed");
    QTest::newRow("number not a number") << QByteArray("version = 1\nnumber = 12a\n") << What::BadValue << 2
                                         << QByteArray("number");
    QTest::newRow("number too large") << QByteArray("version = 1\nnumber = 2147483648\n") << What::BadValue << 2
                                      << QByteArray("number");
    QTest::newRow("number empty") << QByteArray("version = 1\nnumber =\n") << What::BadValue << 2
                                  << QByteArray("number");
    QTest::newRow("number in another script") << QByteArray("version = 1\nnumber = \xd9\xa4\n") << What::BadValue
                                              << 2 << QByteArray("number");
    QTest::newRow("speed above the range") << QByteArray("version = 1\nspeed = 3001\n") << What::BadValue << 2
                                           << QByteArray("speed");
    QTest::newRow("speed negative") << QByteArray("version = 1\nspeed = -1\n") << What::BadValue << 2
                                    << QByteArray("speed");
    QTest::newRow("speed with a unit") << QByteArray("version = 1\nspeed = 500 ms\n") << What::BadValue << 2
                                       << QByteArray("speed");
    QTest::newRow("breakpoint line 11") << QByteArray("version = 1\r\nbreakpoints = 7,11\r\n") << What::BadValue
                                        << 2 << QByteArray("breakpoints");
    QTest::newRow("teaching-view not true or false") << QByteArray("version = 1\nteaching-view = yes\n")
                                                     << What::BadValue << 2 << QByteArray("teaching-view");
    QTest::newRow("level 3") << QByteArray("version = 1\nlevel = 3\n") << What::BadValue << 2 << QByteArray("level");
    QTest::newRow("exercise not a switch") << QByteArray("version = 1\nexercise = 2\n") << What::BadValue << 2
                                           << QByteArray("exercise");
    QTest::newRow("level in words") << QByteArray("version = 1\nquestions = true\nlevel = harder\n") << What::BadValue
                                    << 3 << QByteArray("level");
    QTest::newRow("questions in capitals") << QByteArray("version = 1\nquestions = TRUE\n") << What::BadValue << 2
                                           << QByteArray("questions");
    QTest::newRow("language unknown") << QByteArray("version = 1\nlanguage = de\n") << What::BadValue << 2
                                      << QByteArray("language");
    QTest::newRow("a key in capitals is another key, ignored; then a bad line")
        << QByteArray("version = 1\nSpeed = 99999\nspeed = x\n") << What::BadValue << 3 << QByteArray("speed");
    QTest::newRow("a bad line after good ones")
        << QByteArray("\xEF\xBB\xBF# lesson\nversion = 1\nnumber = 24\nspeed = 0\n\nlanguage = sk\nquestions = maybe\n")
        << What::BadValue << 7 << QByteArray("questions");
    // The carriage return stays inside the value, which becomes everything from "1" to "24", so
    // the version itself is bad.
    QTest::newRow("a bare carriage return does not end a line")
        << QByteArray("version = 1\rnumber = 24\n") << What::BadValue << 1 << QByteArray("version");
}

// A wrong line refuses the whole text, and says which line and which key.
void TestLesson::refusesNamingTheLine()
{
    QFETCH(QByteArray, text);
    QFETCH(What, what);
    QFETCH(int, line);
    QFETCH(QByteArray, key);
    const LessonReading read = ReadLesson(Text(text));
    // Nothing is handed out from the good lines before the wrong one.
    QVERIFY(!read.lesson);
    QCOMPARE(read.error.what, what);
    QCOMPARE(read.error.line, line);
    QCOMPARE(QByteArray::fromStdString(read.error.key), key);
}

void TestLesson::hugeTextRefused()
{
    const std::string lesson = LessonText(FullLesson());
    // Blank lines are ignored, so the padding changes only the size, which becomes exactly
    // kLargestText. The subtraction is unsigned and relies on the lesson's own text being shorter
    // than that.
    std::string padded = lesson + std::string(Lesson::kLargestText - lesson.size(), '\n');
    QVERIFY(ReadLesson(padded).lesson); // at the limit: read
    padded += '\n';
    const LessonReading read = ReadLesson(padded);
    QVERIFY(!read.lesson);
    QCOMPARE(read.error.what, What::TooLarge);
    // The refusal concerns the text as a whole, so it names no line.
    QCOMPARE(read.error.line, 0);
    // Far larger, the same, without reading it line by line first.
    QCOMPARE(ReadLesson(std::string(64 * 1024 * 1024, '#')).error.what, What::TooLarge);
}

// Runs the tests without creating an application object; a test that needs one would need a
// different main macro.
QTEST_APPLESS_MAIN(TestLesson)
#include "tst_lesson.moc"
