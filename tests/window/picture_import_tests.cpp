// A puzzle read from a picture: through "Foto inlezen...", the open dialog,
// a dropped file and a pasted image; the check and message that follow;
// pictures refused without a change; circles on doubtful places; undo; and
// the comparison view.
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/commands/command_table.h"
#include "Unit1/commands/language_choice.h"
#include "Unit1/files/picture_compare.h"
#include "Unit1/files/picture_import.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/window_state.h"
#include "picture_maker.h"
#include "platform/dialogs.h"
#include "solver/model_load.h"
#include "test_puzzles.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>

using namespace window_test;
using unit1::TForm1;

namespace {

solver::Puzzle withoutSolution(std::string_view text)
{
    solver::Puzzle p = parsed(text);
    p.solution.clear();
    return p;
}

const solver::Puzzle& fixture(const std::string& name)
{
    static const std::vector<picture_test::NamedPuzzle> fixtures = picture_test::fixturePuzzles();
    for (const auto& f : fixtures)
        if (f.name == name)
            return f.puzzle;
    qFatal("no fixture %s", name.c_str());
}

QImage pictureOf(const solver::Puzzle& p)
{
    return picture_test::paintPuzzle(p, picture_test::PictureStyle{});
}

// A page of print with a dark block and no grid.
QImage pageWithoutGrid()
{
    QImage page(600, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(18);
    painter.setFont(font);
    painter.drawText(page.rect().adjusted(20, 20, -20, -20), Qt::TextWordWrap,
                     QStringLiteral("Vul de groepen met de cijfers 1 tot en met de grootte van de groep. ").repeated(6));
    painter.fillRect(QRect(400, 250, 120, 90), QColor(60, 60, 60));
    return page;
}

// Red pixels the view shows over the part of `page` from column `from`
// to column `to`.
int redIn(QWidget* view, const QImage& page, int from, int to)
{
    const QImage shown = view->grab().toImage();
    const QSize fitted = page.size().scaled(view->size(), Qt::KeepAspectRatio);
    const double scale = double(fitted.width()) / page.width();
    const int left = (view->width() - fitted.width()) / 2;
    return countColour(shown, {left + int(from * scale), 0, left + int(to * scale), shown.height()}, 0xFF0000);
}

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::vector<int> circledCells()
{
    std::vector<int> cells;
    for (int c = 1; c <= game_unit::cellCount(state().puzzle.board); ++c)
        if (state().puzzle.marked[c])
            cells.push_back(c);
    return cells;
}

}  // namespace

class PictureImportTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QTemporaryDir> dir;
    ScriptedDialogs dialogs;
    int questions = 0;
    platform::SaveAnswer answer = platform::SaveAnswer::discard;

    QString saved(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir->filePath(name);
        writeFile(path, bytes);
        return path;
    }

    void press(QKeyCombination key) { QTest::keyClick(form.get(), key.key(), key.keyboardModifiers()); }

    void readWithCommand(const QString& path)
    {
        dialogs.answers.push_back(path);
        press(Qt::CTRL | Qt::Key_I);
    }

    // A size step: a change the save question asks about.
    void makeUnsavedChange()
    {
        press(Qt::CTRL | Qt::Key_Right);
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        form = freshWindow();
        QVERIFY(activate(*form));
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        dialogs = ScriptedDialogs{};
        dialogs.install(*form);
        questions = 0;
        answer = platform::SaveAnswer::discard;
        form->seams.saveQuestion = [this](QWidget*) {
            ++questions;
            return answer;
        };
    }
    void cleanup()
    {
        form.reset();
    }

    // The picture arrives the same way whichever way it comes; it opens in
    // digits mode as one change that undo takes back.
    void pictureIsReadEveryWayAndUndone_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Foto inlezen") << 0;
        QTest::newRow("Openen") << 1;
        QTest::newRow("drop") << 2;
        QTest::newRow("paste") << 3;
        QTest::newRow("picture dragged from a web page") << 4;
    }
    void pictureIsReadEveryWayAndUndone()
    {
        QFETCH(int, way);
        const solver::Puzzle puzzle = withoutSolution(singlesPuzzle);
        const QImage picture = pictureOf(puzzle);
        const QString path = saved(QStringLiteral("puzzel.png"), pngOf(picture));
        makeUnsavedChange();
        const Position before = Position::take();
        const QString saidBefore = message();
        QMimeData data;
        if (way == 4) {
            // A browser hands over the picture with its web address only.
            data.setImageData(picture);
            data.setUrls({QUrl(QStringLiteral("https://voorbeeld.nl/puzzel.png"))});
        } else {
            data.setUrls({QUrl::fromLocalFile(path)});
        }
        QDragEnterEvent enter(QPoint(400, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDropEvent drop(QPoint(400, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        switch (way) {
        case 0:
            readWithCommand(path);
            break;
        case 1:
            dialogs.answers.push_back(path);
            press(Qt::CTRL | Qt::Key_O);
            break;
        case 2:
        case 4:
            QApplication::sendEvent(form.get(), &enter);
            QVERIFY(enter.isAccepted());
            QApplication::sendEvent(form.get(), &drop);
            break;
        case 3:
            // A screenshot: colour, no text beside it.
            QApplication::clipboard()->setImage(picture.convertToFormat(QImage::Format_RGB32));
            press(Qt::CTRL | Qt::Key_V);
            break;
        }
        QCOMPARE(questions, 1);
        QCOMPARE(message(), QStringLiteral("foto gelezen: 4 × 4, 4 groepen, 4 cijfers, één oplossing"));
        QCOMPARE(int(state().puzzle.gameMode), int(unit1::modeDigits));
        QCOMPARE(givensAndGroups(),
                 std::make_pair(puzzle.givens, byFirstAppearance(puzzle.regions)));
        QVERIFY(form->windowTitle().startsWith(QStringLiteral("brokkel-helper*")));
        QCOMPARE(unit1::undoCount(window()), std::size_t(2));
        press(Qt::CTRL | Qt::Key_Z);
        QVERIFY(Position::take() == before);
        QCOMPARE(message(), saidBefore);
    }

    // The check of "zoek.." runs on what was read, the window staying in
    // digits mode: the number of solutions, or the suspect givens circled.
    void readPuzzleIsChecked_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QList<int>>("circled");
        QTest::newRow("several") << QByteArray("4 4\n1 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n1 1 2 2\n1 1 2 2\n3 3 4 4\n3 3 4 4\n")
                                 << QStringLiteral("foto gelezen: 4 × 4, 4 groepen, 1 cijfer, meer dan één oplossing")
                                 << QList<int>{};
        QTest::newRow("none") << QByteArray("4 4\n4 0 0 2\n0 2 3 0\n0 0 0 0\n4 0 0 0\n1 1 4 4\n1 1 4 4\n3 3 2 2\n3 3 2 2\n")
                              << QStringLiteral("foto gelezen: 4 × 4, 4 groepen, 5 cijfers, geen oplossing: "
                                                "controleer de gegeven cijfers")
                              << QList<int>{1, 13};
    }
    void readPuzzleIsChecked()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, said);
        QFETCH(QList<int>, circled);
        readWithCommand(saved(QStringLiteral("puzzel.png"), pngOf(pictureOf(withoutSolution(text.toStdString())))));
        QCOMPARE(message(), said);
        QCOMPARE(int(state().puzzle.gameMode), int(unit1::modeDigits));
        QCOMPARE(circledCells(), std::vector<int>(circled.begin(), circled.end()));
        QCOMPARE(redPixels() > 0, !circled.isEmpty());
    }

    // Another program's picture reaches only our decoders, by its bytes:
    // PNG bytes are read whatever the format says; a drawing is refused
    // before anything decodes it, also one that calls itself a PNG, and
    // also when dropped.
    void carriedPictureBytesAreReadByTheirKindOnly_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("said");
        const QByteArray png = pngOf(pictureOf(withoutSolution(singlesPuzzle)));
        const QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9000\" height=\"9000\">"
                             "<image href=\"/dev/zero\" width=\"9000\" height=\"9000\"/></svg>");
        const QString read = QStringLiteral("foto gelezen: 4 × 4");
        const QString refused = QStringLiteral("foto niet gelezen: klembord: is geen afbeelding die gelezen kan worden");
        QTest::newRow("png pasted") << QStringLiteral("image/png") << png << false << read;
        QTest::newRow("png as bmp dropped") << QStringLiteral("image/bmp") << png << true << read;
        QTest::newRow("svg pasted") << QStringLiteral("image/svg+xml") << svg << false << refused;
        QTest::newRow("svg as png pasted") << QStringLiteral("image/png") << svg << false << refused;
        QTest::newRow("svg dropped") << QStringLiteral("image/svg+xml") << svg << true << refused;
    }
    void carriedPictureBytesAreReadByTheirKindOnly()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, drop);
        QFETCH(QString, said);
        const Position before = Position::take();
        auto* data = new QMimeData;
        data->setData(format, bytes);
        if (drop) {
            QDragEnterEvent enter(QPoint(400, 40), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form.get(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPoint(400, 40), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form.get(), &dropped);
            delete data;
        } else {
            QApplication::clipboard()->setMimeData(data);
            press(Qt::CTRL | Qt::Key_V);
        }
        QVERIFY2(message().startsWith(said), qPrintable(message()));
        if (said.startsWith(QStringLiteral("foto niet")))
            QVERIFY(Position::take() == before);
    }

    // The dialog offers the kinds the reader takes; a file is taken as a
    // picture by one of their names or by its first bytes.
    void picturesAreTheKindsTheReaderTakes()
    {
        QCOMPARE(unit1::pictureNameFilter(), QStringLiteral("*.png *.jpg *.jpeg *.bmp *.gif"));
        const QByteArray png = pngOf(pictureOf(withoutSolution(singlesPuzzle)));
        QVERIFY(unit1::isPictureFile(saved(QStringLiteral("foto.JPG"), QByteArray("kapot"))));
        QVERIFY(unit1::isPictureFile(saved(QStringLiteral("zonder-achtervoegsel"), png)));
        QVERIFY(!unit1::isPictureFile(saved(QStringLiteral("tekening.svg"), QByteArray("<svg/>"))));
        QVERIFY(!unit1::isPictureFile(saved(QStringLiteral("notitie"), QByteArray("geen afbeelding"))));
    }

    // Whatever is wrong with the file, nothing changes: no change to undo,
    // the board as it was; the message says why. The save question came
    // before the file was chosen, as the open button asks it.
    void refusedPictureChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        const QByteArray png = pngOf(pictureOf(withoutSolution(singlesPuzzle)));
        QTest::newRow("no grid") << QStringLiteral("tekst.png") << pngOf(pageWithoutGrid())
                                 << QStringLiteral("foto niet gelezen: Geen puzzelrooster gevonden");
        QTest::newRow("empty") << QStringLiteral("leeg.png") << QByteArray()
                               << QStringLiteral("foto niet gelezen: leeg.png: is leeg");
        QTest::newRow("truncated") << QStringLiteral("kapot.png") << png.left(60)
                                   << QStringLiteral("foto niet gelezen: kapot.png: de afbeelding kon niet gelezen worden");
        QTest::newRow("no picture") << QStringLiteral("ruis.png") << QByteArray("\x01\x02 geen afbeelding \xff\xfe", 22)
                                    << QStringLiteral("foto niet gelezen: ruis.png: is geen afbeelding");
    }
    void refusedPictureChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        makeUnsavedChange();
        const std::size_t undos = unit1::undoCount(window());
        const Position before = Position::take();
        readWithCommand(saved(name, bytes));
        QVERIFY2(message().startsWith(said), qPrintable(message()));
        QCOMPARE(questions, 1);
        QCOMPARE(unit1::undoCount(window()), undos);
        QCOMPARE(unit1::commandAction(state(), "pictureViewAction")->isEnabled(), false);
        QVERIFY(Position::take() == before);
    }

    // Cancelling the save question keeps the position, its changes and its
    // history; no picture is asked for, as the open button asks for no file.
    void saveQuestionCancelKeepsEverything()
    {
        makeUnsavedChange();
        const std::size_t undos = unit1::undoCount(window());
        const Position before = Position::take();
        const QString said = message();
        answer = platform::SaveAnswer::cancel;
        readWithCommand(saved(QStringLiteral("puzzel.png"), pngOf(pictureOf(withoutSolution(singlesPuzzle)))));
        QCOMPARE(questions, 1);
        QVERIFY(dialogs.offered.empty());
        QCOMPARE(unit1::undoCount(window()), undos);
        QVERIFY(Position::take() == before);
        QCOMPARE(message(), said);
    }

    // A blot in an empty cell and a line between thin and thick are read
    // with doubt: their cells are circled and named.
    void doubtfulPlacesAreCircledAndNamed()
    {
        const solver::Puzzle& p = fixture("4x4");
        picture_test::PictureStyle style;
        QImage picture = picture_test::paintPuzzle(p, style);
        const QPointF origin = picture_test::gridTopLeft(p, style);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(40, 40, 40));
            painter.drawEllipse(origin + QPointF(0.3 * style.cell, 1.3 * style.cell), 0.07 * style.cell,
                                0.07 * style.cell);
            painter.setPen(QPen(QColor(20, 20, 20), 2));
            painter.drawLine(origin + QPointF(style.cell, 3 * style.cell), origin + QPointF(style.cell, 4 * style.cell));
        }
        readWithCommand(saved(QStringLiteral("twijfel.png"), pngOf(picture)));
        const std::vector<int> circled = circledCells();
        QVERIFY(std::find(circled.begin(), circled.end(), 5) != circled.end());   // the blot
        QVERIFY(std::find(circled.begin(), circled.end(), 13) != circled.end());  // left of the line
        QVERIFY2(message().contains(QStringLiteral("; twijfel: ")), qPrintable(message()));
        QVERIFY2(message().contains(QStringLiteral("rij 2 kolom 1")), qPrintable(message()));
        QVERIFY2(message().contains(QStringLiteral("rij 4 kolom 1")), qPrintable(message()));
        QVERIFY(redPixels() > 0);
    }

    // Digits larger than their group cannot stand on the board: they are
    // left out and circled, the rest of the puzzle is taken.
    void oversizedGivensAreLeftOutAndCircled()
    {
        const solver::Puzzle& p = fixture("6x6");
        readWithCommand(saved(QStringLiteral("groot.png"), pngOf(pictureOf(p))));
        QCOMPARE(int(state().puzzle.gameMode), int(unit1::modeDigits));
        QVERIFY2(message().contains(QStringLiteral("; cijfer weggelaten: ")), qPrintable(message()));
        const auto [givens, groups] = givensAndGroups();
        QCOMPARE(groups, byFirstAppearance(p.regions));
        std::vector<int> size(36, 0);
        for (int r : p.regions)
            ++size[r];
        for (int i = 0; i < 36; ++i) {
            const bool tooLarge = p.givens[i] > size[p.regions[i]];
            QCOMPARE(int(givens[i]), tooLarge ? 0 : int(p.givens[i]));
            if (tooLarge)
                QVERIFY(state().puzzle.marked[i + 1]);
        }
    }

    // A wall the reader added is taken away with the keys in the grid mode
    // that keeps the givens: they stand on the board throughout, the puzzle
    // comes out as if read rightly, and undo goes back step by step.
    void wallsOfAReadingAreCorrectedKeepingTheGivens()
    {
        solver::Puzzle misread = withoutSolution(singlesPuzzle);
        const int split = *std::max_element(misread.regions.begin(), misread.regions.end()) + 1;
        misread.regions[14] = misread.regions[15] = split;  // the bottom-right group split in two
        readWithCommand(saved(QStringLiteral("verkeerd.png"), pngOf(pictureOf(misread))));
        QCOMPARE(givensAndGroups().second, byFirstAppearance(misread.regions));
        const auto readGivens = givensAndGroups().first;

        press(Qt::SHIFT | Qt::Key_F2);
        QCOMPARE(int(state().puzzle.gameMode), int(unit1::modeGrid));
        QCOMPARE(message(), QStringLiteral("verbeter de muren, de cijfers blijven staan; klik DIGIT"));
        const QImage grid = boardImage();
        QVERIFY(countNonWhite(grid, cellBox(13, 10, 38)) > 0);  // the given 4
        QCOMPARE(countNonWhite(grid, cellBox(14, 10, 38)), 0);
        for (const auto key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
            press(key);
        press(Qt::SHIFT | Qt::Key_Down);
        press(Qt::Key_Right);
        press(Qt::SHIFT | Qt::Key_Down);
        press(Qt::Key_F3);

        const solver::Puzzle right = parsed(singlesPuzzle);
        QCOMPARE(int(state().puzzle.gameMode), int(unit1::modeDigits));
        QCOMPARE(givensAndGroups().first, readGivens);
        QCOMPARE(givensAndGroups().second, byFirstAppearance(right.regions));
        for (int i = 0; i < 4; ++i)
            press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(int(state().puzzle.gameMode), int(unit1::modeDigits));
        QCOMPARE(givensAndGroups().second, byFirstAppearance(misread.regions));
        QCOMPARE(givensAndGroups().first, readGivens);
    }

    // Groups shown by their tint alone, all lines thin, are read from the
    // colour a PNG keeps.
    void groupsShownByColourAloneAreRead()
    {
        picture_test::PictureStyle style;
        style.fillsOnly = true;
        const solver::Puzzle p = withoutSolution(singlesPuzzle);
        readWithCommand(saved(QStringLiteral("kleur.png"), pngOf(picture_test::paintPicture(p, style).colour)));
        QCOMPARE(givensAndGroups().second, byFirstAppearance(p.regions));
        QCOMPARE(givensAndGroups().first, p.givens);
    }

    // A page with two puzzles: the larger is taken, the message names the
    // other, and the view shows at once with both outlined. A click in the
    // other's outline takes it as one change; the key takes the next one
    // without the mouse and asks nothing while the board is unchanged.
    void anotherGridOfThePictureIsPickedByAClick()
    {
        const solver::Puzzle first = withoutSolution(wholePuzzle), second = withoutSolution(singlesPuzzle);
        const QImage a = pictureOf(first), b = pictureOf(second);
        QImage page(a.width() + b.width() + 80, std::max(a.height(), b.height()) + 40, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            painter.drawImage(20, 20, a);
            painter.drawImage(a.width() + 60, 20, b);
        }
        readWithCommand(saved(QStringLiteral("twee.png"), pngOf(page)));
        QCOMPARE(givensAndGroups().second, byFirstAppearance(first.regions));
        QVERIFY2(state().puzzle.message.endsWith(QStringLiteral("; nog 1 rooster op de foto: klik erop in het fotovenster")),
                 qPrintable(state().puzzle.message));
        QWidget* view = unit1::pictureView(window());
        QVERIFY(view != nullptr && view->isVisible());
        const QImage shown = view->grab().toImage();
        QVERIFY(countColour(shown, wholeBoard(shown), 0x0000FF) > 0);  // the other grid, dashed

        const QSize fitted = page.size().scaled(view->size(), Qt::KeepAspectRatio);
        const double scale = double(fitted.width()) / page.width();
        const QPoint inSecond((view->width() - fitted.width()) / 2 + int((a.width() + 60 + b.width() / 2) * scale),
                              (view->height() - fitted.height()) / 2 + int((20 + b.height() / 2) * scale));
        QTest::mouseClick(view, Qt::LeftButton, {}, inSecond);
        QCOMPARE(givensAndGroups().second, byFirstAppearance(second.regions));
        QCOMPARE(questions, 0);
        QVERIFY(redIn(view, page, 0, a.width() + 40) == 0 && redIn(view, page, a.width() + 40, page.width()) > 0);
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(givensAndGroups().second, byFirstAppearance(first.regions));
        // The red outline follows the board back.
        QVERIFY(redIn(view, page, 0, a.width() + 40) > 0 && redIn(view, page, a.width() + 40, page.width()) == 0);
        press(Qt::CTRL | Qt::ALT | Qt::Key_I);
        QCOMPARE(givensAndGroups().second, byFirstAppearance(second.regions));
        QCOMPARE(questions, 0);

        // Once the board has changed, taking another grid asks first.
        QCOMPARE(int(state().puzzle.selCell), 1);
        press(Qt::Key_3);
        QCOMPARE(int(state().puzzle.board.cells[1].digit), 3);
        answer = platform::SaveAnswer::cancel;
        press(Qt::CTRL | Qt::ALT | Qt::Key_I);
        QCOMPARE(questions, 1);
        QCOMPARE(givensAndGroups().second, byFirstAppearance(second.regions));
        QCOMPARE(int(state().puzzle.board.cells[1].digit), 3);
    }

    // Wherever the main window stands, the view shows on the screen and
    // covers none of its controls: beside it, shrunk to the room there, or
    // over the board when there is no room beside it.
    void comparisonViewCoversNoControl_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("centred");
        QTest::newRow("large screen") << largeScreen << false;
        QTest::newRow("1366 x 768, window in the middle") << QRect(0, 0, 1366, 768) << true;
        QTest::newRow("1366 x 768, window at the left") << QRect(0, 0, 1366, 768) << false;
        QTest::newRow("no room beside the window") << QRect(0, 0, 800, 1000) << false;
    }
    void comparisonViewCoversNoControl()
    {
        QFETCH(QRect, screen);
        QFETCH(bool, centred);
        form->seams.screenArea = [screen](const QWidget&) { return screen; };
        const QSize outer = form->frameGeometry().size();
        form->move(centred ? screen.left() + (screen.width() - outer.width()) / 2 : screen.left(), screen.top());
        readWithCommand(saved(QStringLiteral("puzzel.png"), pngOf(pictureOf(withoutSolution(singlesPuzzle)))));
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
        QWidget* view = unit1::pictureView(window());
        QVERIFY(view != nullptr && view->isVisible());
        const QRect placed = view->frameGeometry();
        QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y())
                                                          .arg(placed.width()).arg(placed.height())));
        QVERIFY(view->width() >= 120 && view->height() >= 120);
        for (const QWidget* control : form->findChildren<QWidget*>()) {
            if (!control->isVisible() || control == form->PaintBox1 || control == form->windowSurface
                || control->isWindow() || control->parentWidget() != form.get())
                continue;
            const QRect shown(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(!shown.intersects(placed), qPrintable(control->objectName()));
        }
    }

    // The view is there once a picture was read; its command shows it beside
    // the main window, whose pixels stay as they are, and closing the view
    // takes the check mark away.
    void comparisonViewFollowsItsCommand()
    {
        QAction* action = unit1::commandAction(state(), "pictureViewAction");
        QVERIFY(!action->isEnabled());
        readWithCommand(saved(QStringLiteral("puzzel.png"), pngOf(pictureOf(withoutSolution(singlesPuzzle)))));
        QVERIFY(action->isEnabled());
        QVERIFY(!action->isChecked());
        const QImage before = windowImage();
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
        QWidget* view = unit1::pictureView(window());
        QVERIFY(view != nullptr && view->isVisible());
        QVERIFY(action->isChecked());
        QVERIFY(view->isWindow());
        QVERIFY(!view->frameGeometry().intersects(form->frameGeometry()));
        QCOMPARE(windowImage(), before);
        const QImage shown = view->grab().toImage();
        QVERIFY(countColour(shown, wholeBoard(shown), 0xFF0000) > 0);  // the grid's outline
        int dark = 0;  // the picture's lines, scaled
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                dark += qGray(shown.pixel(x, y)) < 64;
        QVERIFY(dark > 0);
        view->close();
        QVERIFY(!view->isVisible());
        QVERIFY(!action->isChecked());
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
        QVERIFY(view->isVisible());
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
        QVERIFY(!view->isVisible());
        QVERIFY(!action->isChecked());
        // A language chosen while it is open renames it.
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
        unit1::chooseLanguage(window(), platform::Language::english);
        QTRY_COMPARE(view->windowTitle(), QStringLiteral("Photo read"));
        unit1::chooseLanguage(window(), platform::Language::dutch);
        QTRY_COMPARE(view->windowTitle(), QStringLiteral("Gelezen foto"));
    }
};

static Register<PictureImportTests> pictureImportTests;

#include "picture_import_tests.moc"
