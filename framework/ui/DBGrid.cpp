#include "framework/ui/DBGrid.h"

#include "framework/ui/Guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace orvik {

TDBGrid::TDBGrid(QWidget *parent) : WithEvents(parent)
{
    m_autoColumns = true;
}

TColumn *TDBGrid::AddColumn(const QString &fieldName, const QString &caption, int width)
{
    auto *c = new TColumn(this);
    c->SetFieldName(fieldName);
    if (!caption.isEmpty())
        c->SetCaption(caption);
    c->SetWidth(width);
    addColumn(c);
    return c;
}

void TDBGrid::DrawCell(CellDraw &cell)
{
    if (OnDrawColumnCell)
        OnDrawColumnCell(this, cell);
}

void TDBGrid::TitleClicked(TColumn &column)
{
    if (OnTitleClick)
        OnTitleClick(column);
}

void TDBGrid::FocusedColumnChanged(TColumn *previous, TColumn *)
{
    if (previous && OnColExit)
        OnColExit(this);
    if (OnColEnter)
        OnColEnter(this);
}

void TDBGrid::CellDoubleClicked(TColumn &)
{
    if (OnDblClick)
        OnDblClick(this);
}

bool TDBGrid::exitCheck()
{
    // A cell being typed reaches its field before the grid's exit handler.
    QWidget *editor = QApplication::focusWidget();
    if (state() == QAbstractItemView::EditingState && editor && viewport()->isAncestorOf(editor))
        commitData(editor);
    return true;
}

void TDBGrid::keyPressEvent(QKeyEvent *e)
{
    if (!keyDownEvent(e))
        DataGridBase::keyPressEvent(e);
}

} // namespace orvik
