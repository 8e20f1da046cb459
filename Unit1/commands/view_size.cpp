// The view-size commands, the remembered size and the fit to the screen.
#include "Unit1/commands/view_size.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/window_state.h"
#include "platform/settings.h"
#include "platform/view_scale.h"
#include "translations/texts.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace unit1 {

namespace {

const QString settingsKey = QStringLiteral("weergave/grootte");

// Room for a title bar while the window manager has not said how large its
// frame is (before the first display).
constexpr int assumedTitleBar = 32;
// Below this a cell's text can no longer be read.
constexpr double smallestFit = 0.5;

bool offered(int percent)
{
    return std::find(std::begin(viewSizes), std::end(viewSizes), percent) != std::end(viewSizes);
}

}  // namespace

// The commands and the chosen size of one window; it lives as long as the
// window and refits it when it is shown or its screen changes.
class ViewSize : public QObject {
public:
    explicit ViewSize(TForm1& form);

    TForm1& form;
    int chosen = 100;
    QAction* menuAction;
    QAction* zoomIn;
    QAction* zoomOut;
    QActionGroup* sizeGroup;

    // `always`: rescale even when the scale stays, for controls built at it.
    void fit(bool always = false);
    void step(int direction);
    // The texts of the items in the language in use.
    void nameItems();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchScreen();
    void showChosen();

    QScreen* watchedScreen_ = nullptr;
    bool windowWatched_ = false;
};

namespace {

// The largest scale, in whole pixels per cell, at which the window and its
// frame fit the free area of its screen; no limit when the area is unknown.
double fitScale(const TForm1& form)
{
    const QRect area = form.seams.screenArea(form);
    if (area.isEmpty())
        return viewSizes[std::size(viewSizes) - 1] / 100.0;
    QSize frame = form.frameGeometry().size() - form.size();
    if (frame.width() <= 0 && frame.height() <= 0)
        frame = QSize(0, assumedTitleBar);
    const double across = double(area.width() - frame.width()) / TForm1::clientWidth;
    const double down = double(area.height() - frame.height()) / TForm1::clientHeight;
    const double fit = std::floor(std::min(across, down) * cellPitch) / cellPitch;
    return std::max(fit, smallestFit);
}

// The design size is always offered: the window then shows as large as the
// screen allows. Any larger size only when the screen holds it whole.
bool fitsScreen(int percent, double fit)
{
    return percent <= 100 || percent / 100.0 <= fit;
}

// A window grown past its screen's edge comes back inside as far as it can.
void keepOnScreen(TForm1& form)
{
    if (!form.isVisible())
        return;
    const QRect area = form.seams.screenArea(form);
    if (area.isEmpty())
        return;
    const QRect frame = form.frameGeometry();
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        form.move(x, y);
}

}  // namespace

ViewSize::ViewSize(TForm1& form) : QObject(&form), form(form)
{
    form.state.viewSize = this;
    auto* menu = new QMenu(&form);  // its line comes from the command table
    menu->setToolTipsVisible(true);  // says why a size is greyed
    menuAction = menu->menuAction();

    zoomIn = menu->addAction(QString());
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn, &QAction::triggered, this, [this] { step(+1); });
    zoomOut = menu->addAction(QString());
    zoomOut->setShortcuts(QKeySequence::ZoomOut);
    connect(zoomOut, &QAction::triggered, this, [this] { step(-1); });
    menu->addSeparator();

    sizeGroup = new QActionGroup(this);
    for (int percent : viewSizes) {
        QAction* size = menu->addAction(QString::number(percent) + QStringLiteral(" %"));
        size->setCheckable(true);
        size->setData(percent);
        sizeGroup->addAction(size);
        if (percent == 100)
            size->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
        connect(size, &QAction::triggered, this, [this, percent] { chooseViewSize(this->form, percent); });
    }
    for (QAction* action : menu->actions())
        action->setShortcutContext(Qt::WindowShortcut);

    const int remembered = platform::openSettings()->value(settingsKey, 100).toInt();
    chosen = offered(remembered) ? remembered : 100;
    form.installEventFilter(this);
    nameItems();
    fit(true);
}

void ViewSize::nameItems()
{
    zoomIn->setText(Texts::tr("Inzoomen"));
    zoomOut->setText(Texts::tr("Uitzoomen"));
    showChosen();
}

// A size the screen cannot hold is shown greyed with the reason, so it is
// never chosen and stored while nothing changes.
void ViewSize::showChosen()
{
    const double fit = fitScale(form);
    for (QAction* size : sizeGroup->actions()) {
        const bool available = fitsScreen(size->data().toInt(), fit);
        size->setEnabled(available);
        size->setToolTip(available ? QString() : Texts::tr("past niet op dit scherm"));
        size->setChecked(size->data().toInt() == chosen);
    }
}

void ViewSize::fit(bool always)
{
    const double fit = fitScale(form);
    const double scale = std::min(chosen / 100.0, fit);
    showChosen();
    zoomIn->setEnabled(std::any_of(std::begin(viewSizes), std::end(viewSizes), [&](int percent) {
        return percent / 100.0 > scale && percent / 100.0 <= fit;
    }));
    zoomOut->setEnabled(scale > viewSizes[0] / 100.0);
    if (scale == platform::viewScale(&form) && !always)
        return;
    // The candidate outline goes with the old picture; a hint shown but not
    // carried out stays, so the next press carries it out, and its frames
    // are drawn again on the board at its new size.
    dropHover(form);
    platform::rescaleWindow(&form, scale);
    keepOnScreen(form);
    form.PaintBox1->flush();
    showPendingHint(form);
}

// One size up or down from what is shown; a size the screen cannot hold is
// never stepped to.
void ViewSize::step(int direction)
{
    const double shown = platform::viewScale(&form);
    const double fit = fitScale(form);
    int next = 0;
    if (direction > 0) {
        for (int percent : viewSizes)
            if (percent / 100.0 > shown && percent / 100.0 <= fit) {
                next = percent;
                break;
            }
    } else {
        for (int percent : viewSizes)
            if (percent / 100.0 < shown)
                next = percent;
    }
    if (next != 0)
        chooseViewSize(form, next);
}

bool ViewSize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &form)
        return false;
    // The window manager's frame becomes known only after the first
    // display, mostly together with a move of the window.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move) {
        watchScreen();
        fit();
    }
    return false;
}

// Refits when the window moves to another screen or its screen's free area
// changes (a panel added, a resolution changed).
void ViewSize::watchScreen()
{
    QWindow* window = form.windowHandle();
    if (window == nullptr)
        return;
    if (!windowWatched_) {
        windowWatched_ = true;
        connect(window, &QWindow::screenChanged, this, [this] {
            watchScreen();
            fit();
        });
    }
    if (window->screen() == watchedScreen_)
        return;
    if (watchedScreen_ != nullptr)
        disconnect(watchedScreen_, nullptr, this, nullptr);
    watchedScreen_ = window->screen();
    if (watchedScreen_ != nullptr)
        connect(watchedScreen_, &QScreen::availableGeometryChanged, this, [this] { fit(); });
}

void installViewSize(TForm1& form)
{
    new ViewSize(form);
}

QAction* viewSizeAction(TForm1& form)
{
    return form.state.viewSize != nullptr ? form.state.viewSize->menuAction : nullptr;
}

int chosenViewSize(TForm1& form)
{
    return form.state.viewSize != nullptr ? form.state.viewSize->chosen : 100;
}

void chooseViewSize(TForm1& form, int percent)
{
    if (form.state.viewSize == nullptr || !offered(percent) || !fitsScreen(percent, fitScale(form)))
        return;
    form.state.viewSize->chosen = percent;
    platform::openSettings()->setValue(settingsKey, percent);
    form.state.viewSize->fit();
}

void nameViewSizes(TForm1& form)
{
    if (form.state.viewSize != nullptr)
        form.state.viewSize->nameItems();
}

void fitViewSize(TForm1& form)
{
    if (form.state.viewSize != nullptr)
        form.state.viewSize->fit();
}

}  // namespace unit1
