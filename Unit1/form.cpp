// The window itself: its controls at their places, the key preview and the
// focus rule.
#include "Unit1/TForm1.h"

#include "Unit1/board/accessibility.h"
#include "Unit1/board/board_view.h"
#include "Unit1/board/same_digits.h"
#include "Unit1/colours.h"
#include "Unit1/commands/command_table.h"
#include "Unit1/commands/language_choice.h"
#include "Unit1/commands/size_commands.h"
#include "Unit1/commands/view_size.h"
#include "Unit1/files/clipboard_commands.h"
#include "Unit1/files/picture_compare.h"
#include "Unit1/files/text_form_commands.h"
#include "Unit1/history/last_puzzle.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/large_groups.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/setter/new_puzzle_command.h"
#include "platform/keys.h"
#include "platform/view_scale.h"
#include "puzzle_core/input_commands.h"
#include "translations/texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

namespace unit1 {

namespace {

using platform::CaptionFont;
using platform::ControlLayout;

const QString arial = QStringLiteral("Arial");
const QColor windowText;  // invalid: the system's window-text colour

CaptionFont captionFont(int height, QColor colour, bool bold = false)
{
    return CaptionFont{arial, height, colour, bold};
}

// The captions that have words, by control; the others are signs and
// numbers the same in every language.
struct Caption {
    const char* control;
    const char* text;
};
const Caption captions[] = {
    {"loadBtn", QT_TRANSLATE_NOOP("brokkel", "open")},
    {"storeBtn", QT_TRANSLATE_NOOP("brokkel", "save")},
    {"gridBtn", QT_TRANSLATE_NOOP("brokkel", "rooster")},
    {"digitBtn", QT_TRANSLATE_NOOP("brokkel", "cijfers")},
    {"playBtn", QT_TRANSLATE_NOOP("brokkel", "zoek..")},
    {"Label3", QT_TRANSLATE_NOOP("brokkel", "versie 2.1")},
    {"helpBtn", QT_TRANSLATE_NOOP("brokkel", "help")},
    {"Label1", QT_TRANSLATE_NOOP("brokkel", "horizontaal")},
    {"Label2", QT_TRANSLATE_NOOP("brokkel", "vertikaal")},
    {"CheckBox1", QT_TRANSLATE_NOOP("brokkel", "opties")},
    {"warningbox", QT_TRANSLATE_NOOP("brokkel", "waarschuwingen")},
    {"hintBtn", QT_TRANSLATE_NOOP("brokkel", "hint")},
    {"optresetBtn", QT_TRANSLATE_NOOP("brokkel", "reset opts.")},
    {"clearBtn", QT_TRANSLATE_NOOP("brokkel", "clear")},
};

}  // namespace

TForm1::TForm1(platform::Seams seams, QWidget* parent) : QWidget(parent), seams(std::move(seams))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    platform::sizeScaled(this, QSize(clientWidth, clientHeight));
    setFocusPolicy(Qt::StrongFocus);
    // The classic dialog font; fontconfig would turn an unknown face into an
    // arbitrary one, so the metric-compatible substitute is named here.
    QFont dialogFont;
    dialogFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                            QStringLiteral("Liberation Sans")});
    dialogFont.setPixelSize(11);
    platform::fontScaled(this, dialogFont);

    installLanguageChoice(*this);
    createControls();
    showCaptions();  // tooltips and accessible texts come with the commands
    installViewSize(*this);
    qApp->installEventFilter(this);
    FormCreate();
    installCommands(*this);
    installSameDigits(*this);
    installLargeGroups(*this);
    installPictureView(*this);
    installSizeKeys(*this);
    nameControls(*this);
    installUndo(*this);
    installTextFormDialogs(*this);
    installDropTarget(*this);
    installLastPuzzle(*this);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    // A new puzzle being made gives the window its cursor back while it lives.
    state.newPuzzle.running.reset();
    // The children reach the window state while they go; it goes after them.
    while (!children().isEmpty())
        delete children().constFirst();
}

void TForm1::createControls()
{
    windowSurface = new platform::Surface(this, palette().color(QPalette::Window));
    windowSurface->setObjectName(QStringLiteral("windowSurface"));
    windowSurface->setBounds(0, 0, clientWidth, clientHeight);
    windowSurface->canvas().brush.color = palette().color(QPalette::Window);
    windowSurface->setMouseTracking(false);
    windowSurface->lower();

    loadBtn = new platform::PushButton(
        this, {"loadBtn", 8, 8, 57, 28, "", "", captionFont(19, Qt::blue)});
    storeBtn = new platform::PushButton(
        this, {"storeBtn", 72, 8, 57, 28, "", "", captionFont(19, Qt::blue)});

    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    gridBtn = new platform::LatchButton(
        this, modeGroup, {"gridBtn", 160, 8, 73, 28, "", "", captionFont(19, clMaroon)});
    digitBtn = new platform::LatchButton(
        this, modeGroup, {"digitBtn", 240, 8, 73, 28, "", "", captionFont(19, clMaroon)});
    playBtn = new platform::LatchButton(
        this, modeGroup, {"playBtn", 320, 8, 73, 28, "", "", captionFont(19, clBlack)});
    gridBtn->latch();

    Label3 = new platform::Label(this, {"Label3", 488, 16, 55, 16, "", "", captionFont(13, windowText)});
    helpBtn = new platform::PushButton(
        this, {"helpBtn", 664, 8, 65, 28, "", "", captionFont(19, clFuchsia)});

    Label1 = new platform::Label(this, {"Label1", 32, 48, 60, 15, "", "", captionFont(12, windowText)});
    Label2 = new platform::Label(this, {"Label2", 184, 48, 45, 15, "", "", captionFont(12, windowText)});
    CheckBox1 = new platform::CheckBox(
        this, {"CheckBox1", 320, 48, 81, 17, "", "", captionFont(16, windowText)});

    hminBtn = new platform::SpeedButton(this, {"hminBtn", 8, 64, 23, 22, "-", "", captionFont(27, windowText, true)}, 2);
    StaticText1 = new platform::StaticText(this, {"StaticText1", 32, 64, 73, 25, "9", "", captionFont(19, windowText, true)});
    hplusBtn = new platform::SpeedButton(this, {"hplusBtn", 104, 64, 23, 22, "+", "", captionFont(27, windowText, true)}, 1);
    vminBtn = new platform::SpeedButton(this, {"vminBtn", 160, 64, 23, 22, "-", "", captionFont(27, windowText, true)}, 4);
    StaticText2 = new platform::StaticText(this, {"StaticText2", 184, 64, 73, 25, "9", "", captionFont(19, clBlack, true)});
    vplusBtn = new platform::SpeedButton(this, {"vplusBtn", 256, 64, 23, 22, "+", "", captionFont(27, windowText, true)}, 3);

    warningbox = new platform::CheckBox(
        this, {"warningbox", 320, 72, 145, 17, "", "", captionFont(16, clBlack)});
    hintBtn = new platform::PushButton(
        this, {"hintBtn", 488, 64, 73, 28, "", "", captionFont(19, clFuchsia)});
    optresetBtn = new platform::PushButton(
        this, {"optresetBtn", 576, 64, 75, 28, "", "", captionFont(13, clTeal)});
    clearBtn = new platform::PushButton(this, {"clearBtn", 664, 64, 65, 28, "", "", captionFont(19, clRed)});

    PaintBox1 = new platform::GridSurface(this, clWhite);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setBounds(boardAreaLeft, boardAreaTop, boardAreaSide, boardAreaSide);

    msglabel = new platform::Label(this, {"msglabel", 8, 832, 721, 25, "", "", captionFont(16, windowText)});
    spoken = new platform::LiveStatus(this);
    spoken->setObjectName(QStringLiteral("spoken"));
    spoken->announcer = [this](QAccessibleEvent& event) { seams.announcer(event); };

    Timer1 = new platform::Timer(this, 333);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    // The buttons run their commands (command_table); the check boxes and
    // the size buttons report their own clicks and presses.
    CheckBox1->onClick = [this](auto*) { CheckBox1Click(); };
    warningbox->onClick = [this](auto*) { warningboxClick(); };
    // A box's choice becomes the puzzle's option as it changes, by click,
    // key or command, before its click is handled.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        showChanges(*this, puzzle_core::setOption(state.puzzle, puzzle_core::Option::candidates, on));
    });
    connect(warningbox, &QCheckBox::toggled, this, [this](bool on) {
        showChanges(*this, puzzle_core::setOption(state.puzzle, puzzle_core::Option::warnings, on));
    });
    for (auto* button : {hplusBtn, hminBtn, vplusBtn, vminBtn}) {
        button->onMouseDown = [this](auto* sender, auto mouse, int x, int y) {
            hplusBtnMouseDown(sender, mouse, x, y);
        };
        button->onMouseUp = [this](auto* sender, auto mouse, int x, int y) {
            hplusBtnMouseUp(sender, mouse, x, y);
        };
    }
    PaintBox1->onPaint = [this] { PaintBox1Paint(); };
    PaintBox1->onMouseDown = [this](auto mouse, auto shift, int x, int y) {
        PaintBox1MouseDown(mouse, shift, x, y);
    };
    PaintBox1->onMouseMove = [this](auto shift, int x, int y) { PaintBox1MouseMove(shift, x, y); };
    PaintBox1->onMouseUp = [this](auto mouse, auto shift, int x, int y) {
        PaintBox1MouseUp(mouse, shift, x, y);
    };
    PaintBox1->onMouseLeave = [this] { dropHover(*this); };
    PaintBox1->rows = [this] { return int{state.puzzle.board.gridHeight}; };
    PaintBox1->columns = [this] { return int{state.puzzle.board.gridWidth}; };
    PaintBox1->cellText = [this](int index) { return cellDescription(state.puzzle, static_cast<byte>(index + 1)); };
    PaintBox1->current = [this] { return state.puzzle.selCell - 1; };
    PaintBox1->announcer = [this](QAccessibleEvent& event) { seams.announcer(event); };
    Timer1->onTimer = [this](auto*) { Timer1Timer(); };
}

void TForm1::showCaptions()
{
    for (const Caption& caption : captions)
        if (auto* control = findChild<QWidget*>(QLatin1String(caption.control))) {
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                button->setText(translated(caption.text));
            else if (auto* label = qobject_cast<QLabel*>(control))
                label->setText(translated(caption.text));
        }
}

void TForm1::setActiveControlNone()
{
    PaintBox1->setFocus(Qt::OtherFocusReason);
}

bool TForm1::ownsClosingWindow(QObject* watched) const
{
    auto* closing = qobject_cast<QWidget*>(watched);
    if (closing == nullptr || closing == this || !closing->isWindow())
        return false;
    if (!closing->isModal() && !closing->isActiveWindow())
        return false;
    for (const QWidget* owner = closing->parentWidget(); owner != nullptr; owner = owner->parentWidget())
        if (owner == this)
            return true;
    return false;
}

// A window system without a window manager gives the keyboard to nobody
// when a dialog closes, and then no key reaches the window. The request is
// made even when the window seems active: the dialog's own activation may
// still be on its way.
void TForm1::reclaimKeyboard()
{
    if (isVisible() && QApplication::activeModalWidget() == nullptr)
        activateWindow();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        QTimer::singleShot(0, this, &TForm1::reclaimKeyboard);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::Hide && ownsClosingWindow(watched))
        QTimer::singleShot(0, this, &TForm1::reclaimKeyboard);
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || (widget != this && !isAncestorOf(widget)))
        return false;
    // Releases are swallowed too, so that no control acts on a key.
    // A key is one user action.
    if (type == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (opensContextMenu(keyEvent->key(), keyEvent->modifiers())) {
            openContextMenuByKeyboard(*this);
            return true;
        }
        const UserAction action(*this);
        std::uint16_t key = platform::virtualKey(*keyEvent);
        FormKeyDown(key, keyEvent->modifiers());
        const QString text = keyEvent->text();
        if (!text.isEmpty()) {
            QChar character = text.front();
            FormKeyPress(character);
        }
    }
    return true;
}

// A new puzzle still being made is given up once the window may close. The
// position shown is offered again at the next start, also when its changes
// were not saved: the answer was about the file, not about the play.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (mayDiscardChanges(*this)) {
        rememberLastPuzzle(*this);
        cancelNewPuzzle(*this);
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace unit1
