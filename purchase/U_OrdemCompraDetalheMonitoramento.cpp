// The monitoring of the order's properties: with the monitoring service in use
// the order's monitoring number (required to close the order), the rancher
// and property the cattle is actually received from, with their own number,
// and the requests sent to the service for both properties with their results.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/Memo.h"
#include "logistics/U_NicePlanetAPI.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "purchase/U_OrdemCompraRegras.h"

#include <QFrame>
#include <QTabWidget>
#include <memory>

using namespace orvik;
using purchase::idEntidade;
using purchase::numeroSql;

namespace {

// QT_TRANSLATE_NOOP only marks the captions for translation. The text is translated later by tr()
// in AtualizaBotoesMonitoramento, so the context named here has to stay equal to the class name.
const char *const kConsultar = QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "Consultar Monitoramento");
const char *const kSolicitar = QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "Solicitar Monitoramento");

// Goes through qint64 so that a number held as a double comes out as plain digits: 1234567.0 gives
// "1234567", where QString::number on the double itself would give "1.23457e+06". A fraction is
// cut off, not rounded.
QString texto(double v)
{
    return QString::number(qint64(v));
}

// An invalid date clears the field, so a date the service did not send is stored as null.
void defineData(Field &f, const QDateTime &d)
{
    if (d.isValid())
        f.SetValue(d);
    else
        f.Clear();
}

// Empty text becomes null, which also wipes a value left in the field by an earlier answer. Text
// made only of blanks is not empty and is stored as it is.
void defineTexto(Field &f, const QString &v)
{
    if (v.isEmpty())
        f.Clear();
    else
        f.SetAsString(v);
}

// The service's numbers arrive as text. " 42 " is stored as 42, while "", "abc" and "12.5" do not
// parse as a whole number and clear the field. Callers can therefore find null after a call and
// have to test for it.
void defineNumero(Field &f, const QString &v)
{
    bool ok = false;
    const qint64 n = v.trimmed().toLongLong(&ok);
    if (ok)
        f.SetValue(n);
    else
        f.Clear();
}

// The state and monitoring id of an answered request into a request row.
void defineConclusao(Query &q, const TMonitoramento &m)
{
    // ID_MONITORAMENTO is the field the rest of the form tests to tell an answered request from a
    // waiting one, so this function is called only once the service reports state "2".
    defineData(q.FieldByName("DATA_CONCLUSAO"), m.data_conclusao);
    defineNumero(q.FieldByName("ID_MONITORAMENTO"), m.monitoramento);
    defineNumero(q.FieldByName("SITUACAO_MONITORAMENTO"), m.status_monitoramento);
    defineTexto(q.FieldByName("DESCRICAO_MONITORAMENTO"), m.status_monitoramento_descricao);
}

// The result of the monitoring, from the biome to the result's link.
void defineResultado(Query &q, const TMonitoramento &m)
{
    // Pairs each column with a pointer to the member of the answer that fills it, so no text is
    // copied to build the table. The pointers are good only while m lives, which holds because the
    // table is local. A further text column needs just another pair here.
    const std::pair<const char *, const QString *> textos[] = {
        {"BIOMA", &m.bioma},
        {"LATITUDE", &m.latitude},
        {"LONGITUDE", &m.longitude},
        {"COORDENADAS_ALTERADAS", &m.coordenadas_alteradas},
        {"PARECER", &m.parecer},
        {"TIPO_MONITORAMENTO", &m.tipo_monitoramento},
        {"ANOTACOES", &m.anotacoes},
        {"STATUS", &m.status},
        {"LATITUDE_DECIMAL", &m.latitudeDecimal},
        {"LONGITUDE_DECIMAL", &m.longitudeDecimal},
        {"ID_SMBA", &m.id_smba},
        {"COMERCIALIZACAO", &m.nao_teve_comercializacao},
        {"USUARIO_ALTERACAO_PERTIDA", &m.user_alteracao_partida},
        {"BLOCKCHAINHASH", &m.blockChainHash},
        {"ANALISE_CARTOGRAFICA_COMPL", &m.analise_cartografica_complemento},
        {"ANALISE_CARTOGRAFICA_PARECER", &m.analise_cartografica_parecer},
        {"LINK_PDF_RESULTADO", &m.pdf},
    };
    for (const auto &[campo, valor] : textos)
        defineTexto(q.FieldByName(campo), *valor);
    defineData(q.FieldByName("DATA_MONITORAMENTO"), m.data_monitoramento);
    defineData(q.FieldByName("DATA_CADASTRO_PARTIDA"), m.data_cadastro_partida);
}

// The request's state as the service answered it.
void defineSolicitacao(Query &q, const TMonitoramento &m)
{
    // ID_SOLICITACAO is not set here. A caller that has to store the service's request id does so
    // itself.
    defineNumero(q.FieldByName("SITUACAO_SOLICITACAO"), m.status_solicitacao);
    defineTexto(q.FieldByName("DESCRICAO_SOLICITACAO"), m.status_solicitacao_descricao);
    defineTexto(q.FieldByName("MENSAGEM"), m.smessage);
}

} // namespace

// Connects the events of the monitoring controls. It has to run before the user can click:
// solicitaMonitoramento dereferences the priority dialog created here without testing it.
void TF_OrdemCompraDetalhe::LigaMonitoramento()
{
    btnPecuaristaReceb->OnClick = [this](QObject *s) { btnPecuaristaRecebClick(s); };
    edtPecuaristaReceb->OnExit = [this](QObject *s) { edtPecuaristaRecebExit(s); };
    btnPropriedadeReceb->OnClick = [this](QObject *s) { btnPropriedadeRecebClick(s); };
    edtPropriedadeReceb->OnExit = [this](QObject *s) { edtPropriedadeRecebExit(s); };
    F_OrdemCompraDetalhePrioridadeMonitoramento = CreateForm<TF_OrdemCompraDetalhePrioridadeMonitoramento>(this);
    // The three buttons share one handler, which tells them apart by Sender: the order's property,
    // the receiving property, or a new request for either one.
    for (SpeedButton *b : {btnIntegracaoNicePlanet, btnSolicitacaoReceb, bNovaSolicitacao})
        b->OnClick = [this](QObject *s) { btnIntegracaoNicePlanetClick(s); };
    btnAtualizaSolicitacao->OnClick = [this](QObject *s) { btnAtualizaSolicitacaoClick(s); };
    Query &q = *Q_OrdemCompraMonitoramento;
    q.AfterInsert = [this](Query &d) { Q_OrdemCompraMonitoramentoAfterInsert(d); };
    q.AfterPost = [this](Query &d) { Q_OrdemCompraMonitoramentoAfterPost(d); };
    q.AfterScroll = [this](Query &d) { Q_OrdemCompraMonitoramentoAfterScroll(d); };
}

// The order's property and, when there is one, the receiving property in the IN-list `chave`.
void TF_OrdemCompraDetalhe::propriedadesMonitoramento(int chave)
{
    // The list is emptied first, otherwise properties of an earlier order or an earlier choice
    // would stay in it. With property 10 and receiving property 20 it ends up holding 10 and 20;
    // with receiving property 0 it holds only 10.
    LimpaClausulaIn(chave);
    InsereClausulaIn(chave, numero("ID_PROPRIEDADE_RURAL"));
    if (numero("ID_PROPRIEDADE_RURAL_RECEB") != 0)
        InsereClausulaIn(chave, numero("ID_PROPRIEDADE_RURAL_RECEB"));
}

// Reopens the request list for the order and properties now in the header. The cursor does not
// keep its row, so a caller that needs the same request again has to locate it afterwards.
void TF_OrdemCompraDetalhe::abreSolicitacoes()
{
    Query &q = *Q_OrdemCompraMonitoramento;
    q.Close();
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    q.ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(numero("ID_PROPRIEDADE_RURAL"));
    q.ParamByName("ID_PROPRIEDADE_RURAL_RECEB").SetAsFloat(numero("ID_PROPRIEDADE_RURAL_RECEB"));
    q.Open();
    // Called directly so that Q_Monitoramento follows the reopened list in every case, an empty
    // list included, without depending on Open() to fire the scroll event.
    Q_OrdemCompraMonitoramentoAfterScroll(q);
}

// Keeps the result query in step with the selected request. An empty list passes a null value
// instead of reading a field that has no row behind it.
void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterScroll(Query &DataSet)
{
    Q_Monitoramento->Close();
    Q_Monitoramento->ParamByName("ID_MONITORAMENTO")
        .SetValue(DataSet.IsEmpty() ? QVariant() : DataSet.FieldByName("ID_MONITORAMENTO").Value());
    Q_Monitoramento->Open();
}

// Runs on each Append to the request list and fills the key, the order and the user. The property
// is left to the code that appends, which has to set it before Post.
void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterInsert(Query &DataSet)
{
    DataSet.FieldByName("ID_ORDEM_COMPRA_MONITORAMENTO")
        .SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO"));
    DataSet.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    DataSet.FieldByName("USUARIO_SOLICITACAO").SetAsString(RetornaUsuarioBanco());
}

// Every Post on the request list goes straight on to SaveUpdates, with this dataset alone. A
// request row must therefore be complete before it is posted.
void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterPost(Query &DataSet)
{
    SaveUpdates(*DataSet.GetDatabase(), {&DataSet});
}

// Sets the caption from the current row: without a monitoring id the next click is to ask for the
// answer, with one it is to make a new request. The row's two flags decide which button is
// concerned, and a row with both flags at 1 changes both. A closed or empty list leaves the
// captions alone.
void TF_OrdemCompraDetalhe::AtualizaBotoesMonitoramento()
{
    Query &q = *Q_OrdemCompraMonitoramento;
    if (!q.Active() || q.IsEmpty())
        return;
    const QString legenda = q.FieldByName("ID_MONITORAMENTO").IsNull() ? tr(kConsultar) : tr(kSolicitar);
    if (q.FieldByName("PROPRIEDADE_PRINCIPAL").AsInteger() == 1)
        btnIntegracaoNicePlanet->setText(legenda);
    if (q.FieldByName("PROPRIEDADE_RECEBIMENTO").AsInteger() == 1)
        btnSolicitacaoReceb->setText(legenda);
}

// Returns the trimmed CAR number, never an empty one: when the property is not found or has none,
// the user is warned and Abort() ends the whole operation. Callers use this to stop before the
// service is called.
QString TF_OrdemCompraDetalhe::carPropriedade(double propriedade) const
{
    const QString car = SelectValue("SELECT /*PRG# 3380*/ numero_car FROM orvik_pec.propriedade_rural "
                                    "WHERE id_propriedade_rural = :id",
                                    {{"id", propriedade}})
                            .toString()
                            .trimmed();
    if (car.isEmpty()) {
        MessageDlg(tr("É Necessário informar o número do car, verifique o cadastro da propriedade rural!"),
                   MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    return car;
}

// The unit code belongs to the company of the order and is read again for each request, so a
// changed parameter takes effect at once.
QString TF_OrdemCompraDetalhe::unidadeMonitoramento() const
{
    return SelectValue("SELECT /*PRG# 3380*/ niceplanet_codigo_unidade FROM orvik_pec.parametro_ordem_compra_gado "
                       "WHERE codigo_empresa = :empresa",
                       {{"empresa", numero("Empresa")}})
        .toString();
}

// The monitoring number of an answered request goes into the header's number
// of the property it was made for.
void TF_OrdemCompraDetalhe::gravaNumeroMonitoramento(bool principal, const QVariant &monitoramento)
{
    // Pending header changes are saved first, then the number is written and saved on its own. The
    // closing Edit() leaves the header editable for the caller. For example, principal true with
    // 5120 puts "5120" in NUMERO_MONITORAMENTO_TAC, and false puts it in NUMERO_MONIT_TAC_RECEB.
    Grava();
    header().Edit();
    header()
        .FieldByName(principal ? QStringLiteral("NUMERO_MONITORAMENTO_TAC") : QStringLiteral("NUMERO_MONIT_TAC_RECEB"))
        .SetAsString(texto(monitoramento.toDouble()));
    Grava();
    header().Edit();
}

// Wraps solicitaMonitoramento so that the list and the captions are refreshed however it ends: by
// a plain return, by an error or by the Abort() of a cancelled dialog. The exception is passed on
// after the refresh.
void TF_OrdemCompraDetalhe::btnIntegracaoNicePlanetClick(QObject *Sender)
{
    std::unique_ptr<tNicePlanetAPI> api;
    // The order matters: the service object is released first, then the list is reopened, and the
    // captions come last because they are read from the list's current row.
    const auto fim = [&] {
        api.reset();
        abreSolicitacoes();
        AtualizaBotoesMonitoramento();
    };
    try {
        solicitaMonitoramento(Sender, api);
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

// Either asks for the answer to a request already made or, after the dialog, sends a new one. The
// service object is handed back through api so that the caller can release it on every way out.
void TF_OrdemCompraDetalhe::solicitaMonitoramento(QObject *Sender, std::unique_ptr<tNicePlanetAPI> &api)
{
    Query &t = header();
    // Posting moves what the user has typed into the header row before the values are read from
    // it, and Edit() puts the header back in edit mode.
    if (emEdicao()) {
        t.Post();
        t.Edit();
    }
    propriedadesMonitoramento(25);
    api = std::make_unique<tNicePlanetAPI>(t.GetDatabase());
    abreSolicitacoes();

    // List 25 holds the properties of the order, list 26 those of this click: just the clicked
    // button's property, or both when bNovaSolicitacao was pressed. It is filled before the dialog
    // opens.
    LimpaClausulaIn(26);
    double propriedade = 0;
    if (Sender == bNovaSolicitacao) {
        propriedadesMonitoramento(26);
    } else {
        propriedade = numero(Sender == btnSolicitacaoReceb ? "ID_PROPRIEDADE_RURAL_RECEB" : "ID_PROPRIEDADE_RURAL");
        InsereClausulaIn(26, propriedade);
    }

    Query &q = *Q_OrdemCompraMonitoramento;
    const QString ordem = texto(numero("Número Ordem Compra"));
    const QString prioridade = texto(numero("PRIORIDADE_SOLICITACAO"));
    // The new request button never consults. For the other two, a state other than 0 or 1, such as
    // 2 or 3, leaves consulta false and leads to the dialog. Locate comes last in the condition
    // because the branch below reads and edits the row it stops on.
    bool consulta = false;
    if (Sender != bNovaSolicitacao && !q.IsEmpty()) {
        q.First();
        const int situacao = int(q.FieldByName("SITUACAO_SOLICITACAO").AsInteger());
        consulta = (situacao == 0 || situacao == 1) && q.Locate("ID_PROPRIEDADE_RURAL", propriedade);
    }

    if (consulta) {
        // A missing CAR number aborts here, before the service is called and before the row is put
        // in edit mode.
        const QString car = carPropriedade(propriedade);
        const TMonitoramento m =
            api->obterMonitoramento(car, unidadeMonitoramento(), ordem, q.FieldByName("ID_SOLICITACAO").AsString(),
                                    true, prioridade, QStringLiteral(" "), texto(propriedade));
        // Without a request id in the answer nothing is stored, and the row stays as it was.
        if (m.idSolicitacao.isEmpty())
            return;
        editaCabecalho();
        q.Edit();
        defineSolicitacao(q, m);
        defineTexto(q.FieldByName("ID_SOLICITACAO"), m.idSolicitacao);
        // A row with no order number yet is tied to this order; a number already present is kept.
        if (q.FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat() == 0)
            q.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
        // State "2" is the answered one. In any other state only the request's state and message
        // are updated, so ID_MONITORAMENTO is not filled and the request can be consulted again.
        if (m.status_solicitacao == QLatin1String("2")) {
            defineConclusao(q, m);
            defineResultado(q, m);
            // The id is null when the service's text was not a whole number, and then the header
            // keeps its number. The receiving button addresses the receiving property's number,
            // the other one the order's own.
            if (!q.FieldByName("ID_MONITORAMENTO").IsNull())
                gravaNumeroMonitoramento(Sender != btnSolicitacaoReceb, q.FieldByName("ID_MONITORAMENTO").Value());
        }
        q.Post();
        return;
    }

    TF_OrdemCompraDetalhePrioridadeMonitoramento &d = *F_OrdemCompraDetalhePrioridadeMonitoramento;
    // Only a stored priority of 1 preselects the second option; any other value falls back to the
    // first.
    d.rgPrioridade->SetItemIndex(int(numero("PRIORIDADE_SOLICITACAO")) == 1 ? 1 : 0);
    d.ShowModal();
    // Cancelling ends the operation before the header is changed. The caller still refreshes the
    // list.
    if (!d.vConfirmaSolicitacao)
        Abort();
    editaCabecalho();
    // The chosen index is itself the stored priority, 0 or 1, so it is preselected the next time
    // the dialog opens.
    t.FieldByName("PRIORIDADE_SOLICITACAO").SetAsInteger(d.rgPrioridade->ItemIndex());
    const QString observacao = d.mmObservacao->Text();
    // From here on the property chosen in the dialog replaces the clicked button's. The CAR, the
    // check for a pending request and the new row all use it.
    propriedade = d.Propriedade().toDouble();
    const QString car = carPropriedade(propriedade);
    // A request waiting for its answer blocks another for the same property;
    // one the service refused does not.
    if (q.Locate("ID_PROPRIEDADE_RURAL", propriedade) && q.FieldByName("ID_MONITORAMENTO").IsNull() &&
        q.FieldByName("SITUACAO_SOLICITACAO").AsInteger() != 3) {
        MessageDlg(tr("Operação não permitida! Já existe uma Solicitação Pendente"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    // The empty request id marks the difference from the consultation above, which sends the id of
    // the existing request. The priority comes from the dialog, since the text in prioridade was
    // read before the user chose.
    const TMonitoramento m = api->obterMonitoramento(car, unidadeMonitoramento(), ordem, QString(), true,
                                                     texto(d.rgPrioridade->ItemIndex()), observacao, texto(propriedade));
    // An answer with no state, or with request id "0", adds no row.
    if (m.status_solicitacao.isEmpty() || m.idSolicitacao == QLatin1String("0"))
        return;
    // Append fires the AfterInsert handler, which supplies the key, the order and the user; the
    // lines below add the rest before Post saves the row. defineConclusao is not called, so the
    // new request has no monitoring id until a later consultation.
    q.Append();
    defineTexto(q.FieldByName("ID_SOLICITACAO"), m.idSolicitacao);
    defineSolicitacao(q, m);
    q.FieldByName("DATA_SOLICITACAO").SetValue(RetornaDataHoraServidor());
    defineResultado(q, m);
    q.FieldByName("ID_PROPRIEDADE_RURAL").SetAsFloat(propriedade);
    q.Post();
}

// Asks the service again about the selected request, whatever its property, and copies a
// monitoring number found for it to the header. Unlike the other buttons it never creates a
// request.
void TF_OrdemCompraDetalhe::btnAtualizaSolicitacaoClick(QObject *)
{
    Query &q = *Q_OrdemCompraMonitoramento;
    std::unique_ptr<tNicePlanetAPI> api;
    QVariant chave;
    // Reopening the list loses the user's place, so the request is found again by its key. The key
    // stays null when there was no request to refresh, and then the search is skipped.
    const auto fim = [&] {
        api.reset();
        abreSolicitacoes();
        AtualizaBotoesMonitoramento();
        if (!chave.isNull())
            q.Locate("ID_ORDEM_COMPRA_MONITORAMENTO", chave);
    };
    try {
        api = std::make_unique<tNicePlanetAPI>(header().GetDatabase());
        // Without a request id there is nothing to ask the service about; only the list and the
        // captions are refreshed.
        if (!q.Active() || q.IsEmpty() || q.FieldByName("ID_SOLICITACAO").AsString().isEmpty()) {
            fim();
            return;
        }
        // Kept in a variable because fim needs the key after the list has been closed and
        // reopened.
        chave = q.FieldByName("ID_ORDEM_COMPRA_MONITORAMENTO").Value();
        const QString solicitacao = q.FieldByName("ID_SOLICITACAO").AsString();
        // Read while the cursor is still on the request; it decides which of the two header
        // numbers is written at the end.
        const bool principal = q.FieldByName("PROPRIEDADE_PRINCIPAL").AsInteger() == 1;
        // The CAR of the request's own property.
        const QString car =
            SelectValue("SELECT /*PRG# 3380*/ numero_car FROM orvik_pec.propriedade_rural "
                        "WHERE id_propriedade_rural = :id",
                        {{"id", q.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()}})
                .toString();
        const TMonitoramento m = api->obterMonitoramento(car, unidadeMonitoramento(),
                                                         texto(numero("Número Ordem Compra")), solicitacao, true,
                                                         texto(numero("PRIORIDADE_SOLICITACAO")),
                                                         QStringLiteral(" "), QStringLiteral("0"));
        if (!m.idSolicitacao.isEmpty()) {
            editaCabecalho();
            q.Edit();
            defineSolicitacao(q, m);
            if (m.status_solicitacao == QLatin1String("2"))
                defineConclusao(q, m);
            q.Post();
        }
        // The number is read back from the table after the row was posted, and also when the
        // service sent no request id, so a number stored earlier still reaches the header. MAX
        // always yields one row, with null when no monitoring id is stored, and then the header is
        // left alone.
        const QVariant monitoramento =
            SelectValue("SELECT /*PRG# 3380*/ MAX(id_monitoramento) FROM orvik_pec.ordem_compra_monitoramento "
                        "WHERE id_ordem_compra_gado = :ordem AND id_solicitacao = :solicitacao",
                        {{"ordem", numero("Número Ordem Compra")}, {"solicitacao", solicitacao}});
        if (!monitoramento.isNull())
            gravaNumeroMonitoramento(principal, monitoramento);
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

// Shows or hides the monitoring controls by the company's parameter. When the service is not in
// use it returns before the requests are opened.
void TF_OrdemCompraDetalhe::AtivaMonitoramento()
{
    const bool monitora = parametroCompra("UTILIZA_INTEGRACAO_NICEPLANET") == 1;
    pnlNumeroMonitoramentoTac->setVisible(monitora);
    mostraAba(tbPropriedadeRecebimento, monitora);
    // Both monitoring numbers can be typed only while the order's situation is "PE"; in any other
    // situation the fields are shown disabled.
    const bool pendente = header().FieldByName("Situação").AsString() == QLatin1String("PE");
    DBEdtNumeroTAC->setEnabled(pendente);
    edtMonitTacReceb->setEnabled(pendente);
    if (!monitora) {
        mostraAba(tabMonitoramento, false);
        return;
    }
    // The property list is filled before the requests are opened, the same order as in
    // solicitaMonitoramento.
    propriedadesMonitoramento(25);
    mostraAba(tabMonitoramento, true);
    abreSolicitacoes();
}

// Passes when the service is not in use or the order's number is filled in; a number made only of
// blanks counts as missing. It reads the control's text, so a number typed but not yet posted is
// accepted. The receiving property's number is not required here.
bool TF_OrdemCompraDetalhe::ValidaNumeroMonitoramentoTac()
{
    if (parametroCompra("UTILIZA_INTEGRACAO_NICEPLANET") != 1 || !DBEdtNumeroTAC->text().trimmed().isEmpty())
        return true;
    MessageDlg(tr("Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" "), MsgDlgType::mtWarning, mbOK);
    return false;
}

void TF_OrdemCompraDetalhe::btnPecuaristaRecebClick(QObject *)
{
    // DISTINCT is needed because the joins repeat an entity that has several matching relationship
    // rows.
    pesquisa(edtPecuaristaReceb,
             "SELECT DISTINCT e.codigo_entidade AS \"Entidade\", e.nome AS \"Nome\", e.cpf_cnpj AS \"CPF_CNPJ\" "
             "FROM orvik_ven.v_entidade e JOIN orvik_pec.pecuarista p ON p.id_entidade = e.id_entidade "
             "JOIN orvik_ven.relacionamento_entidade r ON r.id_entidade = e.id_entidade "
             "WHERE r.id_tipo_entidade = " +
                 numeroSql(idTipo("Proprietario")),
             "CODIGO_ENTIDADE_RECEB");
}

// Turns the typed code into the entity's id and name. The id is what the property search and the
// property check use later, so it is set before any of the tests below.
void TF_OrdemCompraDetalhe::edtPecuaristaRecebExit(QObject *)
{
    Query &t = header();
    editaCabecalho();
    Field &codigo = t.FieldByName("CODIGO_ENTIDADE_RECEB");
    if (!codigo.IsNull()) {
        // AtivaEntidade has to come first, because the id and, further down, the name are read
        // from Q_Entidade.
        AtivaEntidade(codigo.AsFloat());
        t.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").SetAsFloat(idEntidade(*Q_Entidade));
    }
    // An emptied code and a code of 0 are treated alike: name and id are both cleared, which also
    // undoes the id set just above for code 0.
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        t.FieldByName("NOME_ENTIDADE_RECEB").Clear();
        t.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").Clear();
        return;
    }
    const double id = numero("ID_ENTIDADE_PROPRIETARIO_RECEB");
    if (EntidadeAtiva(id) == 0) {
        MessageDlg(tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    if (relacionada(id, "Proprietario")) {
        t.FieldByName("NOME_ENTIDADE_RECEB").SetValue(Q_Entidade->FieldByName("NOME").Value());
        return;
    }
    MessageDlg(tr("O Código selecionado não é um pecuarista válido! "), MsgDlgType::mtInformation, mbOK);
    // Focus goes back only to a field that is visible and enabled, as the control may be on a
    // hidden tab.
    if (edtPecuaristaReceb->isVisible() && edtPecuaristaReceb->isEnabled())
        edtPecuaristaReceb->setFocus();
    t.FieldByName("NOME_ENTIDADE_RECEB").Clear();
}

void TF_OrdemCompraDetalhe::btnPropriedadeRecebClick(QObject *)
{
    // The search below is limited to the properties of this rancher, so it makes no sense without
    // one.
    if (numero("CODIGO_ENTIDADE_RECEB") == 0) {
        MessageDlg(tr("Informe o pecuarista!!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    // Leaves out a property whose latest history entry is of type 'B'. One with 'B' on day 1 and
    // another type on day 5 is offered, as is one with no history; the reverse order hides it.
    pesquisa(edtPropriedadeReceb,
             "SELECT p.id_propriedade_rural AS \"Propriedade Rural\", p.descricao AS \"Descrição\", p.cep AS \"Cep\", "
             "p.endereco || ' ' || p.numero AS \"Endereço\", p.telefone AS \"Telefone\" "
             "FROM orvik_pec.propriedade_rural p WHERE p.id_entidade = " +
                 numeroSql(numero("ID_ENTIDADE_PROPRIETARIO_RECEB")) +
                 " AND NOT EXISTS (SELECT 1 FROM orvik_pec.historico_bloqueio_propriedade h "
                 "  WHERE h.id_propriedade_rural = p.id_propriedade_rural AND h.tipo = 'B' "
                 "    AND h.data = (SELECT MAX(x.data) FROM orvik_pec.historico_bloqueio_propriedade x "
                 "                  WHERE x.id_propriedade_rural = p.id_propriedade_rural))",
             "ID_PROPRIEDADE_RURAL_RECEB");
}

void TF_OrdemCompraDetalhe::edtPropriedadeRecebExit(QObject *)
{
    Query &t = header();
    editaCabecalho();
    const double propriedade = numero("ID_PROPRIEDADE_RURAL_RECEB");
    // An emptied property is accepted and just clears the description.
    if (propriedade == 0) {
        t.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO").Clear();
        return;
    }
    const auto foca = [this] {
        if (edtPropriedadeReceb->isVisible() && edtPropriedadeReceb->isEnabled())
            edtPropriedadeReceb->setFocus();
    };
    // The owner check comes first, and the block check runs only for a property that passed it. If
    // either one fails, the focus returns to the field and no description is looked up.
    if (!Lista->Regras->ValidaPropriedade(propriedade, numero("ID_ENTIDADE_PROPRIETARIO_RECEB")) ||
        Lista->Regras->PropriedadeBloqueada(propriedade)) {
        foca();
        return;
    }
    t.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO")
        .SetValue(SelectValue("SELECT /*PRG# 3380*/ descricao FROM orvik_pec.propriedade_rural "
                              "WHERE id_propriedade_rural = :id",
                              {{"id", propriedade}}));
}
