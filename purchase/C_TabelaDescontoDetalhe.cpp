/*
 * Lays out the dialog for one discount row, with every data control bound by field name to a
 * single data source. That source is created before any row, since each binding takes the pointer
 * at that moment. Codes are typed into edits with a lookup button beside them, and their
 * descriptions appear in text controls.
 */
#include "purchase/C_TabelaDescontoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"

#include <QLayout>

using namespace orvik;

TCF_TabelaDescontoDetalhe::TCF_TabelaDescontoDetalhe(QWidget *owner) : TF_DetailGrid5(owner)
{
    setObjectName("F_TabelaDescontoDetalhe");
    resize(560, 250);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Tabela Desconto Detalhe"));
    // Created without a data set; until it gets one the bound controls have no row to show.
    DS_TabelaDesconto = new DataSource(this);
    DS_TabelaDesconto->setObjectName("DS_TabelaDesconto");
    // Reads DS_TabelaDesconto when called, so calling it before the source exists would bind a
    // control to null.
    auto c = [this](const char *campo) { return Bind{DS_TabelaDesconto, QString::fromUtf8(campo)}; };
    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_TabelaDesconto");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    r.Row(QT_TR_NOOP("Empresa")).Add(DBText_Empresa, "DBText_Empresa", c("DESC_EMPRESA"), 300);
    r.Row(QT_TR_NOOP("Espécie"))
        .Add(edtEspecie, "edtEspecie", c("ID_ESPECIE_GADO"), 80)
        .Lookup(btnEspecie, "btnEspecie")
        .Add(DBText_Especie, "DBText_Especie", c("DESC_ESPECIE_GADO"));
    r.Row(QT_TR_NOOP("Classificação"))
        .Add(edtClassificacao, "edtClassificacao", c("ID_CLASSIFICACAO_PESAGEM"), 80)
        .Lookup(btnClassificacao, "btnClassificacao")
        .Add(DBText_Classificacao, "DBText_Classificacao", c("DESC_CLASSIFICACAO_PESAGEM"));
    // Both ends of the weight range share this row and are display texts, so they can't be typed
    // here.
    r.Row(QT_TR_NOOP("Peso Inicial"))
        .Add(DBText_PesoInicial, "DBText_PesoInicial", c("PESO_INICIAL"), 90)
        .Add(DBText_PesoFinal, "DBText_PesoFinal", c("PESO_FINAL"), 90);
    r.Row(QT_TR_NOOP("Tipificação"))
        .Add(edtTipificacao, "edtTipificacao", c("ID_TIPIFICACAO_GADO"), 80)
        .Lookup(btnTipificacao, "btnTipificacao")
        .Add(DBText_Tipificacao, "DBText_Tipificacao", c("DESC_TIPIFICACAO_GADO"));
    r.Row(QT_TR_NOOP("Qualidade"))
        .Add(edtQualidade, "edtQualidade", c("ID_QUALIDADE_CARCACA"), 80)
        .Lookup(btnQualidade, "btnQualidade")
        .Add(DBText_Qualidade, "DBText_Qualidade", c("DESC_QUALIDADE_CARCACA"));
    r.Row(QT_TR_NOOP("% Desconto")).Add(edtPercentual, "edtPercentual", c("PERCENTUAL_DESCONTO"), 90);
    r.End();
    // Set after the rows, because edtPercentual is null until its Add has run.
    FirstTabField = edtPercentual;
}
