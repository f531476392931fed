// TeDocMDFe: the MDF-e tab of the window and the checks other families ask
// of the manifests.
#include "edoc/mdfe/U_eDoc_MDFe.h"
#include "edoc/ClienteEdoc.h"

#include "edoc/window/GravaDocumento.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;

namespace {

// Looks texts up under the fixed TeDocMDFe context, so translation entries for them must be filed
// under that name.
QString tr(const char *texto) { return QCoreApplication::translate("TeDocMDFe", texto); }

} // namespace

TeDocMDFe::TeDocMDFe() = default;
TeDocMDFe::~TeDocMDFe() = default;

// static_cast makes no check at run time, so this holds only while the object really is the
// TF_eDoc window. The methods below reach the window's queries, buttons and client through it.
TF_eDoc &TeDocMDFe::mdfeJanela() { return static_cast<TF_eDoc &>(*this); }

// Gives the situation text of the manifest that carries a CT-e or a note, and an empty text when
// nothing blocks. An id of 0 switches its half of the WHERE off: with (0, 500) only ID_NOTA_FISCAL
// = 500 can match.
QString TeDocMDFe::situacaoMDFeAtivo(double id_cte, double id_nota_fiscal)
{
    const QVariantMap mdfe = SelectRow(
        QStringLiteral("SELECT M.SITUACAO_MDFE, SUBSTR(PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO\n"
                       "FROM ORVIK_FIS.MDFE_DOCUMENTO D JOIN ORVIK_FIS.MDFE M ON M.ID_MDFE = D.ID_MDFE\n"
                       "WHERE (:ID_CTE <> 0 AND D.ID_CTE = :ID_CTE) OR (:ID_NOTA <> 0 AND D.ID_NOTA_FISCAL = :ID_NOTA)\n"
                       "ORDER BY D.ID_MDFE_DOCUMENTO LIMIT 1"),
        {{QStringLiteral("ID_CTE"), id_cte}, {QStringLiteral("ID_NOTA"), id_nota_fiscal}});
    if (mdfe.isEmpty())
        return {};
    const QString situacao = mdfe.value(QStringLiteral("SITUACAO_MDFE")).toString().trimmed();
    // A manifest still in typing (D) or cancelled (C) does not count as active. Every other
    // letter, a closed manifest's E included, does.
    if (situacao == QLatin1String("D") || situacao == QLatin1String("C"))
        return {};
    const QString descricao = mdfe.value(QStringLiteral("DESCRICAO")).toString();
    // Falling back to the letter keeps the result filled when the package gives no description.
    // possuiMDFeAtivo takes an empty text to mean that there is no active manifest.
    return descricao.isEmpty() ? situacao : descricao;
}

bool TeDocMDFe::possuiMDFeAtivo(double id_cte, double id_nota_fiscal)
{
    return !situacaoMDFeAtivo(id_cte, id_nota_fiscal).isEmpty();
}

// Answers true only if the company's parameter is 1 and the purchase order has at least one guide
// on record. With any other parameter value the guides are not even counted.
bool TeDocMDFe::verificaGuiaRecolhimento(double id_ordem_compra, double codigo_empresa)
{
    const QVariant informa = SelectValue(
        QStringLiteral("SELECT NVL(INFORMAR_GUIA_RECOLHIMENTO, 0) FROM ORVIK_PEC.PARAMETRO_ORDEM_COMPRA_GADO "
                       "WHERE CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), codigo_empresa}});
    if (informa.toInt() != 1)
        return false;
    return SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_PEC.ORDEM_COMPRA_GUIA_REC_ICMS "
                                      "WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
                       {{QStringLiteral("ORDEM"), id_ordem_compra}})
               .toInt() > 0;
}

// Connects the window to this class: the family's operations, the hooks that other tabs call and
// the events of the MDF-e controls. The lambdas hold this and the window by reference, so neither
// may be destroyed while they can still be called.
void TeDocMDFe::iniciarMDFe()
{
    TF_eDoc &janela = mdfeJanela();
    // Must be saved before habilitaEdocViagem first rewrites the query's SQL. gerenciarMDFe
    // restores the list from this copy and habilitaEdocViagem cuts its own version out of it.
    m_sqlListaMDFe = janela.Q_MDFe->SQL.Text();
    // Keeps the mode names the combo starts with, because prepararAbaMDFe replaces its items with
    // the two MDF-e modes.
    for (int i = 0; i < janela.comboModo->count(); ++i)
        m_modosNFe << janela.comboModo->itemText(i);

    TF_eDoc::OperacoesFamilia &op = janela.opMDFe;
    // The selection is rebuilt from the grid's ticks at each call, so an operation works on what
    // is ticked at that moment and not on an earlier selection.
    op.enviar = [this] { enviarMDFe(*selecionarMDFe()); };
    op.resolver = [this] { resolverMDFe(*selecionarMDFe()); };
    op.status = [this] { consultarStatusMDFe(); };
    op.alterarModo = [this] { alterarModoMDFe(retornarDescricaoFormaEmissaoMDFe()); };
    op.consultar = [this](const QString &chave, TRetornoManager &r, double id) { consultarMDFe(chave, r, id); };

    // Passing 0 as the CT-e leaves the search to the note's id alone.
    janela.possuiMDFeAtivo = [this](double id_nota_fiscal) { return situacaoMDFeAtivo(0, id_nota_fiscal); };
    janela.verificaGuiaRecolhimento = [this, &janela](double id_ordem_compra) {
        return TeDocMDFe::verificaGuiaRecolhimento(id_ordem_compra, janela.empresaAtiva());
    };
    // The trip goes in as 0, so the manifests are looked up by the selected load.
    // Q_ViagemAfterScrollMDFe makes the opposite call, with the load as 0.
    janela.verificaMDFeViagem = [this, &janela] {
        return TeDocMDFe::verificaMDFeViagem(janela.v_sequencial_romaneio_selecionado, 0);
    };
    janela.exportarXMLMDFe = [this](Query &linha, const QString &pasta) {
        exportarXMLMDFe(linha.FieldByName("CHAVE_ACESSO").AsString(), pasta);
    };
    janela.btnEncerra->OnClick = [this](QObject *) { encerrarFacade(); };
    janela.btnInserirCondutor->OnClick = [this](QObject *s) { btnInserirCondutorClick(s); };
    janela.btnObservacaoMDFe->OnClick = [this](QObject *s) { btnObservacaoMDFeClick(s); };
    janela.Q_Viagem->AfterScroll = [this](Query &q) { Q_ViagemAfterScrollMDFe(q); };
    // The formats are applied again at every opening of the list, and FindField lets the handler
    // pass over a column that the current SQL does not bring.
    janela.Q_MDFe->AfterOpen = [](Query &q) {
        if (Field *f = q.FindField(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP")))
            f->DisplayFormat = QStringLiteral("#,0.00");
        if (Field *f = q.FindField(QStringLiteral("TOTAL_QUANTIDADE_DOC")))
            f->DisplayFormat = QStringLiteral("#,0");
    };
}

// Follows the trip under the cursor and shows its manifests. It does nothing while the load tab is
// visible, where the manifests are looked up by load instead.
void TeDocMDFe::Q_ViagemAfterScrollMDFe(Query &q)
{
    TF_eDoc &janela = mdfeJanela();
    if (q.IsEmpty() || janela.TabSheetRomaneioVisible())
        return;
    const Field *viagem = q.FindField(QStringLiteral("ID_CTE_VIAGEM"));
    // Scrolling that stays on the same trip stops here, which spares a new count and a new opening
    // of the MDF-e list.
    if (!viagem || viagem->AsInteger() == v_sequencial_viagem_selecionada)
        return;
    v_sequencial_viagem_selecionada = viagem->AsInteger();
    TeDocMDFe::verificaMDFeViagem(0, v_sequencial_viagem_selecionada);
}

// Prepares the tab over a list that is already open, then asks the service status. Without an open
// list that has rows it leaves the window as it is.
void TeDocMDFe::prepararAbaMDFeAtiva()
{
    TF_eDoc &janela = mdfeJanela();
    if (!janela.Q_MDFe->Active() || janela.Q_MDFe->IsEmpty())
        return;
    prepararAbaMDFe();
    // Has to come after prepararAbaMDFe, which makes this same button visible.
    janela.btnPreview->setVisible(false);
    // A failed status query ends as a red line in the log and the tab stays prepared. An abort is
    // passed on, so that the action that was cancelled really stops.
    try {
        consultarStatusMDFe();
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        const auto *erro = dynamic_cast<const orvik::Error *>(&e);
        janela.exibirLog(erro ? erro->Message() : QString::fromLocal8Bit(e.what()), Qt::red);
    }
}

// --- the MDF-e tab --------------------------------------------------------------------

namespace {

// The result of Find is dereferenced directly, so the connection named Data_Base must be
// registered before anything here uses it.
Database &base() { return *Database::Find(QStringLiteral("Data_Base")); }

QString mensagemDe(const std::exception &e) { return orvik::edoc::MensagemErro(e); }

void grava(const QString &sql, const QVariantMap &parametros, const QString &prefixo)
{
    orvik::edoc::GravaEmTransacao(sql, parametros, prefixo);
}

// The write inside the replication bracket: on before it, off after its
// commit, and off again before a failure is raised.
void gravaReplicando(const QString &sql, const QVariantMap &parametros, const QString &prefixo)
{
    // The mode is switched by a statement of its own, outside the transaction of the write. A
    // rollback of the write therefore cannot be relied on to switch it off, and both ways out do
    // so explicitly.
    base().Execute(QStringLiteral("SELECT PKG_RPL.ENABLE_REPLICATION_MODE()"));
    try {
        grava(sql, parametros, prefixo);
    } catch (...) {
        // A failure while switching the mode off is swallowed, so that the caller receives the
        // error of the write itself and not this second one.
        try {
            base().Execute(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
        } catch (...) {
        }
        throw;
    }
    base().Execute(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
}

void mostraAba(QTabWidget *abas, QWidget *aba, bool visivel) { abas->setTabVisible(abas->indexOf(aba), visivel); }

// The first delimited field of a line and the rest after it.
QString antesDe(const QString &texto, const QString &delimitador)
{
    // Without the delimiter the whole text is the first field. With "|", the text "A|B|C" gives
    // "A".
    const int p = texto.indexOf(delimitador);
    return p < 0 ? texto : texto.left(p);
}
QString depoisDe(const QString &texto, const QString &delimitador)
{
    // Without the delimiter there is no rest and the result is empty, unlike antesDe. With "|",
    // the text "A|B|C" gives "B|C".
    const int p = texto.indexOf(delimitador);
    return p < 0 ? QString() : texto.mid(p + delimitador.size());
}

// The MDF-e consult parser reads the closing fields after the common ones.
struct LeituraMDFe {
    orvik::edoc::ClienteEdoc &cliente;
    // The earlier value is put back, not a plain false, because these guards nest:
    // transmitirLoteMDFe holds one while a cancelled manifest makes consultarMDFe create another.
    // When the inner one ends the flag must still be true for the rest of the batch.
    bool anterior;
    explicit LeituraMDFe(orvik::edoc::ClienteEdoc &c) : cliente(c), anterior(c.abaMDFeVisivel) { c.abaMDFeVisivel = true; }
    ~LeituraMDFe() { cliente.abaMDFeVisivel = anterior; }
};

// These names set the columns of the manager's answer, which is read by position. The two closing
// fields come last to match the parser, so an insertion or a swap here would shift what it reads.
// The batch query adds nlote after them.
const char *const kCamposConsulta =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
    "dtencerramento,nprotenc";

} // namespace

// Opens the window on the MDF-e tab alone, over the saved list query. When the list has no rows it
// warns and returns without showing the window.
void TeDocMDFe::gerenciarMDFe()
{
    TF_eDoc &j = mdfeJanela();
    for (QWidget *aba : {j.TabSheetNFe, j.TabSheetDFe, j.TabSheetCTe, j.TabSheetNFSe, j.TabSheetOrdemCompra,
                         j.TabSheetRomaneio, j.TabSheetViagem})
        mostraAba(j.PageControl1, aba, false);
    {
        // The tab is prepared below, once its list is open.
        const QSignalBlocker bloqueio(j.PageControl1);
        mostraAba(j.PageControl1, j.TabSheetMDFe, true);
        j.PageControl1->setCurrentWidget(j.TabSheetMDFe);
    }
    j.btnObservacaoMDFe->setVisible(true);
    j.Panel4->setVisible(true);
    j.btnExportarExcel->setVisible(false);
    j.Q_MDFe->Close();
    // habilitaEdocViagem may have left the query with its own filter, so the saved text is put
    // back before opening.
    j.Q_MDFe->SQL.SetText(m_sqlListaMDFe);
    j.Q_MDFe->Open();
    if (j.Q_MDFe->IsEmpty()) {
        MessageDlg(tr("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    prepararAbaMDFe();
    j.ShowModal();
}

// Sets the buttons, the certificate warning and the emission modes for MDF-e. The part that
// depends on the company runs only over an open list with rows.
void TeDocMDFe::prepararAbaMDFe()
{
    TF_eDoc &j = mdfeJanela();
    j.Panel1->setVisible(true);
    for (SpeedButton *b : {j.btnEncerra, j.btnPreview, j.btnExporta})
        b->setVisible(true);
    for (SpeedButton *b : {j.btnInserirCondutor, j.btnComprovantes, j.btnInutiliza, j.btnDocumentos,
                           j.btnTermoCompromisso, j.btnCertificados})
        b->setVisible(false);
    j.btnObservacaoMDFe->setVisible(true);
    j.lblImpressao->setText(tr("DAMDFE"));
    if (!j.Q_MDFe->Active() || j.Q_MDFe->IsEmpty())
        return;
    // The parameters come from the issuer of the list, so the cursor must stand on a row before
    // they are set up.
    j.Q_MDFe->First();
    // The manifests' issuer is the company of the list.
    j.configurarParametrosEDoc(QVariant());
    j.VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    j.carregarMotivosContingencia(
        j.Q_Parametros->IsEmpty() ? QString() : j.Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString());
    {
        // Refilling the combo would otherwise fire its change signals, as if the user had picked
        // another mode.
        const QSignalBlocker bloqueio(j.comboModo);
        // The positions matter: index 0 is normal and index 1 is contingency, both in
        // retornarCodigoFormaEmissaoMDFe and in validarStatusMDFe. Reordering or inserting an item
        // changes the emission code that is written.
        j.comboModo->SetItems({tr("Normal"), tr("Contingência")});
        j.comboModo->SetItemIndex(0);
    }
    j.GroupMotivoContingencia->setVisible(false);
}

// Copies the ids of the ticked rows to the IN-clause list 1 and reopens Q_MDFeSelecionado over it.
// The query returned belongs to the window, and the next call reopens that same object, so its
// rows must not be kept across calls.
orvik::Query *TeDocMDFe::selecionarMDFe()
{
    TF_eDoc &j = mdfeJanela();
    // Clears the ids of the previous selection first, since otherwise manifests no longer ticked
    // would still be sent or resolved. With nothing ticked the list stays empty, and
    // validarSelecaoMDFe answers that with its warning.
    LimpaClausulaIn(1);
    Query &lista = *j.Q_MDFe;
    if (lista.Active() && !lista.IsEmpty()) {
        const Field &sel = lista.FieldByName(QStringLiteral("SEL"));
        const Field &id = lista.FieldByName(QStringLiteral("ID_MDFE"));
        DataSetModel *model = j.cxGridDBTMDFe->Site()->Model();
        for (int row = 0, n = model->rowCount(); row < n; ++row) {
            // A row of the grid need not have the same number as its record in the query, so it is
            // translated first. Reading with ValueAt takes the record number and needs no move of
            // the list's cursor.
            const int recNo = model->RecNoOfRow(row);
            if (lista.ValueAt(recNo, sel).toString() == QLatin1String("1"))
                InsereClausulaIn(1, lista.ValueAt(recNo, id).toDouble());
        }
    }
    j.Q_MDFeSelecionado->Close();
    j.Q_MDFeSelecionado->Open();
    return j.Q_MDFeSelecionado;
}

// Writes the same mark on every row of the list, 1 to tick and 0 to untick. Each row needs its own
// Edit and Post, and the cursor ends on the first row.
void TeDocMDFe::marcarSelecaoMDFe(int valor)
{
    Query &lista = *mdfeJanela().Q_MDFe;
    if (!lista.Active())
        return;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        lista.Edit();
        lista.FieldByName(QStringLiteral("SEL")).SetAsInteger(valor);
        lista.Post();
    }
    lista.First();
}

void TeDocMDFe::inverterSelecaoMDFe()
{
    Query &lista = *mdfeJanela().Q_MDFe;
    if (!lista.Active())
        return;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        Field &sel = lista.FieldByName(QStringLiteral("SEL"));
        // The new mark is worked out before Edit. A null SEL counts as not ticked and becomes 1,
        // as 0 does; only 1 becomes 0.
        const int marcado = !sel.IsNull() && sel.AsInteger() == 1 ? 0 : 1;
        lista.Edit();
        sel.SetAsInteger(marcado);
        lista.Post();
    }
    lista.First();
}

// Translates the combo's position into the code stored in FORMA_EMISSAO: index 1 gives 2
// (contingency), and anything else, even no item chosen, gives 1 (normal).
int TeDocMDFe::retornarCodigoFormaEmissaoMDFe() { return mdfeJanela().comboModo->ItemIndex() == 1 ? 2 : 1; }

QString TeDocMDFe::retornarDescricaoFormaEmissaoMDFe()
{
    return retornarCodigoFormaEmissaoMDFe() == 2 ? QStringLiteral("CONTINGENCIA") : QStringLiteral("NORMAL");
}

// Checks a selection before an operation: "E" (send) needs every manifest in D, and any other
// operation needs every one in P. One row out of place refuses the whole selection with a single
// warning.
bool TeDocMDFe::validarSelecaoMDFe(Query &selecao, const QString &operacao)
{
    TF_eDoc &j = mdfeJanela();
    const bool envio = operacao == QLatin1String("E");
    QString aviso;
    if (!selecao.Active() || selecao.IsEmpty()) {
        aviso = tr("Atenção! Selecione um MDFe para prosseguir! ");
    } else {
        const QString exigida = envio ? QStringLiteral("D") : QStringLiteral("P");
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            if (selecao.FieldByName("SITUACAO_MDFE").AsString().trimmed() != exigida) {
                aviso = envio ? tr("Atenção! Somente é permitido enviar MDFe em Digitação!\n"
                                   "Utilize o botão resolver caso tenha MDFe em Processamento.")
                              : tr("Atenção! Somente é permitido resolver MDFe em Processamento!\n"
                                   "Utilize o botão enviar caso tenha MDFe em Digitação.");
                break;
            }
        // The contingency reason is asked for only after the situations have passed, so the user
        // sees one problem at a time.
        if (aviso.isEmpty() && retornarCodigoFormaEmissaoMDFe() == 2 && j.retornaMotivoContingencia().trimmed().isEmpty())
            aviso = tr("Atenção! Informe o motivo da Contingência para prosseguir! ");
        selecao.First();
    }
    if (aviso.isEmpty())
        return true;
    MessageDlg(aviso, MsgDlgType::mtWarning, mbOK);
    return false;
}

// Sends the selected manifests after three gates: the notes of their loads, the selection itself
// and the service status. Nothing is written to a manifest until all of them are passed.
void TeDocMDFe::enviarMDFe(Query &selecao)
{
    TF_eDoc &j = mdfeJanela();
    // Every selected manifest's load: its notes must be authorised, cancelled
    // or typed in contingency.
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const Field &romaneio = selecao.FieldByName("SEQUENCIAL_ROMANEIO");
        // A manifest without a load has no notes to look up this way and goes on to the next
        // check.
        if (romaneio.IsNull())
            continue;
        // Looks for one note that holds the manifest back; a null result means there is none. The
        // NVL is needed because NULL NOT IN (...) is not true in SQL, so a note without a
        // situation would slip through. A note in D passes only with emission form 2.
        const QVariant pendente = SelectValue(
            QStringLiteral("SELECT NF.ID_NOTA_FISCAL FROM ORVIK_MAT.NOTA_SAIDA NS\n"
                           "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
                           "WHERE NS.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(NF.SITUACAO, ' ') NOT IN ('A', 'T', 'C')\n"
                           "  AND NOT (NVL(NF.SITUACAO, ' ') = 'D' AND NVL(NF.FORMA_EMISSAO, 1) = 2)\n"
                           "LIMIT 1"),
            {{QStringLiteral("ROMANEIO"), romaneio.AsFloat()}});
        if (!pendente.isNull()) {
            MessageDlg(tr("Atenção! Não foi possível transmitir MDFe: Documento ") +
                           selecao.FieldByName("NUMERO_MDFE").AsString() + u'\n' +
                           tr("Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."),
                       MsgDlgType::mtWarning, mbOK);
            return;
        }
    }
    if (!validarSelecaoMDFe(selecao, QStringLiteral("E")))
        return;
    try {
        // Runs before anything is written: if the service cannot be reached, it throws and the
        // manifests stay in typing. It may also change the mode in the combo to the one the
        // manager reports, and that is the mode the batch then uses.
        consultarStatusMDFe();
        j.RichProgresso->Limpa();
        transmitirLoteMDFe(selecao);
        j.exibirLog(QString(), Qt::black);
        remarcarSelecionadosMDFe(selecao);
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        // The list is reopened after a failure too, because the batch may already have changed the
        // situation of some manifests.
        remarcarSelecionadosMDFe(selecao);
        j.exibirLog(mensagemDe(e), Qt::red);
    }
}

// Builds one text with all the manifests, posts it, and then asks the manager about each key that
// it answered. The writes commit one by one and not as a whole, so the way back for a batch that
// fails before the post is coded by hand at the end.
void TeDocMDFe::transmitirLoteMDFe(Query &selecao)
{
    TF_eDoc &j = mdfeJanela();
    const LeituraMDFe leitura(j.Cliente);
    QString automatica;
    j.retornarNumeroAutomatico(QStringLiteral("MDFE"), automatica);
    // With automatic numbering the manager would number the documents itself, while the manifests
    // sent here already carry their number and access key.
    if (automatica == QLatin1String("1"))
        throw orvik::Error(tr("Atenção! Operação não permitida!\n    O ducumento MDF-e está com numeração\n"
                              "      automática ativa no ManagerEdoc."));

    j.exibirLog(tr("Montando lote de envio MDFe..."), Qt::black);
    const double lote = proximoLoteMDFe();
    // The format declaration must be the first line of the batch. The manifests are appended after
    // it and everything is joined with CR LF when posted.
    QStringList texto{QStringLiteral("Formato=tx2")};
    // A manifest put in processing for a batch that is never posted goes back
    // to typing: the manager never saw it. Once the post is attempted the
    // manager may hold the batch, whatever the answer: the manifests stay in
    // processing for the consult or the resolve to settle.
    QList<double> emProcessamento;
    try {
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            TMDFe mdfe;
            mdfe.id_mdfe = selecao.FieldByName("ID_MDFE").AsInteger();
            mdfe.chave_acesso = selecao.FieldByName("CHAVE_ACESSO").AsString();
            setarFormaEmissaoMDFe(mdfe.id_mdfe);
            setarSituacaoMDFeProcessamento(mdfe.id_mdfe);
            // Noted before the text is generated, so a failure in gerarTX2MDFe takes this manifest
            // back as well. If the third of five fails, the three noted so far return to typing
            // and the other two were never touched.
            emProcessamento << mdfe.id_mdfe;
            gerarTX2MDFe(mdfe, lote);
            texto << mdfe.MDFe;
            j.exibirLog(tr("MDFe ") + selecao.FieldByName("NUMERO_MDFE").AsString() + tr(" adicionado ao lote."),
                        Qt::black);
        }
        j.exibirLog(tr("Enviando Lote...aguardando retorno da SEFAZ"), Qt::black);
        emProcessamento.clear();
        const QString resposta = j.Cliente.enviar(
            "POST", QStringLiteral("/ManagerAPIWeb/mdfe/envia"),
            (QStringLiteral("arquivo=") + CodificaURL(texto.join(QStringLiteral("\r\n")))).toUtf8());
        j.Cliente.validaException(resposta);

        const QString delimitador = j.Cliente.delimitador();
        QList<double> respondidos;
        for (QString linha : resposta.split(u'\n')) {
            linha.remove(u'\r');
            if (linha.trimmed().isEmpty())
                continue;
            if (!linha.contains(QLatin1String("999")) && !linha.toUpper().contains(QStringLiteral("CONTINGÊNCIA")))
                linha = depoisDe(linha, delimitador);
            // By now the key is the first field. With "|" as delimiter, the line "12|KEY|100" has
            // lost its "12" above, leaving "KEY|100", which gives KEY.
            const QString chave = antesDe(linha, delimitador).trimmed();
            if (chave.isEmpty())
                continue;
            double id = 0;
            for (selecao.First(); !selecao.Eof(); selecao.Next())
                if (selecao.FieldByName("CHAVE_ACESSO").AsString().trimmed() == chave) {
                    id = selecao.FieldByName("ID_MDFE").AsFloat();
                    break;
                }
            // Zero means that the key belongs to no selected manifest, and such a line is passed
            // over without any write.
            if (id == 0)
                continue;
            // Counted as answered before the consult, so a manifest whose consult fails shows that
            // error and not also the message for those without a result.
            respondidos << id;
            // Each manifest has its own try: a failed consult is logged and the next line is still
            // handled. Only an abort leaves the loop.
            try {
                // The answer to the post serves just to find the keys. The situation, protocol and
                // dates that get saved come from this consult.
                const QString consulta =
                    j.Cliente.enviar("GET", QStringLiteral("/ManagerAPIWeb/mdfe/consulta?Campos=") +
                                                QLatin1String(kCamposConsulta) + QStringLiteral(",nlote&Filtro=chave=") +
                                                orvik::edoc::Codifica(chave));
                j.Cliente.validaException(consulta);
                const QString linhaConsulta = consulta.section(u'\n', 0, 0).remove(u'\r');
                TRetornoManager retorno;
                j.Cliente.processarRetornoEnvio(int(id), chave, retorno, false, retornarDescricaoFormaEmissaoMDFe(),
                                                linhaConsulta);
                // The consulted line is checked against the key before anything is saved, so that
                // another document's data is not written to this manifest.
                j.Cliente.confereChaveConsulta(chave, linhaConsulta, retorno);
                // With false, an answer of D changes no situation and discards nothing; that is
                // left to the resolve.
                processarRetornoMDFe(retorno, false);
                exibirRetornoMDFe(retorno);
            } catch (const orvik::AbortException &) {
                throw;
            } catch (const std::exception &e) {
                setarFormaEmissaoMDFe(id);
                j.exibirLog(mensagemDe(e), Qt::red);
            }
        }
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            if (!respondidos.contains(selecao.FieldByName("ID_MDFE").AsFloat()))
                j.exibirLog(tr("MDFe %1 sem resultado na resposta do Manager eDoc: continua em processamento.")
                                .arg(selecao.FieldByName("NUMERO_MDFE").AsString()),
                            Qt::red);
    } catch (...) {
        // Each return to typing is tried separately, so that one failure does not keep the others
        // in processing. The error that brought the batch here is then raised again unchanged.
        for (double id : emProcessamento) {
            try {
                setarSituacaoMDFeDigitacao(id);
            } catch (...) {
            }
        }
        throw;
    }
}

// Saves the XML and then the situation that the manager reports. A letter that is not handled here
// leaves the situation as it was, and D is handled only when resolving.
void TeDocMDFe::processarRetornoMDFe(TRetornoManager &retorno, bool resolve)
{
    gravarXMLMDFe(retorno);
    const QString s = retorno.situacao.trimmed();
    if (s == QLatin1String("E"))
        setarSituacaoMDFeEncerrado(retorno);
    else if (s == QLatin1String("A"))
        setarSituacaoMDFeAutorizado(retorno);
    else if (s == QLatin1String("G"))
        setarSituacaoMDFeDenegado(retorno.id_documento);
    else if (s == QLatin1String("C"))
        setarSituacaoMDFeCancelado(retorno.chaveAcesso, retorno.id_documento);
    else if (s == QLatin1String("P"))
        setarSituacaoMDFeProcessamento(retorno.id_documento);
    else if (s == QLatin1String("D") && resolve) {
        // The manifest is free for typing again before the manager is told to drop its copy. If
        // the discard fails it throws, but the manifest is already back in D.
        setarSituacaoMDFeDigitacao(retorno.id_documento);
        descartarMDFe(retorno.chaveAcesso);
    }
}

// Uses the XML that came with the answer or, failing that, fetches it by key. Failing to get it
// does not throw, so the situation is still saved afterwards; only a failed UPDATE stops the
// caller.
void TeDocMDFe::gravarXMLMDFe(const TRetornoManager &retorno)
{
    TF_eDoc &j = mdfeJanela();
    QString xml = retorno.xmlDestinatario;
    if (xml.trimmed().isEmpty()) {
        try {
            xml = j.Cliente.enviar("GET", QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe"
                                                         "&Filtro=chave=") +
                                              orvik::edoc::Codifica(retorno.chaveAcesso));
        } catch (const orvik::AbortException &) {
            throw;
        } catch (const std::exception &) {
            return;
        }
    }
    // A manager exception is no XML: the stored one stays.
    if (orvik::edoc::ClienteEdoc::validaExceptionSemRetornarExcecao(xml)) {
        j.exibirLog(tr("XML do MDFe não recuperado: ") + xml.trimmed(), Qt::red);
        return;
    }
    xml = xml.trimmed();
    // An empty answer must not overwrite an XML that is already stored.
    if (xml.isEmpty())
        return;
    grava(QStringLiteral("UPDATE ORVIK_FIS.MDFE SET ARQUIVO_MDFE = :XML WHERE ID_MDFE = :ID"),
          {{QStringLiteral("XML"), xml}, {QStringLiteral("ID"), retorno.id_documento}},
          tr("Problemas ao setar o XML no MDFe!\n"));
}

// Writes the emission form that the combo shows at this moment. The CASE expressions have no ELSE
// and so yield NULL: in normal mode the date and reason of an earlier contingency are erased.
void TeDocMDFe::setarFormaEmissaoMDFe(double id_mdfe)
{
    const int codigo = retornarCodigoFormaEmissaoMDFe();
    // The reason and date of a contingency are kept whatever its code.
    const QString motivo = codigo != 1 ? mdfeJanela().retornaMotivoContingencia() : QString();
    grava(QStringLiteral("UPDATE ORVIK_FIS.MDFE SET FORMA_EMISSAO = :CODIGO,\n"
                         "  CONTINGENCIA_DATA = CASE WHEN :CODIGO <> 1 THEN LOCALTIMESTAMP(0) END,\n"
                         "  CONTINGENCIA_JUSTIFICATIVA = CASE WHEN :CODIGO <> 1 THEN :MOTIVO END\n"
                         "WHERE ID_MDFE = :ID"),
          {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("MOTIVO"), motivo}, {QStringLiteral("ID"), id_mdfe}},
          tr("Problemas ao setar a forma de Emissão do MDFe! "));
}

void TeDocMDFe::setarSituacaoMDFeProcessamento(double id_mdfe)
{
    // Records the database user of the session as the one who transmitted.
    grava(QStringLiteral("UPDATE ORVIK_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(CURRENT_USER)\n"
                         "WHERE ID_MDFE = :ID"),
          {{QStringLiteral("ID"), id_mdfe}}, tr("Problemas ao setar a MDFe em processamento\n"));
}

void TeDocMDFe::setarSituacaoMDFeAutorizado(const TRetornoManager &retorno)
{
    if (retorno.situacao != QLatin1String("A"))
        return;
    // NULLIF turns a blank date into NULL, since TO_TIMESTAMP cannot be trusted to read an empty
    // text as no date. The text must arrive as day, month, year and 24-hour time.
    grava(QStringLiteral("UPDATE ORVIK_FIS.MDFE SET SITUACAO_MDFE = 'A',\n"
                         "  DATA_AUTORIZACAO = TO_TIMESTAMP(NULLIF(TRIM(:DATA), ''), 'DD/MM/YYYY HH24:MI:SS'),\n"
                         "  NUMERO_PROTOCOLO = :PROTOCOLO\n"
                         "WHERE ID_MDFE = :ID"),
          {{QStringLiteral("DATA"), retorno.dataAutorizacao},
           {QStringLiteral("PROTOCOLO"), retorno.protocolo},
           {QStringLiteral("ID"), retorno.id_documento}},
          tr("Problemas ao setar a MDFe para Autorizada\n"));
}

void TeDocMDFe::setarSituacaoMDFeEncerrado(const TRetornoManager &retorno)
{
    if (retorno.situacao != QLatin1String("E"))
        return;
    // The closing has its own date and protocol columns, so the date and protocol of the
    // authorisation are kept.
    grava(QStringLiteral("UPDATE ORVIK_FIS.MDFE SET SITUACAO_MDFE = 'E',\n"
                         "  DATA_ENCERRAMENTO = TO_TIMESTAMP(NULLIF(TRIM(:DATA), ''), 'DD/MM/YYYY HH24:MI:SS'),\n"
                         "  NUMERO_PROTOCOLO_ENCERRAMENTO = :PROTOCOLO, USUARIO_ENCERRAMENTO = TRIM(CURRENT_USER)\n"
                         "WHERE ID_MDFE = :ID"),
          {{QStringLiteral("DATA"), retorno.dataEncerramento},
           {QStringLiteral("PROTOCOLO"), retorno.protocoloEncerramento},
           {QStringLiteral("ID"), retorno.id_documento}},
          tr("Problemas ao setar a MDFe para Encerrada\n"));
}

// Going back to typing also returns the emission form to normal (1). The next send sets it again
// from the combo through setarFormaEmissaoMDFe.
void TeDocMDFe::setarSituacaoMDFeDigitacao(double id_mdfe)
{
    grava(QStringLiteral("UPDATE ORVIK_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1 WHERE ID_MDFE = :ID"),
          {{QStringLiteral("ID"), id_mdfe}}, tr("Problemas ao setar a MDFe em digitação\n"));
}

void TeDocMDFe::setarSituacaoMDFeDenegado(double id_mdfe)
{
    gravaReplicando(QStringLiteral("UPDATE ORVIK_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :ID"),
                    {{QStringLiteral("ID"), id_mdfe}}, QString());
}

// Receives only the key and id, so it consults the manager again for the cancellation date. If
// that consult throws, nothing is written; if only the cancellation XML cannot be fetched, the
// situation is saved with an empty one.
void TeDocMDFe::setarSituacaoMDFeCancelado(const QString &chave, double id_mdfe)
{
    TRetornoManager consulta;
    consultarMDFe(chave, consulta, id_mdfe);
    const QString xml = retornarXMLCancelamentoMDFe(chave);
    gravaReplicando(
        QStringLiteral("UPDATE ORVIK_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = TRIM(CURRENT_USER),\n"
                       "  XML_CANCELAMENTO = :XML,\n"
                       "  DATA_CANCELAMENTO = TO_TIMESTAMP(NULLIF(TRIM(:DATA), ''), 'DD/MM/YYYY HH24:MI:SS')\n"
                       "WHERE ID_MDFE = :ID"),
        {{QStringLiteral("XML"), xml}, {QStringLiteral("DATA"), consulta.dataCancelamento}, {QStringLiteral("ID"), id_mdfe}},
        tr("Problemas ao setar a MDFe Cancelado\n"));
}

// Fills retorno with the manager's current view of one key. It throws when the manager cannot be
// reached or answers with an exception, so callers must not read retorno as an answer after a
// failure.
void TeDocMDFe::consultarMDFe(const QString &chave, TRetornoManager &retorno, double id_mdfe)
{
    TF_eDoc &j = mdfeJanela();
    const LeituraMDFe leitura(j.Cliente);
    const QString resposta = j.Cliente.enviar(
        "GET", QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=") + QLatin1String(kCamposConsulta) +
                   QStringLiteral("&Filtro=chave=") + orvik::edoc::Codifica(chave));
    j.Cliente.validaException(resposta);
    // The answer is a text table and limite=1 asks for one document, so only its first line is
    // read, without the carriage return.
    const QString linha = resposta.section(u'\n', 0, 0).remove(u'\r');
    j.Cliente.interpretarRetornoConsulta(linha, retorno, id_mdfe);
    j.Cliente.confereChaveConsulta(chave, linha, retorno);
}

QString TeDocMDFe::retornarXMLCancelamentoMDFe(const QString &chave)
{
    TF_eDoc &j = mdfeJanela();
    try {
        const QString resposta = j.Cliente.enviar(
            "GET", QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe"
                                  "&Filtro=chave=") +
                       orvik::edoc::Codifica(chave));
        j.Cliente.validaException(resposta);
        // Whatever follows the closing tag is cut off and the tag itself, 15 characters long, is
        // kept: found at position 100, it leaves the first 115 characters. Without the tag the
        // text is returned as it came.
        const QString fim = QStringLiteral("</procCancMDFe>");
        QString xml = resposta.mid(9);
        const int p = xml.indexOf(fim);
        return p < 0 ? xml : xml.left(p + fim.size());
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &) {
        return {};
    }
}

void TeDocMDFe::descartarMDFe(const QString &chave)
{
    TF_eDoc &j = mdfeJanela();
    try {
        j.Cliente.validaException(j.Cliente.enviar("POST", QStringLiteral("/ManagerAPIWeb/mdfe/descarta"),
                                                   (QStringLiteral("chaveNota=") + CodificaURL(chave)).toUtf8()));
    } catch (const std::exception &e) {
        throw orvik::Error(tr("Problemas ao descartar MDFe do Manager e-Doc!") + mensagemDe(e));
    }
}

// Writes the result to the log in a colour that depends on the situation: red for P, D and G,
// green for A, E and C, black for the rest.
void TeDocMDFe::exibirRetornoMDFe(const TRetornoManager &retorno)
{
    TF_eDoc &j = mdfeJanela();
    const QString s = retorno.situacao.trimmed();
    const QString inicio = tr("MDFe: ") + retorno.numero_documento + tr(" : Resultado: ");
    // In contingency, P is an expected outcome and not a pending problem, so it is shown in green
    // and without the return code. In normal mode the same P is red.
    if (s == QLatin1String("C") || (s == QLatin1String("P") && retornarCodigoFormaEmissaoMDFe() == 2)) {
        j.exibirLog(inicio + retorno.descricaoRetorno, Qt::darkGreen);
        return;
    }
    QColor cor = Qt::black;
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        cor = Qt::red;
    else if (s == QLatin1String("A") || s == QLatin1String("E"))
        cor = Qt::darkGreen;
    j.exibirLog(inicio + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno, cor);
}

// Settles manifests left in processing, in normal mode only. The status is asked once for all of
// them, and each document then handles its own errors, so one that fails does not stop the rest.
void TeDocMDFe::resolverMDFe(Query &selecao)
{
    TF_eDoc &j = mdfeJanela();
    j.RichProgresso->Limpa();
    if (retornarCodigoFormaEmissaoMDFe() != 1) {
        MessageDlg(tr("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (!validarSelecaoMDFe(selecao, QStringLiteral("R")))
        return;
    try {
        consultarStatusMDFe();
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            resolverDocumentoMDFe(selecao.FieldByName("ID_MDFE").AsFloat(), selecao.FieldByName("CHAVE_ACESSO").AsString());
            j.exibirLog(QString(), Qt::black);
        }
        remarcarSelecionadosMDFe(selecao);
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        remarcarSelecionadosMDFe(selecao);
        j.exibirLog(mensagemDe(e), Qt::red);
    }
}

// Consults the manifest first and asks the manager to resolve it only if it is still pending. If
// the consult already says A, nothing is posted and the authorisation is saved directly. Errors
// end in the log, so the caller's loop goes on.
void TeDocMDFe::resolverDocumentoMDFe(double id_mdfe, const QString &chave)
{
    TF_eDoc &j = mdfeJanela();
    try {
        j.exibirLog(tr("Consultando MDFe ..."), Qt::black);
        TRetornoManager retorno;
        try {
            consultarMDFe(chave, retorno, id_mdfe);
        } catch (const orvik::AbortException &) {
            throw;
        } catch (const std::exception &e) {
            // A manifest the manager does not know has no state yet: the
            // resolve below settles it (back to typing when refused).
            if (!mensagemDe(e).contains(QLatin1String("HandleNotFoundException")))
                throw;
        }
        // The empty text belongs here: a manifest the manager does not know leaves the consult
        // without a situation and must still reach the resolve. The comparison is made in capitals
        // and without outer spaces.
        static const QStringList pendentes = {"P", "", "REGISTRADA", "ENVIADA", "REJEITADA"};
        if (pendentes.contains(retorno.situacao.trimmed().toUpper())) {
            j.exibirLog(tr("Setando parâmetros ..."), Qt::black);
            j.exibirLog(tr("Resolvendo MDFe..."), Qt::black);
            // The order of the handlers decides the outcome. An abort and a lost connection are
            // caught first and leave the manifest in processing; what reaches the last handler
            // counts as a refusal and sends it back to typing.
            try {
                j.Cliente.validaException(j.Cliente.enviar("POST", QStringLiteral("/ManagerAPIWeb/mdfe/resolve"),
                                                           (QStringLiteral("chaveNota=") + CodificaURL(chave)).toUtf8()));
            } catch (const orvik::AbortException &) {
                throw;
            } catch (const orvik::edoc::FalhaComunicacao &e) {
                // The manager may hold the manifest, even authorised: only its refusal is a refusal.
                throw orvik::Error(tr("A MDFe continua em processamento: o resolve não teve resposta do Manager eDoc. ") +
                                   e.Message());
            } catch (const std::exception &e) {
                setarSituacaoMDFeDigitacao(id_mdfe);
                // A handle the manager does not know has nothing to discard.
                if (!mensagemDe(e).contains(QLatin1String("HandleNotFoundException")))
                    descartarMDFe(chave);
                throw;
            }
            // Starts from a blank record, so that no field of the first consult survives where the
            // second one brings nothing.
            retorno = TRetornoManager();
            consultarMDFe(chave, retorno, id_mdfe);
        } else if (retorno.descricaoRetorno.isEmpty()) {
            retorno.descricaoRetorno = tr("MDFe Resolvido, faça as correções e transmita novamente");
        }
        j.exibirLog(tr("Processando retorno..."), Qt::black);
        // Passing true lets an answer of D return the manifest to typing and discard it from the
        // manager.
        processarRetornoMDFe(retorno, true);
        exibirRetornoMDFe(retorno);
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        j.exibirLog(mensagemDe(e), Qt::red);
    }
}

// Asks the manager for the service status and shows it in the window. Returning does not prove
// that a query was made: with the button disabled it leaves at once, without an error.
void TeDocMDFe::consultarStatusMDFe()
{
    TF_eDoc &j = mdfeJanela();
    if (!j.btnAtualizaStatus->isEnabled())
        return;
    // The button doubles as the lock: while it is disabled, further calls return at the top. After
    // a query that ends normally it is left disabled and the timer is started.
    j.btnAtualizaStatus->setEnabled(false);
    try {
        j.exibirLog(tr("Consultando Status do Serviço..."), Qt::black);
        const QString resposta = j.Cliente.enviar("GET", QStringLiteral("/ManagerAPIWeb/mdfe/status"));
        // An expired certificate is dealt with before the answer is validated, and the method
        // returns normally without updating the status labels or the mode.
        if (j.verificaCertificadoVencido(resposta)) {
            j.TimerAtualizaStatus->start();
            return;
        }
        j.Cliente.validaException(resposta);
        validarStatusMDFe(resposta);
        j.RichProgresso->Limpa();
        j.TimerAtualizaStatus->start();
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        // The next query may be asked at once.
        j.btnAtualizaStatus->setEnabled(true);
        throw orvik::Error(mensagemDe(e));
    }
}

// Cuts the status text from left to right. Each search continues from what the previous one left
// in resto, so the markers must be read in this order: AMBIENTE=, MODOATUAL=, NORMAL=.
void TeDocMDFe::validarStatusMDFe(const QString &texto)
{
    TF_eDoc &j = mdfeJanela();
    auto apos = [](const QString &t, const QString &marca, int pular) {
        // Case is ignored, and a missing marker gives an empty text, so every later search over
        // that remainder is empty too.
        const int p = t.indexOf(marca, 0, Qt::CaseInsensitive);
        return p < 0 ? QString() : t.mid(p + marca.size() + pular);
    };
    auto antes = [](const QString &t, const QString &marca) {
        const int p = t.indexOf(marca, 0, Qt::CaseInsensitive);
        return p < 0 ? t : t.left(p);
    };
    // Separators become spaces and runs of spaces shrink to one: "SP|;ok " becomes "SP ok".
    auto limpo = [](QString t) { return t.replace(u'|', u' ').replace(u';', u' ').simplified(); };
    QString resto = apos(texto, QStringLiteral("AMBIENTE="), 0);
    j.lblAmbiente->setText(limpo(antes(resto, QStringLiteral("MODOATUAL"))));
    resto = apos(resto, QStringLiteral("MODOATUAL="), 0);
    // Takes as many characters as the mode's name has: 6 for Normal, 12 for Contingência. From
    // "Normal|..." the first ten characters contain NORMAL, so the mode is "Normal" and the combo
    // goes to index 0.
    const QString modo = (resto.left(10).toUpper().contains(QLatin1String("NORMAL")) ? resto.left(6) : resto.left(12)).trimmed();
    // The manager may write the mode in capitals.
    j.comboModo->SetItemIndex(modo.compare(QLatin1String("Normal"), Qt::CaseInsensitive) == 0 ? 0 : 1);
    j.GroupMotivoContingencia->setVisible(j.comboModo->ItemIndex() == 1);
    resto = apos(resto, QStringLiteral("NORMAL="), 3);
    j.lblSefaz->setText(limpo(antes(resto, QStringLiteral("[Estatística]"))));
}

// Asks the manager to change its emission mode and shows or hides the contingency reason to match.
// Its argument is the text from retornarDescricaoFormaEmissaoMDFe, and anything but NORMAL is
// treated as contingency.
void TeDocMDFe::alterarModoMDFe(const QString &descricao)
{
    TF_eDoc &j = mdfeJanela();
    try {
        j.RichProgresso->Limpa();
        j.exibirLog(tr("Solicitando alteração de modo ..."), Qt::black);
        const QString resposta =
            j.Cliente.enviar("GET", QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=") + orvik::edoc::Codifica(descricao));
        j.exibirLog(tr("recuperando retorno ..."), Qt::black);
        j.Cliente.validaException(resposta);
        j.validarModo(resposta);
        if (descricao.toUpper() != QLatin1String("NORMAL")) {
            j.GroupMotivoContingencia->setVisible(true);
            MessageDlg(tr("Modo de Emissão alterado com sucesso para Contingência \nInforme o Motivo da Contingência."),
                       MsgDlgType::mtInformation, mbOK);
        } else {
            j.GroupMotivoContingencia->setVisible(false);
            MessageDlg(tr("Modo de Emissão alterado com sucesso para Normal"), MsgDlgType::mtInformation, mbOK);
        }
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        j.exibirLog(mensagemDe(e), Qt::red);
        MessageDlg(tr("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\n") + mensagemDe(e),
                   MsgDlgType::mtError, mbOK);
        try {
            // The combo may already show the mode that was refused. A status query that goes
            // through sets it back to the mode the manager reports.
            consultarStatusMDFe();
        } catch (const std::exception &status) {
            j.exibirLog(mensagemDe(status), Qt::red);
        }
    }
}

// Reopens the list so that the new situations show, and leaves ticked just the manifests of the
// selection. Ordinary errors are logged and not raised, so it can run inside the callers' catch
// blocks without hiding the first failure.
void TeDocMDFe::remarcarSelecionadosMDFe(Query &selecao)
{
    TF_eDoc &j = mdfeJanela();
    try {
        // The ids are gathered before the list is reopened, as the ticks on its rows are lost with
        // it.
        QList<double> ids;
        if (selecao.Active())
            for (selecao.First(); !selecao.Eof(); selecao.Next())
                ids << selecao.FieldByName("ID_MDFE").AsFloat();
        Query &lista = *j.Q_MDFe;
        lista.Close();
        lista.Open();
        // The rows come back ticked: only the processed ones stay so.
        for (lista.First(); !lista.Eof(); lista.Next()) {
            lista.Edit();
            lista.FieldByName("SEL").SetAsInteger(ids.contains(lista.FieldByName("ID_MDFE").AsFloat()) ? 1 : 0);
            lista.Post();
        }
        lista.First();
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        j.exibirLog(mensagemDe(e), Qt::black);
    }
}

namespace {

// The manifests of a load (its own or its master load's) or of a trip.
const char *const kFiltroRomaneioViagem =
    "WHERE M.SITUACAO_FECHAMENTO = 'F'\n"
    "  AND ((CAST(:SEQUENCIAL_ROMANEIO AS NUMERIC) <> 0 AND M.SEQUENCIAL_ROMANEIO IN (CAST(:SEQUENCIAL_ROMANEIO AS NUMERIC),\n"
    "         (SELECT R.SEQUENCIAL_ROMANEIO_MESTRE FROM ORVIK_VEN.ROMANEIO R\n"
    "           WHERE R.SEQUENCIAL_ROMANEIO = CAST(:SEQUENCIAL_ROMANEIO AS NUMERIC))))\n"
    "    OR (CAST(:ID_CTE_VIAGEM AS NUMERIC) <> 0 AND M.ID_CTE_VIAGEM = CAST(:ID_CTE_VIAGEM AS NUMERIC)))\n";

} // namespace

// Tells whether a load or a trip has manifests, and if so also loads them into the MDF-e list. An
// argument of 0 turns its side of the filter off: (0, 77) looks only at trip 77.
bool TeDocMDFe::verificaMDFeViagem(int sequencial_romaneio, int id_cte_viagem)
{
    const bool existe = SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_FIS.MDFE M\n") +
                                        QLatin1String(kFiltroRomaneioViagem),
                                    {{QStringLiteral("SEQUENCIAL_ROMANEIO"), sequencial_romaneio},
                                     {QStringLiteral("ID_CTE_VIAGEM"), id_cte_viagem}})
                            .toInt() > 0;
    if (existe)
        habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
    return existe;
}

// Points the MDF-e list at one load or trip and shows the tab when rows come back. The query keeps
// this SQL, and later reopenings repeat it, until gerenciarMDFe restores the saved text.
void TeDocMDFe::habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem)
{
    TF_eDoc &j = mdfeJanela();
    Query &lista = *j.Q_MDFe;
    lista.Close();
    // Keeps the saved SQL up to its join with the IN-clause table and puts this filter in place of
    // the rest. The list's SQL must therefore keep that exact text, and name the manifest table M
    // before it.
    lista.SQL.SetText(m_sqlListaMDFe.left(m_sqlListaMDFe.indexOf(QLatin1String("JOIN ORVIK.CLAUSULA_IN"))) +
                      QLatin1String(kFiltroRomaneioViagem) + QStringLiteral("ORDER BY M.NUMERO_MDFE"));
    // The parameters belong to the new text, so they are set after SetText and before Open.
    lista.ParamByName("SEQUENCIAL_ROMANEIO").SetAsInteger(sequencial_romaneio);
    lista.ParamByName("ID_CTE_VIAGEM").SetAsInteger(id_cte_viagem);
    lista.Open();
    if (!lista.IsEmpty())
        mostraAba(j.PageControl1, j.TabSheetMDFe, true);
}
