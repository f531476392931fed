#include "framework/ui/Caption.h"

#include "framework/ui/GridModel.h"
#include "framework/ui/RadioGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>

namespace orvik {

namespace {

enum class Kind { Text, Hint, Tab, Items, Column };

// Lives as a child of a widget, which hands every LanguageChange on to its
// children; it then sets its target's text again.
class CaptionKeeper : public QObject {
public:
    CaptionKeeper(QWidget *host, QObject *target, Kind kind, const char *context, std::vector<const char *> sources)
        : QObject(host), m_target(target), m_kind(kind), m_context(context), m_sources(std::move(sources))
    {
        if (rebuildsButtons())
            target->installEventFilter(this);
        apply();
    }

    QObject *target() const { return m_target; }
    Kind kind() const { return m_kind; }
    void reset(const char *context, std::vector<const char *> sources)
    {
        m_context = context;
        m_sources = std::move(sources);
        apply();
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange && !rebuildsButtons())
            apply();
        return QObject::event(e);
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // New items rebuild a radio group's buttons: done before the group
        // hands the event on to its children, so it never reaches a removed one.
        if (e->type() == QEvent::LanguageChange && rebuildsButtons())
            apply();
        return QObject::eventFilter(watched, e);
    }

private:
    bool rebuildsButtons() const { return m_kind == Kind::Items && qobject_cast<TRadioGroup *>(m_target); }
    QString text(int i = 0) const { return QCoreApplication::translate(m_context, m_sources.at(i)); }

    void apply()
    {
        QObject *t = m_target;
        if (!t || m_sources.empty())
            return;
        switch (m_kind) {
        case Kind::Text:
            if (auto *a = qobject_cast<QAction *>(t))
                a->setText(text());
            else if (auto *l = qobject_cast<QLabel *>(t))
                l->setText(text());
            else if (auto *b = qobject_cast<QAbstractButton *>(t))
                b->setText(text());
            else if (auto *g = qobject_cast<QGroupBox *>(t))
                g->setTitle(text());
            else if (auto *w = qobject_cast<QWidget *>(t); w && w->isWindow())
                w->setWindowTitle(text());
            break;
        case Kind::Hint:
            if (auto *a = qobject_cast<QAction *>(t))
                a->setToolTip(text());
            else if (auto *w = qobject_cast<QWidget *>(t))
                w->setToolTip(text());
            break;
        case Kind::Tab:
            if (auto *tabs = qobject_cast<QTabWidget *>(parent())) {
                const int i = tabs->indexOf(qobject_cast<QWidget *>(t));
                if (i >= 0)
                    tabs->setTabText(i, text());
            }
            break;
        case Kind::Column:
            if (auto *c = qobject_cast<TColumn *>(t))
                c->SetCaption(text());
            break;
        case Kind::Items: {
            QStringList items;
            for (int i = 0; i < int(m_sources.size()); ++i)
                items << text(i);
            if (auto *r = qobject_cast<TRadioGroup *>(t)) {
                // Keep the choice: the items are the same, only their words change.
                const int index = r->ItemIndex();
                r->SetItems(items);
                r->SetItemIndex(index);
            } else if (auto *c = qobject_cast<QComboBox *>(t)) {
                for (int i = 0; i < items.size() && i < c->count(); ++i)
                    c->setItemText(i, items.at(i));
            }
            break;
        }
        }
    }

    QPointer<QObject> m_target;
    Kind m_kind;
    const char *m_context;
    std::vector<const char *> m_sources;
};

// One keeper per target and kind: setting a caption again replaces the text.
void keep(QWidget *host, QObject *target, Kind kind, const char *context, std::vector<const char *> sources)
{
    if (!host)
        return;
    for (QObject *c : host->children())
        if (auto *k = dynamic_cast<CaptionKeeper *>(c); k && k->target() == target && k->kind() == kind) {
            k->reset(context, std::move(sources));
            return;
        }
    new CaptionKeeper(host, target, kind, context, std::move(sources));
}

// An action is no widget: its keeper lives on the widget that owns it.
QWidget *hostOf(QAction *a)
{
    for (QObject *p = a->parent(); p; p = p->parent())
        if (auto *w = qobject_cast<QWidget *>(p))
            return w;
    return nullptr;
}

} // namespace

void SetCaption(QWidget *w, const char *context, const char *source)
{
    keep(w, w, Kind::Text, context, {source});
}

void SetCaption(QAction *a, const char *context, const char *source)
{
    keep(hostOf(a), a, Kind::Text, context, {source});
}

void SetHint(QWidget *w, const char *context, const char *source)
{
    keep(w, w, Kind::Hint, context, {source});
}

void SetHint(QAction *a, const char *context, const char *source)
{
    keep(hostOf(a), a, Kind::Hint, context, {source});
}

void SetTabCaption(QTabWidget *tabs, QWidget *page, const char *context, const char *source)
{
    keep(tabs, page, Kind::Tab, context, {source});
}

void SetColumnCaption(QWidget *view, TColumn *column, const char *context, const char *source)
{
    keep(view, column, Kind::Column, context, {source});
}

void SetItemCaptions(QWidget *w, const char *context, const std::vector<const char *> &sources)
{
    keep(w, w, Kind::Items, context, sources);
}

QStringList TranslateAll(const char *context, const std::vector<const char *> &sources)
{
    QStringList out;
    for (const char *s : sources)
        out << QCoreApplication::translate(context, s);
    return out;
}

} // namespace orvik
