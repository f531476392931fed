/*
 * Widget and query helpers that let a field and its lookup button act as one control. The button
 * takes over the field's key event, so F3 and a mouse click end in the same OnClick. Field states
 * are shown by changing the widget's own palette, and the queries take their values as bound
 * parameters.
 */
#include "params/icms/IcmsUi.h"

#include "framework/db/QueryKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QStyle>

namespace orvik::icms {

void TEdit::keyPressEvent(QKeyEvent *e)
{
    if (!keyDownEvent(e))
        WithEvents<QLineEdit>::keyPressEvent(e);
}

SpeedButton *BotaoPesquisa(QWidget *parent, const QString &name, QWidget *field)
{
    auto *b = new SpeedButton(parent, name);
    b->setFixedSize(24, 22);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setIcon(b->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // This assignment replaces an OnKeyDown handler already on the field. The QPointer becomes
    // null if the button is destroyed first, so a later F3 does nothing.
    if (auto *ev = ControlEvents::Of(field)) {
        QPointer<SpeedButton> botao(b);
        ev->OnKeyDown = [botao](QObject *, int &key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && botao && botao->isEnabled()) {
                key = 0;
                botao->Click();
            }
        };
    }
    return b;
}

namespace {
void pinta(QWidget *w, QPalette::ColorRole role)
{
    QPalette p = w->palette();
    // The colour goes into all palette groups, so a disabled widget shows it too.
    p.setColor(QPalette::Base, role == QPalette::Base ? QColor(Qt::white) : QApplication::palette().color(role));
    w->setPalette(p);
}
} // namespace

void Habilita(QWidget *w, bool on)
{
    w->setEnabled(on);
    pinta(w, on ? QPalette::Base : QPalette::Button);
}

void DesabilitaMenu(QWidget *w)
{
    w->setEnabled(false);
    pinta(w, QPalette::Window);
}

bool Vazio(const QVariant &v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

QVariantMap LinhaSql(const QString &sql, const QVariantMap &params)
{
    return SelectRow(sql, params);
}

QVariant ValorSql(const QString &sql, const QVariantMap &params)
{
    return SelectValue(sql, params);
}

QVariant AliquotaPresumida(const QVariant &aliquota, const QVariant &reducao, const QVariant &retencao)
{
    // A Null reduction counts as 0, but a Null rate or retention makes the result Null. With 18,
    // 33.33 and 2, the reduction 5.9994 rounds to 6.00 and the result is 10.00.
    return ValorSql("SELECT (CAST(:aliquota_icms AS numeric)"
                    " - round(CAST(:aliquota_icms AS numeric) * (nvl(CAST(:aliquota_reducao AS numeric),0)/100),2))"
                    " - CAST(:aliquota_retencao AS numeric) aliquota_presumido FROM DUAL",
                    {{"aliquota_icms", aliquota}, {"aliquota_reducao", reducao}, {"aliquota_retencao", retencao}});
}

} // namespace orvik::icms
