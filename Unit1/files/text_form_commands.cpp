// Saving the position as text form, and the file filters of the dialogs:
// the open dialog offers pictures beside puzzle files.
#include "Unit1/files/text_form_commands.h"

#include "Unit1/TForm1.h"
#include "Unit1/files/file_writing.h"
#include "Unit1/files/picture_import.h"
#include "Unit1/files/text_form.h"
#include "Unit1/play/mode_display.h"
#include "io_unit/io_unit.h"
#include "translations/texts.h"

#include <QFile>
#include <QFileInfo>

namespace unit1 {

namespace {

// A name without a suffix gets ".txt".
QString textFileName(const QString& chosen)
{
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".txt") : chosen;
}

}  // namespace

// A name with the prefix of puzzle files is refused: opening would read it
// as a puzzle file and fail. The text form is no puzzle's own file, so an
// existing one is asked about each time.
void saveAsText(TForm1& form)
{
    QString why;
    const std::optional<std::string> text = positionText(form, why);
    if (!text) {
        setMsg(form, why);
        return;
    }
    platform::FileDialog& dialog = form.TextDialog;
    dialog.startNextTo(form.OpenDialog1);
    const std::optional<QString> chosen = chooseFileToWrite(dialog, textFileName, QString(), form.seams.replaceQuestion);
    if (!chosen)
        return;
    if (!namesAFile(*chosen)) {
        setMsg(form, Texts::tr("tekstvorm niet opgeslagen: geef een bestandsnaam, geen map"));
        return;
    }
    const QString path = textFileName(*chosen);
    const QString name = QFileInfo(path).fileName();
    if (io_unit::kindOfName(QFile::encodeName(name).toStdString()) != io_unit::TFileKind::none) {
        setMsg(form,
               Texts::tr("tekstvorm niet opgeslagen: namen met brox_ of brok_ vooraan zijn voor puzzelbestanden"));
        return;
    }
    if (const QString failure = writeWholeFile(path, QByteArray::fromStdString(*text)); !failure.isEmpty()) {
        setMsg(form, Texts::tr("tekstvorm niet opgeslagen: %1").arg(failure));
        return;
    }
    dialog.fileName = path;
    setMsg(form, Texts::tr("opgeslagen als tekstvorm: %1").arg(name));
}

void installTextFormDialogs(TForm1& form)
{
    form.OpenDialog1.filter =
        Texts::tr("Puzzelbestanden en afbeeldingen (brox_* brok_* *.txt %1);;Puzzelbestanden (brox_* brok_* *.txt);;"
                  "Tekstvorm (*.txt);;Afbeeldingen (%1);;Alle bestanden (*)")
            .arg(pictureNameFilter());
    form.SaveDialog1.filter = Texts::tr("Puzzelbestanden (brox_*);;Alle bestanden (*)");
    form.TextDialog.filter = Texts::tr("Tekstvorm (*.txt);;Alle bestanden (*)");
}

}  // namespace unit1
