#pragma once
// What the ICMS group windows share beyond the form kit: their lookup button
// (an icon), the colours of enabled and disabled fields, and one-row queries.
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

// The lookup button beside a code field: F3 in the field clicks it while it is enabled.
SpeedButton *BotaoPesquisa(QWidget *parent, const QString &name, QWidget *field);

// Enables a field in white or disables it in the button face colour.
void Habilita(QWidget *w, bool on);
// Disables a field in the menu colour (the colour of what cannot be typed at all).
void DesabilitaMenu(QWidget *w);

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
