#include "framework/ui/FormKit.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/ControlEvents.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/GridView.h"
#include "framework/ui/LookupKey.h"
#include "framework/ui/RadioGroup.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QColor>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QMetaObject>
#include <QPalette>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>

namespace orvik {

FormKit::FormKit(QWidget *form, const QMetaObject &context) : FormKit(form, context.className()) {}

FormKit::FormKit(QWidget *form, const char *context) : m_form(form), m_context(context) {}

QString FormKit::Tr(const char *source) const
{
    return QCoreApplication::translate(m_context, source);
}

void FormKit::Title(const char *caption) const
{
    SetCaption(m_form, m_context, caption);
}

void FormKit::Caption(QWidget *w, const char *caption) const
{
    SetCaption(w, m_context, caption);
}

void FormKit::Caption(QAction *a, const char *caption) const
{
    SetCaption(a, m_context, caption);
}

void FormKit::Hint(QWidget *w, const char *hint) const
{
    SetHint(w, m_context, hint);
}

void FormKit::Hint(QAction *a, const char *hint) const
{
    SetHint(a, m_context, hint);
}

QLabel *FormKit::Legend(QWidget *parent, const QString &name, const char *caption, const QColor &color) const
{
    auto *l = Make<QLabel>(parent, name);
    if (caption)
        Caption(l, caption);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

void FormKit::Items(QWidget *group, std::initializer_list<const char *> captions, const QStringList &values,
                    int columns) const
{
    const std::vector<const char *> sources(captions);
    if (auto *r = qobject_cast<TRadioGroup *>(group)) {
        if (columns > 0)
            r->SetColumns(columns);
        r->SetItems(TranslateAll(m_context, sources));
        if (auto *db = qobject_cast<TDBRadioGroup *>(group); db && !values.isEmpty())
            db->SetValues(values);
    } else if (auto *c = qobject_cast<QComboBox *>(group)) {
        const QStringList texts = TranslateAll(m_context, sources);
        for (int i = 0; i < texts.size(); ++i)
            c->addItem(texts.at(i), i < values.size() ? QVariant(values.at(i)) : QVariant());
    }
    SetItemCaptions(group, m_context, sources);
}

SpeedButton *FormKit::Button(ToolBar *bar, const QString &name, const char *caption, const char *hint) const
{
    SpeedButton *b = bar->AddButton(name);
    Caption(b, caption);
    if (hint)
        Hint(b, hint);
    return b;
}

SpeedButton *FormKit::LookupButton(QWidget *parent, const QString &name, QWidget *field) const
{
    auto *b = new SpeedButton(parent, name);
    b->setText(QStringLiteral("..."));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFixedSize(24, 22);
    b->setFocusPolicy(Qt::NoFocus);
    if (field)
        BindLookupKey(field, b);
    return b;
}

SpeedButton *FormKit::TextButton(QWidget *parent, const QString &name, const char *caption, int width) const
{
    auto *b = new SpeedButton(parent, name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFixedSize(width, 24);
    Caption(b, caption);
    return b;
}

QTabWidget *FormKit::Tabs(QWidget *parent, const QString &name) const
{
    auto *tabs = Make<QTabWidget>(parent, name);
    if (auto *box = qobject_cast<QBoxLayout *>(parent->layout()))
        box->addWidget(tabs, 1);
    else if (parent->layout())
        parent->layout()->addWidget(tabs);
    return tabs;
}

QWidget *FormKit::Page(QTabWidget *tabs, const QString &name, const char *caption, bool scroll) const
{
    auto *page = new QWidget;
    page->setObjectName(name);
    QWidget *tab = page;
    if (scroll) {
        // Long pages scroll instead of growing the window.
        auto *area = new QScrollArea;
        area->setObjectName("Scroll_" + name);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(page);
        tab = area;
    }
    tabs->addTab(tab, QString());
    SetTabCaption(tabs, tab, m_context, caption);
    return page;
}

TcxGrid *FormKit::Grid(QWidget *parent, const QString &name, TcxGridTableView *&view, const QString &viewName,
                       DataSource *source) const
{
    auto *grid = Make<TcxGrid>(parent, name);
    view = new TcxGridTableView(grid);
    view->setObjectName(viewName);
    view->SetDataSource(source);
    return grid;
}

TcxGridColumn *FormKit::Column(TcxGridTableView *view, const QString &name, const QString &field,
                               const char *caption, int width) const
{
    TcxGridColumn *c = view->AddColumn(field, Tr(caption), width);
    c->setObjectName(name);
    SetColumnCaption(view, c, m_context, caption);
    return c;
}

Query *FormKit::NewQuery(const QString &name, const QString &sql, DataSource **ds) const
{
    Query *q = orvik::NewQuery(m_form, name, sql);
    if (ds) {
        *ds = new DataSource(m_form, q);
        (*ds)->setObjectName("DS_" + name.mid(2));
    }
    return q;
}

// ---------------------------------------------------------------- rows

FormRows::FormRows(const FormKit &kit, QWidget *panel)
    : m_kit(kit), m_panel(panel), m_grid(new QGridLayout(panel))
{
    m_grid->setContentsMargins(8, 8, 8, 8);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(4);
    m_grid->setColumnStretch(3, 1);
}

FormRows::FormRows(FormRows &&o) noexcept
    : m_pendingLabel(o.m_pendingLabel), m_kit(o.m_kit), m_panel(o.m_panel), m_grid(o.m_grid), m_row(o.m_row),
      m_column(o.m_column), m_last(o.m_last), m_lastColumn(o.m_lastColumn), m_lastFixed(o.m_lastFixed),
      m_lastSpan(o.m_lastSpan), m_pendingBind(o.m_pendingBind)
{
    o.m_panel = nullptr;
    o.m_last = nullptr;
    o.m_pendingLabel = nullptr;
}

FormRows::~FormRows()
{
    if (m_panel)
        closeRow();
}

void FormRows::StretchColumn(int column)
{
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnStretch(c, 0);
    m_grid->setColumnStretch(column, 1);
}

void FormRows::Margins(int left, int top, int right, int bottom)
{
    m_grid->setContentsMargins(left, top, right, bottom);
}

void FormRows::bindPending()
{
    if (!m_last || (!m_pendingBind.source && m_pendingBind.field.isEmpty()))
        return;
    if (auto *db = dynamic_cast<DBControl *>(m_last)) {
        db->SetDataSource(m_pendingBind.source);
        db->SetDataField(m_pendingBind.field);
    }
    m_pendingBind = {};
}

void FormRows::closeRow()
{
    bindPending();
    // The row's last control reaches the right edge.
    if (m_last) {
        m_grid->removeWidget(m_last);
        m_grid->addWidget(m_last, m_row, m_lastColumn, 1, m_lastSpan > 0 ? m_lastSpan : -1,
                          m_lastFixed ? Qt::AlignLeft : Qt::Alignment());
    }
    m_last = nullptr;
    m_pendingLabel = nullptr;
}

FormRows &FormRows::Row(const char *caption, const QString &labelName)
{
    closeRow();
    ++m_row;
    m_column = caption ? 1 : 0;
    if (caption) {
        auto *l = new QLabel(m_panel);
        l->setObjectName(labelName);
        m_kit.Caption(l, caption);
        m_grid->addWidget(l, m_row, 0);
        m_pendingLabel = l;
    }
    return *this;
}

FormRows &FormRows::Row(QLabel *&label, const char *caption, const QString &labelName)
{
    Row(caption, labelName);
    label = m_pendingLabel;
    return *this;
}

void FormRows::place(QWidget *w, int width)
{
    if (m_row < 0)
        Row();
    bindPending();
    if (m_pendingLabel) {
        if (m_pendingLabel->objectName().isEmpty())
            m_pendingLabel->setObjectName("Label_" + w->objectName());
        m_pendingLabel->setBuddy(w);
        m_pendingLabel = nullptr;
    }
    if (width > 0)
        w->setFixedWidth(width);
    m_grid->addWidget(w, m_row, m_column, width > 0 ? Qt::AlignLeft : Qt::Alignment());
    m_last = w;
    m_lastColumn = m_column;
    m_lastFixed = width > 0;
    m_lastSpan = 0;
    ++m_column;
}

void FormRows::heightOf(QWidget *w, int height)
{
    if (height > 0)
        w->setFixedHeight(height);
}

FormRows &FormRows::Widget(QWidget *w, int width)
{
    if (w->parentWidget() != m_panel)
        w->setParent(m_panel);
    place(w, width);
    return *this;
}

FormRows &FormRows::Lookup(SpeedButton *&member, const QString &name)
{
    member = m_kit.LookupButton(m_panel, name, m_last);
    place(member, 0);
    return *this;
}

FormRows &FormRows::Description(TDBText *&member, const QString &name, const Bind &bind)
{
    Add(member, name, bind);
    member->setFrameShape(QFrame::StyledPanel);
    member->setFrameShadow(QFrame::Sunken);
    member->setMinimumWidth(200);
    member->setMinimumHeight(22);
    return *this;
}

FormRows &FormRows::AtLeast(int width)
{
    if (m_last) {
        m_last->setMinimumWidth(width);
        m_lastFixed = true;   // closing the row aligns it left
    }
    return *this;
}

FormRows &FormRows::Span(int columns)
{
    if (m_last && columns > 0) {
        m_grid->removeWidget(m_last);
        m_grid->addWidget(m_last, m_row, m_lastColumn, 1, columns, m_lastFixed ? Qt::AlignLeft : Qt::Alignment());
        m_lastSpan = columns;
        m_column = m_lastColumn + columns;
    }
    return *this;
}

FormRows &FormRows::Grow()
{
    if (m_row >= 0)
        m_grid->setRowStretch(m_row, 1);
    return *this;
}

FormRows &FormRows::Text(const char *caption)
{
    if (m_last)
        m_kit.Caption(m_last, caption);
    return *this;
}

FormRows &FormRows::Hint(const char *hint)
{
    if (m_last)
        m_kit.Hint(m_last, hint);
    return *this;
}

FormRows &FormRows::Items(std::initializer_list<const char *> captions, const QStringList &values, int columns)
{
    if (!m_last)
        return *this;
    m_kit.Items(m_last, captions, values, columns);
    bindPending();
    return *this;
}

FormRows FormRows::Group(QGroupBox *&member, const QString &name, const char *caption)
{
    Row();
    member = m_kit.Make<QGroupBox>(m_panel, name);
    m_kit.Caption(member, caption);
    place(member, 0);
    closeRow();
    return FormRows(m_kit, member);
}

void FormRows::End()
{
    closeRow();
    m_grid->setRowStretch(m_row + 1, 1);
}

} // namespace orvik
