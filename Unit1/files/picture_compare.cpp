// The tool window that shows the picture read beside the main window.
#include "Unit1/files/picture_compare.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/window_state.h"
#include "platform/view_scale.h"
#include "translations/texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTransform>

#include <algorithm>

namespace unit1 {

namespace {

// The view's longest side when it first shows; the user may resize it.
constexpr int viewSide = 480;
constexpr int gap = 8;
// The smallest view worth showing beside the window.
constexpr QSize leastSize(120, 120);

// `natural` made no larger than `room`, keeping its shape.
QSize fitted(QSize natural, QSize room)
{
    return natural.boundedTo(room) == natural ? natural : natural.scaled(room, Qt::KeepAspectRatio);
}

// Before the commands exist there is no mark to set.
void followCheck(TForm1& form, bool shown)
{
    if (QAction* action = commandAction(form.state, "pictureViewAction"))
        action->setChecked(shown);
}

// The picture scaled to fit, centred, on the window's background; the
// outline drawn over it in the board's circle red.
class PictureWindow : public QWidget {
public:
    explicit PictureWindow(TForm1& owner) : QWidget(&owner, Qt::Tool), owner_(owner)
    {
        // The keyboard stays with the board, where corrections are typed.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setObjectName(QStringLiteral("pictureWindow"));
        nameInLanguage();
    }

    // A new picture brings its own shape, so the size follows it.
    void take(const QImage& picture, const std::vector<QPolygonF>& outlines, std::size_t shown,
              std::function<void(std::size_t)> pick)
    {
        if (picture.size() != picture_.size())
            resize(picture.size().scaled(viewSide, viewSide, Qt::KeepAspectRatio).expandedTo(leastSize));
        picture_ = picture;
        outlines_ = outlines;
        shown_ = shown;
        pick_ = std::move(pick);
        setCursor(outlines_.size() > 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }

    // Beside the main window on the side with more room, shrunk to fit it;
    // without room beside it, over the board's area at its right edge,
    // below the buttons and above the message line, so that no control of
    // the window is covered. Its frame is taken to be as wide as the main
    // window's, which it is before it first shows.
    void placeBesideOwner()
    {
        const QRect owner = owner_.frameGeometry();
        const QRect room = owner_.seams.screenArea(owner_);
        const QSize frame = owner.size() - owner_.size();
        const QSize natural = picture_.size().scaled(viewSide, viewSide, Qt::KeepAspectRatio).expandedTo(leastSize);
        const int rightRoom = room.right() - owner.right() - gap, leftRoom = owner.left() - room.left() - gap;
        const int sideRoom = std::max(rightRoom, leftRoom) - frame.width();
        if (sideRoom >= leastSize.width()) {
            resize(fitted(natural, QSize(sideRoom, room.height() - frame.height())));
            const int outerWidth = width() + frame.width(), outerHeight = height() + frame.height();
            const int x = rightRoom >= leftRoom ? owner.right() + 1 + gap : owner.left() - gap - outerWidth;
            move(x, std::clamp(owner.top(), room.top(), std::max(room.top(), room.bottom() + 1 - outerHeight)));
            return;
        }
        const QRect layoutArea(boardAreaLeft, boardAreaTop, boardAreaSide, boardAreaSide);
        const QRect area = platform::toView(layoutArea, platform::viewScale(&owner_))
                               .translated(owner_.mapToGlobal(QPoint(0, 0)))
                               .intersected(room);
        resize(fitted(natural, area.size() - frame));
        move(area.right() + 1 - width() - frame.width(), area.top());
    }

protected:
    // A language chosen while the view is open renames it too.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            nameInLanguage();
        QWidget::changeEvent(event);
    }

    // Picture pixels map to the view by one scale each way, kept equal.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (picture_.isNull())
            return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target(), picture_);
        const QTransform shown = toView();
        for (std::size_t i = 0; i < outlines_.size(); ++i) {
            painter.setPen(i == shown_ ? QPen(Qt::red, 2) : QPen(Qt::blue, 2, Qt::DashLine));
            painter.drawPolygon(shown.map(outlines_[i]));
        }
    }

    // A click inside a grid takes that grid, unless the board holds it.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (picture_.isNull() || event->button() != Qt::LeftButton || !pick_)
            return;
        const QPointF at = toView().inverted().map(event->position());
        for (std::size_t i = 0; i < outlines_.size(); ++i)
            if (outlines_[i].containsPoint(at, Qt::OddEvenFill)) {
                pick_(i);
                return;
            }
    }

    // However the view is closed (its command, the title bar), the check
    // mark goes.
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        followCheck(owner_, false);
    }

private:
    void nameInLanguage()
    {
        setWindowTitle(Texts::tr("Gelezen foto"));
        setAccessibleName(Texts::tr("gelezen foto"));
        setAccessibleDescription(Texts::tr("de foto waaruit de puzzel gelezen is, om mee te vergelijken"));
    }

    // Where the picture stands in the view: scaled to fit, centred.
    QRect target() const
    {
        const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        return {QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
    }
    QTransform toView() const
    {
        const QRect to = target();
        return QTransform::fromTranslate(to.x(), to.y())
            .scale(double(to.width()) / picture_.width(), double(to.height()) / picture_.height());
    }

    TForm1& owner_;
    QImage picture_;
    std::vector<QPolygonF> outlines_;
    std::size_t shown_ = 0;
    std::function<void(std::size_t)> pick_;
};

// The view belongs to the main window and goes with it.
PictureWindow* shownView(TForm1& form)
{
    return static_cast<PictureWindow*>(form.state.pictureView.data());
}

}  // namespace

// The view is made hidden, so that the command shows it when asked.
void showReadPicture(TForm1& form, const QImage& picture, const std::vector<QPolygonF>& outlines, std::size_t shown,
                     std::function<void(std::size_t)> pick)
{
    if (form.state.pictureView.isNull())
        form.state.pictureView = new PictureWindow(form);
    shownView(form)->take(picture, outlines, shown, std::move(pick));
    if (QAction* action = commandAction(form.state, "pictureViewAction"))
        action->setEnabled(true);
}

// Placed anew each time, as the main window may have moved.
void togglePictureView(TForm1& form)
{
    if (form.state.pictureView.isNull()) {
        followCheck(form, false);
        return;
    }
    if (form.state.pictureView->isVisible()) {
        form.state.pictureView->close();
        return;
    }
    shownView(form)->placeBesideOwner();
    form.state.pictureView->show();
    followCheck(form, true);
}

// A view of a window that went has gone with it.
void installPictureView(TForm1& form)
{
    for (const char* name : {"pictureViewAction", "otherGridAction"})
        if (QAction* action = commandAction(form.state, name))
            action->setEnabled(false);
}

// Only the tests look at the view from outside.
QWidget* pictureView(TForm1& form)
{
    return form.state.pictureView;
}

}  // namespace unit1
