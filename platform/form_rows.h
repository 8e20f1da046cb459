// Rows of the dialogs' forms that a screen reader reads as labelled fields,
// and a tab order that follows the screen.
#pragma once

#include <QString>

#include <initializer_list>

class QFormLayout;
class QLayout;
class QWidget;

namespace platform {

// Adds the row `label` `field`: the label is the field's buddy and, without
// its closing colon, its accessible name, unless the field is a button,
// which its own text names.
void labelledRow(QFormLayout* form, const QString& label, QWidget* field);
// The same for a row laid out in `row`, of which `field` is the one the
// label names.
void labelledRow(QFormLayout* form, const QString& label, QLayout* row, QWidget* field);

// Tab goes from each widget to the next in the order given.
void tabInOrder(std::initializer_list<QWidget*> widgets);

}  // namespace platform
