#include "framework/ui/DBText.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/ui/Guard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include "framework/ui/ControlRules_p.h"

namespace orvik {

using namespace controls;

TDBText::TDBText(QWidget *parent) : QLabel(parent), DBControl(this)
{
    DataLink().OnDataChange = [this] {
        Field *f = GetField();
        setText(f ? f->DisplayText() : QString());
    };
}

} // namespace orvik
