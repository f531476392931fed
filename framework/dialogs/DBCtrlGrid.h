#pragma once
// The control grid and the navigator of the criteria dialog.
//
// TDBCtrlGrid shows RowCount rows of a data source's dataset, one panel each.
// The data-aware controls put on Panel() edit the current record; the panel
// moves to the current record's row, and every other row shows the values of
// the same controls for its record, drawn. A click on another row makes that
// record current (and focuses the control under the mouse).
//
// TDBNavigator has the insert and delete buttons only; delete asks nothing.
#include "framework/db/DataSource.h"
#include "framework/ui/DeferredError.h"
#include "framework/ui/ToolBar.h"

#include <QFrame>
#include <QPointer>

class QScrollBar;

namespace orvik {

class DataSource;
class Query;

class TDBCtrlGrid : public QFrame {
    Q_OBJECT
public:
    explicit TDBCtrlGrid(QWidget *parent = nullptr);

    DataSource *GetDataSource() const { return m_source; }
    void SetDataSource(DataSource *source);
    Query *DataSet() const;

    int RowCount() const { return m_rowCount; }
    void SetRowCount(int rows);
    int PanelHeight() const { return m_panelHeight; }
    void SetPanelHeight(int height);
    QWidget *Panel() const { return m_panel; }
    int TopRecNo() const { return m_top; }   // record shown in the first row

    // The row (0-based) of a record on screen, -1 when it is scrolled away.
    int RowOfRecNo(int recNo) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void follow();           // the dataset moved or changed
    void scrolled(int top);
    void place();
    QRect rowRect(int row) const;
    void drawRecord(QPainter &p, int row, int recNo);
    QPointer<DataSource> m_source;
    DataSourceLink m_link;
    QWidget *m_panel;
    QScrollBar *m_bar;
    int m_rowCount = 8;
    int m_panelHeight = 28;
    int m_top = 1;
    bool m_scrolling = false;
    DeferredErrorReport m_cellErrors{this};
};

class TDBNavigator : public QWidget {
    Q_OBJECT
public:
    explicit TDBNavigator(QWidget *parent = nullptr);

    DataSource *GetDataSource() const { return m_source; }
    void SetDataSource(DataSource *source);

    SpeedButton *nbInsert;
    SpeedButton *nbDelete;

private:
    void refresh();
    QPointer<DataSource> m_source;
    DataSourceLink m_link;
};

} // namespace orvik
