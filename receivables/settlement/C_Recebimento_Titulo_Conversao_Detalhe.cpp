/*
 * Builds the editor for a new title produced by a conversion, working directly on the destination
 * source it is given. Most coded fields repeat one row shape: a code to type, a lookup button and
 * a description. Descriptions are either bound to joined columns of the conversion's query or held
 * in plain labels that code must fill. The constructor makes and places the controls but connects
 * no lookup and performs no validation or saving.
 */
#include "receivables/settlement/C_Recebimento_Titulo_Conversao_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>

using namespace orvik;

// The source is not kept in a member of this class; it lives on in the bindings of the controls,
// so it must outlast them.
TCF_Recebimento_Titulo_Conversao_Detalhe::TCF_Recebimento_Titulo_Conversao_Detalhe(QWidget *owner, DataSource *destino)
    : TF_DetailGrid2(owner)
{
    setObjectName("F_Recebimento_Titulo_Conversao_Detalhe");
    resize(720, 680);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Recebimento"));
    // Pairs a column name with the destination source, so campo("MULTA") gives Bind{destino,
    // "MULTA"}. A name must match a column or alias of the conversion's query, such as
    // DESCRICAO_EMPENHO.
    auto campo = [destino](const char *nome) { return Bind{destino, QLatin1String(nome)}; };
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Local"))
        .Add(DBEdit_Local, "DBEdit_Local", campo("CODIGO_EMPRESA_LOCAL"), 70)
        .Lookup(b_Local, "b_Local")
        .Add(DBText_Local, "DBText_Local", campo("RAZAO_SOCIAL_EMPRESA_ORIGEM"), 300);
    r.Row(QT_TR_NOOP("Número")).Add(DBEdit_Numero, "DBEdit_Numero", campo("NUMERO_TITULO"), 140);
    r.Row(QT_TR_NOOP("Cliente"))
        .Add(DBText_Cliente, "DBText_Cliente", campo("CODIGO_CLIENTE"), 70)
        .Add(DBText_NomeCliente, "DBText_NomeCliente", campo("RAZAO_SOCIAL_CLIENTE"), 300);
    r.Row(Label_Empenho, QT_TR_NOOP("Empenho"), "Label_Empenho")
        .Add(DBEdit_Empenho, "DBEdit_Empenho", campo("CODIGO_EMPENHO"), 70)
        .Lookup(b_empenho, "b_empenho")
        .Add(DBText_Empenho, "DBText_Empenho", campo("DESCRICAO_EMPENHO"), 300);
    // The query joins no bank table, so the bank name goes in an unbound QLabel instead of a
    // DBText and must be refreshed by code when the code or the row changes.
    r.Row(QT_TR_NOOP("Banco"))
        .Add(DBEdit_Banco, "DBEdit_Banco", campo("CODIGO_BANCO"), 70)
        .Lookup(b_banco, "b_banco")
        .Add(Label_NomeBanco, "Label_NomeBanco", 300);
    r.Row(QT_TR_NOOP("Empresa"))
        .Add(DBEdit_Empresa, "DBEdit_Empresa", campo("CODIGO_EMPRESA"), 70)
        .Lookup(b_empresa, "b_empresa")
        .Add(Label_NomeEmpresa, "Label_NomeEmpresa", 300);
    // CODIGO_ESPECIE comes from the joined species table. The title row itself refers to its
    // species by SEQUENCIAL_ESPECIE_TITULO, so a new code has to be resolved to that key before it
    // can be stored.
    r.Row(QT_TR_NOOP("Espécie"))
        .Add(DBEdit_Especie, "DBEdit_Especie", campo("CODIGO_ESPECIE"), 70)
        .Lookup(B_Especie, "B_Especie")
        .Add(DBText_Especie, "DBText_Especie", campo("DESCRICAO_ESPECIE_TITULO"), 300);
    r.Row(QT_TR_NOOP("Agente"))
        .Add(DBEdit_Representante, "DBEdit_Representante", campo("CODIGO_REPRESENTANTE"), 70)
        .Lookup(b_representante, "b_representante")
        .Add(DBText_Representante, "DBText_Representante", campo("RAZAO_SOCIAL_REPRESENTANTE"), 300);
    // Here the typed value is the stored key itself. The description comes from a LEFT JOIN, so it
    // is null for a title with no collection kind; the currency row works alike.
    r.Row(QT_TR_NOOP("Espécie Cobrança"))
        .Add(DBEdit_EspecieCobranca, "DBEdit_EspecieCobranca", campo("ID_ESPECIE_COBRANCA"), 70)
        .Lookup(b_Especie_Cobranca, "b_Especie_Cobranca")
        .Add(DBText_EspecieCobranca, "DBText_EspecieCobranca", campo("DESCRICAO_ESPECIE_COBRANCA"), 300);
    r.Row(QT_TR_NOOP("Emissão")).Add(DBDate_Emissao, "DBDate_Emissao", campo("DATA_EMISSAO"), 120);
    r.Row(QT_TR_NOOP("Vencimento Original"))
        .Add(DBDate_VencimentoOriginal, "DBDate_VencimentoOriginal", campo("DATA_VENCIMENTO_ORIGINAL"), 120);
    r.Row(QT_TR_NOOP("Vencimento")).Add(DBDate_Vencimento, "DBDate_Vencimento", campo("DATA_VENCIMENTO"), 120);
    r.Row(QT_TR_NOOP("Valor")).Add(DBEdit_Valor, "DBEdit_Valor", campo("VALOR"), 120);
    r.Row(QT_TR_NOOP("Multa")).Add(DBEdit_Multa, "DBEdit_Multa", campo("MULTA"), 120);
    r.Row(QT_TR_NOOP("Mora Diária")).Add(DBEdit_Mora, "DBEdit_Mora", campo("MORA_DIARIA"), 120);
    // The percentage and its date share one row but are separate columns, DESCONTO and
    // DATA_DESCONTO.
    r.Row(QT_TR_NOOP("% Desconto"))
        .Add(DBEdit_Desconto, "DBEdit_Desconto", campo("DESCONTO"), 120)
        .Add(DBDate_Desconto, "DBDate_Desconto", campo("DATA_DESCONTO"), 120);
    r.Row(QT_TR_NOOP("Moeda"))
        .Add(DBEdit_Indice, "DBEdit_Indice", campo("CODIGO_INDICE"), 70)
        .Lookup(b_indice, "b_indice")
        .Add(DBText_Indice, "DBText_Indice", campo("DESCRICAO_INDICE"), 300);
    r.Row(QT_TR_NOOP("Despesas")).Add(DBEdit_Despesas, "DBEdit_Despesas", campo("DESPESAS"), 120);
    r.Row(QT_TR_NOOP("Número Banco")).Add(DBEdit_NumeroBanco, "DBEdit_NumeroBanco", campo("NUMERO_TITULO_BANCO"), 200);
    r.Row(QT_TR_NOOP("Observação")).Add(DBMemo_Observacao, "DBMemo_Observacao", campo("OBSERVACAO")).Span(3);
    // Displayed through DBText, so the user cannot alter it, although ORIGEM is among the columns
    // the conversion writes.
    r.Row(QT_TR_NOOP("Origem")).Add(DBText_Origem, "DBText_Origem", campo("ORIGEM"), 40);
    r.End();
}
