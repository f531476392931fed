#pragma once
// Small builders the ICMS group windows share: named controls bound to a
// data source, placed on a grid layout row by row.
#include "framework/ui/DBControls.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QVariantMap>

#include <functional>
#include <utility>
#include <vector>

namespace orvik::icms {

// A plain edit with our events; its keys reach OnKeyDown first.
class TEdit : public WithEvents<QLineEdit> {
public:
    using WithEvents<QLineEdit>::WithEvents;

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

// A control of type T with its object name.
template <class T>
T *Cria(QWidget *parent, const QString &name)
{
    auto *w = new T(parent);
    w->setObjectName(name);
    return w;
}

// A data-aware control over `field` of `ds`.
template <class T>
T *CriaDB(QWidget *parent, const QString &name, DataSource *ds, const QString &field)
{
    T *w = Cria<T>(parent, name);
    w->SetDataSource(ds);
    w->SetDataField(field);
    return w;
}

// The lookup button beside a code field: F3 in the field clicks it while it is enabled.
SpeedButton *BotaoPesquisa(QWidget *parent, const QString &name, QWidget *field);

// Label, then widget, on the next row of the grid; returns the label.
QLabel *Linha(QGridLayout *g, int &row, const QString &labelName, QWidget *w, int span = 1);

// Enables a field in white or disables it in the button face colour.
void Habilita(QWidget *w, bool on);
// Disables a field in the menu colour (the colour of what cannot be typed at all).
void DesabilitaMenu(QWidget *w);

// Captions kept for a language change: (label, button or group box; Portuguese text).
using Textos = std::vector<std::pair<QObject *, const char *>>;
void AplicaTextos(const Textos &textos, const std::function<QString(const char *)> &traduz);

// Null, or text that is blank.
bool Vazio(const QVariant &v);
// The first row of a statement with bound parameters, by upper-case column
// name; empty when there is no row.
QVariantMap LinhaSql(const QString &sql, const QVariantMap &params);
// The first column of that row; Null when there is none.
QVariant ValorSql(const QString &sql, const QVariantMap &params);

// The presumed-credit rate: the ICMS rate less its reduction (rounded to
// cents) less a retention, as the database computes it.
QVariant AliquotaPresumida(const QVariant &aliquota, const QVariant &reducao, const QVariant &retencao);

} // namespace orvik::icms
