// The platform layer on its own: canvas pixels, fonts, buttons, dialogs and
// the browser seam.
#include "window_fixture.h"

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

using namespace window_test;

namespace {

// Checks canvas drawing by counting pixels and measuring the box they fill, and checks buttons and
// dialogs by what their callbacks record. The drawing tests each make a fresh Sheet, whose canvas
// draws into the white image next to it and raises the counter through its callback. The image
// must stay declared before the canvas, since members are built in that order and the canvas takes
// its address. A Sheet must not be copied: the copy's canvas callback would still count in the old
// one.
struct Sheet {
    QImage image{60, 60, QImage::Format_RGB32};
    int changes = 0;
    platform::Canvas canvas{&image, [this] { ++changes; }};
    Sheet() { image.fill(Qt::white); }
};

}  // namespace

// Qt Test runs each private slot as a test of its own, so a helper placed among the slots would
// run as one too. The tests share no members.
class PlatformTests : public QObject {
    Q_OBJECT
private slots:

    void lineCoversBothEnds()
    {
        Sheet s;
        s.canvas.line(3, 5, 10, 5);
        s.canvas.line(20, 2, 20, 9);
        s.canvas.line(30, 30, 40, 40);
        QCOMPARE(boundsOf(s.image, {0, 0, 15, 15}, black).left, 3);
        // The box's right and bottom are one past the last pixel: the line fills columns 3 to 10,
        // which gives right 11 and 8 pixels.
        QCOMPARE(boundsOf(s.image, {0, 0, 15, 15}, black).right, 11);
        QCOMPARE(countColour(s.image, {0, 0, 15, 15}, black), 8);
        QCOMPARE(countColour(s.image, {15, 0, 25, 15}, black), 8);
        const Box diagonal = boundsOf(s.image, {25, 25, 60, 60}, black);
        QCOMPARE(diagonal.left, 30);
        QCOMPARE(diagonal.right, 41);
        QCOMPARE(diagonal.bottom, 41);
        // One pixel for each step from 30 to 40, both ends included, makes 11; a thicker or
        // smoothed diagonal would give another count.
        QCOMPARE(countColour(s.image, {25, 25, 60, 60}, black), 11);
        // One report for each line drawn. The white fill in the constructor goes straight to the
        // image and is not counted.
        QCOMPARE(s.changes, 3);
    }

    void rectangleOutlineStopsBeforeRightAndBottom()
    {
        Sheet s;
        s.canvas.brush.style = platform::BrushStyle::clear;
        s.canvas.rectangle(10, 10, 20, 15);
        QCOMPARE(boundsOf(s.image, {0, 0, 60, 60}, black).right, 20);
        QCOMPARE(boundsOf(s.image, {0, 0, 60, 60}, black).bottom, 15);
        // The outline covers columns 10 to 19 and rows 10 to 14: two full rows of 10, and two side
        // pixels in each of the 3 rows between.
        QCOMPARE(countColour(s.image, {0, 0, 60, 60}, black), 2 * 10 + 2 * 3);
        QVERIFY(isWhite(s.image, 12, 12));

        s.canvas.brush.style = platform::BrushStyle::solid;
        s.canvas.brush.color = Qt::blue;
        s.canvas.rectangle(30, 30, 40, 40);
        QCOMPARE(rgbAt(s.image, 35, 35), 0x0000FFu);
        // The pen's outline lies over the fill, so the last corner inside the bounds is black, and
        // (40, 40) is already outside.
        QCOMPARE(rgbAt(s.image, 39, 39), 0x000000u);
        QVERIFY(isWhite(s.image, 40, 40));
    }

    void fillRectIsSolidWhateverTheBrushStyle()
    {
        Sheet s;
        s.canvas.brush.color = Qt::red;
        s.canvas.brush.style = platform::BrushStyle::clear;
        s.canvas.fillRect(2, 2, 5, 4);
        // Columns 2 to 4 and rows 2 to 3 make 6 pixels, with no outline added and the right and
        // bottom edges left out.
        QCOMPARE(countColour(s.image, {0, 0, 60, 60}, 0xFF0000), 6);
        QCOMPARE(boundsOf(s.image, {0, 0, 60, 60}, 0xFF0000).right, 5);
    }

    void ellipseFitsInsideTheRectangleBounds()
    {
        Sheet s;
        s.canvas.pen.color = Qt::red;
        s.canvas.brush.style = platform::BrushStyle::clear;
        s.canvas.ellipse(5, 5, 43, 43);
        const Box b = boundsOf(s.image, {0, 0, 60, 60}, 0xFF0000);
        QCOMPARE(b.left, 5);
        QCOMPARE(b.top, 5);
        QCOMPARE(b.right, 43);
        QCOMPARE(b.bottom, 43);
        QVERIFY(isWhite(s.image, 24, 24));
        // Equal counts mean that no blended edge pixels exist: whatever is not white is the pure
        // pen colour.
        QCOMPARE(countNonWhite(s.image, {0, 0, 60, 60}), countColour(s.image, {0, 0, 60, 60}, 0xFF0000));
    }

    void fontHeightIsTheWholeCharacterCell()
    {
        for (int height : {11, 16, 32}) {
            const QFont font = platform::fontForCellHeight("arial", height);
            const QFontMetrics metrics(font);
            // The height asked for is ascent plus descent, not the point size or the height of a
            // capital.
            QCOMPARE(metrics.ascent() + metrics.descent(), height);
            // QFontInfo tells which font was really found, so this needs Liberation Sans on the
            // machine to stand in for Arial.
            QCOMPARE(QFontInfo(font).family(), QString("Liberation Sans"));
        }
    }

    void textStandsBelowAndRightOfItsPosition()
    {
        Sheet s;
        s.canvas.font.height = 32;
        s.canvas.font.color = Qt::black;
        s.canvas.textOut(10, 12, "1");
        // The sheet's font name is left at its default, so that default must have the same ascent
        // as "arial" for the baseline check below to hold.
        const QFontMetrics metrics(platform::fontForCellHeight("arial", 32));
        const Box b = boundsOf(s.image, {0, 0, 60, 60}, black);
        QVERIFY(b.left >= 10);
        QVERIFY(b.top >= 12);
        // "1" sits on the baseline, which lies ascent rows below the top.
        QCOMPARE(b.bottom, 12 + metrics.ascent());
        // Only the glyph is drawn, in the pure colour.
        QCOMPARE(countNonWhite(s.image, {0, 0, 60, 60}), countColour(s.image, {0, 0, 60, 60}, black));
    }

    void latchButtonsKeepExactlyOneDown()
    {
        QWidget owner;
        QButtonGroup group;
        // The buttons are declared after the owner and the group, so they are destroyed before the
        // two objects they were given.
        platform::LatchButton a(&owner, &group, {"a", 0, 0, 20, 20, "a", "", {"Arial", 12, Qt::black}});
        platform::LatchButton b(&owner, &group, {"b", 30, 0, 20, 20, "b", "", {"Arial", 12, Qt::black}});
        int clicks = 0;
        bool latchedWhenRun = false;
        b.onClick = [&](platform::LatchButton* sender) {
            ++clicks;
            latchedWhenRun = sender->latched();
        };
        // Latched from code first, so that the click on b has another button to release.
        a.latch();
        QTest::mouseClick(&b, Qt::LeftButton);
        QVERIFY(b.latched());
        QVERIFY(!a.latched());
        // The handler read the latch while it ran, so the button must go down before onClick is
        // called.
        QVERIFY(latchedWhenRun);
        // A click on the button that is already down leaves it down, yet still runs its handler,
        // hence 2 clicks.
        QTest::mouseClick(&b, Qt::LeftButton);
        QVERIFY(b.latched());
        QCOMPARE(clicks, 2);
        a.latch();
        QVERIFY(!b.latched());
        // Losing the latch to another button does not run b's onClick.
        QCOMPARE(clicks, 2);
        QCOMPARE(b.focusPolicy(), Qt::NoFocus);
    }

    void speedButtonReportsEveryMouseButton()
    {
        QWidget owner;
        platform::SpeedButton button(&owner, {"s", 0, 0, 23, 22, "+", "", {"Arial", 27, Qt::black, true}}, 3);
        std::vector<std::pair<char, Qt::MouseButton>> seen;
        button.onMouseDown = [&](platform::SpeedButton* sender, Qt::MouseButton b, int, int) {
            // A failing QCOMPARE returns from this lambda only; the press is then not recorded,
            // and the comparison of the whole list fails as well.
            QCOMPARE(sender->tag, 3);
            seen.push_back({'d', b});
        };
        button.onMouseUp = [&](platform::SpeedButton*, Qt::MouseButton b, int, int) { seen.push_back({'u', b}); };
        for (auto b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            QTest::mousePress(&button, b);
            // The point (200, 200) lies far outside the 23 by 22 button: a release must be
            // reported even when the mouse has left it.
            QTest::mouseRelease(&button, b, {}, QPoint(200, 200));
        }
        const std::vector<std::pair<char, Qt::MouseButton>> expected = {
            {'d', Qt::LeftButton}, {'u', Qt::LeftButton},   {'d', Qt::RightButton},
            {'u', Qt::RightButton}, {'d', Qt::MiddleButton}, {'u', Qt::MiddleButton}};
        QVERIFY(seen == expected);

        button.setEnabled(false);
        QTest::mousePress(&button, Qt::LeftButton);
        // The list still has its 6 entries, so a press on a disabled button does not reach
        // onMouseDown.
        QCOMPARE(seen.size(), expected.size());
    }

    // Qt's own buttons and dialogs speak Dutch, as the program does.
    void qtsOwnTextsAreDutch()
    {
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        // The ampersand marks the shortcut letter in a Qt caption and is taken out, so only the
        // word is compared.
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annuleren"));
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')), QStringLiteral("Opslaan"));
        QFileDialog dialog;
        // Qt's own dialog is needed here: the search below looks for a button box among its child
        // widgets, and a native dialog is drawn by the system.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* accept = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(accept != nullptr);
        QCOMPARE(accept->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annuleren"));
    }

    // The dialog's filter goes to the chooser with the name it starts with.
    void fileDialogKeepsTheLastChosenName()
    {
        QStringList offered;
        QStringList filters;
        std::optional<QString> answer = QString("/tmp/brox_a");
        // The chooser holds its variables by reference, so resetting the answer later makes the
        // second call return nothing, as a cancelled dialog does.
        const platform::FileChooser chooser = [&](platform::FileDialogKind, QWidget*, const QString& current,
                                                  const QString& filter) {
            offered << current;
            filters << filter;
            return answer;
        };
        platform::FileDialog dialog(platform::FileDialogKind::open, nullptr, chooser);
        dialog.filter = QStringLiteral("Tekstvorm (*.txt)");
        QVERIFY(dialog.execute());
        QCOMPARE(dialog.fileName, QString("/tmp/brox_a"));
        answer.reset();
        // A cancel makes execute return false and leaves the earlier name in place.
        QVERIFY(!dialog.execute());
        QCOMPARE(dialog.fileName, QString("/tmp/brox_a"));
        // The first call starts with an empty name, the second with the name chosen in the first.
        QCOMPARE(offered, QStringList({"", "/tmp/brox_a"}));
        QCOMPARE(filters, QStringList({"Tekstvorm (*.txt)", "Tekstvorm (*.txt)"}));
    }
};

static Register<PlatformTests> registerPlatformTests;

#include "platform_tests.moc"
