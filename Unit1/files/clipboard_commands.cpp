// Copy and paste through the clipboard, links of the web player, pictures,
// and files and links dropped on the window.
#include "Unit1/files/clipboard_commands.h"

#include "Unit1/TForm1.h"
#include "Unit1/files/board_picture.h"
#include "Unit1/files/picture_import.h"
#include "Unit1/files/text_form.h"
#include "Unit1/history/puzzle_replace.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/setter/new_puzzle_command.h"
#include "Unit1/window_state.h"
#include "puzzle_link/puzzle_link.h"
#include "solver/model_load.h"
#include "translations/texts.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QList>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace unit1 {

namespace {

// The one local file a drag or the clipboard carries; empty for none or
// several. The list is asked for once: each ask goes to the data's owner
// again, which may by then have gone or handed over something else.
QString singleLocalFile(const QMimeData* data)
{
    if (data == nullptr)
        return {};
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 ? urls.front().toLocalFile() : QString();
}

// The link a drag carries: its one address, or else its text, when that is
// a link of the web player (also a damaged one, which is then named).
QString droppedLink(const QMimeData* data)
{
    if (data == nullptr)
        return {};
    const QList<QUrl> urls = data->urls();
    const QString candidate = urls.size() == 1 ? urls.front().toString() : data->text();
    const QByteArray bytes = candidate.toUtf8();
    const auto read = puzzle_link::readLink(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return read.kind == puzzle_link::LinkKind::notLink ? QString() : candidate;
}

// The picture a drag or the clipboard carries (a picture dragged from a web
// page, a screenshot): the bytes of the first picture another program
// offers, which only our decoders see, so that no drawing or other format
// reaches Qt's readers; else an image this program put there itself.
struct CarriedPicture {
    QByteArray bytes;
    QImage image;
    bool none() const { return bytes.isEmpty() && image.isNull(); }
};

CarriedPicture carriedPicture(const QMimeData* data)
{
    if (data == nullptr)
        return {};
    for (const QString& format : data->formats())
        if (format.startsWith(QLatin1String("image/")))
            return {data->data(format), {}};
    return data->hasImage() ? CarriedPicture{{}, qvariant_cast<QImage>(data->imageData())} : CarriedPicture{};
}

// True when a drag offers a picture, without taking its bytes yet.
bool carriesPicture(const QMimeData* data)
{
    const QStringList formats = data->formats();
    return data->hasImage()
           || std::any_of(formats.begin(), formats.end(), [](const QString& f) { return f.startsWith(QLatin1String("image/")); });
}

// Reads what carriedPicture found.
void openCarriedPicture(TForm1& form, const CarriedPicture& picture)
{
    if (!picture.bytes.isEmpty())
        openPictureBytes(form, picture.bytes);
    else
        openPictureImage(form, picture.image);
}

// Takes the drags of one local file, one link or a picture for the window
// and opens it when it is dropped; none while a new puzzle is being made,
// which would replace the opened one. A file or link goes before the
// picture it may come with.
class DropTarget : public QObject {
public:
    explicit DropTarget(TForm1& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const QMimeData* data = drag->mimeData();
            if (newPuzzleRunning(form_)
                || (singleLocalFile(data).isEmpty() && droppedLink(data).isEmpty() && !carriesPicture(data)))
                drag->ignore();
            else
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString file = singleLocalFile(drop->mimeData());
            const QString link = file.isEmpty() ? droppedLink(drop->mimeData()) : QString();
            const CarriedPicture picture =
                file.isEmpty() && link.isEmpty() ? carriedPicture(drop->mimeData()) : CarriedPicture{};
            if (newPuzzleRunning(form_) || (file.isEmpty() && link.isEmpty() && picture.none()))
                return false;
            drop->acceptProposedAction();
            form_.activateWindow();
            form_.setActiveControlNone();
            if (!file.isEmpty())
                openPuzzleFile(form_, file);
            else if (!link.isEmpty())
                openPuzzleText(form_, link);
            else
                openCarriedPicture(form_, picture);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    TForm1& form_;
};

}  // namespace

// A copied file opens as a dropped one; text must be a link or the text
// form; an image that comes without such text (a screenshot) is read as a
// picture. Each kind of content is taken from the clipboard once and then
// worked on.
void pastePuzzle(TForm1& form)
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (const QString file = singleLocalFile(data); !file.isEmpty()) {
        openPuzzleFile(form, file);
        return;
    }
    const QString text = data != nullptr ? data->text() : QString();
    if (openPuzzleText(form, text))
        return;
    if (const CarriedPicture picture = carriedPicture(data); !picture.none())
        openCarriedPicture(form, picture);
    else
        setMsg(form, Texts::tr("geen puzzel in tekstvorm op het klembord"));
}

// The puzzle's link: groups and givens, as the web player takes them.
void copyLink(TForm1& form)
{
    if (form.state.puzzle.gameMode == modeGrid) {
        setMsg(form, Texts::tr("link: maak eerst de groepen (klik cijfers)"));
        return;
    }
    const std::string link = puzzle_link::writeLink(solver::puzzleFromBoard(form.state.puzzle.board));
    QApplication::clipboard()->setText(QString::fromStdString(link));
    setMsg(form, Texts::tr("link gekopieerd"));
}

// Text form where there are groups, and always the board as it is shown.
void copyPuzzle(TForm1& form)
{
    auto* data = new QMimeData;
    BoardPicture shown;
    shown.candidates = form.state.puzzle.options.candidates;
    data->setImageData(boardImage(form, shown));
    QString why;
    const std::optional<std::string> text = positionText(form, why);
    if (text)
        data->setText(QString::fromStdString(*text));
    QApplication::clipboard()->setMimeData(data);
    setMsg(form, text ? Texts::tr("puzzel gekopieerd") : Texts::tr("afbeelding gekopieerd; %1").arg(why));
}

void installDropTarget(TForm1& form)
{
    form.setAcceptDrops(true);
    form.installEventFilter(new DropTarget(form));
}

}  // namespace unit1
