// The main window: every control of the layout, the board surface and the
// window's own drawing surface, and the event handlers the controls call.
// The handlers live in files by concern: window and mode display, board
// painting, board input, mode commands, hint command, file commands, undo
// and the question about unsaved changes.
#pragma once

#include "Unit1/window_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/grid_surface.h"
#include "platform/live_status.h"
#include "platform/seams.h"
#include "platform/surface.h"

#include <QButtonGroup>
#include <QWidget>

#include <cstdint>

namespace unit1 {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs FormCreate with a fresh window state;
    // the window asks the user and reaches the system through `seams`.
    explicit TForm1(platform::Seams seams = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    static constexpr int clientWidth = 746;
    static constexpr int clientHeight = 872;

    // The window's own drawing surface: the whole client area behind the
    // controls, painted in the window's background colour.
    platform::Surface* windowSurface;

    platform::PushButton* loadBtn;
    platform::PushButton* storeBtn;
    QButtonGroup* modeGroup;
    platform::LatchButton* gridBtn;
    platform::LatchButton* digitBtn;
    platform::LatchButton* playBtn;
    platform::Label* Label3;
    platform::PushButton* helpBtn;
    platform::Label* Label1;
    platform::Label* Label2;
    platform::CheckBox* CheckBox1;
    platform::SpeedButton* hminBtn;
    platform::StaticText* StaticText1;
    platform::SpeedButton* hplusBtn;
    platform::SpeedButton* vminBtn;
    platform::StaticText* StaticText2;
    platform::SpeedButton* vplusBtn;
    platform::CheckBox* warningbox;
    platform::PushButton* hintBtn;
    platform::PushButton* optresetBtn;
    platform::PushButton* clearBtn;
    // The board; it holds the keyboard and is read as a table of cells.
    platform::GridSurface* PaintBox1;
    platform::Label* msglabel;
    // Speaks each new message and what the window is asked to say aloud.
    platform::LiveStatus* spoken;
    // The window's own dialogs and openers; a test may replace any of them
    // while the window lives. Declared before the dialogs that ask through
    // it.
    platform::Seams seams;
    platform::FileDialog OpenDialog1{platform::FileDialogKind::open, this, seams.fileChooser};
    platform::FileDialog SaveDialog1{platform::FileDialogKind::save, this, seams.fileChooser};
    platform::FileDialog TextDialog{platform::FileDialogKind::save, this, seams.fileChooser};
    platform::Timer* Timer1;

    // The puzzle shown and everything the window keeps while it lives.
    WindowState state;

    // Gives the captions with words their texts in the language in use.
    void showCaptions();

    // Gives the keyboard focus back to the board, where the window's keys
    // act and a screen reader follows the selected cell.
    void setActiveControlNone();

    // Window and mode display.
    void FormCreate();
    void hplusBtnMouseDown(platform::SpeedButton* sender, Qt::MouseButton button, int x, int y);
    void hplusBtnMouseUp(platform::SpeedButton* sender, Qt::MouseButton button, int x, int y);
    void Timer1Timer();
    void helpBtnClick();
    void CheckBox1Click();
    void warningboxClick();

    // Board painting.
    void PaintBox1Paint();

    // Board input. `key` is a virtual-key number (platform/keys.h).
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PaintBox1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void PaintBox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void FormKeyDown(std::uint16_t& key, Qt::KeyboardModifiers shift);
    void FormKeyPress(QChar& key);

    // Mode commands.
    void gridBtnClick();
    void digitBtnClick();
    void playBtnClick();
    void clearBtnClick();
    void optresetBtnClick();

    // Hint command.
    void hintBtnClick();

    // File commands.
    void loadBtnClick();
    void storeBtnClick();
    // Saves through the save dialog with its message; true when written.
    bool saveWithDialog();

protected:
    // Key preview: every key meant for this window or one of its controls
    // goes to FormKeyDown and FormKeyPress instead, but for the Menu key and
    // Shift+F10, which open the context menu. A dialog of the window that
    // closes with the keyboard hands it back to the window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Unsaved changes are asked about first; a cancel keeps the window open.
    void closeEvent(QCloseEvent* event) override;
    // The first show asks for the keyboard, which a window system without a
    // window manager gives to nobody.
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    // True for a modal dialog of this window that is closing, or another
    // window of it that closes with the keyboard.
    bool ownsClosingWindow(QObject* watched) const;
    // Makes the window the active one again after such a window closed,
    // unless another dialog of the program took over meanwhile.
    void reclaimKeyboard();

    bool shownOnce_ = false;
};

}  // namespace unit1
