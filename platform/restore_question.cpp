#include "platform/restore_question.h"
#include "translations/texts.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

// Open, don't open, with open as the default and Escape as don't; the check
// box only counts together with open.
RestoreAnswer systemRestoreQuestion(QWidget* owner, const QString& name)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("brokkel-helper"),
                    Texts::tr("De puzzel van de vorige keer weer openen?"), QMessageBox::NoButton, owner);
    if (!name.isEmpty())
        box.setInformativeText(name);
    QPushButton* open = box.addButton(Texts::tr("Openen"), QMessageBox::AcceptRole);
    QPushButton* skip = box.addButton(Texts::tr("Niet openen"), QMessageBox::RejectRole);
    box.setDefaultButton(open);
    box.setEscapeButton(skip);
    auto* always = new QCheckBox(Texts::tr("Voortaan altijd openen zonder te vragen"), &box);
    box.setCheckBox(always);
    box.exec();
    const bool opened = box.clickedButton() == open;
    return {opened, opened && always->isChecked()};
}

}  // namespace platform
