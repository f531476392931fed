/*
 * Runs the editor of one ICMS group item on the group editor's items query, so both windows share
 * the same current record. ligaEventos wires the fields once; the exit and click handlers then
 * look up descriptions and call rule methods that enable, clear or zero dependent fields. FormShow
 * replays those rules for the record shown, and their order counts because later ones override
 * earlier ones. The rules write through Atribui, which skips equal values and records not being
 * edited. Taxes, pauta products and benefits are child lists; GravaItemNovo saves a new item
 * before a row is added.
 */
#include "params/icms/U_Grupo_Icms_Item.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "params/U_RotinasParametros.h"
#include "params/icms/IcmsUi.h"
#include "params/icms/U_GrupoIcmsItemProdutoPauta.h"
#include "params/icms/U_Grupo_Icms_Detalhe.h"
#include "params/icms/U_Grupo_Icms_Item_BeneficioFiscal.h"
#include "params/icms/U_Grupo_Icms_Item_Imposto.h"

#include "framework/ui/Guard.h"

#include <QApplication>
#include <QGroupBox>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::icms;

namespace {

// The lookup of the oldest generation over `sql`, searched by the text typed
// (the statement's :WordSearch); Null when cancelled.
QVariant pesquisa(const QString &sql, int resultado)
{
    F_PesquisaGlobal->Query->SQL.SetText(sql);
    F_PesquisaGlobal->ResultField = resultado;
    // The word search is switched on just for statements that contain the parameter; the ad rem
    // list has none and is shown unfiltered.
    F_PesquisaGlobal->WordSearch = sql.contains(QLatin1String(":WordSearch"));
    return F_PesquisaGlobal->Open();
}

// The second lookup form takes everything in one call. Both numbers are column positions counted
// from 1: resultado is the column handed back, and valores binds the statement's own parameters,
// such as :EMPRESA.
QVariant pesquisa2(const QString &sql, int resultado, int campoPadrao, const QVariantMap &valores = {})
{
    return F_PesquisaGlobal2->Open(sql, resultado, campoPadrao, opContendo, pgWordSearch, valores);
}

// Accounts a user may pick: active, visible to finance and without child accounts. They belong to
// the given company or to a company that has it registered as a branch. If company 3 is a branch
// of company 1, the list for 3 holds the accounts of both.
constexpr const char *kContasSelecionaveis =
    "SELECT C.DESCRICAO AS \"Descrição\", C.CONTA AS \"Conta\" FROM ORVIK_FIS.CONTA_CONTABIL C\n"
    "WHERE C.ATIVA = 1 AND C.VISIVEL_FINANCEIRO = 1\n"
    "  AND (C.CODIGO_EMPRESA = :EMPRESA\n"
    "       OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
    "  AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0";

} // namespace

// The base class receives the group editor's data source, which binds the fields to the items
// query. Events are wired once here, so handlers must read the current record when they run and
// not keep values from this moment.
TF_Grupo_Icms_Item::TF_Grupo_Icms_Item(TF_Grupo_Icms_Detalhe *grupo)
    : TCF_Grupo_Icms_Item(grupo, grupo->DS_Itens), Grupo(grupo)
{
    ligaEventos();
}

// Returns the group editor's live query, not a copy: moving, closing or reopening it there changes
// the record this editor works on.
Query &TF_Grupo_Icms_Item::Item() const
{
    return *Grupo->Q_Itens;
}

bool TF_Grupo_Icms_Item::Editando() const
{
    return Item().State() == DataSetState::Edit || Item().State() == DataSetState::Insert;
}

// A record being inserted is left in Insert, because GravaItemNovo recognises an unsaved item by
// that state.
void TF_Grupo_Icms_Item::PoeEmEdicao()
{
    if (!Editando())
        Item().Edit();
}

QVariant TF_Grupo_Icms_Item::Valor(const char *Campo) const
{
    return Item().FieldByName(Campo).Value();
}

// Compares by value or by text before writing, so putting 0 into a field that reads 0 changes
// nothing, while putting 0 into a Null field is a real change. Callers that must tell an empty
// value from zero check isNull() first.
void TF_Grupo_Icms_Item::Atribui(const char *Campo, const QVariant &Valor)
{
    Field &f = Item().FieldByName(Campo);
    // Writing the value it already has would count as a change of the record.
    if (f.IsNull() == Valor.isNull() && (Valor.isNull() || f.Value() == Valor || f.AsString() == Valor.toString()))
        return;
    // Outside Edit and Insert the write is dropped silently, so the rules can run on a record that
    // is just being looked at. A caller that needs the value stored calls PoeEmEdicao first.
    if (!Editando())
        return;
    f.SetValue(Valor);
}

// Reads the attributes of a tax situation that the rules branch on. Linha is cleared first, so
// after false its numbers read as 0. NVL covers the reduction type and the substitution flag, but
// CODIGO_TIPO_TRIBUTACAO can still be null and has to be tested by the caller.
bool TF_Grupo_Icms_Item::LeSituacao(const QString &Cst, QVariantMap &Linha) const
{
    Linha.clear();
    if (Cst.trimmed().isEmpty())
        return false;
    Linha = LinhaSql("SELECT DESCRICAO, NVL(CODIGO_TIPO_REDUCAO, 0) AS CODIGO_TIPO_REDUCAO,\n"
                     "       NVL(SUBSTITUICAO_TRIBUTARIA, 0) AS SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO\n"
                     "FROM ORVIK_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST",
                     {{"CST", Cst.trimmed()}});
    return !Linha.isEmpty();
}

// Wires handlers, lookups and the default values of the child queries. It runs from the
// constructor, before FormCreate has made the tax and pauta editors, so nothing here may touch
// those two directly.
void TF_Grupo_Icms_Item::ligaEventos()
{
    // Stores a member function as a field's exit handler. The lookups below call the same OnExit
    // by hand, so a handler has to work whether or not its field had the focus.
    const auto saida = [this](TDBEdit *e, void (TF_Grupo_Icms_Item::*h)(QObject *)) {
        e->OnExit = [this, h](QObject *s) { (this->*h)(s); };
    };
    saida(DBEdit_DESTINO, &TF_Grupo_Icms_Item::DBEdit_DESTINOExit);
    saida(DBEdit_SEQUENCIAL_CATEGORIA_PEDIDO, &TF_Grupo_Icms_Item::DBEdit_SEQUENCIAL_CATEGORIA_PEDIDOExit);
    saida(DBEdit_CODIGO_NATUREZA_OPERACAO, &TF_Grupo_Icms_Item::DBEdit_CODIGO_NATUREZA_OPERACAOExit);
    saida(DBEdit_CODIGO_SITUACAO_TRIBUTARIA, &TF_Grupo_Icms_Item::DBEdit_CODIGO_SITUACAO_TRIBUTARIAExit);
    saida(DBEdit_REDUCAO, &TF_Grupo_Icms_Item::DBEdit_REDUCAOExit);
    saida(DBEdit_ICMS_INTERNO_DESTINO, &TF_Grupo_Icms_Item::DBEdit_ICMS_INTERNO_DESTINOExit);
    saida(DBEdit_ALIQUOTA_RETENCAO, &TF_Grupo_Icms_Item::DBEdit_ALIQUOTA_RETENCAOExit);
    saida(DBEdit_RETENCAO_SIMPLES_NACIONAL, &TF_Grupo_Icms_Item::DBEdit_RETENCAO_SIMPLES_NACIONALExit);
    saida(DBEdit_CST_SIMPLES_NACIONAL, &TF_Grupo_Icms_Item::DBEdit_CST_SIMPLES_NACIONALExit);
    saida(DBEdit_CST_CONSUMIDOR_FINAL, &TF_Grupo_Icms_Item::DBEdit_CST_CONSUMIDOR_FINALExit);
    saida(DBEdit_EMPRESA_LOCAL_RETENCAO, &TF_Grupo_Icms_Item::DBEdit_EMPRESA_LOCAL_RETENCAOExit);
    saida(DBEdit_CODIGO_ESPECIE, &TF_Grupo_Icms_Item::DBEdit_CODIGO_ESPECIEExit);
    saida(DBEdit_FORNECEDOR_RETENCAO, &TF_Grupo_Icms_Item::DBEdit_FORNECEDOR_RETENCAOExit);
    saida(DBEdit_CONTA, &TF_Grupo_Icms_Item::DBEdit_CONTAExit);
    saida(DBEdit_OBJETO_CUSTO_RETENCAO, &TF_Grupo_Icms_Item::DBEdit_OBJETO_CUSTO_RETENCAOExit);
    saida(DBEdit_ALIQUOTA_FUNDERSUL, &TF_Grupo_Icms_Item::DBEdit_ALIQUOTA_FUNDERSULExit);

    TDBEdit *const fundersul[] = {DBEdit_EMPRESA_LOCAL_FUNDERSUL, DBEdit_ESPECIE_FUNDERSUL, DBEdit_FORNECEDOR_FUNDERSUL,
                                  DBEdit_CONTA_CONTABIL_FUNDERSUL, DBEdit_OBJETO_CUSTO_FUNDERSUL};
    QLabel *const rotulos[] = {L_EmpresaFundersul, L_EspecieFundersul, L_FornecedorFundersul, L_ContaFundersul,
                               L_ObjetoCustoFundersul};
    // Index i means the same field in fundersul, in rotulos, in the rule table of FundersulExit
    // and in the arrays of HabilitaFundersul. Reordering one of them means reordering the others.
    // i is captured by value because the handler outlives the loop.
    for (int i = 0; i < 5; ++i) {
        fundersul[i]->OnExit = [this, i](QObject *) { FundersulExit(i); };
        // Typing the field blank clears its description at once.
        QLabel *rotulo = rotulos[i];
        // The cast holds because this handler is attached to TDBEdit controls and receives the
        // control as its argument.
        fundersul[i]->OnChange = [rotulo](QObject *s) {
            if (static_cast<TDBEdit *>(s)->text().trimmed().isEmpty())
                rotulo->clear();
        };
    }

    // Boxes and radio groups.
    DBCheckBox_DESCONTA_ICMS_ISENTO->OnClick = [this](QObject *) { DescontoIcmsIsento(); };
    // The argument true marks a click by the user, which may write the four deduction columns;
    // FormShow passes false and just sets what is enabled.
    DBCheckBox_POSSUI_EXCECAO_BASE_PIS_COFINS->OnClick = [this](QObject *) { ExcecaoPisCofins(true); };
    DBRadioGroup_TIPO_FUNDO_POBREZA_DIFAL->OnClick = [this](QObject *) { TipoFundoPobreza(); };
    DBRadioGroup_TIPO_DOCUMENTO_ICMSST_ANTEC->OnClick = [this](QObject *) { TipoDocumentoST(); };
    // A change of the box while another tab is in front is ignored here; PageControl1Change
    // applies the state of the box when this tab is opened. Ticking it during an edit also runs
    // the exit of the tax situation, so a code already in the field is checked at once.
    DBCheckBox_POSSUI_EXCEC_SIMPLES_NACIONAL->OnClick = [this](QObject *) {
        if (PageControl1->currentWidget() != TS_SimplesNacional)
            return;
        const bool marcado = DBCheckBox_POSSUI_EXCEC_SIMPLES_NACIONAL->isChecked();
        HabilitaSimplesNacional(marcado);
        if (marcado && Editando())
            DBEdit_CST_SIMPLES_NACIONALExit(DBEdit_CST_SIMPLES_NACIONAL);
    };
    DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO->OnClick = [this](QObject *) {
        const bool marcado = DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO->isChecked();
        TDBEdit *const campos[] = {DBEdit_EMPRESA_LOCAL_RETENCAO, DBEdit_CODIGO_ESPECIE, DBEdit_FORNECEDOR_RETENCAO,
                                   DBEdit_CONTA, DBEdit_OBJETO_CUSTO_RETENCAO};
        SpeedButton *const botoes[] = {B_EMPRESA_LOCAL_RETENCAO, B_CODIGO_ESPECIE, B_FORNECEDOR_RETENCAO, B_CONTA,
                                       B_OBJETO_CUSTO_RETENCAO};
        // Unticking clears the codes, their descriptions and the derived CONTA_CONTABIL_RETENCAO,
        // so no stale title data is saved. The record is put into edit first, since Atribui would
        // otherwise drop the writes, and that needs an open query with a row.
        if (!marcado && Item().Active() && !Item().IsEmpty()) {
            PoeEmEdicao();
            for (const char *c : {"EMPRESA_LOCAL_RETENCAO", "NOME_EMPRESA", "ESPECIE_RETENCAO", "CODIGO_ESPECIE",
                                  "NOME_ESPECIE", "FORNECEDOR_RETENCAO", "NOME_FORNECEDOR", "CONTA",
                                  "NOME_CONTA_CONTABIL", "OBJETO_CUSTO_RETENCAO", "NOME_OBJ_CUSTO",
                                  "CONTA_CONTABIL_RETENCAO"})
                Atribui(c, QVariant());
        }
        for (int i = 0; i < 5; ++i) {
            if (marcado)
                Habilita(campos[i], true);
            else
                DesabilitaMenu(campos[i]);
            botoes[i]->setEnabled(marcado);
        }
    };
    DBCheckBox_GERAR_TITULO_PAGAR_FUNDERSUL->OnClick = [this](QObject *) {
        const bool marcado = DBCheckBox_GERAR_TITULO_PAGAR_FUNDERSUL->isChecked();
        // A new record shown or the editor opening is not the user unticking it.
        HabilitaFundersul(marcado, !marcado && Editando() && isVisible());
    };
    // Fires also when FormShow or usaDifal changes the tab by code. This is a direct Qt
    // connection, and exceptions must not travel from a slot into Qt's event handling, hence
    // Guard.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { Guard(this, [&] { PageControl1Change(i); }); });

    // Lookups: the chosen value goes into the field and the field's exit runs.
    const auto liga = [this](SpeedButton *b, TDBEdit *e, std::function<QVariant()> abre) {
        b->OnClick = [this, e, abre](QObject *) {
            const QVariant v = abre();
            if (Vazio(v))
                return;
            // The value is set on the field directly and not through Atribui, so the record has to
            // be in edit state before the write.
            PoeEmEdicao();
            if (Field *f = e->GetField())
                f->SetValue(v);
            if (e->OnExit)
                e->OnExit(e);
        };
    };
    // The code is selected trimmed and in upper case, the same form in which DBEdit_DESTINOExit
    // looks it up afterwards.
    liga(B_DESTINO, DBEdit_DESTINO, [] {
        return pesquisa("SELECT DESCRICAO AS \"Descrição\", UPPER(TRIM(CODIGO_REGIAO_UF)) AS \"Região UF\"\n"
                        "FROM ORVIK_FIS.REGIAO_UF WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 1",
                        2);
    });
    liga(B_SEQUENCIAL_CATEGORIA_PEDIDO, DBEdit_SEQUENCIAL_CATEGORIA_PEDIDO, [] {
        return pesquisa("SELECT DESCRICAO AS \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO AS \"Categoria Pedido\"\n"
                        "FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE ATIVA = 1 AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 1",
                        2);
    });
    liga(B_CODIGO_NATUREZA_OPERACAO, DBEdit_CODIGO_NATUREZA_OPERACAO, [] {
        return pesquisa("SELECT NOME AS \"Descrição\", CODIGO_NATUREZA_OPERACAO AS \"Natureza Operação\"\n"
                        "FROM ORVIK_MAT.NATUREZA_OPERACAO WHERE UPPER(NOME) LIKE :WordSearch ORDER BY 2",
                        2);
    });
    // One statement serves the three tax situation fields. The lambdas hold their own copy of it
    // because they run long after this method has returned.
    const QString situacoes = "SELECT DESCRICAO AS \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA AS \"Situação Tributária\"\n"
                              "FROM ORVIK_FIS.SITUACAO_TRIBUTARIA WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 2";
    for (auto [b, e] : {std::pair{B_CODIGO_SITUACAO_TRIBUTARIA, DBEdit_CODIGO_SITUACAO_TRIBUTARIA},
                        std::pair{B_CST_SIMPLES_NACIONAL, DBEdit_CST_SIMPLES_NACIONAL},
                        std::pair{B_CST_CONSUMIDOR_FINAL, DBEdit_CST_CONSUMIDOR_FINAL}})
        liga(b, e, [situacoes] { return pesquisa(situacoes, 2); });
    // Single-phase fuels: the ad rem value per litre in force today.
    B_AdRem->OnClick = [this](QObject *) {
        // A missing start or end date counts as today, so a rate with a past start and no end is
        // still in force and is listed. The value itself is the first column, hence result 1.
        const QVariant v = pesquisa("SELECT DISTINCT ADREM_ICMS AS \"Valor ad rem ICMS por litro\"\n"
                                    "FROM ORVIK_FIS.COMBUSTIVEIS_TRIB_MONOFASIC\n"
                                    "WHERE CURRENT_DATE BETWEEN COALESCE(CAST(INICIO_VIGENCIA AS date), CURRENT_DATE)\n"
                                    "                       AND COALESCE(CAST(FIM_VIGENCIA AS date), CURRENT_DATE)\n"
                                    "  AND UNIDADE_TRIBUTAVEL = 'L'",
                                    1);
        if (Vazio(v))
            return;
        // For single-phase situations AjustaTributacaoMonofasica disables the rate field, and this
        // button is then the way to fill it. The rate has no exit handler wired here, so the value
        // is written without one.
        PoeEmEdicao();
        Item().FieldByName("ALIQUOTA").SetValue(v);
    };
    // The code is the first column in this statement, so the result column is 1, unlike the
    // region, category and nature lookups above.
    liga(B_EMPRESA_LOCAL_RETENCAO, DBEdit_EMPRESA_LOCAL_RETENCAO, [] {
        return pesquisa("SELECT /*PRG #4434*/ E.CODIGO_EMPRESA AS \"Código Empresa\", E.RAZAO_SOCIAL AS \"Razão Social\"\n"
                        "FROM ORVIK_FIS.EMPRESA E\n"
                        "WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS)\n"
                        "  AND UPPER(E.RAZAO_SOCIAL) LIKE :WordSearch ORDER BY 2",
                        1);
    });
    liga(B_CODIGO_ESPECIE, DBEdit_CODIGO_ESPECIE, [] {
        return pesquisa("SELECT CODIGO_ESPECIE AS \"Código Espécie\", DESCRICAO AS \"Descrição\"\n"
                        "FROM ORVIK_FIN.ESPECIE_TITULO WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 2",
                        1);
    });
    const QString fornecedores = "SELECT CODIGO_FORNECEDOR AS \"Código\", RAZAO_SOCIAL AS \"Nome do Fornecedor\"\n"
                                 "FROM ORVIK_MAT.FORNECEDOR";
    liga(B_FORNECEDOR_RETENCAO, DBEdit_FORNECEDOR_RETENCAO, [fornecedores] { return pesquisa2(fornecedores, 1, 2); });
    // The parameter is the current company, read when the button is pressed. The account number is
    // the second column, and that is what the CONTA field holds.
    liga(B_CONTA, DBEdit_CONTA, [] {
        return pesquisa2(QString::fromUtf8(kContasSelecionaveis), 2, 1, {{"EMPRESA", RetornaEmpresaCorrente()}});
    });
    liga(B_OBJETO_CUSTO_RETENCAO, DBEdit_OBJETO_CUSTO_RETENCAO, [this] {
        QString sql = "SELECT O.DESCRICAO AS \"Descrição\", O.CODIGO_OBJETO_CUSTO AS \"Código\"\n"
                      "FROM ORVIK_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1";
        QVariantMap valores;
        if (Grupo->plano_contas_unificado == 1) {
            // Refreshes Q_ContaContabil for the account now in the field, as the list below
            // depends on it. The call also puts the item into edit and may rewrite its cost
            // object.
            verifica_conta_contabil(Valor("CONTA"));
            // An account with several cost objects offers only its own.
            if (Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty()
                && Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() > 1) {
                // With a count of 3 the list is narrowed to the three objects linked to the
                // account; with 0 or 1 the filter is left out and the active cost objects are
                // offered.
                sql += QStringLiteral("\n  AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO\n"
                                      "    FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = :CONTA)\n"
                                      "ORDER BY 2");
                valores.insert("CONTA", Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL").Value());
            }
        }
        return pesquisa2(sql, 2, 1, valores);
    });
    liga(B_EMPRESA_LOCAL_FUNDERSUL, DBEdit_EMPRESA_LOCAL_FUNDERSUL, [] {
        return pesquisa2("SELECT RAZAO_SOCIAL AS \"Razão Social\", CODIGO_EMPRESA AS \"Código\" FROM ORVIK_FIS.EMPRESA",
                         2, 1);
    });
    // This field stores SEQUENCIAL_ESPECIE_TITULO, the first column, and FundersulExit looks it up
    // by that key. The species of the retention title is stored by CODIGO_ESPECIE instead, so the
    // two lookups cannot be swapped.
    liga(B_ESPECIE_FUNDERSUL, DBEdit_ESPECIE_FUNDERSUL, [] {
        return pesquisa2("SELECT SEQUENCIAL_ESPECIE_TITULO AS \"Cód\", CODIGO_ESPECIE || ' - ' || DESCRICAO AS "
                         "\"Descrição\", CODIGO_ESPECIE AS \"Código\" FROM ORVIK_FIN.ESPECIE_TITULO",
                         1, 2);
    });
    liga(B_FORNECEDOR_FUNDERSUL, DBEdit_FORNECEDOR_FUNDERSUL, [fornecedores] { return pesquisa2(fornecedores, 1, 2); });
    liga(B_CONTA_CONTABIL_FUNDERSUL, DBEdit_CONTA_CONTABIL_FUNDERSUL, [] {
        return pesquisa2(QString::fromUtf8(kContasSelecionaveis), 2, 1, {{"EMPRESA", RetornaEmpresaCorrente()}});
    });
    liga(B_OBJETO_CUSTO_FUNDERSUL, DBEdit_OBJETO_CUSTO_FUNDERSUL, [] {
        return pesquisa2("SELECT DESCRICAO AS \"Descrição\", CODIGO_OBJETO_CUSTO AS \"Código\"\n"
                         "FROM ORVIK_GER.OBJETO_CUSTO WHERE ATIVO = 1",
                         2, 1);
    });

    // Child lists.
    B_AdicionaImposto->OnClick = [this](QObject *s) { B_AdicionaImpostoClick(s); };
    B_ModificaImposto->OnClick = [this](QObject *s) { B_ModificaImpostoClick(s); };
    B_ExcluiImposto->OnClick = [this](QObject *s) { B_ExcluiImpostoClick(s); };
    // The menu entries press the buttons, so both ways run the same code; here the entry also
    // respects a disabled button.
    AdicionaImposto1->OnClick = [this](QObject *) {
        if (B_AdicionaImposto->isEnabled())
            B_AdicionaImposto->Click();
    };
    ModificaImposto1->OnClick = [this](QObject *) { B_ModificaImposto->Click(); };
    ExcluiImposto1->OnClick = [this](QObject *) { B_ExcluiImposto->Click(); };
    DBGrid_Impostos->OnDblClick = [this](QObject *) {
        if (B_ModificaImposto->isEnabled())
            B_ModificaImposto->Click();
    };
    B_AdicionaPauta->OnClick = [this](QObject *s) { B_AdicionaPautaClick(s); };
    B_ExcluiPauta->OnClick = [this](QObject *s) { B_ExcluiPautaClick(s); };
    AdicionaPauta1->OnClick = [this](QObject *) { B_AdicionaPauta->Click(); };
    ExcluiPauta1->OnClick = [this](QObject *) { B_ExcluiPauta->Click(); };
    B_IncluiBeneficio->OnClick = [this](QObject *s) { B_IncluiBeneficioClick(s); };
    B_AlteraBeneficio->OnClick = [this](QObject *s) { B_AlteraBeneficioClick(s); };
    B_ExcluiBeneficio->OnClick = [this](QObject *s) { B_ExcluiBeneficioClick(s); };
    DBGrid_Beneficio->OnDblClick = [this](QObject *) {
        if (B_AlteraBeneficio->isEnabled())
            B_AlteraBeneficio->Click();
    };

    // A new tax row gets its key from the sequence, the item's key as owner, rate 0 and the next
    // position. With positions 1, 2 and 5 saved the new one is 6; on an item without taxes it is
    // 1. The owner must therefore be set on the item before a row is inserted.
    Q_Impostos->AfterInsert = [this](Query &q) {
        q.FieldByName("ID_ITEM_GRUPO_ICMS_IMPOSTO").SetValue(RetornaSequencial("ORVIK_VEN.SQ_ITEM_GRUPO_ICMS_IMPOSTO"));
        q.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(Valor("SEQUENCIAL_ITEM_GRUPO_ICMS"));
        q.FieldByName("ALIQUOTA").SetValue(0);
        q.FieldByName("ORDEM").SetValue(
            ValorSql("SELECT COALESCE(MAX(ordem), 0) + 1 FROM orvik_ven.item_grupo_icms_imposto\n"
                     "WHERE sequencial_item_grupo_icms = :item",
                     {{"item", Valor("SEQUENCIAL_ITEM_GRUPO_ICMS")}}));
    };
    Q_Impostos->AfterOpen = [this](Query &q) { q.FieldByName("ALIQUOTA").DisplayFormat = ",0.00"; };
    Q_Pauta->AfterInsert = [this](Query &q) {
        q.FieldByName("ID_ITEM_GRUPO_ICMS_PROD_PAUTA").SetValue(RetornaSequencial("ORVIK_VEN.SQ_ITEM_GRUPO_ICMS_PROD_PAUTA"));
        q.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(Valor("SEQUENCIAL_ITEM_GRUPO_ICMS"));
    };
    // The user enters a product code, while the row also stores the internal SEQUENCIAL_PRODUTO.
    // This check translates the one into the other before the save, and Abort stops the post when
    // that fails.
    Q_Pauta->BeforePost = [this](Query &q) {
        const QVariant codigo = q.FieldByName("CODIGO_PRODUTO").Value();
        if (Vazio(codigo)) {
            MessageBox(tr("Por favor informe um produto!"), tr(".:: Advertência ::."), MB_ICONERROR);
            Abort();
        }
        // The group is part of the condition, so the result is null both for an unknown code and
        // for a product that belongs to another ICMS group; the two share one message.
        const QVariant produto =
            ValorSql("SELECT SEQUENCIAL_PRODUTO FROM ORVIK_VEN.PRODUTO\n"
                     "WHERE CODIGO_PRODUTO = :CODIGO AND SEQUENCIAL_GRUPO_ICMS = :GRUPO",
                     {{"CODIGO", codigo}, {"GRUPO", Valor("SEQUENCIAL_GRUPO_ICMS")}});
        if (produto.isNull()) {
            MessageBox(tr("O produto informado não pertence a este Grupo de Icms!"), tr(".:: Advertência ::."),
                       MB_ICONERROR);
            Abort();
        }
        q.FieldByName("SEQUENCIAL_PRODUTO").SetValue(produto);
    };
    // The rates and flags start at 0 and not at Null, so a benefit saved without touching them
    // holds real zeros.
    Q_Beneficio->AfterInsert = [this](Query &q) {
        q.FieldByName("ID_GRUPO_ICMS_BENEFICIO_FISCAL").SetValue(RetornaSequencial("ORVIK_VEN.SQ_GRUPO_ICMS_BENEFICIO_FISCAL"));
        q.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(Valor("SEQUENCIAL_ITEM_GRUPO_ICMS"));
        q.FieldByName("BENEFICIO_FISCAL").SetValue("CP");
        for (const char *c : {"ALIQUOTA_CREDITO_PRESUMIDO", "ALIQUOTA_RETENCAO", "ALIQUOTA_CUSTO_ICMS",
                              "GERAR_TITULO_PAGAR_RETENCAO", "POSSUI_RESOLUCAO_SEFAZ_33"})
            q.FieldByName(c).SetValue(0);
    };
    // Runs at each opening of the benefits, including the reopening at the end of
    // comEditorBeneficio, so the change and delete buttons follow whether rows are left.
    Q_Beneficio->AfterOpen = [this](Query &q) {
        for (const char *c : {"ALIQUOTA_CREDITO_PRESUMIDO", "ALIQUOTA_RETENCAO", "ALIQUOTA_CUSTO_ICMS"})
            q.FieldByName(c).DisplayFormat = ",0.00";
        for (const char *c : {"ALIQUOTA_CREDITO_BENEFICIO", "ALIQUOTA_RETENCAO_BENEFICIO"})
            q.FieldByName(c).DisplayFormat = ",0.000";
        B_AlteraBeneficio->setEnabled(!q.IsEmpty());
        B_ExcluiBeneficio->setEnabled(!q.IsEmpty());
    };
}

// The tax and pauta editors live as long as this one and are reused for their rows; benefit
// editors are made per use in comEditorBeneficio. AbreFilhos reads memos of the tax editor, so
// this must have run before FormShow.
void TF_Grupo_Icms_Item::FormCreate(QObject *Sender)
{
    TCF_Grupo_Icms_Item::FormCreate(Sender);
    F_Grupo_Icms_Item_Imposto = CreateForm<TF_Grupo_Icms_Item_Imposto>(this);
    F_GrupoIcmsItemProdutoPauta = CreateForm<TF_GrupoIcmsItemProdutoPauta>(this);
}

// The child editors are released before the base class takes down this form. Setting the pointers
// to null keeps a second call from freeing them again.
void TF_Grupo_Icms_Item::FormDestroy(QObject *Sender)
{
    if (F_Grupo_Icms_Item_Imposto) {
        F_Grupo_Icms_Item_Imposto->Free();
        F_Grupo_Icms_Item_Imposto = nullptr;
    }
    if (F_GrupoIcmsItemProdutoPauta) {
        F_GrupoIcmsItemProdutoPauta->Free();
        F_GrupoIcmsItemProdutoPauta = nullptr;
    }
    TCF_Grupo_Icms_Item::FormDestroy(Sender);
}

// Replays the rules for the record about to be shown. The sequence matters: the general rules set
// the fields first, and the single-phase rule comes near the end because it overrides them.
// Several of these calls write to the record through Atribui, which is why equal values must not
// count as changes.
void TF_Grupo_Icms_Item::FormShow(QObject *Sender)
{
    utiliza_fundersul = RetornaConfiguracao("UTILIZA_FUNDERSUL").toInt();
    TCF_Grupo_Icms_Item::FormShow(Sender);
    // True for an existing item being changed; a new one is in Insert and gives false.
    const bool alterando = Item().State() == DataSetState::Edit;
    const QString cst = Valor("CODIGO_SITUACAO_TRIBUTARIA").toString();
    QVariantMap situacao;
    // The result is not tested: with a blank or unknown code the map stays empty, so reduction
    // type and substitution flag read as 0 further down.
    LeSituacao(cst, situacao);

    if (alterando && Grupo->plano_contas_unificado == 1 && Valor("CONTA_CONTABIL_RETENCAO").toDouble() > 0)
        verifica_conta_contabil(Valor("CONTA"));
    validaReducao();
    // validaReducao writes the reduction but does not lock its field when the situation has no
    // reduction type, so that is settled here.
    if (situacao.value("CODIGO_TIPO_REDUCAO").toInt() != 0) {
        Habilita(DBEdit_REDUCAO, true);
    } else {
        Habilita(DBEdit_REDUCAO, false);
        // An empty reduction is none already: left as it is, an untouched item stays unchanged.
        for (const char *c : {"REDUCAO", "REDUCAO_CONSUMIDOR_FINAL"})
            if (!Valor(c).isNull())
                Atribui(c, 0);
    }

    // Tabs by the company's country and line of business.
    Q_Empresa->Close();
    // Besides the country, this row supplies the company's PIS and COFINS settings that
    // ExcecaoPisCofins copies when its box is ticked, so the query stays open.
    Q_Empresa->ParamByName("EMPRESA").SetValue(RetornaEmpresaCorrente());
    Q_Empresa->Open();
    const QString pais = Q_Empresa->IsEmpty() ? QString() : Q_Empresa->FieldByName("CODIGO_PAIS").AsString();
    m_ramo = RetornaRamoAtividade(RetornaEmpresaCorrente().toDouble());
    // These tabs start hidden and are switched on below as the company requires, so nothing stays
    // visible from an earlier showing for another company.
    for (QWidget *w : {TS_Geral, TS_ImpostosAgregados, TS_Pauta, TS_CreditoPresumidoMS, TS_CreditoPresumidoMT,
                       TS_BeneficioFiscalICMS})
        PageControl1->setTabVisible(PageControl1->indexOf(w), false);
    if (pais == QLatin1String("55")) {
        PageControl1->setTabVisible(PageControl1->indexOf(TS_Geral), true);
        PageControl1->setTabVisible(PageControl1->indexOf(TS_ImpostosAgregados), true);
        PageControl1->setCurrentWidget(TS_Geral);
    } else {
        PageControl1->setCurrentWidget(TS_ImpostosAgregados);
    }
    if (m_ramo == QLatin1String("FRIG"))
        PageControl1->setTabVisible(PageControl1->indexOf(TS_Pauta), true);

    AbreFilhos();
    // These four flags can be set while an item is being created and are locked when an existing
    // item is changed.
    for (TDBCheckBox *c : {DBCheckBox_GERA_COMISSAO, DBCheckBox_GERA_CONTAS_RECEBER, DBCheckBox_GERA_SAIDA_ESTOQUE,
                           DBCheckBox_REGIME_RICMS_DECRETO_49113})
        c->setEnabled(!alterando);
    PageControl1->setTabVisible(PageControl1->indexOf(TS_STAntecipada), Grupo->utiliza_ICMS_ST_antecipado == 1);
    if (Valor("CONTA").toDouble() > 0)
        verifica_conta_contabil(Valor("CONTA"));

    // Spanish wording and no tabs for a company of country 5860.
    m_pais = RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toString();
    const bool paraguai = m_pais == QLatin1String("5860");
    Panel_Suframa->setVisible(!paraguai);
    PageControl1->setVisible(!paraguai);
    L_Inciso->setVisible(paraguai);
    DBEdit_IVA_INCISO->setVisible(paraguai);
    DBEdit_IVA_INCISO->setEnabled(paraguai);
    AjustaRotulos();
    // The window is sized again while being shown: its fixed size is lifted for it.
    const int alturaAbas = PageControl1->height() > 0 ? PageControl1->height() : PageControl1->sizeHint().height();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The height is worked out from m_alturaCheia and not from the present height, so repeated
    // showings do not shrink the window further. With a full height of 700 and tabs of 300, the
    // window without tabs is 400 high.
    resize(width(), paraguai ? m_alturaCheia - alturaAbas : m_alturaCheia);
    setFixedSize(size());

    // An existing item with neither a fund type nor a fund rate is given type G. This comes before
    // TipoFundoPobreza, which reads the type to decide whether the rate field is shown.
    if (alterando && Vazio(Valor("TIPO_FUNDO_POBREZA_DIFAL")) && Valor("ALIQUOTA_FUNDO_POBREZA_DIFAL").isNull())
        Atribui("TIPO_FUNDO_POBREZA_DIFAL", "G");
    TipoFundoPobreza();
    usaDifal();
    controleSubstituicaoTributaria(situacao.value("SUBSTITUICAO_TRIBUTARIA").toInt(), cst);

    PageControl1->setTabVisible(PageControl1->indexOf(TS_Fundersul), utiliza_fundersul == 1);
    // The second argument is false because showing a record must not clear its stored codes.
    HabilitaFundersul(DBCheckBox_GERAR_TITULO_PAGAR_FUNDERSUL->isChecked(), false);
    // The Fundersul descriptions are plain labels filled by queries, not columns of the record, so
    // they are looked up again for the item shown.
    if (utiliza_fundersul == 1)
        ForcaOnExit();
    {
        const bool retencao = DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO->isChecked();
        // The cost object is left out of this list because verifica_conta_contabil decides its
        // state from the account.
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_EMPRESA_LOCAL_RETENCAO, DBEdit_CODIGO_ESPECIE,
                                                           DBEdit_FORNECEDOR_RETENCAO, DBEdit_CONTA})
            retencao ? Habilita(w, true) : DesabilitaMenu(w);
        for (SpeedButton *b : {B_EMPRESA_LOCAL_RETENCAO, B_CODIGO_ESPECIE, B_FORNECEDOR_RETENCAO, B_CONTA})
            b->setEnabled(retencao);
    }

    // The item holds three tax situations, its own, the Simples Nacional one and the final
    // consumer one, and each governs its own deferred percentage.
    HabilitaDiferimento(cst, DBEdit_ICMS_DIFERIDO, -1);
    HabilitaDiferimento(Valor("CST_SIMPLES_NACIONAL").toString(), DBEdit_ICMS_DIFERIDO_SIMPLES_NACIONAL, -1);
    HabilitaDiferimento(Valor("CST_CONSUMIDOR_FINAL").toString(), DBEdit_ICMS_DIFERIDO_CONSUMIDOR_FINAL, -1);
    TipoDocumentoST();
    ExcecaoPisCofins(false);

    // The call also opens the two DIEF queries when the answer is yes, so the tab has its data as
    // soon as it becomes visible.
    PageControl1->setTabVisible(PageControl1->indexOf(TS_DIEF), NaturezaPossuiDief(Valor("CODIGO_NATUREZA_OPERACAO")));
    if (PageControl1->isTabVisible(PageControl1->indexOf(TS_Geral)))
        PageControl1->setCurrentWidget(TS_Geral);
    // The reduction takes the focus just when it can be edited; a hidden or disabled field could
    // not receive it.
    if (!Valor("CODIGO_SITUACAO_TRIBUTARIA").isNull() && DBEdit_REDUCAO->isVisible() && DBEdit_REDUCAO->isEnabled())
        DBEdit_REDUCAO->setFocus(Qt::OtherFocusReason);

    // The parameter is set between closing and opening so that the rows belong to the item shown.
    // Q_Beneficio is handled here, while AbreFilhos opens the taxes and the pauta.
    Q_Beneficio->Close();
    Q_Beneficio->ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(Valor("SEQUENCIAL_ITEM_GRUPO_ICMS"));
    Q_Beneficio->Open();
    // Must follow validaReducao and the deferral calls above: for single-phase codes it locks the
    // rate again and decides anew which of those fields are open.
    AjustaTributacaoMonofasica(cst);
    DBRadioGroup_MOTREDADREM->setEnabled(m_monofasico && Valor("REDUCAO").toDouble() > 0);
}

// The base class puts the standard captions back, so the captions that depend on country and tax
// situation are set again afterwards.
void TF_Grupo_Icms_Item::RetranslateUi()
{
    TCF_Grupo_Icms_Item::RetranslateUi();
    AjustaRotulos();
}

// Sets the captions that vary, from m_pais and m_monofasico. Whoever changes one of these has to
// call it again, as FormShow and AjustaTributacaoMonofasica do.
void TF_Grupo_Icms_Item::AjustaRotulos()
{
    L_SituacaoTributaria->setText(m_pais == QLatin1String("5860") ? tr("Rubro") : tr("Situação Tributária"));
    L_Aliquota->setText(m_monofasico ? tr("Valor ad rem ICMS") : tr("Alíquota"));
    L_Reducao->setText(m_monofasico ? tr("Redução ad rem ICMS") : tr("Redução"));
    // The query is tested for being open first, because a change of language can call this while
    // no item is loaded. Single-phase rates are per litre except under 061, where the percent sign
    // stays.
    const bool porLitro = m_monofasico && Item().Active()
                          && Item().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString() != QLatin1String("061");
    L_Percentual->setText(porLitro ? tr("Por Litro") : QStringLiteral("%"));
}

void TF_Grupo_Icms_Item::B_NovoClick(QObject *Sender)
{
    TCF_Grupo_Icms_Item::B_NovoClick(Sender);
    if (DBEdit_DESTINO->isVisible())
        DBEdit_DESTINO->setFocus(Qt::OtherFocusReason);
}

// Opens the taxes and the pauta for the current item, setting the key between close and open. It
// then adjusts the tax editor's formula memos to the user's role on each showing.
void TF_Grupo_Icms_Item::AbreFilhos()
{
    for (Query *q : {Q_Impostos, Q_Pauta}) {
        q->Close();
        q->ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(Valor("SEQUENCIAL_ITEM_GRUPO_ICMS"));
        q->Open();
    }
    // Formulas are changed only by administrators.
    const bool admin = UsuarioPossuiRole("ORVIK_ADMIN");
    // Read-only instead of disabled, so other users can still read and scroll the formula. The
    // menu's background colour marks the memo as locked.
    for (TDBMemo *m : {F_Grupo_Icms_Item_Imposto->DBMemo_FORMULA, F_Grupo_Icms_Item_Imposto->DBMemo_FORMULA_DEVOLUCAO}) {
        m->setReadOnly(!admin);
        QPalette p = m->palette();
        p.setColor(QPalette::Base, admin ? QColor(Qt::white) : QApplication::palette("QMenu").color(QPalette::Window));
        m->setPalette(p);
    }
}

// ---------------------------------------------------------------- rules

void TF_Grupo_Icms_Item::verifica_conta_contabil(const QVariant &Conta)
{
    // Derives the internal account and the cost object rule from the account number. Three
    // outcomes: a cost centre with exactly one object fills that object in and locks it; a cost
    // centre otherwise leaves the choice to the user; no cost centre, or no such account, empties
    // the object and locks the field. Q_ContaContabil stays open for the cost object lookup.
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName("CONTA").SetValue(Vazio(Conta) ? QVariant() : Conta);
    Q_ContaContabil->ParamByName("EMPRESA").SetValue(RetornaEmpresaCorrente());
    Q_ContaContabil->Open();
    // Puts the item into edit even if nothing changes in the end, because the writes below would
    // otherwise be dropped.
    PoeEmEdicao();
    const bool linha = !Q_ContaContabil->IsEmpty();
    // An account that is not found empties the internal code, so the old one does not stay behind
    // a new number. Without a positive number the stored code is left alone.
    if (Conta.toDouble() > 0)
        Atribui("CONTA_CONTABIL_RETENCAO", linha ? Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL").Value() : QVariant());
    const int centro = linha ? int(Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO").AsInteger()) : 0;
    const int objetos = linha ? int(Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger()) : 0;
    // Example: centre 1 with 1 object fills and locks the field; centre 1 with 3 objects opens it;
    // a missing row counts as 0 and 0 and clears it.
    if (centro == 1 && objetos == 1) {
        const QVariant objeto = Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO").Value();
        Atribui("OBJETO_CUSTO_RETENCAO", objeto);
        Atribui("NOME_OBJ_CUSTO", RetornaValorCampo("ORVIK_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                                    QString(), objeto));
        Habilita(DBEdit_OBJETO_CUSTO_RETENCAO, false);
        B_OBJETO_CUSTO_RETENCAO->setEnabled(false);
        return;
    }
    if (centro != 0) {
        Habilita(DBEdit_OBJETO_CUSTO_RETENCAO, true);
        B_OBJETO_CUSTO_RETENCAO->setEnabled(true);
        return;
    }
    Atribui("OBJETO_CUSTO_RETENCAO", QVariant());
    Atribui("NOME_OBJ_CUSTO", QVariant());
    DesabilitaMenu(DBEdit_OBJETO_CUSTO_RETENCAO);
    B_OBJETO_CUSTO_RETENCAO->setEnabled(false);
}

// Tests the description and not the code, since the description is filled when the code was found
// in the table. Abort throws, so the caller's remaining steps do not run.
void TF_Grupo_Icms_Item::verificarRed()
{
    if (Vazio(Valor("DESCRICAO_SITUACAO_TRIBUTARIA"))) {
        DBEdit_CODIGO_SITUACAO_TRIBUTARIA->setFocus(Qt::OtherFocusReason);
        MessageDlg(tr("É necessário informar a Situação Tributária do ICMS"), MsgDlgType::mtError, mbOK);
        Abort();
    }
}

// Decides rate, reduction and exempt discount from two attributes. Taxation type 2 sets the rate
// to 0 and locks it. With another type the rate is open and the reduction type decides: 3 opens
// the reduction and the discount box, 1 opens just the reduction, and 0 writes reduction 0 and
// unticks the box. The taxation type is read from the item, so it has to be stored there before
// this call.
void TF_Grupo_Icms_Item::validaReducao()
{
    QVariantMap situacao;
    LeSituacao(Valor("CODIGO_SITUACAO_TRIBUTARIA").toString(), situacao);
    const int tipoReducao = situacao.value("CODIGO_TIPO_REDUCAO").toInt();
    if (Valor("CODIGO_TIPO_TRIBUTACAO").toInt() != 2) {
        Habilita(DBEdit_ALIQUOTA, true);
        // Without a reduction type the value becomes 0, but the field's enabled state is not
        // changed here; FormShow and the tax situation exit lock it themselves.
        if (tipoReducao != 0)
            Habilita(DBEdit_REDUCAO, true);
        else
            Atribui("REDUCAO", 0);
        if (tipoReducao == 2 || tipoReducao == 3) {
            DBCheckBox_DESCONTA_ICMS_ISENTO->setEnabled(true);
        } else {
            if (DBCheckBox_DESCONTA_ICMS_ISENTO->isChecked())
                Atribui("DESCONTA_ICMS_ISENTO", 0);
            DBCheckBox_DESCONTA_ICMS_ISENTO->setEnabled(false);
        }
    } else {
        Atribui("ALIQUOTA", 0);
        Habilita(DBEdit_ALIQUOTA, false);
        DBCheckBox_DESCONTA_ICMS_ISENTO->setEnabled(true);
    }
    // Comes last because the discount rate depends on the box, whose state was settled just above.
    DescontoIcmsIsento();
}

// The rate is open when the box is both usable and ticked; a tick left on a disabled box does not
// count.
void TF_Grupo_Icms_Item::DescontoIcmsIsento()
{
    Habilita(DBEdit_ALIQUOTA_DESCONTO_ICMS_ISENTO,
             DBCheckBox_DESCONTA_ICMS_ISENTO->isEnabled() && DBCheckBox_DESCONTA_ICMS_ISENTO->isChecked());
}

// Situation 060 opens the substitution fields even when its flag is 0. The box for tax withheld
// earlier follows the code alone: a situation with flag 1 but another code opens the fields and
// leaves the box disabled.
void TF_Grupo_Icms_Item::controleSubstituicaoTributaria(int Flag, const QString &Cst)
{
    const bool st = Flag == 1 || Cst == QLatin1String("060");
    GB_SubstituicaoTributaria->setEnabled(st);
    for (TDBEdit *e : {DBEdit_MARGEM_LUCRO, DBEdit_REDUCAO_SUBSTITUICAO, DBEdit_ANULACAO_PROPORCIONAL, DBEdit_ICMS_INTERNO})
        Habilita(e, st);
    DBCheckBox_CALCULA_ICMSST_RETIDO_ANT->setEnabled(Cst == QLatin1String("060"));
}

// First undoes what an earlier single-phase code set up, then applies the single-phase layout if
// Cst calls for it. Switching from such a code to an ordinary one therefore restores the normal
// fields.
void TF_Grupo_Icms_Item::AjustaTributacaoMonofasica(const QString &Cst)
{
    m_monofasico = false;
    // An earlier single-phase code may have locked the rate, so it is opened again unless taxation
    // type 2 requires it closed.
    Habilita(DBEdit_ALIQUOTA, DBEdit_ALIQUOTA->isEnabled() || Valor("CODIGO_TIPO_TRIBUTACAO").toInt() != 2);
    Habilita(DBEdit_REDUCAO, DBEdit_REDUCAO->isEnabled());
    for (QWidget *w : std::initializer_list<QWidget *>{B_AdRem, L_MotivoReducao, DBRadioGroup_MOTREDADREM, L_AdRemRetido,
                                                       DBEdit_ADREMICMSRET, L_AdRemRetidoPerc, L_PercentualDestino,
                                                       DBEdit_ALIQUOTA_DESTINO, L_PercentualDestinoPerc})
        w->hide();
    HabilitaDiferimento(Valor("CODIGO_SITUACAO_TRIBUTARIA").toString(), DBEdit_ICMS_DIFERIDO, -1);
    if (SituacaoTributariaMonofasica(Cst)) {
        m_monofasico = true;
        for (QWidget *w : std::initializer_list<QWidget *>{B_AdRem, L_MotivoReducao, DBRadioGroup_MOTREDADREM,
                                                           L_AdRemRetido, DBEdit_ADREMICMSRET, L_AdRemRetidoPerc,
                                                           L_PercentualDestino, DBEdit_ALIQUOTA_DESTINO,
                                                           L_PercentualDestinoPerc})
            w->show();
        // The rate is not typed for single-phase codes; it comes from B_AdRem, or is 0 under 061.
        Habilita(DBEdit_ALIQUOTA, false);
        DBRadioGroup_MOTREDADREM->setEnabled(Valor("REDUCAO").toDouble() > 0);
        // Under each code different fields are open: 015 the destination share and the reduction,
        // 053 the deferred percentage, 061 the withheld ad rem value. Other single-phase codes
        // leave these four closed.
        const bool c015 = Cst == QLatin1String("015");
        Habilita(DBEdit_ALIQUOTA_DESTINO, c015);
        Habilita(DBEdit_REDUCAO, c015);
        Habilita(DBEdit_ICMS_DIFERIDO, Cst == QLatin1String("053"));
        Habilita(DBEdit_ADREMICMSRET, Cst == QLatin1String("061"));
        if (Cst == QLatin1String("061")) {
            B_AdRem->hide();
            Atribui("ALIQUOTA", 0);
        }
        // An empty or zero destination share under 015 is given 0.3333; a share already entered is
        // kept.
        if (c015 && Valor("ALIQUOTA_DESTINO").toDouble() == 0)
            Atribui("ALIQUOTA_DESTINO", 0.3333);
    }
    // The captions read m_monofasico, so they are set after it has its final value.
    AjustaRotulos();
}

// Shows the DIFAL tab for destinations other than DE. For DE the tab is hidden and its values are
// reset, so rates entered for an earlier destination are not saved out of sight.
void TF_Grupo_Icms_Item::usaDifal()
{
    const int aba = PageControl1->indexOf(TS_DIFAL);
    if (Valor("DESTINO").toString().trimmed().toUpper() != QLatin1String("DE")) {
        PageControl1->setTabVisible(aba, true);
        TipoFundoPobreza();
        return;
    }
    PageControl1->setTabVisible(aba, false);
    for (const char *c : {"ALIQUOTA_INTERNA_DEST_DIFAL", "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_FUNDO_POBREZA_DIFAL"})
        Atribui(c, 0);
    Atribui("TIPO_FUNDO_POBREZA_DIFAL", "G");
    // The hidden tab may have been the current one, so the first tab still visible is brought to
    // the front.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->isTabVisible(i)) {
            PageControl1->setCurrentIndex(i);
            break;
        }
}

// Type P hides the fund rate and sets it to Null; other types, an empty one included, show it.
// Clearing to Null and not 0 keeps a fund without a general rate apart from a rate of zero.
void TF_Grupo_Icms_Item::TipoFundoPobreza()
{
    const bool geral = Valor("TIPO_FUNDO_POBREZA_DIFAL").toString() != QLatin1String("P");
    L_FundoPobreza->setVisible(geral);
    DBEdit_ALIQUOTA_FUNDO_POBREZA_DIFAL->setVisible(geral);
    if (!geral)
        Atribui("ALIQUOTA_FUNDO_POBREZA_DIFAL", QVariant());
}

// The DAE code belongs to document type D. Another type locks the field and clears the code, so it
// is not saved with a document it does not fit.
void TF_Grupo_Icms_Item::TipoDocumentoST()
{
    const bool dae = Valor("TIPO_DOCUMENTO_ICMSST_ANTEC").toString() == QLatin1String("D");
    Habilita(DBEdit_CODIGO_DAE, dae);
    if (!dae)
        Atribui("CODIGO_DAE", QVariant());
}

// Enables the four deduction boxes with the exception box. On a click it also sets their values:
// ticking starts from the company's own settings, unticking writes 0. When just showing a record,
// Clique is false and stored values stay untouched.
void TF_Grupo_Icms_Item::ExcecaoPisCofins(bool Clique)
{
    TDBCheckBox *const caixas[] = {DBCheckBox_DEDUZ_ICMS_BASE_PIS, DBCheckBox_DEDUZ_ICMS_BASE_COFINS,
                                   DBCheckBox_DEDUZ_FECP_BASE_PIS, DBCheckBox_DEDUZ_FECP_BASE_COFINS};
    const char *colunas[] = {"DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS",
                             "DEDUZ_FECP_BASE_COFINS"};
    // The company columns that supply the defaults. The arrays run in parallel, and the first two
    // names differ from the item's columns, so they cannot be merged into one list.
    const char *padroes[] = {"DEDUZ_ICMS_PIS", "DEDUZ_ICMS_COFINS", "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"};
    const bool excecao = DBCheckBox_POSSUI_EXCECAO_BASE_PIS_COFINS->isEnabled()
                         && DBCheckBox_POSSUI_EXCECAO_BASE_PIS_COFINS->isChecked();
    for (int i = 0; i < 4; ++i) {
        caixas[i]->setEnabled(excecao);
        if (!Clique || !Editando())
            continue;
        if (excecao) {
            if (Q_Empresa->Active() && !Q_Empresa->IsEmpty())
                Atribui(colunas[i], Q_Empresa->FieldByName(padroes[i]).Value());
        } else {
            Atribui(colunas[i], 0);
        }
    }
}

// Answers whether the nature has operation S and type DE, and on yes reopens the two DIEF queries
// as a side effect. A caller that shows the tab therefore needs no further loading.
bool TF_Grupo_Icms_Item::NaturezaPossuiDief(const QVariant &Natureza)
{
    if (Vazio(Natureza))
        return false;
    const bool possui = !ValorSql("SELECT 1 FROM ORVIK_MAT.NATUREZA_OPERACAO\n"
                                  "WHERE CODIGO_NATUREZA_OPERACAO = :NATUREZA AND OPERACAO = 'S' AND TIPO_NATUREZA = 'DE'",
                                  {{"NATUREZA", Natureza}})
                             .isNull();
    if (possui) {
        for (Query *q : {Q_DiefCom, Q_DiefSem}) {
            q->Close();
            q->Open();
        }
    }
    return possui;
}

// Opens or closes the Simples Nacional fields as a group. Within an open group the substitution
// fields follow the tax situation, and the deferred percentage is decided last for both cases.
void TF_Grupo_Icms_Item::HabilitaSimplesNacional(bool Habilitado)
{
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_CST_SIMPLES_NACIONAL, DBEdit_ALIQUOTA_SIMPLES_NACIONAL,
                                                       DBEdit_REDUCAO_SIMPLES_NACIONAL, DBMemo_OBSERVACAO_SIMPLES_NACIONAL,
                                                       DBEdit_RETENCAO_SIMPLES_NACIONAL,
                                                       DBEdit_PRESUMIDO_SIMPLES_NACIONAL})
        Habilita(w, Habilitado);
    B_CST_SIMPLES_NACIONAL->setEnabled(Habilitado);
    TDBEdit *const substituicao[] = {DBEdit_MARGEM_LUCRO_SSN, DBEdit_REDUCAO_SUBSTITUICAO_SSN,
                                     DBEdit_ANULACAO_PROPORCIONAL_SSN, DBEdit_ICMS_INTERNO_SSN};
    if (!Habilitado) {
        Habilita(DBEdit_ICMS_DIFERIDO_SIMPLES_NACIONAL, false);
        GB_SubstituicaoSN->setEnabled(false);
        for (TDBEdit *e : substituicao)
            e->setReadOnly(true);
        DBCheckBox_CALCULA_ICMSST_RETIDO_SSN->setEnabled(false);
    } else {
        const QString cst = Valor("CST_SIMPLES_NACIONAL").toString().trimmed();
        QVariantMap situacao;
        // Needs the exception stored in the record and a known tax situation. If either is
        // missing, the substitution fields keep the state they had.
        if (Valor("POSSUI_EXCEC_SIMPLES_NACIONAL").toInt() == 1 && LeSituacao(cst, situacao)) {
            const bool st = situacao.value("SUBSTITUICAO_TRIBUTARIA").toInt() == 1;
            // Under 060 without the flag the group box opens so that its check box can be used,
            // while the four fields inside stay closed. This differs from the item's own
            // situation, where 060 opens the fields too.
            GB_SubstituicaoSN->setEnabled(st || cst == QLatin1String("060"));
            for (TDBEdit *e : substituicao) {
                e->setReadOnly(!st);
                Habilita(e, st);
            }
            DBCheckBox_CALCULA_ICMSST_RETIDO_SSN->setEnabled(cst == QLatin1String("060"));
        }
    }
    // The deferred share follows its tax situation, ticked or not.
    HabilitaDiferimento(Valor("CST_SIMPLES_NACIONAL").toString(), DBEdit_ICMS_DIFERIDO_SIMPLES_NACIONAL, -1);
}

// Applies the substitution rules to the final consumer's tax situation. Without a known code the
// fields are closed and their values kept; with a known code that has no substitution they are
// closed and set to 0.
void TF_Grupo_Icms_Item::ConsumidorFinal()
{
    const QString cst = Valor("CST_CONSUMIDOR_FINAL").toString().trimmed();
    TDBEdit *const substituicao[] = {DBEdit_MARGEM_LUCRO_SSC, DBEdit_REDUCAO_SUBSTITUICAO_SSC,
                                     DBEdit_ANULACAO_PROPORCIONAL_SSC, DBEdit_ICMS_INTERNO_SSC};
    QVariantMap situacao;
    if (cst.isEmpty() || !LeSituacao(cst, situacao)) {
        GB_SubstituicaoCF->setEnabled(false);
        for (TDBEdit *e : substituicao)
            Habilita(e, false);
        DBCheckBox_CALCULA_ICMSST_RETIDO_SSC->setEnabled(false);
        return;
    }
    const bool st = situacao.value("SUBSTITUICAO_TRIBUTARIA").toInt() == 1;
    GB_SubstituicaoCF->setEnabled(st || cst == QLatin1String("060"));
    for (TDBEdit *e : substituicao) {
        e->setReadOnly(!st);
        Habilita(e, st);
        // Each edit's DataField names the column to write. The temporary byte array behind
        // constData lives until the call ends, so the pointer stays valid inside Atribui.
        if (!st)
            Atribui(e->DataField().toLatin1().constData(), 0);
    }
    DBCheckBox_CALCULA_ICMSST_RETIDO_SSC->setEnabled(cst == QLatin1String("060"));
    if (cst != QLatin1String("060"))
        Atribui("CALCULA_ICMSST_RETIDO_SSC", 0);
}

void TF_Grupo_Icms_Item::PageControl1Change(int)
{
    // Brings a tab into line with the record at the moment it is opened, since other tabs may have
    // changed the values it depends on. The Fundersul tab refreshes its labels first and passes
    // false for clearing, so opening it does not lose data.
    QWidget *aba = PageControl1->currentWidget();
    if (aba == TS_SimplesNacional)
        HabilitaSimplesNacional(DBCheckBox_POSSUI_EXCEC_SIMPLES_NACIONAL->isChecked());
    else if (aba == TS_ConsumidorFinal)
        ConsumidorFinal();
    else if (aba == TS_BeneficioFiscal)
        DBGrid_Beneficio->setFocus(Qt::OtherFocusReason);
    else if (aba == TS_Pauta)
        Panel_Pauta->setFocus(Qt::OtherFocusReason);
    else if (aba == TS_Fundersul) {
        ForcaOnExit();
        if (!DBCheckBox_GERAR_TITULO_PAGAR_FUNDERSUL->isChecked())
            HabilitaFundersul(false, false);
    }
}

// ---------------------------------------------------------------- exits

void TF_Grupo_Icms_Item::DBEdit_DESTINOExit(QObject *)
{
    // Uses the typed text trimmed and in upper case, so " sp" finds region SP. An unknown region
    // clears the description without a message. usaDifal then decides the DIFAL tab from the
    // stored destination.
    const QString destino = DBEdit_DESTINO->text().trimmed().toUpper();
    Atribui("DESCRICAO_DESTINO", ValorSql("SELECT DESCRICAO FROM ORVIK_FIS.REGIAO_UF\n"
                                          "WHERE UPPER(TRIM(CODIGO_REGIAO_UF)) = :DESTINO",
                                          {{"DESTINO", destino}}));
    usaDifal();
}

// Just active categories match, so an inactive or unknown one gets an empty description.
void TF_Grupo_Icms_Item::DBEdit_SEQUENCIAL_CATEGORIA_PEDIDOExit(QObject *)
{
    Atribui("DESCRICAO_CATEGORIA", ValorSql("SELECT DESCRICAO FROM ORVIK_VEN.CATEGORIA_PEDIDO\n"
                                            "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND ATIVA = 1",
                                            {{"CATEGORIA", Valor("SEQUENCIAL_CATEGORIA_PEDIDO")}}));
}

// A blank nature clears the name and leaves the DIEF tab as it is. The tab is decided again when
// the nature is found in the table, which avoids a second query for a code that does not exist.
void TF_Grupo_Icms_Item::DBEdit_CODIGO_NATUREZA_OPERACAOExit(QObject *)
{
    if (Vazio(Valor("CODIGO_NATUREZA_OPERACAO"))) {
        Atribui("NOME", QVariant());
        return;
    }
    const QVariant nome = RetornaValorCampo("ORVIK_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO", QString(),
                                            Valor("CODIGO_NATUREZA_OPERACAO"));
    Atribui("NOME", nome);
    if (!nome.isNull())
        PageControl1->setTabVisible(PageControl1->indexOf(TS_DIEF),
                                    NaturezaPossuiDief(Valor("CODIGO_NATUREZA_OPERACAO")));
}

// Applies a new tax situation to the whole item. The rules run from general to special: reduction
// and rate, deferral, substitution, and single-phase last, because it may override the earlier
// ones.
void TF_Grupo_Icms_Item::DBEdit_CODIGO_SITUACAO_TRIBUTARIAExit(QObject *)
{
    const QString cst = Valor("CODIGO_SITUACAO_TRIBUTARIA").toString().trimmed();
    QVariantMap situacao;
    if (!cst.isEmpty()) {
        // An unknown code clears the old description, returns the focus and throws through Abort,
        // so none of the rules below run on it.
        if (!LeSituacao(cst, situacao)) {
            Atribui("DESCRICAO_SITUACAO_TRIBUTARIA", QVariant());
            DBEdit_CODIGO_SITUACAO_TRIBUTARIA->setFocus(Qt::OtherFocusReason);
            MessageDlg(tr("Situação Tributária do ICMS informada não encontrada!"), MsgDlgType::mtError, mbOK);
            Abort();
        }
        Atribui("DESCRICAO_SITUACAO_TRIBUTARIA", situacao.value("DESCRICAO"));
        // Locked first; validaReducao opens the field again if the new situation has a reduction
        // type.
        Habilita(DBEdit_REDUCAO, false);
        if (Valor("REDUCAO").isNull())
            Atribui("REDUCAO", 0);
        if (Valor("REDUCAO_CONSUMIDOR_FINAL").isNull())
            Atribui("REDUCAO_CONSUMIDOR_FINAL", 0);
        verificarRed();
        // Has to be stored before validaReducao, which reads the taxation type from the item and
        // not from the map. A null in the table keeps the type already stored.
        if (!situacao.value("CODIGO_TIPO_TRIBUTACAO").isNull())
            Atribui("CODIGO_TIPO_TRIBUTACAO", situacao.value("CODIGO_TIPO_TRIBUTACAO"));
        validaReducao();
        HabilitaDiferimento(cst, DBEdit_ICMS_DIFERIDO, -1);
    } else {
        // Without a tax situation there is nothing to restrict: rate and reduction are open, while
        // the deferral and the exempt discount, which depend on a situation, are set to 0 and
        // closed.
        Atribui("ICMS_DIFERIDO", 0);
        Habilita(DBEdit_ICMS_DIFERIDO, false);
        Habilita(DBEdit_ALIQUOTA, true);
        Habilita(DBEdit_REDUCAO, true);
        Atribui("DESCONTA_ICMS_ISENTO", 0);
        DBCheckBox_DESCONTA_ICMS_ISENTO->setEnabled(false);
        DescontoIcmsIsento();
        Atribui("DESCRICAO_SITUACAO_TRIBUTARIA", QVariant());
    }
    // For a blank code the map is empty, so the flag is 0 and the substitution group closes.
    controleSubstituicaoTributaria(situacao.value("SUBSTITUICAO_TRIBUTARIA").toInt(), cst);
    AjustaTributacaoMonofasica(cst);
}

// A motive makes sense just with a reduction: 0 disables the choice, 10 enables it.
void TF_Grupo_Icms_Item::DBEdit_REDUCAOExit(QObject *)
{
    DBRadioGroup_MOTREDADREM->setEnabled(Valor("REDUCAO").toDouble() > 0);
}

// Offers the item's rate as the operation's rate when none is set. With rate 12 an operation rate
// of 0 becomes 12, while one of 7 is kept.
void TF_Grupo_Icms_Item::DBEdit_ICMS_INTERNO_DESTINOExit(QObject *)
{
    if (!Editando())
        return;
    if (Valor("ICMS_OPERACAO").toDouble() <= 0 && Valor("ALIQUOTA").toDouble() > 0)
        Atribui("ICMS_OPERACAO", Valor("ALIQUOTA"));
}


// Suggests the presumed credit from rate, reduction and retention while the field is empty or not
// positive, so a value typed by the user is not overwritten. A negative result is stored as 0.
void TF_Grupo_Icms_Item::DBEdit_ALIQUOTA_RETENCAOExit(QObject *)
{
    if (!Editando())
        return;
    if ((Valor("ALIQUOTA_CREDITO_PRESUMIDO").isNull() || Valor("ALIQUOTA_CREDITO_PRESUMIDO").toDouble() <= 0)
        && Valor("ALIQUOTA").toDouble() > 0)
        Atribui("ALIQUOTA_CREDITO_PRESUMIDO",
                AliquotaPresumida(Valor("ALIQUOTA"), Valor("REDUCAO"), Valor("ALIQUOTA_RETENCAO").toDouble()));
    if (Valor("ALIQUOTA_CREDITO_PRESUMIDO").toDouble() < 0)
        Atribui("ALIQUOTA_CREDITO_PRESUMIDO", 0);
}

void TF_Grupo_Icms_Item::DBEdit_RETENCAO_SIMPLES_NACIONALExit(QObject *)
{
    if (!Editando())
        return;
    if ((Valor("ALIQUOTA_CREDITO_PRESUMIDO").isNull() || Valor("RETENCAO_SIMPLES_NACIONAL").toDouble() <= 0)
        && Valor("ALIQUOTA").toDouble() > 0)
        Atribui("PRESUMIDO_SIMPLES_NACIONAL",
                AliquotaPresumida(Valor("ALIQUOTA"), Valor("REDUCAO"), Valor("RETENCAO_SIMPLES_NACIONAL").toDouble()));
    // The presumed percentage has 0 as its lower limit; a negative result of the calculation is
    // replaced.
    if (Valor("PRESUMIDO_SIMPLES_NACIONAL").toDouble() < 0)
        Atribui("PRESUMIDO_SIMPLES_NACIONAL", 0);
}

// Handles both leaving the field and ticking the exception box. A known code refreshes the group's
// fields, an unknown one is refused when the user can correct it, and a blank one resets what
// depends on it.
void TF_Grupo_Icms_Item::DBEdit_CST_SIMPLES_NACIONALExit(QObject *)
{
    const QString cst = Valor("CST_SIMPLES_NACIONAL").toString().trimmed();
    if (!cst.isEmpty()) {
        if (!Editando())
            return;
        QVariantMap situacao;
        const bool existe = LeSituacao(cst, situacao);
        Atribui("DESCRICAO_CST_SIMPLES_NACIONAL", situacao.value("DESCRICAO"));
        if (!existe) {
            // The message and the return of focus make sense when the field can be reached. If it
            // is hidden or disabled, the handler ends quietly with the description cleared.
            if (DBEdit_CST_SIMPLES_NACIONAL->isVisible() && DBEdit_CST_SIMPLES_NACIONAL->isEnabled()) {
                DBEdit_CST_SIMPLES_NACIONAL->setFocus(Qt::OtherFocusReason);
                MessageDlg(tr("Situação Tributária do ICMS informada não encontrada!"), MsgDlgType::mtError, mbOK);
                Abort();
            }
            return;
        }
        if (Valor("REDUCAO_SIMPLES_NACIONAL").isNull())
            Atribui("REDUCAO_SIMPLES_NACIONAL", 0);
        HabilitaSimplesNacional(DBCheckBox_POSSUI_EXCEC_SIMPLES_NACIONAL->isChecked());
        return;
    }
    // Text made of spaces counts as blank and is stored as Null, so later tests see one kind of
    // empty.
    if (Editando())
        Atribui("CST_SIMPLES_NACIONAL", QVariant());
    // With the exception ticked the code and reduction stay open for entry, while the deferred
    // percentage, which needs a code, is set to 0 and closed.
    if (Valor("POSSUI_EXCEC_SIMPLES_NACIONAL").toInt() == 1) {
        Habilita(DBEdit_CST_SIMPLES_NACIONAL, true);
        Habilita(DBEdit_REDUCAO_SIMPLES_NACIONAL, true);
        Atribui("DESCRICAO_CST_SIMPLES_NACIONAL", QVariant());
        Atribui("ICMS_DIFERIDO_SIMPLES_NACIONAL", 0);
        Habilita(DBEdit_ICMS_DIFERIDO_SIMPLES_NACIONAL, false);
    }
}

// A blank code is stored as Null and ConsumidorFinal closes the substitution fields. An unknown
// code clears the description and stops with Abort before those rules run, so the fields keep
// their former state.
void TF_Grupo_Icms_Item::DBEdit_CST_CONSUMIDOR_FINALExit(QObject *)
{
    const QString cst = Valor("CST_CONSUMIDOR_FINAL").toString().trimmed();
    if (cst.isEmpty()) {
        Atribui("CST_CONSUMIDOR_FINAL", QVariant());
        Atribui("DESCRICAO_CST_CONSUMIDOR_FINAL", QVariant());
        ConsumidorFinal();
        return;
    }
    QVariantMap situacao;
    const bool existe = LeSituacao(cst, situacao);
    Atribui("DESCRICAO_CST_CONSUMIDOR_FINAL", situacao.value("DESCRICAO"));
    if (!existe) {
        DBEdit_CST_CONSUMIDOR_FINAL->setFocus(Qt::OtherFocusReason);
        MessageDlg(tr("Situação Tributária do ICMS informada não encontrada!"), MsgDlgType::mtError, mbOK);
        Abort();
    }
    if (Valor("REDUCAO_CONSUMIDOR_FINAL").isNull())
        Atribui("REDUCAO_CONSUMIDOR_FINAL", 0);
    ConsumidorFinal();
    HabilitaDiferimento(cst, DBEdit_ICMS_DIFERIDO_CONSUMIDOR_FINAL, -1);
}

// This exit and those of the species and supplier fill in the description and let the user move
// on; the account and cost object exits below also refuse bad codes.
void TF_Grupo_Icms_Item::DBEdit_EMPRESA_LOCAL_RETENCAOExit(QObject *)
{
    Atribui("NOME_EMPRESA", RetornaValorCampo("ORVIK_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", QString(),
                                              Valor("EMPRESA_LOCAL_RETENCAO")));
}

void TF_Grupo_Icms_Item::DBEdit_CODIGO_ESPECIEExit(QObject *)
{
    Atribui("NOME_ESPECIE", RetornaValorCampo("ORVIK_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", QString(),
                                              Valor("CODIGO_ESPECIE")));
}

void TF_Grupo_Icms_Item::DBEdit_FORNECEDOR_RETENCAOExit(QObject *)
{
    Atribui("NOME_FORNECEDOR", RetornaValorCampo("ORVIK_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", QString(),
                                                 Valor("FORNECEDOR_RETENCAO")));
}

// Checks the account in two steps: with the unified chart of accounts it first derives the
// internal account and cost object, then it reads the account itself. The description is written
// before a refusal, so the user sees which account was turned down.
void TF_Grupo_Icms_Item::DBEdit_CONTAExit(QObject *)
{
    if (Vazio(Valor("CONTA")))
        return;
    if (Grupo->plano_contas_unificado == 1)
        verifica_conta_contabil(Valor("CONTA"));
    Query q;
    q.SQL.SetText("SELECT DESCRICAO, ATIVA, VISIVEL_FINANCEIRO FROM ORVIK_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA");
    q.ParamByName("CONTA").SetValue(Valor("CONTA"));
    q.Open();
    Atribui("NOME_CONTA_CONTABIL", q.IsEmpty() ? QVariant() : q.FieldByName("DESCRICAO").Value());
    // Does not return to its caller, because Abort throws. The checks below rely on this: for a
    // missing account the first one ends the method, and the second does not read a field of an
    // empty result.
    const auto recusa = [this](const QString &mensagem) {
        DBEdit_CONTA->setFocus(Qt::OtherFocusReason);
        MessageDlg(mensagem, MsgDlgType::mtWarning, mbOK);
        Abort();
    };
    if (q.IsEmpty() || q.FieldByName("ATIVA").AsInteger() != 1)
        recusa(tr("Conta Desativada!!"));
    if (q.FieldByName("VISIVEL_FINANCEIRO").AsInteger() != 1)
        recusa(tr("Conta não permitida para Financeiro!!"));
}

// A missing cost object and an inactive one give the same warning. The focus is moved back before
// the message, and Abort then stops whatever was waiting for this exit.
void TF_Grupo_Icms_Item::DBEdit_OBJETO_CUSTO_RETENCAOExit(QObject *)
{
    if (Vazio(Valor("OBJETO_CUSTO_RETENCAO")))
        return;
    Query q;
    q.SQL.SetText("SELECT DESCRICAO, ATIVO FROM ORVIK_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :OBJETO");
    q.ParamByName("OBJETO").SetValue(Valor("OBJETO_CUSTO_RETENCAO"));
    q.Open();
    Atribui("NOME_OBJ_CUSTO", q.IsEmpty() ? QVariant() : q.FieldByName("DESCRICAO").Value());
    if (q.IsEmpty() || q.FieldByName("ATIVO").AsInteger() != 1) {
        DBEdit_OBJETO_CUSTO_RETENCAO->setFocus(Qt::OtherFocusReason);
        MessageDlg(tr("Objeto de Custo não está Ativo!!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
}

// Refuses a negative rate and lets 0 pass: -1 brings the message and Abort, 0 and 1.5 go through.
void TF_Grupo_Icms_Item::DBEdit_ALIQUOTA_FUNDERSULExit(QObject *)
{
    // An empty rate is no rate.
    if (Valor("ALIQUOTA_FUNDERSUL").toDouble() < 0) {
        DBEdit_ALIQUOTA_FUNDERSUL->setFocus(Qt::OtherFocusReason);
        MessageDlg(tr("A Porcentagem da Aliquota não pode ser negativa. Verifique!"), MsgDlgType::mtError, mbOK);
        Abort();
    }
}

// One check for the five Fundersul fields: find the description of the stored code, show it, or
// clear the label and refuse. What differs between the fields is in the table, so a change of
// query or message needs no new branch.
void TF_Grupo_Icms_Item::FundersulExit(int Indice)
{
    struct Regra {
        TDBEdit *campo;
        QLabel *rotulo;
        const char *sql;
        QString mensagem;
        MsgDlgType tipo;
    };
    const Regra regras[] = {
        {DBEdit_EMPRESA_LOCAL_FUNDERSUL, L_EmpresaFundersul,
         "SELECT RAZAO_SOCIAL FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :V",
         tr("Empresa não encontrada. Verifique!"), MsgDlgType::mtError},
        {DBEdit_ESPECIE_FUNDERSUL, L_EspecieFundersul,
         "SELECT CODIGO_ESPECIE || ' - ' || DESCRICAO FROM ORVIK_FIN.ESPECIE_TITULO WHERE SEQUENCIAL_ESPECIE_TITULO = :V",
         tr("Espécie não encontrada, por favor, verifique!"), MsgDlgType::mtWarning},
        {DBEdit_FORNECEDOR_FUNDERSUL, L_FornecedorFundersul,
         "SELECT RAZAO_SOCIAL FROM ORVIK_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :V",
         tr("Fornecedor não encontrado. por favor, verifique!"), MsgDlgType::mtWarning},
        {DBEdit_CONTA_CONTABIL_FUNDERSUL, L_ContaFundersul,
         "SELECT DESCRICAO FROM ORVIK_FIS.CONTA_CONTABIL WHERE CONTA = :V",
         tr("Conta Contábil não encontrada, por favor, verifique"), MsgDlgType::mtWarning},
        {DBEdit_OBJETO_CUSTO_FUNDERSUL, L_ObjetoCustoFundersul,
         "SELECT DESCRICAO FROM ORVIK_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :V",
         tr("Objeto Custo não encontrado, por favor, verifique!"), MsgDlgType::mtWarning}};
    // Indice must be 0 to 4 and follow the field order used in ligaEventos; it is not checked
    // here.
    const Regra &r = regras[Indice];
    // The value is taken from the bound field and not from the displayed text. A control without a
    // field counts as empty, and empty is accepted with a blank label.
    const QVariant valor = r.campo->GetField() ? r.campo->GetField()->Value() : QVariant();
    if (Vazio(valor)) {
        r.rotulo->clear();
        return;
    }
    const QVariant descricao = ValorSql(r.sql, {{"V", valor}});
    if (!descricao.isNull()) {
        r.rotulo->setText(descricao.toString());
        return;
    }
    r.rotulo->clear();
    // The company keeps the focus where it is; the others take it back.
    if (Indice != 0)
        r.campo->setFocus(Qt::OtherFocusReason);
    MessageDlg(r.mensagem, r.tipo, mbOK);
    Abort();
}

// Refreshes the five labels by running their exit checks. Just AbortException is caught, so a
// database error still ends the loop and reaches the caller.
void TF_Grupo_Icms_Item::ForcaOnExit()
{
    for (int i = 0; i < 5; ++i) {
        try {
            FundersulExit(i);
        } catch (const AbortException &) {
            // Shown; the other descriptions are still refreshed.
        }
    }
}

// Opens or closes the Fundersul fields and their lookup buttons together. Limpa also empties them
// and is kept for the user unticking the box; showing a record or changing tabs passes false.
void TF_Grupo_Icms_Item::HabilitaFundersul(bool Habilitado, bool Limpa)
{
    TDBEdit *const campos[] = {DBEdit_EMPRESA_LOCAL_FUNDERSUL, DBEdit_ESPECIE_FUNDERSUL, DBEdit_FORNECEDOR_FUNDERSUL,
                               DBEdit_CONTA_CONTABIL_FUNDERSUL, DBEdit_OBJETO_CUSTO_FUNDERSUL};
    SpeedButton *const botoes[] = {B_EMPRESA_LOCAL_FUNDERSUL, B_ESPECIE_FUNDERSUL, B_FORNECEDOR_FUNDERSUL,
                                   B_CONTA_CONTABIL_FUNDERSUL, B_OBJETO_CUSTO_FUNDERSUL};
    QLabel *const rotulos[] = {L_EmpresaFundersul, L_EspecieFundersul, L_FornecedorFundersul, L_ContaFundersul,
                               L_ObjetoCustoFundersul};
    // Has to come before the loop, since Atribui drops writes on a record that is not being
    // edited.
    if (Limpa)
        PoeEmEdicao();
    for (int i = 0; i < 5; ++i) {
        if (Habilitado)
            Habilita(campos[i], true);
        else
            DesabilitaMenu(campos[i]);
        botoes[i]->setEnabled(Habilitado);
        if (Limpa) {
            Atribui(campos[i]->DataField().toLatin1().constData(), QVariant());
            rotulos[i]->clear();
        }
    }
}

// ---------------------------------------------------------------- child lists

void TF_Grupo_Icms_Item::GravaItemNovo()
{
    // Child rows carry the item's key, so a new item must exist in the database before a child is
    // saved. An item already saved is left alone, which lets the buttons call this without
    // checking.
    if (Item().State() != DataSetState::Insert)
        return;
    // The field checks come before the save, so an exception from one of them keeps Grava from
    // running and the caller from adding a child.
    ExecutaOnExit();
    Grava();
    // Back into edit after the save, so the user can go on changing the item and Atribui keeps
    // accepting writes.
    Item().Edit();
}

// The save comes first because the AfterInsert of Q_Impostos copies the item's key and counts the
// item's existing taxes.
void TF_Grupo_Icms_Item::B_AdicionaImpostoClick(QObject *)
{
    GravaItemNovo();
    F_Grupo_Icms_Item_Imposto->NovoRegistro(*Q_Impostos);
}

// With no tax row there is nothing to open. The test is repeated here because the popup menu can
// press the button on an empty list.
void TF_Grupo_Icms_Item::B_ModificaImpostoClick(QObject *)
{
    if (Q_Impostos->IsEmpty())
        return;
    F_Grupo_Icms_Item_Imposto->AlteraRegistro(*Q_Impostos);
}

void TF_Grupo_Icms_Item::B_ExcluiImpostoClick(QObject *)
{
    if (Q_Impostos->IsEmpty())
        return;
    F_Grupo_Icms_Item_Imposto->ExcluiRegistro(*Q_Impostos);
}

// Same order as for taxes: the item is saved, then the pauta row takes its key in AfterInsert.
void TF_Grupo_Icms_Item::B_AdicionaPautaClick(QObject *)
{
    GravaItemNovo();
    F_GrupoIcmsItemProdutoPauta->NovoRegistro(*Q_Pauta);
}

void TF_Grupo_Icms_Item::B_ExcluiPautaClick(QObject *)
{
    if (Q_Pauta->IsEmpty())
        return;
    F_GrupoIcmsItemProdutoPauta->ExcluiRegistro(*Q_Pauta, true, 0);
}

namespace {
// Runs `acao` on a benefit editor made for it; the benefits are read again
// and the editor released afterwards, also after an error.
void comEditorBeneficio(TF_Grupo_Icms_Item *item, const std::function<void(TF_Grupo_Icms_Item_BeneficioFiscal &)> &acao)
{
    auto *ed = CreateForm<TF_Grupo_Icms_Item_BeneficioFiscal>(item);
    // Runs at the end of the scope, also while an exception passes through. The editor is released
    // before the query it worked on is closed and reopened. The reopening uses the item key set in
    // FormShow, and Guard is there because a destructor must not let an exception out.
    struct Fim {
        TF_Grupo_Icms_Item *item;
        TF_Grupo_Icms_Item_BeneficioFiscal *ed;
        ~Fim()
        {
            ed->Free();
            Guard(item, [this] {
                item->Q_Beneficio->Close();
                item->Q_Beneficio->Open();
            });
        }
    } fim{item, ed};
    acao(*ed);
}
} // namespace

// If saving the new item fails, the exception leaves before an editor is made, so there is nothing
// to release.
void TF_Grupo_Icms_Item::B_IncluiBeneficioClick(QObject *)
{
    GravaItemNovo();
    comEditorBeneficio(this, [this](TF_Grupo_Icms_Item_BeneficioFiscal &ed) { ed.NovoRegistro(*Q_Beneficio); });
}

void TF_Grupo_Icms_Item::B_AlteraBeneficioClick(QObject *)
{
    // On an item already saved this does nothing; it guards the case in which the item is still in
    // Insert.
    GravaItemNovo();
    comEditorBeneficio(this, [this](TF_Grupo_Icms_Item_BeneficioFiscal &ed) { ed.AlteraRegistro(*Q_Beneficio); });
}

// Deleting needs no save of the item first. The editor is created just for its delete routine, and
// the list is read again afterwards, which also switches the buttons off when the last benefit is
// gone.
void TF_Grupo_Icms_Item::B_ExcluiBeneficioClick(QObject *)
{
    comEditorBeneficio(this,
                       [this](TF_Grupo_Icms_Item_BeneficioFiscal &ed) { ed.ExcluiRegistro(*Q_Beneficio); });
}
