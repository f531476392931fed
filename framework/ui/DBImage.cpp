#include "framework/ui/DBImage.h"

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

TDBImage::TDBImage(QWidget *parent) : QLabel(parent), DBControl(this)
{
    setAlignment(Qt::AlignCenter);
    DataLink().OnDataChange = [this] { showField(); };
}

void TDBImage::SetStretch(bool s)
{
    m_stretch = s;
    showField();
}

void TDBImage::showField()
{
    Field *f = GetField();
    m_pixmap = QPixmap();
    if (f && !f->IsNull())
        m_pixmap.loadFromData(f->AsBytes());
    if (m_pixmap.isNull())
        clear();
    else if (m_stretch)
        setPixmap(m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        setPixmap(m_pixmap);
}

void TDBImage::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    if (m_stretch && !m_pixmap.isNull())
        setPixmap(m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace orvik
