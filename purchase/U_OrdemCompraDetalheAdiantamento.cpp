// The advances of an order: the list with its totals, entered one by one in
// the advance dialog; the checks of an advance's post, the rancher's account
// registered after it when the user wants it, and the refusal to delete an
// advance whose payable title is paid.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraAdiantamento.h"

#include <QDate>
#include <QFont>

using namespace orvik;
using purchase::executa;

namespace {

// The zeros in the mask force at least one whole digit and two decimals, so 0.5 is shown with a
// leading zero and as 50 hundredths. The list and both totals share it.
const char *const kMoeda = "##,###,##0.00";

} // namespace

// Has to run before the first Ativa_Adiantamento: the display formats are set by the AfterOpen
// handlers attached here, and the dialog created here is used by the click and post handlers.
void TF_OrdemCompraDetalhe::LigaAdiantamento()
{
    F_OrdemCompraAdiantamento = CreateForm<TF_OrdemCompraAdiantamento>(this);
    for (SpeedButton *b : {SpeedButton18, SpeedButton19, SpeedButton20})
        b->OnClick = [this](QObject *s) { SpeedButton18Click(s); };
    // The menu items pass the matching button, not themselves, because SpeedButton18Click picks
    // the action by comparing Sender with the three buttons. With their own sender no branch would
    // match and nothing would open.
    Adiciona2->OnClick = [this](QObject *) { SpeedButton18Click(SpeedButton18); };
    Modifica2->OnClick = [this](QObject *) { SpeedButton18Click(SpeedButton19); };
    Exclui2->OnClick = [this](QObject *) { SpeedButton18Click(SpeedButton20); };
    SpeedButton7->OnClick = [this](QObject *s) { SpeedButton7Click(s); };
    SpeedButton8->OnClick = [this](QObject *s) { SpeedButton8Click(s); };
    // A double click on a row counts as a press of the change button.
    DBGrid15View->OnCellDblClick = [this](TcxGridTableView &, TcxGridColumn *) { SpeedButton18Click(SpeedButton19); };
    Query &q = *Q_Adiantamento;
    q.AfterOpen = [](Query &d) { d.FieldByName("Valor").DisplayFormat = kMoeda; };
    q.AfterInsert = [this](Query &d) { Q_AdiantamentoAfterInsert(d); };
    q.BeforePost = [this](Query &d) { Q_AdiantamentoBeforePost(d); };
    q.AfterPost = [this](Query &d) { Q_AdiantamentoAfterPost(d); };
    q.BeforeDelete = [this](Query &d) { Q_AdiantamentoBeforeDelete(d); };
    q.AfterScroll = [this](Query &d) { Q_AdiantamentoAfterScroll(d); };
    Q_Total_Adiantamento->AfterOpen = [](Query &d) {
        d.FieldByName("Valor Total").DisplayFormat = kMoeda;
        d.FieldByName("TOTAL SIM").DisplayFormat = kMoeda;
    };
    // The value in bold on light yellow.
    DBGrid15View->OnCustomDrawCell = [](TcxGridTableView &, CellDraw &cell) {
        // A selected cell is left out so that it keeps the grid's own selection colours.
        if (cell.Column && cell.Column->objectName() == QLatin1String("DBGrid15Valor") && !cell.Selected) {
            cell.Font.setBold(true);
            cell.Background = QColor(255, 255, 204);
        }
    };
}

// Reloads the list and the totals for the current order, then sets the buttons from the order's
// situation and from whether rows were found. SpeedButton18Click ends with it, so the totals
// follow each change.
void TF_OrdemCompraDetalhe::Ativa_Adiantamento()
{
    const double ordem = numero("Número Ordem Compra");
    // The controls show the values once their formats are set.
    for (Query *q : {Q_Adiantamento, Q_Total_Adiantamento}) {
        // Closing and reopening happens with the controls detached; AfterOpen sets the formats
        // before they are attached again.
        q->DisableControls();
        try {
            q->Close();
            q->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(ordem);
            q->Open();
        } catch (...) {
            // A failed open must also give back the DisableControls above, otherwise the controls
            // would stay detached from the query after the error.
            q->EnableControls();
            throw;
        }
        q->EnableControls();
    }
    const QString s = header().FieldByName("Situação").AsString();
    // "AP" blocks only when the parameter is 1: with 0, an order in "AP" still takes advances.
    // "RE" and "CA" block whatever the parameter says.
    const bool bloqueado = (parametro("APROVACAO_ORDEM_COMPRA") == 1 && s == QLatin1String("AP")) ||
                           s == QLatin1String("RE") || s == QLatin1String("CA");
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton18, SpeedButton19, SpeedButton20})
        w->setEnabled(!bloqueado);
    // The two title buttons depend only on there being a row, so they stay enabled on a blocked
    // order that has advances.
    const bool temAdiantamento = !Q_Adiantamento->IsEmpty();
    SpeedButton7->setEnabled(temAdiantamento);
    SpeedButton8->setEnabled(temAdiantamento);
    // Called directly so that the hint also matches the list just loaded when it came back empty.
    Q_AdiantamentoAfterScroll(*Q_Adiantamento);
}

void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterScroll(Query &DataSet)
{
    // The order of the tests matters: the field is read only once the query is known to be open
    // and to have a row. A closed or empty list counts as having no title.
    const bool semTitulo =
        !DataSet.Active() || DataSet.IsEmpty() || DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull();
    SpeedButton7->setToolTip(semTitulo ? tr("Gera Título") : tr("Modifica Título"));
}

void TF_OrdemCompraDetalhe::SpeedButton18Click(QObject *Sender)
{
    // Reloads the list in its destructor, so the refresh happens on every way out of the click
    // handler, including an exception from saving or from the dialog.
    struct Reativa {
        TF_OrdemCompraDetalhe *e;
        ~Reativa()
        {
            // A destructor must not let an exception out: during the unwinding of another one it
            // would end the program.
            try {
                e->Ativa_Adiantamento();
            } catch (...) {
            }
        }
    };
    if (!Lista->VerificaSituacao(false))
        return;
    // The add button's state gates change and delete too.
    if (!SpeedButton18->isEnabled())
        return;
    // Created only after the two checks, so a refused click returns without reloading anything.
    Reativa reativa{this};
    // An order still being inserted is saved first, since the advance is stored with the order's
    // number. If Grava throws, the dialog is not reached.
    if (header().State() == DataSetState::Insert) {
        Grava();
        editaCabecalho();
    }
    Query &q = *Q_Adiantamento;
    if (Sender == SpeedButton18)
        F_OrdemCompraAdiantamento->NovoRegistro(q);
    else if (Sender == SpeedButton19)
        F_OrdemCompraAdiantamento->AlteraRegistro(q);
    else if (Sender == SpeedButton20)
        F_OrdemCompraAdiantamento->ExcluiRegistro(q, true, 0);
}

void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterInsert(Query &DataSet)
{
    // The key is drawn from the sequence when the row is created, not when it is posted, so an
    // insert that is given up leaves a gap in the numbering.
    DataSet.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO")
        .SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_ADIANTAMENTO_COMPRA_GADO"));
    // The same number Ativa_Adiantamento filters by; without it the new row would not come back in
    // the list after the reload.
    DataSet.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    DataSet.FieldByName("Data Pagamento").SetValue(QDate::currentDate());
    DataSet.FieldByName("DEDUZ_ACERTO_FINAL").SetAsInteger(1);
    DataSet.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsFloat(numero("Empresa"));
    DataSet.FieldByName("RAZAO_SOCIAL_EMPRESA")
        .SetValue(SelectValue("SELECT /*PRG# 3380*/ razao_social FROM orvik_fis.empresa WHERE codigo_empresa = :empresa",
                              {{"empresa", numero("Empresa")}}));
    // The payee starts as the order's rancher, with the name taken from the order and the document
    // looked up by the rancher's code.
    DataSet.FieldByName("Favorecido").SetValue(valor("Pecuarista"));
    DataSet.FieldByName("CNPJ_CPF_FAVORECIDO")
        .SetValue(SelectValue("SELECT /*PRG# 3380*/ cpf_cnpj FROM orvik_ven.entidade WHERE codigo_entidade = :codigo",
                              {{"codigo", numero("Código Pecuarista")}}));
    DataSet.FieldByName("TIPO_CONTA").SetAsInteger(1);
    DataSet.FieldByName("TIPO_PESSOA_FAVORECIDO").SetAsString("J");
}

// Fills the derived fields first, then runs the checks in order. The first one that fails shows
// its message and cancels the post, so the user sees one problem at a time.
void TF_OrdemCompraDetalhe::Q_AdiantamentoBeforePost(Query &DataSet)
{
    // With the dialog's query closed there is no choice to read, and the field keeps the value it
    // has.
    if (F_OrdemCompraAdiantamento->Q_Especie_Titulo->Active())
        DataSet.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(F_OrdemCompraAdiantamento->EspecieEscolhida());
    // Reduces the flag to 0 or 1 and keeps the text beside it in step: 1 gives 1 and "Sim", while
    // a value such as 2 gives 0 and "Não".
    const bool deduz = DataSet.FieldByName("DEDUZ_ACERTO_FINAL").AsInteger() == 1;
    DataSet.FieldByName("DEDUZ_ACERTO_FINAL").SetAsInteger(deduz ? 1 : 0);
    DataSet.FieldByName("Deduzir").SetAsString(deduz ? tr("Sim") : tr("Não"));
    // Abort leaves by exception, which is why the calls below need no return after them.
    const auto recusa = [](const QString &texto, MsgDlgType tipo) {
        MessageDlg(texto, tipo, mbOK);
        Abort();
    };
    // One settlement of the order that used an advance is enough to refuse. A null cancelado
    // counts as not cancelled through NVL; a settlement with cancelado 1 or an advance value of 0
    // does not block.
    if (!SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_pec.acerto WHERE id_ordem_compra_gado = :ordem "
                     "AND valor_adiantamento > 0 AND NVL(cancelado, 0) = 0 LIMIT 1",
                     {{"ordem", numero("Número Ordem Compra")}})
             .isNull())
        recusa(tr("ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou "
                  "modificar Adiantamento(s)! "),
               MsgDlgType::mtWarning);
    // Trimmed, so a field holding only spaces counts as empty.
    const auto vazio = [&DataSet](const char *campo) { return DataSet.FieldByName(campo).AsString().trimmed().isEmpty(); };
    if (DataSet.FieldByName("Tipo").AsString() == QLatin1String("ICMS COMPRA") &&
        (vazio("Favorecido") || vazio("Banco") || vazio("Agência") || vazio("Conta Corrente")))
        recusa(tr("Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! "),
               MsgDlgType::mtError);
    // Checked only with the unified chart of accounts and a filled code. The account must be
    // active, of financial type 1, without child accounts, and belong to the order's company or to
    // one that has it as a branch: if company 12 is a branch of 3, accounts of 12 and of 3 both
    // pass.
    if (F_OrdemCompraAdiantamento->plano_contas_unificado == 1 && !DataSet.FieldByName("CODIGO_EMPENHO").IsNull() &&
        SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_ger.empenho e JOIN orvik_fis.conta_contabil c "
                    "ON c.conta = e.codigo_empenho WHERE e.codigo_empenho = :empenho AND e.ativo = 1 "
                    "AND e.tipo_empenho_financeiro = 1 AND (c.codigo_empresa = :empresa OR c.codigo_empresa IN "
                    "(SELECT codigo_empresa FROM orvik_fis.filial WHERE codigo_empresa_filial = :empresa)) "
                    "AND pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0 LIMIT 1",
                    {{"empenho", DataSet.FieldByName("CODIGO_EMPENHO").AsFloat()}, {"empresa", numero("Empresa")}})
            .isNull())
        recusa(tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                  "necessário configurá-la no cadastro de Plano de Contas! "),
               MsgDlgType::mtError);
    // The bank is looked up in the table, so a code that is filled in but not registered is
    // refused too.
    if (SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_fin.banco WHERE codigo_banco = :banco",
                    {{"banco", DataSet.FieldByName("Banco").AsFloat()}})
            .isNull())
        recusa(tr("ATENÇÃO: Banco Inexistente ou não informado! "), MsgDlgType::mtWarning);
    if (vazio("Favorecido"))
        recusa(tr("ATENÇÃO: Nome do Favorecido não informado! "), MsgDlgType::mtWarning);
    if (vazio("Agência"))
        recusa(tr("ATENÇÃO: Agência do Favorecido não informada! "), MsgDlgType::mtWarning);
    if (vazio("Conta Corrente"))
        recusa(tr("ATENÇÃO: Conta Corrente do Favorecido não informada! "), MsgDlgType::mtWarning);
}

// Runs once the advance is already posted, so answering no to the question below does not undo it.
// An account already registered for the same owner, bank, branch and number is reused, and the
// question is skipped.
void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterPost(Query &DataSet)
{
    const double rancher = numero("ID_ENTIDADE_PROPRIETARIO");
    const QVariant conta = SelectValue("SELECT /*PRG# 3380*/ id_conta_corrente_entidade "
                                       "FROM orvik_fin.conta_corrente_entidade WHERE id_entidade = :entidade "
                                       "AND codigo_banco = :banco AND conta = :conta AND agencia = :agencia "
                                       "ORDER BY id_conta_corrente_entidade LIMIT 1",
                                       {{"entidade", rancher},
                                        {"banco", DataSet.FieldByName("Banco").AsFloat()},
                                        {"conta", DataSet.FieldByName("Conta Corrente").AsString()},
                                        {"agencia", DataSet.FieldByName("Agência").AsString()}});
    const QString documento = DataSet.FieldByName("CNPJ_CPF_FAVORECIDO").AsString();
    if (!conta.isNull()) {
        // An empty document does not overwrite the one already registered.
        if (!documento.isEmpty())
            executa("UPDATE /*PRG# 3380*/ orvik_fin.conta_corrente_entidade SET cnpj_cpf_favorecido = :documento "
                    "WHERE id_conta_corrente_entidade = :conta",
                    {{"documento", documento}, {"conta", conta}});
        return;
    }
    if (MessageDlg(tr("Deseja incluir no cadastro de contas correntes?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // The entity is bound once and used twice, so the rancher is both owner and payee entity of
    // the account. Account type 2 is kept and anything else is stored as 1.
    executa("INSERT /*PRG# 3380*/ INTO orvik_fin.conta_corrente_entidade (id_conta_corrente_entidade, codigo_banco, "
            "id_entidade, id_entidade_favorecido, conta, agencia, nome, ativa, tipo, cnpj_cpf_favorecido, "
            "tipo_pessoa_favorecido, digito_agencia, digito_conta, tipo_conta) VALUES (:chave, :banco, :entidade, "
            ":entidade, :conta, :agencia, :nome, 1, :tipo, :documento, :tipo_pessoa, :digito_agencia, :digito_conta, "
            ":tipo_conta)",
            {{"chave", RetornaSequencial("ORVIK_FIN.SQ_CONTA_CORRENTE_ENTIDADE")},
             {"banco", DataSet.FieldByName("Banco").AsFloat()},
             {"entidade", rancher},
             {"conta", DataSet.FieldByName("Conta Corrente").Value()},
             {"agencia", DataSet.FieldByName("Agência").Value()},
             {"nome", DataSet.FieldByName("Favorecido").Value()},
             {"tipo", DataSet.FieldByName("Tipo").Value()},
             {"documento", DataSet.FieldByName("CNPJ_CPF_FAVORECIDO").Value()},
             {"tipo_pessoa", DataSet.FieldByName("TIPO_PESSOA_FAVORECIDO").Value()},
             {"digito_agencia", DataSet.FieldByName("DIGITO_AGENCIA").Value()},
             {"digito_conta", DataSet.FieldByName("DIGITO_CONTA_CORRENTE").Value()},
             {"tipo_conta", DataSet.FieldByName("TIPO_CONTA").AsInteger() == 2 ? 2 : 1}});
}

// Lets the delete go on when the advance has no title, or when no title with that key has a
// settlement date; only a paid title stops it.
void TF_OrdemCompraDetalhe::Q_AdiantamentoBeforeDelete(Query &DataSet)
{
    if (DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull())
        return;
    const QVariant pago = SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar "
                                      "= :titulo AND data_baixa IS NOT NULL",
                                      {{"titulo", DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat()}});
    if (pago.isNull())
        return;
    MessageBox(tr("Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).") +
                   "\n" + tr("Titulo a Pagar Chave: ") + DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString(),
               tr("Atenção"), MB_OK | MB_ICONWARNING);
    // Cancels the delete after the message, so the advance stays linked to its title.
    Abort();
}
