/*
 * Builds the form that edits one boleto field map row. The constructor creates the edits and the
 * kind choice and binds them to columns of the `mapa` data source, so the form keeps no copy of
 * the values itself.
 */
#include "payables/C_BancoConfigBoleto.h"

#include "framework/ui/DBEdit.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/FormKit.h"

#include <QLayout>

using namespace orvik;

TCF_BancoConfigBoleto::TCF_BancoConfigBoleto(QWidget *owner, DataSource *mapa) : TF_DetailGrid5(owner)
{
    setObjectName("F_BancoConfigBoleto");
    resize(520, 280);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Pagamento Eletrônico"));
    // QLatin1String only wraps the pointer it gets, so pass string literals here.
    auto campo = [mapa](const char *c) { return Bind{mapa, QLatin1String(c)}; };
    auto *corpo = kit.Make<QWidget>(this, "Panel_Config");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    r.Row(QT_TR_NOOP("Ordem")).Add(DBEdit_ORDEM, "DBEdit_ORDEM", campo("ORDEM"), 70);
    r.Row(QT_TR_NOOP("Campo"))
        .Add(DBEdit_NOME_CAMPO, "DBEdit_NOME_CAMPO", campo("NOME_CAMPO"), 240)
        .Lookup(B_NomeCampo, "B_NomeCampo");
    kit.Hint(B_NomeCampo, QT_TR_NOOP("Pesquisa Proprietário"));
    r.Row(QT_TR_NOOP("Descrição")).Add(DBEdit_DESCRICAO, "DBEdit_DESCRICAO", campo("DESCRICAO"));
    r.Row(QT_TR_NOOP("Posição")).Add(DBEdit_POSICAO, "DBEdit_POSICAO", campo("POSICAO"), 70);
    r.Row(QT_TR_NOOP("Tamanho")).Add(DBEdit_TAMANHO, "DBEdit_TAMANHO", campo("TAMANHO"), 70);
    // The two lists pair by position: "0" is stored for Código Barra and "1" for Linha Digitável.
    r.Line(DBRadioGroup_TIPO, "DBRadioGroup_TIPO", campo("TIPO"))
        .Text(QT_TR_NOOP(" Tipo "))
        .Items({QT_TR_NOOP("Código Barra"), QT_TR_NOOP("Linha Digitável")}, {"0", "1"}, 2);
    r.End();
    // The Ordem row fills this pointer, so the assignment has to come after it.
    FirstTabField = DBEdit_ORDEM;
}
