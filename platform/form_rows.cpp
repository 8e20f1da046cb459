// Labelled rows and tab order of the dialogs.
#include "platform/form_rows.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>

namespace platform {

namespace {

// A button keeps the name its own text gives it.
QLabel* labelFor(const QString& label, QWidget* field)
{
    auto* shown = new QLabel(label);
    shown->setBuddy(field);
    if (qobject_cast<QAbstractButton*>(field) != nullptr)
        return shown;
    QString name = label;
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    field->setAccessibleName(name);
    return shown;
}

}  // namespace

void labelledRow(QFormLayout* form, const QString& label, QWidget* field)
{
    form->addRow(labelFor(label, field), field);
}

void labelledRow(QFormLayout* form, const QString& label, QLayout* row, QWidget* field)
{
    form->addRow(labelFor(label, field), row);
}

void tabInOrder(std::initializer_list<QWidget*> widgets)
{
    const QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr)
            QWidget::setTabOrder(const_cast<QWidget*>(previous), widget);
        previous = widget;
    }
}

}  // namespace platform
