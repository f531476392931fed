/*
 * Shows a list of items as radio buttons and keeps the chosen button's id in m_index. Checking a
 * button, by a click or by code, ends in the one idToggled handler, which stores the id and runs
 * OnClick. While m_loading is set the handler skips userChanged, so that hook hears of user
 * changes only. The buttons pass their focus and key events to the group.
 */
#include "framework/ui/RadioGroup.h"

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

namespace {

class GroupButton : public QRadioButton {
public:
    GroupButton(const QString &text, TRadioGroup *group) : QRadioButton(text, group), m_group(group) {}

protected:
    // Clicks come through here but setChecked does not, so a read-only group still follows
    // SetItemIndex.
    void nextCheckState() override
    {
        if (m_group->allowChange())
            QRadioButton::nextCheckState();
    }
    void focusInEvent(QFocusEvent *e) override
    {
        QRadioButton::focusInEvent(e);
        m_group->buttonFocus(e, true);
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QRadioButton::focusOutEvent(e);
        m_group->buttonFocus(e, false);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (!m_group->buttonKey(e))
            QRadioButton::keyPressEvent(e);
    }

private:
    TRadioGroup *m_group;
};

} // namespace

TRadioGroup::TRadioGroup(QWidget *parent) : TRadioGroup(QString(), parent) {}

TRadioGroup::TRadioGroup(const QString &title, QWidget *parent)
    : QGroupBox(title, parent), ControlEvents(this), m_group(new QButtonGroup(this))
{
    new QGridLayout(this);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Moving the choice toggles two buttons; only the newly checked one counts.
        if (!checked || id == m_index)
            return;
        m_index = id;
        if (!m_loading)
            userChanged();
        if (OnClick)
            Guard(this, [&] { OnClick(this); });
    });
}

void TRadioGroup::SetItems(const QStringList &items)
{
    m_items = items;
    rebuild();
}

void TRadioGroup::SetColumns(int columns)
{
    m_columns = qMax(1, columns);
    rebuild();
}

void TRadioGroup::rebuild()
{
    const int keep = m_index;
    for (QAbstractButton *b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    auto *grid = static_cast<QGridLayout *>(layout());
    const int n = int(m_items.size());
    // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, so items 0 to 2 fill the first
    // column and 3 and 4 the second.
    const int rows = (n + m_columns - 1) / m_columns;
    for (int i = 0; i < n; ++i) {
        auto *b = new GroupButton(m_items[i], this);
        m_group->addButton(b, i);
        grid->addWidget(b, i % qMax(rows, 1), i / qMax(rows, 1));   // filled column by column
    }
    // A choice past the end of the new list stays at -1; one that still fits is put back through
    // the toggle handler.
    m_index = -1;
    m_loading = true;
    if (keep >= 0 && keep < n)
        m_group->button(keep)->setChecked(true);
    m_loading = false;
}

void TRadioGroup::SetItemIndex(int index)
{
    // With 3 items, 7 becomes 2; with none, the upper bound is itself -1.
    index = qBound(-1, index, int(m_items.size()) - 1);
    if (index == m_index)
        return;
    m_loading = true;
    if (index >= 0) {
        m_group->button(index)->setChecked(true);
    } else {
        // An exclusive group keeps its checked button checked, so exclusivity is lifted to clear
        // it. The toggle handler ignores unchecking, hence m_index and OnClick are dealt with
        // here.
        m_group->setExclusive(false);
        for (QAbstractButton *b : m_group->buttons())
            b->setChecked(false);
        m_group->setExclusive(true);
        m_index = -1;
        if (OnClick)
            Guard(this, [&] { OnClick(this); });
    }
    m_loading = false;
}

bool TRadioGroup::allowChange()
{
    return !m_readOnly;
}

void TRadioGroup::buttonFocus(QFocusEvent *e, bool in)
{
    if (in)
        focusEntered(e);
    else
        focusLeft(e);
}

bool TRadioGroup::buttonKey(QKeyEvent *e)
{
    return keyDownEvent(e);
}

} // namespace orvik
