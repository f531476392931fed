#pragma once
// Key and value rules shared by the data-aware controls.
#include "framework/db/Field.h"

class QKeyEvent;
class QVariant;

namespace orvik::controls {

bool isNumeric(FieldType t);
// A key that changes the text of an edit.
bool changesText(const QKeyEvent *e, bool multiLine);
// A key that moves through or opens a list.
bool isListKey(const QKeyEvent *e);
// Field text against a list of alternatives ("S;Sim"); numbers compare by value.
bool matchesValue(Field &f, const QString &alternatives);
bool sameKey(const QVariant &a, const QVariant &b);

} // namespace orvik::controls
