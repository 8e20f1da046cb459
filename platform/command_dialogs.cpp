/*
 * Runs the modal dialogs for a new puzzle, an exported picture and printing, and reads typed
 * seeds. The first two fill their widgets from a starting choice, wait in exec() and build a new
 * choice from the widgets after OK; cancelling any of the three gives nothing. In the new-puzzle
 * dialog the size limits the levels and the level limits the techniques, so a change is passed on
 * in that order. The seed goes through the same parser while it is typed, to switch OK, and again
 * when the result is built.
 */
#include "platform/command_dialogs.h"
#include "platform/form_rows.h"
#include "translations/texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace platform {

namespace {

// Only makes and connects the buttons; the caller still has to put them in a layout, and may
// disable OK through the returned box.
QDialogButtonBox* okCancel(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(Texts::tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Texts::tr("Annuleren"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

// The range comes first, so a side outside it is clamped: 20 becomes 15.
QSpinBox* sideBox(QDialog& dialog, int value)
{
    auto* box = new QSpinBox(&dialog);
    box->setRange(4, 15);
    box->setValue(value);
    return box;
}

// Items of `box` whose `why` is not empty are greyed with it as tooltip; a
// greyed choice goes to the nearest earlier one still offered.
void greyOutOfReach(QComboBox* box, const std::function<QString(int)>& why)
{
    // The cast relies on the model a QComboBox makes for itself, a QStandardItemModel; a box given
    // another kind of model would yield null here.
    auto* items = qobject_cast<QStandardItemModel*>(box->model());
    for (int i = 0; i < box->count(); ++i) {
        // Without a function every reason is empty, so every item is enabled. An empty reason also
        // clears the greying and tooltip of an earlier call.
        const QString reason = why ? why(i) : QString();
        items->item(i)->setEnabled(reason.isEmpty());
        items->item(i)->setToolTip(reason);
    }
    // Runs after all items are marked, since it tests the earlier ones. With items 3 and 4 greyed
    // and 4 chosen it steps to 3, then to 2. It stops at item 0 whatever its state, and each step
    // emits currentIndexChanged.
    for (int i = box->currentIndex(); i > 0 && !items->item(i)->isEnabled(); --i)
        box->setCurrentIndex(i - 1);
}

}  // namespace

std::optional<NewPuzzleChoice> systemNewPuzzleAsker(QWidget* owner, const NewPuzzleChoice& start,
                                                    const NewPuzzleOffer& offer)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(Texts::tr("Nieuwe puzzel"));
    auto* form = new QFormLayout;
    QSpinBox* width = sideBox(dialog, start.width);
    width->setObjectName(QStringLiteral("width"));
    QSpinBox* height = sideBox(dialog, start.height);
    height->setObjectName(QStringLiteral("height"));
    auto* level = new QComboBox(&dialog);
    level->setObjectName(QStringLiteral("level"));
    level->addItems(offer.levels);
    level->setCurrentIndex(start.level);
    auto* seed = new QLineEdit(&dialog);
    seed->setObjectName(QStringLiteral("seed"));
    seed->setPlaceholderText(Texts::tr("leeg: willekeurig"));
    if (start.seed)
        seed->setText(QString::number(*start.seed));
    auto* technique = new QComboBox(&dialog);
    technique->setObjectName(QStringLiteral("technique"));
    technique->addItems(offer.techniques);
    technique->setCurrentIndex(start.technique);
    auto* largest = new QSpinBox(&dialog);
    largest->setObjectName(QStringLiteral("largestGroup"));
    largest->setRange(5, 9);
    largest->setValue(start.largestGroup);
    auto* symmetric = new QCheckBox(Texts::tr("symmetrisch (180° gedraaid)"), &dialog);
    symmetric->setObjectName(QStringLiteral("symmetric"));
    symmetric->setChecked(start.symmetric);
    labelledRow(form, Texts::tr("Breedte:"), width);
    labelledRow(form, Texts::tr("Hoogte:"), height);
    // A widget that is not offered gets no row but is still made, so the tab order and the result
    // need no separate case. It must be hidden, or it would show as a loose child of the dialog.
    if (offer.largestGroup)
        labelledRow(form, Texts::tr("Grootste groep:"), largest);
    else
        largest->hide();
    labelledRow(form, Texts::tr("Niveau:"), level);
    if (!offer.techniques.isEmpty())
        labelledRow(form, Texts::tr("Moet vragen:"), technique);
    else
        technique->hide();
    labelledRow(form, Texts::tr("Cijfers:"), symmetric);
    labelledRow(form, Texts::tr("Seed:"), seed);
    QDialogButtonBox* buttons = okCancel(dialog);
    // Follows the rows of the form, not the order of creation: technique is made after seed but
    // stands above it.
    tabInOrder({width, height, largest, level, technique, symmetric, seed, buttons});
    // Connected after the starting seed is filled in; that text comes from a number, so OK can
    // start enabled.
    QObject::connect(seed, &QLineEdit::textChanged, &dialog, [buttons](const QString& text) {
        bool valid = false;
        seedOf(text, valid);
        buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
    });
    // Levels out of reach for the size are greyed; one chosen before goes to
    // the hardest level still in reach. Techniques follow the level.
    const auto greyTechniques = [=, &offer] {
        // The widget pointers are copied and the offer is referenced; it belongs to the caller and
        // lasts until this function returns.
        greyOutOfReach(technique, [&](int i) {
            return offer.techniqueOutOfReach ? offer.techniqueOutOfReach(level->currentIndex(), i) : QString();
        });
    };
    // Techniques are greyed explicitly because the level may stay where it is, as it can on the
    // first run, and then no signal does it.
    const auto offerLevels = [=, &offer] {
        greyOutOfReach(level, [&](int i) {
            return offer.levelOutOfReach ? offer.levelOutOfReach(width->value(), height->value(), i) : QString();
        });
        greyTechniques();
    };
    QObject::connect(width, &QSpinBox::valueChanged, &dialog, offerLevels);
    QObject::connect(height, &QSpinBox::valueChanged, &dialog, offerLevels);
    QObject::connect(level, &QComboBox::currentIndexChanged, &dialog, greyTechniques);
    // Brings the starting level and technique within reach before the dialog shows.
    offerLevels();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    bool valid = false;
    // The values follow the order of the struct's fields. An empty technique list has current
    // index -1, which becomes 0, none asked. A largest group that was not offered is returned as
    // it came, not as the box may have clamped it.
    NewPuzzleChoice choice{width->value(), height->value(), level->currentIndex(), seedOf(seed->text(), valid),
                           symmetric->isChecked(), std::max(0, technique->currentIndex()),
                           offer.largestGroup ? largest->value() : start.largestGroup};
    return choice;
}

std::optional<ExportChoice> systemExportAsker(QWidget* owner, const ExportChoice& start)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(Texts::tr("Afbeelding exporteren"));
    auto* path = new QLineEdit(start.path, &dialog);
    path->setMinimumWidth(320);
    // The file name is selected, so typing a name replaces it and keeps the
    // folder.
    const qsizetype nameStart = start.path.lastIndexOf(QLatin1Char('/')) + 1;
    // For "/a/b.png" the name starts at 3 and 5 characters are selected. Without a slash
    // lastIndexOf gives -1, so the start is 0 and the whole text is selected.
    path->setSelection(int(nameStart), int(start.path.size() - nameStart));
    auto* browse = new QPushButton(Texts::tr("Bladeren..."), &dialog);
    auto* candidates = new QCheckBox(Texts::tr("met opties (kandidaten)"), &dialog);
    candidates->setChecked(start.candidates);
    // The chosen path only goes into the field, where it can still be edited before OK. Cancelling
    // gives an empty string and leaves the typed path alone.
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, path] {
        const QString chosen = QFileDialog::getSaveFileName(
            &dialog, Texts::tr("Afbeelding exporteren"), path->text(),
            Texts::tr("PNG-afbeelding (*.png);;SVG-tekening (*.svg)"));
        if (!chosen.isEmpty())
            path->setText(chosen);
    });
    QDialogButtonBox* buttons = okCancel(dialog);
    auto* row = new QHBoxLayout;
    row->addWidget(path);
    row->addWidget(browse);
    auto* form = new QFormLayout;
    labelledRow(form, Texts::tr("Bestand (.png of .svg):"), row, path);
    form->addRow(QString(), candidates);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // A path of only spaces is treated like cancelling.
    if (dialog.exec() != QDialog::Accepted || path->text().trimmed().isEmpty())
        return std::nullopt;
    return ExportChoice{path->text().trimmed(), candidates->isChecked()};
}

std::optional<bool> systemPrintAsker(QWidget* owner, QPrinter& printer)
{
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(Texts::tr("Puzzel afdrukken"));
    // Made without a parent because setOptionTabs hands it to the print dialog, which uses its
    // window title as the tab's label. The check box goes with it, so it is read before the dialog
    // is destroyed.
    auto* extra = new QWidget;
    extra->setWindowTitle(Texts::tr("Puzzel"));
    auto* solution = new QCheckBox(Texts::tr("met oplossing"), extra);
    auto* layout = new QVBoxLayout(extra);
    layout->addWidget(solution);
    layout->addStretch();
    dialog.setOptionTabs({extra});
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return solution->isChecked();
}

// " 42 " gives 42 and an empty text gives nothing, both valid. "abc" or a number beyond 64 bits
// gives 0, and "+5" gives 5, all with `valid` false, so a caller must look at the flag before
// using the value.
std::optional<std::uint64_t> seedOf(const QString& text, bool& valid)
{
    const QString trimmed = text.trimmed();
    valid = true;
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong value = trimmed.toULongLong(&ok, 10);
    valid = ok && !trimmed.startsWith(QLatin1Char('+'));
    return std::optional<std::uint64_t>(value);
}

}  // namespace platform
