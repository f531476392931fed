#include "framework/ui/DBMemo.h"

#include "framework/db/Field.h"

namespace orvik {

TDBMemo::TDBMemo(QWidget *parent) : DataAwareText(parent) {}

QString TDBMemo::fieldText(const Field &f) const { return f.Text(); }

} // namespace orvik
