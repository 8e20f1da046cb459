// The booklet dialog in Dutch: how many puzzles, their size and levels, how
// many to a page, a title and a seed, or the puzzles of chosen files.
#include "platform/booklet_dialog.h"
#include "platform/form_rows.h"

#include "platform/command_dialogs.h"
#include "translations/texts.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace platform {

namespace {

// Each number is stored both as an item's text and as its data, so the choice is read back as the
// number itself and not as its row: row 2 gives 4.
constexpr int pageChoices[] = {1, 2, 4, 6};

// The range is set before the value, so a starting value outside it is clamped: a count of 0
// becomes 1. The dialog is the parent and deletes the box.
QSpinBox* numberBox(QDialog& dialog, int low, int high, int value, const char* name)
{
    auto* box = new QSpinBox(&dialog);
    box->setRange(low, high);
    box->setValue(value);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QComboBox* levelBox(QDialog& dialog, const QStringList& levels, int index, const char* name)
{
    auto* box = new QComboBox(&dialog);
    box->addItems(levels);
    box->setCurrentIndex(index);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

// The files chosen replace new puzzles; the size, levels and seed then do
// not count and are greyed.
std::optional<BookletChoice> systemBookletAsker(QWidget* owner, const BookletChoice& start, const QStringList& levels)
{
    // The dialog lives on the stack and owns its widgets, so they go on every return; what the
    // user entered has to be read before that.
    QDialog dialog(owner);
    dialog.setWindowTitle(Texts::tr("Boekje maken"));
    QSpinBox* count = numberBox(dialog, 1, 100, start.count, "count");
    QSpinBox* width = numberBox(dialog, 4, 15, start.width, "width");
    QSpinBox* height = numberBox(dialog, 4, 15, start.height, "height");
    QSpinBox* largestGroup = numberBox(dialog, 5, 9, start.largestGroup, "largestGroup");
    QComboBox* lowest = levelBox(dialog, levels, start.lowest, "lowest");
    QComboBox* highest = levelBox(dialog, levels, start.highest, "highest");
    auto* perPage = new QComboBox(&dialog);
    perPage->setObjectName(QStringLiteral("perPage"));
    for (int n : pageChoices)
        perPage->addItem(QString::number(n), n);
    // findData gives -1 for a number that is not offered, such as 3; the max turns that into row
    // 0, one puzzle per page.
    perPage->setCurrentIndex(std::max(0, perPage->findData(start.perPage)));
    auto* title = new QLineEdit(start.title, &dialog);
    title->setObjectName(QStringLiteral("title"));
    // No seed shows as an empty field, which differs from seed 0, shown as "0".
    auto* seed = new QLineEdit(start.seed ? QString::number(*start.seed) : QString(), &dialog);
    seed->setObjectName(QStringLiteral("seed"));
    seed->setPlaceholderText(Texts::tr("leeg: willekeurig"));
    // A working copy that the button handlers below change; it reaches the caller only through the
    // choice built after OK.
    QStringList files = start.files;
    auto* filesShown = new QLabel(&dialog);
    auto* choose = new QPushButton(Texts::tr("Puzzels uit bestanden..."), &dialog);
    auto* forget = new QPushButton(Texts::tr("Nieuwe puzzels"), &dialog);

    QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(Texts::tr("Maken"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Texts::tr("Annuleren"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Derives everything that depends on the files, the seed and the levels, so each handler only
    // changes its input and then calls this. It captures by reference, which holds because the
    // handlers run while exec() does and the locals still exist.
    const auto update = [&] {
        const bool fresh = files.isEmpty();
        // Page count and title are left out because they apply to chosen files as well. Greyed
        // fields keep their values, so these return when the files are dropped.
        for (QWidget* w : std::initializer_list<QWidget*>{count, width, height, largestGroup, lowest, highest, seed})
            w->setEnabled(fresh);
        forget->setEnabled(!fresh);
        filesShown->setText(fresh ? Texts::tr("nieuwe puzzels")
                                  : Texts::tr("%1 uit bestanden")
                                        .arg(translatedCount(static_cast<unsigned long long>(files.size()),
                                                             QT_TRANSLATE_NOOP("brokkel", "puzzel"),
                                                             QT_TRANSLATE_NOOP("brokkel", "puzzels"))));
        // Only the flag matters here. An empty seed counts as valid.
        bool validSeed = false;
        seedOf(seed->text(), validSeed);
        // With files, neither the seed nor the levels can block OK. For new puzzles equal levels
        // pass, but lowest 3 with highest 2 does not.
        buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(!fresh || (validSeed && lowest->currentIndex() <= highest->currentIndex()));
    };
    QObject::connect(seed, &QLineEdit::textChanged, &dialog, update);
    QObject::connect(lowest, &QComboBox::currentIndexChanged, &dialog, update);
    QObject::connect(highest, &QComboBox::currentIndexChanged, &dialog, update);
    QObject::connect(choose, &QPushButton::clicked, &dialog, [&] {
        const QStringList chosen = QFileDialog::getOpenFileNames(&dialog, Texts::tr("Puzzels voor het boekje"));
        // Cancelling gives an empty list and keeps the earlier files. A new selection replaces the
        // old one, cut to its first 100, the same limit as the count box has.
        if (!chosen.isEmpty())
            files = chosen.mid(0, 100);
        update();
    });
    QObject::connect(forget, &QPushButton::clicked, &dialog, [&] {
        files.clear();
        update();
    });

    auto* form = new QFormLayout;
    labelledRow(form, Texts::tr("Aantal puzzels:"), count);
    labelledRow(form, Texts::tr("Breedte:"), width);
    labelledRow(form, Texts::tr("Hoogte:"), height);
    labelledRow(form, Texts::tr("Grootste groep:"), largestGroup);
    labelledRow(form, Texts::tr("Niveau van:"), lowest);
    labelledRow(form, Texts::tr("tot en met:"), highest);
    labelledRow(form, Texts::tr("Puzzels per bladzijde:"), perPage);
    labelledRow(form, Texts::tr("Titel:"), title);
    labelledRow(form, Texts::tr("Seed:"), seed);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(filesShown, 1);
    fileRow->addWidget(choose);
    fileRow->addWidget(forget);
    form->addRow(Texts::tr("Puzzels:"), fileRow);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Sets the first state of the label and buttons, which no signal has done yet; it needs all
    // the widgets above to exist.
    update();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Greyed fields are read too, so a caller must look at the files first to know whether the
    // size, levels and seed count.
    BookletChoice choice;
    choice.count = count->value();
    choice.width = width->value();
    choice.height = height->value();
    choice.largestGroup = largestGroup->value();
    choice.lowest = lowest->currentIndex();
    choice.highest = highest->currentIndex();
    choice.perPage = perPage->currentData().toInt();
    choice.title = title->text().trimmed();
    bool valid = false;
    // The flag needs no check: for new puzzles OK is disabled while the seed is invalid, and with
    // files the seed is not used.
    choice.seed = seedOf(seed->text(), valid);
    choice.files = files;
    return choice;
}

// The dialog works on the caller's printer, so an accepted dialog leaves the user's settings in it
// for the printing that follows.
bool systemBookletPrinterAsker(QWidget* owner, QPrinter& printer)
{
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(Texts::tr("Boekje afdrukken"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
