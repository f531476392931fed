#include "params/Legibilidade.h"

#include "framework/ui/GridModel.h"

#include <QHeaderView>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace orvik::params {

void AbasInteiras(QWidget *janela)
{
    for (QTabWidget *abas : janela->findChildren<QTabWidget *>()) {
        abas->setUsesScrollButtons(false);
        abas->setElideMode(Qt::ElideNone);
    }
}

namespace {

// Tabs at the side with their titles across: a tab is as wide as its title
// and as high as a tab on top.
class TitulosDeitados : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType tipo, const QStyleOption *opcao, const QSize &tamanho,
                           const QWidget *w) const override
    {
        QSize s = QProxyStyle::sizeFromContents(tipo, opcao, tamanho, w);
        if (tipo == CT_TabBarTab)
            s.transpose();
        return s;
    }

    void drawControl(ControlElement elemento, const QStyleOption *opcao, QPainter *p, const QWidget *w) const override
    {
        if (elemento == CE_TabBarTabLabel) {
            if (const auto *aba = qstyleoption_cast<const QStyleOptionTab *>(opcao)) {
                QStyleOptionTab deitada(*aba);
                deitada.shape = QTabBar::RoundedNorth;
                QProxyStyle::drawControl(elemento, &deitada, p, w);
                return;
            }
        }
        QProxyStyle::drawControl(elemento, opcao, p, w);
    }
};

// The width a header section needs to show `titulo` whole.
int larguraDoTitulo(QHeaderView *titulos, int secao, const QString &titulo)
{
    if (secao < titulos->count())
        return titulos->sectionSizeHint(secao);
    // No model yet: the text, the margins and room for a sort arrow.
    const int margem = titulos->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titulos);
    const int seta = titulos->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, titulos);
    return titulos->fontMetrics().horizontalAdvance(titulo) + 4 * margem + seta;
}
} // namespace

void AbasAoLado(QTabWidget *abas)
{
    abas->setTabPosition(QTabWidget::West);
    abas->setUsesScrollButtons(false);
    abas->setElideMode(Qt::ElideNone);
    auto *estilo = new TitulosDeitados;
    estilo->setParent(abas);   // outlives its tab bar, created before it
    abas->tabBar()->setStyle(estilo);
}

void ColunasPelosTitulos(QWidget *janela)
{
    for (DataGridBase *grade : janela->findChildren<DataGridBase *>()) {
        QHeaderView *titulos = grade->horizontalHeader();
        for (int i = 0; i < grade->ColumnCount(); ++i) {
            TColumn *c = grade->Column(i);
            if (!c->Visible())
                continue;
            const int precisa = larguraDoTitulo(titulos, i, c->Caption());
            const int atual = c->Width() > 0 ? c->Width() : 64;
            if (atual < precisa)
                c->SetWidth(precisa);
        }
    }
}

} // namespace orvik::params
