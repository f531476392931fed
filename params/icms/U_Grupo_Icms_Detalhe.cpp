/*
 * Edits one ICMS group together with its items, and prints them. The group row belongs to the list
 * form's MainTable, while the items sit in Q_Itens, which is bound by hand to the group's key and
 * must be reopened when that key changes. Adding or changing an item first makes sure the group is
 * stored, then opens a short-lived item editor over Q_Itens. Q_ItensAfterInsert supplies the
 * defaults and Q_ItensBeforePost applies the business rules, using the open item editor to point
 * at the offending field. Printing uses its own two queries.
 */
#include "params/icms/U_Grupo_Icms_Detalhe.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "params/icms/U_Grupo_Icms.h"
#include "params/icms/U_Grupo_Icms_Detalhe_Copiar.h"
#include "params/icms/U_Grupo_Icms_Item.h"

#include <QTabWidget>

using namespace orvik;
using namespace orvik::report;

namespace {

bool editando(const Query &q)
{
    return q.State() == DataSetState::Edit || q.State() == DataSetState::Insert;
}

// Zero is not empty here: a field holding 0 passes. Use vazioOuZero where a zero rate must count
// as missing.
bool vazio(const Field &f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

bool vazioOuZero(const Field &f)
{
    return f.IsNull() || f.AsFloat() == 0;
}

} // namespace

// Menu entries and the grid's double click go through the buttons' Click, so each action has one
// handler to maintain. The Q_Itens events are attached here, before FormShow opens the query, so
// its first opening already applies the display formats.
TF_Grupo_Icms_Detalhe::TF_Grupo_Icms_Detalhe(TF_Grupo_Icms *lista) : TCF_Grupo_Icms_Detalhe(lista)
{
    B_Adiciona->OnClick = [this](QObject *s) { B_AdicionaClick(s); };
    B_Modifica->OnClick = [this](QObject *s) { B_ModificaClick(s); };
    B_ExcluiItem->OnClick = [this](QObject *s) { B_ExcluiItemClick(s); };
    B_Copiar->OnClick = [this](QObject *s) { B_CopiarClick(s); };
    B_Imprime->OnClick = [this](QObject *s) { B_ImprimeClick(s); };
    Adiciona1->OnClick = [this](QObject *) { B_Adiciona->Click(); };
    Modifica1->OnClick = [this](QObject *) { B_Modifica->Click(); };
    Exclui1->OnClick = [this](QObject *) { B_ExcluiItem->Click(); };
    Copiar1->OnClick = [this](QObject *) { B_Copiar->Click(); };
    Imprime1->OnClick = [this](QObject *) { B_Imprime->Click(); };
    DBGrid_Itens->OnDblClick = [this](QObject *) { B_Modifica->Click(); };
    DBGrid_Itens->OnTitleClick = [this](TColumn &c) { CliqueTitulo(&c); };
    Q_Itens->AfterInsert = [this](Query &q) { Q_ItensAfterInsert(q); };
    Q_Itens->BeforePost = [this](Query &q) { Q_ItensBeforePost(q); };
    Q_Itens->AfterOpen = [this](Query &q) { Q_ItensAfterOpen(q); };
}

void TF_Grupo_Icms_Detalhe::FormShow(QObject *Sender)
{
    TCF_Grupo_Icms_Detalhe::FormShow(Sender);
    // The settings are read again at every show, and toInt turns a missing or non-numeric value
    // into 0, which leaves the related rules of Q_ItensBeforePost switched off.
    plano_contas_unificado = RetornaConfiguracao("PLANO_CONTAS_UNIFICADO").toInt();
    utiliza_credito_presumido = RetornaConfiguracao("UTILIZA_CREDITO_PRESUMIDO").toInt();
    utiliza_ICMS_ST_antecipado = RetornaConfiguracao("UTILIZA_ICMS_ST_ANTECIPADO").toInt();
    AbreItens();
}

// Nothing links Q_Itens to the group automatically. The parameter takes the key of MainTable's
// current row, so call this after that row or its key changes, and after a change made to the
// items by direct SQL.
void TF_Grupo_Icms_Detalhe::AbreItens()
{
    Q_Itens->Close();
    Q_Itens->ParamByName("SEQUENCIAL_GRUPO_ICMS").SetValue(Lista->MainTable->FieldByName("SEQUENCIAL_GRUPO_ICMS").Value());
    Q_Itens->Open();
}

void TF_Grupo_Icms_Detalhe::Q_ItensAfterOpen(Query &DataSet)
{
    for (const char *c : {"REDUCAO", "REDUCAO_SUBSTITUICAO", "REDUCAO_ST_ANTECIPADO", "ICMS_DIFERIDO",
                          "ICMS_DIFERIDO_SIMPLES_NACIONAL", "ICMS_DIFERIDO_CONSUMIDOR_FINAL", "ALIQUOTA_FUNDEINFRA"})
        DataSet.FieldByName(c).DisplayFormat = ",0.0000";
    DataSet.FieldByName("ANULACAO_PROPORCIONAL").DisplayFormat = ",0.000";
    // These formats show at least two decimals and up to ten, so 0.3333 is displayed in full where
    // the two-decimal format below would show 0.33. Only the display changes, not the stored
    // value.
    for (const char *c : {"ALIQUOTA", "ADREMICMSRET", "ALIQUOTA_DESTINO"})
        DataSet.FieldByName(c).DisplayFormat = ",0.00########";
    for (const char *c : {"DESCONTO_SUFRAMA", "MARGEM_LUCRO", "ICMS_INTERNO", "ALIQUOTA_DESCONTO_ICMS_ISENTO",
                          "ALIQUOTA_RETENCAO", "ALIQUOTA_CREDITO_PRESUMIDO", "ALIQUOTA_CREDITO_PRESUMIDO_MT", "IVA",
                          "ICMS_INTERNO_DESTINO", "ICMS_OPERACAO", "ALIQUOTA_INTERNA_DEST_DIFAL",
                          "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_FUNDO_POBREZA_DIFAL", "ALIQUOTA_SIMPLES_NACIONAL",
                          "REDUCAO_SIMPLES_NACIONAL", "RETENCAO_SIMPLES_NACIONAL", "PRESUMIDO_SIMPLES_NACIONAL",
                          "MARGEM_LUCRO_SSN", "REDUCAO_SUBSTITUICAO_SSN", "ANULACAO_PROPORCIONAL_SSN",
                          "ICMS_INTERNO_SSN", "ALIQUOTA_CONSUMIDOR_FINAL", "REDUCAO_CONSUMIDOR_FINAL",
                          "MARGEM_LUCRO_SSC", "REDUCAO_SUBSTITUICAO_SSC", "ANULACAO_PROPORCIONAL_SSC",
                          "ICMS_INTERNO_SSC", "ALIQUOTA_DESONERACAO_BENEFICIO", "ALIQUOTA_FUNDERSUL"})
        DataSet.FieldByName(c).DisplayFormat = ",0.00";
}

// Items need the key of a stored group. A group that already has a non-zero key returns at once
// and keeps its pending edits; a new one is saved and read back to obtain the key.
void TF_Grupo_Icms_Detalhe::GravaGrupoNovo()
{
    Query &grupo = *Lista->MainTable;
    const QVariant chave = grupo.FieldByName("SEQUENCIAL_GRUPO_ICMS").Value();
    if (!chave.isNull() && chave.toLongLong() != 0)
        return;
    // The code is read before the save because closing the table loses the current row, and the
    // code is the only handle for finding it again. The list form's duplicate check makes it point
    // to a single group.
    const QVariant codigo = grupo.FieldByName("CODIGO_GRUPO_ICMS").Value();
    Grava();
    grupo.Close();
    grupo.Open();
    grupo.Locate("CODIGO_GRUPO_ICMS", codigo);
    // The group goes back into edit state so the user can carry on, and the items are then rebound
    // to the key just obtained.
    grupo.Edit();
    AbreItens();
}

void TF_Grupo_Icms_Detalhe::EditaItem(bool novo)
{
    // This comes first because Q_ItensAfterInsert copies the group's key into the new item;
    // without a stored group there would be no key to copy.
    GravaGrupoNovo();
    TF_Grupo_Icms_Item *item = CreateForm<TF_Grupo_Icms_Item>(this);
    // Q_ItensBeforePost reads this pointer to reach the editor's controls, so it must be set
    // before the record is opened for editing.
    F_Grupo_Icms_Item = item;
    struct Libera {
        TF_Grupo_Icms_Detalhe *f;
        TF_Grupo_Icms_Item *item;
        ~Libera()
        {
            // The guard runs on a normal return and on an exception alike. It clears the pointer
            // before freeing the editor, so a post triggered meanwhile cannot reach a form being
            // destroyed.
            f->F_Grupo_Icms_Item = nullptr;
            item->Free();
        }
    } libera{this, item};
    // A pending item is continued rather than started again.
    if (novo && !editando(*Q_Itens))
        item->NovoRegistro(*Q_Itens);
    else
        item->AlteraRegistro(*Q_Itens);
}

void TF_Grupo_Icms_Detalhe::B_AdicionaClick(QObject *)
{
    EditaItem(true);
}

void TF_Grupo_Icms_Detalhe::B_ModificaClick(QObject *)
{
    // An empty list has nothing to modify, but an item still being inserted can be resumed even
    // when the list counts as empty.
    if (Q_Itens->IsEmpty() && !editando(*Q_Itens))
        return;
    EditaItem(false);
}

void TF_Grupo_Icms_Detalhe::B_ExcluiItemClick(QObject *)
{
    if (!Q_Itens->Active() || Q_Itens->IsEmpty())
        return;
    if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    Query q;
    // The row is deleted by its key with direct SQL, not through Q_Itens, so the list has to be
    // reopened afterwards to drop it.
    q.SQL.SetText("delete from ORVIK_VEN.item_grupo_icms where sequencial_item_grupo_icms = :sequencial_item_grupo_icms");
    q.ParamByName("sequencial_item_grupo_icms").SetValue(Q_Itens->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").Value());
    q.ExecSQL();
    AbreItens();
}

void TF_Grupo_Icms_Detalhe::B_CopiarClick(QObject *)
{
    // Copying needs exactly one selected row; none or several give the same message.
    if (DBGrid_Itens->SelectedRows().size() != 1) {
        MessageDlg(tr("Selecione um registro!!!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    auto *copia = CreateForm<TF_Grupo_Icms_Detalhe_Copiar>(this);
    struct Libera {
        TF_Grupo_Icms_Detalhe_Copiar *f;
        ~Libera() { f->Free(); }
    } libera{copia};
    copia->ShowModal();
}

void TF_Grupo_Icms_Detalhe::Q_ItensAfterInsert(Query &DataSet)
{
    // The key is assigned on insert, not on post, so the new row carries it during the whole edit.
    DataSet.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetValue(RetornaSequencial("ORVIK_VEN.SQ_ITEM_GRUPO_ICMS"));
    DataSet.FieldByName("SEQUENCIAL_GRUPO_ICMS").SetValue(Lista->MainTable->FieldByName("SEQUENCIAL_GRUPO_ICMS").Value());
    // Flags and rates listed here start at 0 instead of Null. This matters to the checks that use
    // vazio: RETENCAO_SIMPLES_NACIONAL starts at 0 and so counts as informed, while
    // ALIQUOTA_SIMPLES_NACIONAL is not listed and has to be typed once the exception is marked.
    // Check Q_ItensBeforePost before adding a field to the list or removing one.
    for (const char *c :
         {"REDUCAO", "REDUCAO_ST_ANTECIPADO", "GERA_COMISSAO", "GERA_CONTAS_RECEBER", "GERA_SAIDA_ESTOQUE",
          "REGIME_RICMS_DECRETO_49113", "DESCONTO_SUFRAMA", "ALIQUOTA_RETENCAO", "GERAR_TITULO_PAGAR_RETENCAO", "IVA",
          "ICMS_INTERNO_DESTINO", "ICMS_OPERACAO", "GERAR_TITULO_PAGAR_ICMSST_ANT", "DESCONTA_ICMS_ISENTO",
          "ALIQUOTA_DESCONTO_ICMS_ISENTO", "AGREGAR_IPI_ICMS", "ALIQUOTA_CREDITO_PRESUMIDO_MT",
          "ALIQUOTA_INTERNA_DEST_DIFAL", "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_FUNDO_POBREZA_DIFAL",
          "ALIQUOTA_DESONERACAO_BENEFICIO", "ALIQUOTA_FUNDERSUL", "GERAR_TITULO_PAGAR_FUNDERSUL",
          "CALCULA_ICMSST_RETIDO_ANT", "POSSUI_EXCEC_SIMPLES_NACIONAL", "RETENCAO_SIMPLES_NACIONAL",
          "PRESUMIDO_SIMPLES_NACIONAL", "MARGEM_LUCRO_SSN", "REDUCAO_SUBSTITUICAO_SSN", "ANULACAO_PROPORCIONAL_SSN",
          "ICMS_INTERNO_SSN", "CALCULA_ICMSST_RETIDO_SSN", "MARGEM_LUCRO_SSC", "REDUCAO_SUBSTITUICAO_SSC",
          "ANULACAO_PROPORCIONAL_SSC", "ICMS_INTERNO_SSC", "CALCULA_ICMSST_RETIDO_SSC", "ICMS_DIFERIDO",
          "ICMS_DIFERIDO_SIMPLES_NACIONAL", "ICMS_DIFERIDO_CONSUMIDOR_FINAL", "POSSUI_EXCECAO_BASE_PIS_COFINS",
          "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS",
          "ALIQUOTA_FUNDEINFRA", "ADREMICMSRET", "ALIQUOTA_DESTINO", "NAO_UTILIZAR_PAUTA_ICMS",
          "NAO_UTILIZAR_PAUTA_ICMS_ST"})
        DataSet.FieldByName(c).SetValue(0);
    DataSet.FieldByName("TIPO_FUNDO_POBREZA_DIFAL").SetValue("G");
    // Any value other than D keeps the DAE code optional: Q_ItensBeforePost demands it for D and
    // clears it otherwise.
    DataSet.FieldByName("TIPO_DOCUMENTO_ICMSST_ANTEC").SetValue("G");
    DataSet.FieldByName("FORMA_DIFAL_NAO_CONTRIBUINTE").SetValue("U");
    DataSet.FieldByName("FORMA_DIFAL_CONSUMIDOR_FINAL").SetValue("N");
    DataSet.FieldByName("MOTREDADREM").SetValue(9);
}

// The rules run in numbered order and the first refusal ends the post, so the user sees one
// message at a time. Some steps also fill in or clear fields; what they changed before a later
// refusal stays in the pending record. The editor may be absent, in which case the data rules
// still run but nothing is focused, so test ed before using its controls.
void TF_Grupo_Icms_Detalhe::Q_ItensBeforePost(Query &DataSet)
{
    TF_Grupo_Icms_Item *ed = F_Grupo_Icms_Item;
    const auto campo = [&](const char *c) -> Field & { return DataSet.FieldByName(c); };
    // QTabWidget keeps its pages inside an internal stack, so a page is recognised by its
    // grandparent being PageControl1, not its parent. The walk goes up from the field until it
    // meets that page. A null widget means the message appears without moving the focus.
    const auto foca = [&](QWidget *w) {
        if (!ed || !w)
            return;
        // The field's tab comes forward so the focus can reach it.
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (p->parentWidget() && p->parentWidget()->parentWidget() == ed->PageControl1)
                ed->PageControl1->setCurrentWidget(p);
        // Tested after the tab change, since a field on a hidden tab is not visible until its page
        // is in front.
        if (w->isVisible() && w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
    };
    // The checks below rely on Abort not returning: the code after a call to recusa assumes the
    // rule was met. The field is focused before the message, so it is already in view behind the
    // dialog.
    const auto recusa = [&](QWidget *w, const QString &mensagem, MsgDlgType tipo = MsgDlgType::mtError) {
        foca(w);
        MessageDlg(mensagem, tipo, mbOK);
        Abort();
    };

    // 1. The order category must be active; an unchanged one is not checked again.
    const Field &categoria = campo("SEQUENCIAL_CATEGORIA_PEDIDO");
    // An item whose category was deactivated later can therefore still be edited, as long as the
    // category itself is left alone. A new item is checked in every case.
    if ((DataSet.State() == DataSetState::Insert || categoria.Value() != categoria.OldValue())
        && !VerificaCategoriaPedidoAtiva(categoria.AsFloat())) {
        foca(ed ? ed->DBEdit_SEQUENCIAL_CATEGORIA_PEDIDO : nullptr);
        Abort();
    }
    // 2. A known tax situation.
    if (vazio(campo("DESCRICAO_SITUACAO_TRIBUTARIA")))
        recusa(ed ? ed->DBEdit_CODIGO_SITUACAO_TRIBUTARIA : nullptr,
               tr("É necessário informar a Situação Tributária do ICMS"));
    // 3. The title kind typed by its code.
    if (!vazio(campo("CODIGO_ESPECIE")))
        campo("ESPECIE_RETENCAO").SetValue(RetornaValorCampo("ORVIK_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                                             "CODIGO_ESPECIE", QString(), campo("CODIGO_ESPECIE").Value()));
    // 4. Exempt-ICMS discount.
    const bool desconto = ed ? ed->DBCheckBox_DESCONTA_ICMS_ISENTO->isEnabled() && ed->DBCheckBox_DESCONTA_ICMS_ISENTO->isChecked()
                             : campo("DESCONTA_ICMS_ISENTO").AsInteger() == 1;
    // With the editor open, the flag is taken from the check box, and a disabled box counts as
    // unmarked even if it is ticked. Without the editor, the stored field decides.
    if (desconto && campo("ALIQUOTA_DESCONTO_ICMS_ISENTO").AsFloat() == 0)
        recusa(nullptr, tr("É necessário informar a Aliquota de Desconto do Icms Isento na Aba Geral! "));
    // A leftover rate is dropped rather than refused: with the box unmarked and a rate of 5, both
    // the rate and the flag are set to 0.
    if (!desconto && campo("ALIQUOTA_DESCONTO_ICMS_ISENTO").AsFloat() > 0) {
        campo("ALIQUOTA_DESCONTO_ICMS_ISENTO").SetValue(0);
        campo("DESCONTA_ICMS_ISENTO").SetValue(0);
    }
    // 5. The presumed-credit account and its cost object.
    if (plano_contas_unificado == 1 && utiliza_credito_presumido == 1) {
        Query *conta = nullptr;
        if (ed) {
            // The editor's own query is refreshed for the account being posted, so the flags read
            // below belong to that account and not to one looked up earlier.
            ed->verifica_conta_contabil(campo("CONTA").Value());
            conta = ed->Q_ContaContabil;
        }
        // If there is no editor or the account was not found, both flags below are 0: no cost
        // object is demanded, and one already present is cleared further down. A value of objetos
        // of 1 or more implies that conta is not null, which the query below depends on.
        const bool temConta = conta && conta->Active() && !conta->IsEmpty();
        const int centroCusto = temConta ? int(conta->FieldByName("POSSUI_CENTRO_CUSTO").AsInteger()) : 0;
        const int objetos = temConta ? int(conta->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger()) : 0;
        if (centroCusto == 1 && vazio(campo("OBJETO_CUSTO_RETENCAO")))
            recusa(nullptr, tr("É necessário informar o Objeto de Custo na Aba Crédito Presumido! "));
        if (objetos >= 1) {
            Query q;
            // The object must be active and linked to this very account. An empty object is bound
            // as Null and matches no row, so an account with cost objects refuses a missing one as
            // well.
            q.SQL.SetText("SELECT 1 FROM ORVIK_GER.OBJETO_CUSTO O\n"
                          "JOIN ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                          "WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1 AND X.CODIGO_CONTA_CONTABIL = :CONTA");
            q.ParamByName("OBJETO").SetValue(campo("OBJETO_CUSTO_RETENCAO").Value());
            q.ParamByName("CONTA").SetValue(conta->FieldByName("CODIGO_CONTA_CONTABIL").Value());
            q.Open();
            if (q.IsEmpty())
                recusa(nullptr, tr("Objeto de Custo Crédito Presumido não permitido para esta Conta Contábil! Verificar "
                                   "Tabela de Rateio! "));
        }
        // An account without a cost centre must not carry a cost object, so it is removed
        // silently.
        if (centroCusto == 0 && !campo("OBJETO_CUSTO_RETENCAO").IsNull())
            campo("OBJETO_CUSTO_RETENCAO").SetValue(QVariant());
        if (!vazio(campo("CONTA"))) {
            Query q;
            // One query covers several conditions: the account is active, visible to finance,
            // belongs to the current company or to the one that company is a branch of, and has no
            // child accounts. Failing any of them gives the same message.
            q.SQL.SetText("SELECT 1 FROM ORVIK_FIS.CONTA_CONTABIL C\n"
                          "WHERE C.CONTA = :CONTA AND C.ATIVA = 1 AND C.VISIVEL_FINANCEIRO = 1\n"
                          "  AND (C.CODIGO_EMPRESA = :EMPRESA\n"
                          "       OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F\n"
                          "                               WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
                          "  AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0");
            q.ParamByName("CONTA").SetValue(campo("CONTA").Value());
            q.ParamByName("EMPRESA").SetValue(RetornaEmpresaCorrente());
            q.Open();
            if (q.IsEmpty())
                recusa(nullptr, tr("Conta Contábil Crédito Presumido inválida, não pertencente á empresa ou não visível "
                                   "no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "));
        }
    }
    // 6. ICMS ST in advance.
    if (utiliza_ICMS_ST_antecipado == 1) {
        const double interno = campo("ICMS_INTERNO_DESTINO").AsFloat();
        const double operacao = campo("ICMS_OPERACAO").AsFloat();
        // The order decides the message: 120 with an operation rate of 0 is reported as a missing
        // operation rate, not as out of range. The reverse case, 0 with 12, is accepted here and
        // refused only when the payable title is marked.
        if (interno > 0 && operacao == 0)
            recusa(nullptr, tr("Na aba Substituição Tributária Antecipada, se o campo \"ICMS Interno do Destino\" "
                               "estiver preenchido, o campo \"ICMS Sobre Operação\" também deverá conter valor ! "));
        if (interno < 0 || interno > 100 || operacao < 0 || operacao > 100)
            recusa(nullptr, tr("Os Campos ICMS Interno do Destino e ICMS Sobre Operação da aba Substituição Tributária "
                               "Antecipada , devem ser preenchidos com valor entre 1 e 100! "));
        if (campo("GERAR_TITULO_PAGAR_ICMSST_ANT").AsInteger() == 1 && (interno == 0 || operacao == 0))
            recusa(nullptr, tr("Quando marcar o campo \"Gerar Título a Pagar\" na aba Substituição Tributária "
                               "Antecipada, é necessário informar os campos: ICMS Interno do Destino e ICMS Sobre "
                               "Operação! "));
    }
    // 7. The retention payable.
    if (utiliza_credito_presumido == 1 && campo("GERAR_TITULO_PAGAR_RETENCAO").AsInteger() == 1) {
        // A rate of 0 counts as missing, while the other four fields only have to be non-blank.
        // They are gathered into one flag because a single message names them all.
        bool falta = vazioOuZero(campo("ALIQUOTA_RETENCAO"));
        for (const char *c : {"EMPRESA_LOCAL_RETENCAO", "CODIGO_ESPECIE", "FORNECEDOR_RETENCAO", "CONTA"})
            falta = falta || vazio(campo(c));
        if (falta)
            recusa(nullptr, tr("Quando marcar o campo \"Gerar Título a Pagar\" na aba Crédito Presumido, é necessário "
                               "informar os campos: Alíquota Retenção, Empresa Local, Espécie, Fornecedor e Conta "
                               "Contábil! "));
    }
    // 8. DIFAL: rates within 0..100 and the destination's effective rate not below the item's.
    const double internaDestino = campo("ALIQUOTA_INTERNA_DEST_DIFAL").AsFloat();
    // A destination rate of 0 means DIFAL is not used, and then the reduction and the poverty fund
    // rate are not checked either.
    if (internaDestino > 0) {
        const double reducaoDestino = campo("ALIQ_INT_REDUCAO_DEST_DIFAL").AsFloat();
        const double pobreza = campo("ALIQUOTA_FUNDO_POBREZA_DIFAL").AsFloat();
        if (internaDestino > 100)
            recusa(ed ? ed->DBEdit_ALIQUOTA_INTERNA_DEST_DIFAL : nullptr,
                   tr("O valor do campo alíquota interna destino deve ser entre 0 e 100!"), MsgDlgType::mtInformation);
        if (reducaoDestino < 0 || reducaoDestino > 100)
            recusa(ed ? ed->DBEdit_ALIQ_INT_REDUCAO_DEST_DIFAL : nullptr,
                   tr("O valor do campo alíquota interna redução destino deve ser entre 0 e 100!"),
                   MsgDlgType::mtInformation);
        if (pobreza < 0 || pobreza > 100)
            recusa(ed ? ed->DBEdit_ALIQUOTA_FUNDO_POBREZA_DIFAL : nullptr,
                   tr("O valor do campo alíquota fundo pobreza deve ser entre 0 e 100!"), MsgDlgType::mtInformation);
        const double aliquota = campo("ALIQUOTA").AsFloat();
        // Each reduction is a percentage of its own rate, not points taken off it. A rate of 12
        // reduced by 50 gives 6. A destination rate of 18 reduced by 70 gives 5.4, so the item is
        // refused; reduced by 50 it gives 9 and passes. Equal effective rates also pass.
        const double efetiva = aliquota - campo("REDUCAO").AsFloat() / 100 * aliquota;
        const double destino = internaDestino - reducaoDestino / 100 * internaDestino;
        if (efetiva > destino)
            recusa(ed ? ed->DBEdit_ALIQUOTA_INTERNA_DEST_DIFAL : nullptr,
                   tr("O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!"),
                   MsgDlgType::mtInformation);
    }
    // 9. Simples Nacional exception.
    if (campo("POSSUI_EXCEC_SIMPLES_NACIONAL").AsInteger() == 1) {
        // Each entry holds the field, the control to focus and its message; the order of the table
        // decides which gap is reported first. The loop tests with vazio, so a typed 0 is a valid
        // answer, for instance for an item without reduction.
        const std::tuple<const char *, QWidget *, QString> exigidos[] = {
            {"ALIQUOTA_SIMPLES_NACIONAL", ed ? ed->DBEdit_ALIQUOTA_SIMPLES_NACIONAL : nullptr,
             tr("Informar o Alíquota referente a Aba Simples Nacional ! ")},
            {"REDUCAO_SIMPLES_NACIONAL", ed ? ed->DBEdit_REDUCAO_SIMPLES_NACIONAL : nullptr,
             tr("Informar o Redução referente a Aba Simples Nacional ! ")},
            {"OBSERVACAO_SIMPLES_NACIONAL", ed ? ed->DBMemo_OBSERVACAO_SIMPLES_NACIONAL : nullptr,
             tr("Informar o Observação referente a Aba Simples Nacional ! ")},
            {"RETENCAO_SIMPLES_NACIONAL", ed ? ed->DBEdit_RETENCAO_SIMPLES_NACIONAL : nullptr,
             tr("Informar a Retenção de Crédito Presumido referente a Aba Simples Nacional ! ")},
            {"PRESUMIDO_SIMPLES_NACIONAL", ed ? ed->DBEdit_PRESUMIDO_SIMPLES_NACIONAL : nullptr,
             tr("Informar o Crédito Presumido referente a Aba Simples Nacional ! ")}};
        for (const auto &[c, w, mensagem] : exigidos)
            if (vazio(campo(c)))
                recusa(w, mensagem);
    }
    // 10. DAE document.
    if (campo("TIPO_DOCUMENTO_ICMSST_ANTEC").AsString() == QLatin1String("D")) {
        // A code made only of blanks counts as missing. The tab is brought forward explicitly
        // before the refusal focuses the field.
        if (campo("CODIGO_DAE").AsString().trimmed().isEmpty()) {
            if (ed)
                ed->PageControl1->setCurrentWidget(ed->TS_STAntecipada);
            recusa(ed ? ed->DBEdit_CODIGO_DAE : nullptr, tr("Para o Tipo Documento DAE o Código do DAE deve ser Informado! "));
        }
    } else if (!campo("CODIGO_DAE").AsString().trimmed().isEmpty()) {
        // A code left from an earlier D choice is discarded, so it is never stored with another
        // document type.
        campo("CODIGO_DAE").SetValue(QVariant());
    }
    // 11.
    if (!campo("DESTINO").IsNull())
        campo("DESTINO").SetValue(campo("DESTINO").AsString().trimmed());
    // 12. Single-phase fuels.
    const QString cst = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    // The codes are compared as text, leading zeros included, so 2 would not match 002. For these
    // three situations ALIQUOTA holds the ad rem value, as the message says, and 0 counts as not
    // informed.
    if ((cst == "002" || cst == "015" || cst == "053") && vazioOuZero(campo("ALIQUOTA")))
        recusa(nullptr, tr("Atenção! O campo \"Valor ad rem ICMS\" deve ser informado."));
    // This missing value is filled in, not refused. New items start with 0 in this field, so a new
    // 015 item left untouched is stored with 0.3333.
    if (cst == "015" && vazioOuZero(campo("ALIQUOTA_DESTINO")))
        campo("ALIQUOTA_DESTINO").SetValue(0.3333);
    if (cst == "061" && vazioOuZero(campo("ADREMICMSRET")))
        recusa(nullptr, tr("Atenção! O campo \"Alíquota ad rem ICMS Retido anteriormente\" deve ser informado."));
    // 13. Tax substitution.
    if (cst == "070" || cst == "170" || cst == "010" || cst == "110") {
        // These four situations need both the item's rate and the destination's internal rate.
        // Neither is among the defaults set to 0 on insert, and vazioOuZero refuses Null and 0
        // alike.
        if (vazioOuZero(campo("ALIQUOTA")))
            recusa(nullptr, tr("Atenção! O campo \"Aliquota\" deve ser informado."));
        if (vazioOuZero(campo("ICMS_INTERNO")))
            recusa(nullptr, tr("Atenção! O campo \"ICMS Interno do Destino\" do grupo \"Parâmetros Substituição "
                               "Tributária\" da aba \"Geral\" deve ser informado."));
    }
}

void TF_Grupo_Icms_Detalhe::B_ImprimeClick(QObject *)
{
    // Locals are destroyed in reverse order, so the preview goes away before the report it was
    // given. Keep the report declared first.
    const std::unique_ptr<Report> listagem = MontaListagem();
    const std::unique_ptr<TF_Preview> preview(new TF_Preview(this));
    preview->Execute(*listagem);
}

// The caller owns the returned report, but its data stays in this form's Q_Listagem and
// Q_ImpostosListagem, and the detail event captures this. The form must therefore outlive the
// report, and calling the method again reopens the queries under an earlier one.
std::unique_ptr<Report> TF_Grupo_Icms_Detalhe::MontaListagem()
{
    Q_Listagem->Close();
    Q_Listagem->ParamByName("SEQUENCIAL_GRUPO_ICMS")
        .SetValue(Lista->MainTable->FieldByName("SEQUENCIAL_GRUPO_ICMS").Value());
    Q_Listagem->Open();
    // Loads the aggregated taxes of the item on which Q_Listagem currently stands. It is called
    // once now, so the query is open when the sub-report is built on it, and again for each
    // printed item.
    const auto abreImpostos = [this] {
        Q_ImpostosListagem->Close();
        Q_ImpostosListagem->ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS")
            .SetValue(Q_Listagem->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").Value());
        Q_ImpostosListagem->Open();
    };
    abreImpostos();

    auto r = std::make_unique<Report>(tr("Grupo ICMS"));
    r->Page.Margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    r->SetDataSet(*Q_Listagem);
    // Positions are in millimetres; some band heights are given in inches and converted, so 0.4375
    // becomes about 11.11.
    const double polegada = 25.4;

    Band &ph = r->PageHeader(16);
    const QImage logo = RetornaLogotipoEmpresa();
    if (!logo.isNull())
        ph.Image(0, 0, 30, 14).Show(logo).Fitting(ImageFit::KeepAspect);
    ph.Label(35, 3, 127, tr("Grupo ICMS")).Bold().FontSize(14).AlignCenter();
    ph.HLine(15);

    // Column titles of a group; the percentages and flags centred under them.
    struct Coluna {
        double left, width;
    };
    // Titles and detail share these positions, so moving a column here moves both. The last one
    // ends at 170 + 27 = 197, just inside the footer's right edge of 150 + 47.3 = 197.3.
    constexpr Coluna cCategoria{0, 58}, cCfop{58, 14}, cCst{72, 15}, cAliquota{87, 17}, cReducao{104, 17},
        cComissao{120, 16}, cReceber{137, 17}, cEstoque{155, 14}, cObservacao{170, 27};
    Group &grupo = r->AddGroup("CODIGO_GRUPO_ICMS");
    Band &gh = grupo.Header(12);
    gh.Label(0, 0.5, 22, tr("Grupo ICMS:")).Bold();
    gh.Text(22, 0.5, 15, "CODIGO_GRUPO_ICMS").Bold();
    gh.Text(37, 0.5, 120, "DESC_GRUPO_ICMS").Bold();
    const std::pair<Coluna, QString> titulos[] = {
        {cCategoria, tr("Categoria")}, {cCfop, tr("CFOP")},         {cCst, tr("S.Tribut.")},
        {cAliquota, tr("Alíquota")},   {cReducao, tr("Redução")},   {cComissao, tr("Comissão")},
        {cReceber, tr("A Receber")},   {cEstoque, tr("Estoque")},   {cObservacao, tr("Observação")}};
    for (const auto &[c, titulo] : titulos)
        gh.Label(c.left, 6, c.width, titulo).Bold();
    gh.HLine(11);
    Group &destino = r->AddGroup("DESTINO");
    Band &dh = destino.Header(5.5);
    dh.Label(0, 0.5, 16, tr("Destino:")).Bold();
    dh.Text(16, 0.5, 20, "DESTINO").Bold();

    Band &d = r->Detail(0.4375 * polegada);
    d.Text(cCategoria.left, 0.5, cCategoria.width, "DESC_CATEGORIA");
    d.Text(cCfop.left, 0.5, cCfop.width, "CODIGO_NATUREZA_OPERACAO").Format("0.000");
    d.Text(cCst.left, 0.5, cCst.width, "CODIGO_SITUACAO_TRIBUTARIA");
    for (const auto &[c, campo] : {std::pair{cAliquota, "ALIQUOTA"}, std::pair{cReducao, "REDUCAO"}}) {
        DataItem &p = d.Text(c.left, 0.5, c.width, campo).Format("0.00");
        p.OnGetText = [](QString &texto) { texto += " %"; };
    }
    for (const auto &[c, campo] : {std::pair{cComissao, "GERA_COMISSAO"}, std::pair{cReceber, "GERA_CONTAS_RECEBER"},
                                   std::pair{cEstoque, "GERA_SAIDA_ESTOQUE"}}) {
        // The box is drawn for every item and only the text changes: 1 prints an X inside it, any
        // other value leaves it empty. Box and text share the same left edge and width to stay
        // aligned.
        d.Box(c.left + 4, 0.8, 3.2, 3.2);
        DataItem &x = d.Text(c.left + 4, 0.5, 3.2, campo).AlignCenter();
        x.OnGetText = [](QString &texto) { texto = texto == "1" ? QStringLiteral("X") : QString(); };
    }
    d.Memo(cObservacao.left, 0.5, cObservacao.width, "OBSERVACAO").FontSize(7);
    Report &impostos = d.SubReport(10, 0.2813 * polegada, *Q_ImpostosListagem);
    impostos.ColumnHeader(9.5);
    impostos.ColumnHeaderBand()->Label(0, 0, 60, tr("Impostos Agregados")).Bold().Italic();
    impostos.ColumnHeaderBand()->Label(0, 4.5, 15, tr("Ordem")).Bold();
    impostos.ColumnHeaderBand()->Label(15, 4.5, 25, tr("Tipo Imposto")).Bold();
    impostos.ColumnHeaderBand()->Label(40, 4.5, 70, tr("Nome")).Bold();
    impostos.ColumnHeaderBand()->Label(110, 4.5, 20, tr("Aliquota")).Bold().AlignRight();
    Band &id = impostos.Detail(4.5);
    id.Text(0, 0, 15, "ORDEM");
    id.Text(15, 0, 25, "CODIGO_TIPO_IMPOSTO");
    id.Text(40, 0, 70, "DESCRICAO_TIPO_IMPOSTO");
    DataItem &ia = id.Text(110, 0, 20, "ALIQUOTA").Format("0.00").AlignRight();
    ia.OnGetText = [](QString &texto) { texto += " %"; };
    // The event runs while printing, after this method has returned, so it captures by value: the
    // pointer to the nested report, the conversion factor and the query helper.
    Report *sub = &impostos;
    // The sub-report prints only for an item with aggregated taxes.
    d.BeforePrint = [abreImpostos, sub, polegada, this](Band &b) {
        // The taxes must be reloaded before IsEmpty is asked; otherwise the answer would belong to
        // the previous item.
        abreImpostos();
        const bool tem = !Q_ImpostosListagem->IsEmpty();
        sub->Visible = tem;
        // An item without taxes gets a shorter band, about 8.47 instead of 11.11, so no gap is
        // left where the sub-report would be.
        b.Height = (tem ? 0.4375 : 0.3333) * polegada;
    };

    Band &pf = r->PageFooter(6);
    pf.HLine(0.5);
    pf.Label(0, 1.5, 80, tr("Usuário: ") + RetornaUsuarioBanco());
    pf.SysData(80, 1.5, 50, SysDataKind::DateTime).Format("dd/mm/yyyy hh:nn:ss");
    pf.SysData(150, 1.5, 47.3, SysDataKind::PageNofM).Format(tr("%1 de %2")).AlignRight();
    return r;
}
