/*
 * Lays out the dialog for one cattle item of an order. Nothing is loaded here: the controls bind
 * to the data source passed in by the caller, so they work directly on the caller's current item.
 * The dialog keeps only that pointer, and the source must outlive it.
 */
#include "purchase/C_OrdemCompraItens.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"

#include <QLayout>
#include <QLabel>

using namespace orvik;

TCF_OrdemCompraItens::TCF_OrdemCompraItens(QWidget *owner, DataSource *Itens) : TF_DetailGrid5(owner), DS_Itens(Itens)
{
    setObjectName("F_OrdemCompraItens");
    resize(560, 390);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Itens da Compra de Gado"));
    // Field names have to match the items query exactly, including accents and spaces, as in
    // "Média de Peso".
    auto c = [this](const char *campo) { return Bind{DS_Itens, QString::fromUtf8(campo)}; };

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Item");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    r.Row(QT_TR_NOOP("Raça"))
        .Add(DBEdit5, "DBEdit5", c("CODIGO_RACA"), 80)
        .Lookup(b_raca, "b_raca")
        .Hint(QT_TR_NOOP("Pesquisa Raça"))
        .Add(DBText_Raca, "DBText_Raca", c("DESCRICAO_RACA"));
    r.Row(QT_TR_NOOP("Espécie"))
        .Add(DBEdit1, "DBEdit1", c("Código"), 80)
        .Lookup(SpeedButton12, "SpeedButton12")
        .Hint(QT_TR_NOOP("Pesquisa Espécie"))
        .Add(DBText_Especie, "DBText_Especie", c("Espécie do Gado"));
    r.Row(QT_TR_NOOP("Quantidade")).Add(DBEdit2, "DBEdit2", c("Quantidade"), 100);
    r.Row(QT_TR_NOOP("Média de Peso")).Add(DBEdit3, "DBEdit3", c("Média de Peso"), 100).Add(lblUnidade, "lblUnidade");
    r.Row(QT_TR_NOOP("Valor Unitário")).Add(DBEdit4, "DBEdit4", c("Valor Arroba"), 100);
    // Captions and stored values pair up by position: "A vista" stands for VI and "A prazo" for
    // PR, so both lists must keep the same order.
    r.Line(DBRadioGroup1, "DBRadioGroup1", c("FORMA_PAGAMENTO"))
        .Text(QT_TR_NOOP("Forma de Pagamento"))
        .Items({QT_TR_NOOP("A vista"), QT_TR_NOOP("A prazo")}, {"VI", "PR"}, 2);
    r.Row(QT_TR_NOOP("Comissáo (%)"), "lblComissao").Add(DBEdit6, "DBEdit6", c("ALIQUOTA_COMISSAO"), 100);
    // The row creates its caption under this object name; findChild returns null if the two names
    // differ.
    lblComissao = corpo->findChild<QLabel *>("lblComissao");
    r.Row(QT_TR_NOOP("Justificativa"), "lblJustificativa")
        .Add(mmJustificativa, "mmJustificativa", c("JUSTIFICATIVA"));
    lblJustificativa = corpo->findChild<QLabel *>("lblJustificativa");
    mmJustificativa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    r.End();

    FirstTabField = DBEdit5;
}
