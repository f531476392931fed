// TF_eDoc: the operations around a load's trips and CT-e, the refresh of a
// note after transmission, the boletos of the authorised notes, the database
// side of the NF-e and CT-e cancellations and the restoration of the withheld
// ICMS-ST control when an invoicing is undone.
#include "edoc/window/U_eDoc.h"

#include "edoc/Trabalho.h"
#include "edoc/window/AbridoresEdoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"

#include <QLabel>
#include <QTabWidget>

using namespace orvik;

namespace {

// The connection registered under this name must exist before the code here opens a Trabalho,
// because the pointer Find returns is dereferenced as it comes.
Database &Base() { return *Database::Find(QStringLiteral("Data_Base")); }

// Framework errors carry their text as a QString and are read through Message(). Other exceptions
// have just what(), whose bytes are decoded with the local 8-bit encoding so that accents survive
// into the log or the rethrown error.
QString mensagemDe(const std::exception &e)
{
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

// Kept as raw text and passed through tr() when a cancellation needs it. The context named in the
// macro has to stay TF_eDoc, the class whose tr() looks it up, or the translation is not found.
const char *const kJustificativaPadrao = QT_TRANSLATE_NOOP("TF_eDoc", "Erro na Digitação da Nota Fiscal");

// A value of the cancellation dialog or of the selected note's own row: none
// when both are below 1; the note's in the dialog's grid mode, else the
// dialog's single value.
QVariant valorCancelamento(int compartilhado, int daNota, bool porNota)
{
    // The null is typed as double so that both outcomes reach the parameter with the same type.
    // With 15 from the dialog and 20 on the note, porNota gives 20 and the single mode gives 15;
    // with 0 and 0 the procedure receives null.
    if (compartilhado < 1 && daNota < 1)
        return QVariant(QMetaType::fromType<double>());
    return double(porNota ? daNota : compartilhado);
}

// The trips whose orders are invoiced by notes of the load and carry a CT-e.
const char *const kViagensDoRomaneio =
    "SELECT DISTINCT V.ID_CTE_VIAGEM FROM ORVIK_FIS.CTE_VIAGEM V\n"
    "JOIN ORVIK_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
    "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO\n"
    "WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND V.ID_CTE IS NOT NULL\n"
    "ORDER BY V.ID_CTE_VIAGEM";

// The CT-e of those trips as the trip list shows them: ticked when in typing
// or processing and not typed by hand; the first insurance the issuer
// endorses gives the endorsement columns.
const char *const kViagemCteNfe =
    "SELECT CASE WHEN CT.SITUACAO IN ('P', 'D') AND NVL(CC.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END SEL,\n"
    "  CT.MODELO, CT.ESPECIE, CT.SERIE, CT.NUMERO_DOCUMENTO, CT.SITUACAO,\n"
    "  SUBSTR(ORVIK_NFE.DESCRICAO_SITUACAO(CT.SITUACAO), 1, 100) DESCRICAO_SITUACAO, CC.DESCRICAO CATEGORIA,\n"
    "  (SELECT EN.NOME FROM ORVIK_FIS.CTE_PARTICIPANTE P JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = P.ID_ENTIDADE\n"
    "    WHERE P.ID_CTE = CT.ID_CTE AND UPPER(P.PAPEL) LIKE 'DEST%' ORDER BY P.ORDEM LIMIT 1) DESTINATARIO,\n"
    "  CT.DATA_EMISSAO, CT.VALOR_TOTAL_CARGA, NVL(CT.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALOR_PRESTACAO_SERVICO_TOTAL,\n"
    "  CT.USUARIO, CT.FORMA_EMISSAO, ORVIK_NFE.DESCRICAO_FORMA_EMISSAO(CT.FORMA_EMISSAO) DESCRICAO_FORMA_EMISSAO,\n"
    "  ORVIK.SO_NUMERO(E.CGC) CNPJ, CT.CODIGO_EMPRESA, CT.ID_CTE, V.ID_CTE_VIAGEM, V.SEQUENCIAL_ROMANEIO,\n"
    "  NVL(CC.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL, S.NUMERO_AVERBACAO,\n"
    "  CASE WHEN S.ID_CTE_SEGURO IS NULL THEN NULL WHEN S.SITUACAO_AVERBACAO = 'A' THEN 'Aut'\n"
    "    WHEN S.SITUACAO_AVERBACAO = 'C' THEN 'Canc' ELSE 'Proc' END SITUACAO_AVERBACAO\n"
    "FROM ORVIK_FIS.CTE CT\n"
    "JOIN ORVIK_FIS.CTE_VIAGEM V ON V.ID_CTE = CT.ID_CTE\n"
    "LEFT JOIN ORVIK_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = CT.ID_CATEGORIA_CTE\n"
    "LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CT.CODIGO_EMPRESA\n"
    "LEFT JOIN LATERAL (SELECT CS.ID_CTE_SEGURO, CS.NUMERO_AVERBACAO, CS.SITUACAO_AVERBACAO\n"
    "  FROM ORVIK_FIS.CTE_SEGURO CS WHERE CS.ID_CTE = CT.ID_CTE AND CS.RESPONSAVEL_SEGURO = 4\n"
    "  ORDER BY CS.ID_CTE_SEGURO LIMIT 1) S ON TRUE\n"
    "WHERE V.ID_CTE_VIAGEM IN (SELECT VP.ID_CTE_VIAGEM FROM ORVIK_FIS.CTE_VIAGEM_PEDIDO VP\n"
    "  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO\n"
    "  WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
    "ORDER BY CT.NUMERO_DOCUMENTO, V.ID_CTE_VIAGEM";

// The ticked rows' CT-e of a CT-e grid, in the order the grid shows them.
void ctesMarcados(orvik::Query &lista, orvik::TcxGridTableView *view)
{
    // List 1 is emptied before the early return, so a closed or empty grid leaves no ids behind
    // from the previous selection.
    LimpaClausulaIn(1);
    if (!lista.Active() || lista.IsEmpty())
        return;
    const orvik::Field &sel = lista.FieldByName(QStringLiteral("SEL"));
    const orvik::Field &id = lista.FieldByName(QStringLiteral("ID_CTE"));
    orvik::DataSetModel *model = view->Site()->Model();
    // The loop counts grid rows, while ValueAt expects a record number of the query. Sorting or
    // filtering can make the two differ, hence the translation through RecNoOfRow before the tick
    // and the id are read.
    for (int row = 0; row < model->rowCount(); ++row) {
        const int recNo = model->RecNoOfRow(row);
        if (lista.ValueAt(recNo, sel).toInt() == 1)
            InsereClausulaIn(1, lista.ValueAt(recNo, id).toDouble());
    }
}

} // namespace

// --- a load's trips and the tabs ------------------------------------------------

void TF_eDoc::iniciarViagens()
{
    // Wires the handlers and installs the default boleto callbacks. It has to run before the user
    // can scroll the loads or change tabs, since nothing else here connects these events.
    Q_Romaneio->AfterScroll = [this](Query &q) { Q_RomaneioAfterScroll(q); };
    Q_VerificaControle->BeforeOpen = [this](Query &q) { Q_VerificaControleBeforeOpen(q); };
    // Qt does not support exceptions leaving a slot, and preparing a tab opens queries that may
    // throw, so the work runs inside Guard.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Guard([this] { prepararAbaAtiva(); }); });
    btnDesfazerFaturamentoCTe->OnClick = [this](QObject *s) { btnDesfazerFaturamentoCTeClick(s); };
    btnObservacoesViagem->OnClick = [this](QObject *s) { btnObservacoesViagemClick(s); };
    btnExportarExcel->OnClick = [this](QObject *s) { btnExportaRomaneioExcelClick(s); };
    // Default answer, which sends gerarBoletosNotas down its own boleto path. The callback below
    // reads this member at the moment it runs, so a replacement assigned later takes effect
    // without reinstalling gerarBoletosNotas.
    retornarTipoRemessa = [](Query &) { return QStringLiteral("SM"); };
    // Chooses the boleto route for a selection of notes: SM goes to gerarBoletosNotasOperacao, PM
    // and PA to incluirBoletosPlugBoleto, and another type does nothing. Failures end in the log
    // and do not reach the caller, so a boleto problem does not interrupt what called it.
    gerarBoletosNotas = [this](Query &selecao) {
        try {
            // Closing and reopening runs the query again, so that the states and the
            // LINHA_DIGITAVEL tested below are the current ones and not those read before.
            selecao.Close();
            selecao.Open();
            const QString tipo = retornarTipoRemessa(selecao);
            if (tipo != QLatin1String("SM")) {
                if (tipo == QLatin1String("PM") || tipo == QLatin1String("PA"))
                    incluirBoletosPlugBoleto(selecao);
                return;
            }
            // The first note decides for the whole selection: a LINHA_DIGITAVEL that is not blank
            // gives operation 1, otherwise 0. IsEmpty is tested first so that no field is read
            // from an empty selection, which also yields 0.
            selecao.First();
            const bool comLinha =
                !selecao.IsEmpty() && !selecao.FieldByName("LINHA_DIGITAVEL").AsString().trimmed().isEmpty();
            gerarBoletosNotasOperacao(selecao, comLinha ? 1 : 0);
        } catch (const std::exception &e) {
            exibirLog(mensagemDe(e), Qt::red);
        }
    };
}

// Runs on every scroll of the load list, so it must stay cheap: the checks that query the database
// run when the load number changes and are skipped while the cursor moves between rows of the same
// load.
void TF_eDoc::Q_RomaneioAfterScroll(Query &q)
{
    if (q.IsEmpty())
        return;
    const int romaneio = q.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger();
    if (romaneio == v_sequencial_romaneio_selecionado)
        return;
    // Stored before the checks run, so an exception in one of them is not raised again by each
    // further scroll inside the same load.
    v_sequencial_romaneio_selecionado = romaneio;
    verificaFaturamentoRomaneio(romaneio);
    if (verificaMDFeViagem())
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetMDFe), true);
}

// Looks for a trip with a CT-e behind the load and, when one exists, records the pair and fills
// the trip list. SelectValue yields a single value of a query ordered by ID_CTE_VIAGEM, so for
// trips 8 and 11 the one kept is 8.
void TF_eDoc::verificaFaturamentoRomaneio(int sequencial_romaneio)
{
    const QVariant viagem = SelectValue(QString::fromLatin1(kViagensDoRomaneio),
                                        {{QStringLiteral("SEQUENCIAL_ROMANEIO"), sequencial_romaneio}});
    if (viagem.isNull())
        return;
    v_id_viagem_romaneio = viagem.toInt();
    // This member marks that a load with trips has been found; zero means none so far.
    // prepararAbaAtiva and btnDesfazerFaturamentoCTeClick test it before reloading the trip list.
    v_sequencial_romaneio_viagem = sequencial_romaneio;
    habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}

// Loads the CT-e of the load's trips and reveals the trip tab when there are rows. The text is
// assigned before the parameter is bound, because SEQUENCIAL_ROMANEIO exists only once the
// statement that names it is in place.
void TF_eDoc::habilitaEdoc_Nfe_Cte(int sequencial_romaneio)
{
    Q_Viagem->Close();
    Q_Viagem->SQL.Assign({QString::fromLatin1(kViagemCteNfe)});
    Q_Viagem->ParamByName("SEQUENCIAL_ROMANEIO").SetAsInteger(sequencial_romaneio);
    Q_Viagem->Open();
    if (!Q_Viagem->IsEmpty())
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetViagem), true);
}

// Adapts the shared toolbar, labels and transmission settings to the tab just shown. The three
// buttons set first are decided for whichever tab is active; the rest is done by the branch of the
// tab, and a tab without a branch keeps the remaining buttons as they were.
void TF_eDoc::prepararAbaAtiva()
{
    QWidget *aba = PageControl1->currentWidget();
    btnObservacaoMDFe->setVisible(aba == TabSheetMDFe);
    btnAverbarSeguro->setVisible(aba == TabSheetViagem);
    btnAverbarSeguroManual->setVisible(aba == TabSheetCTe);
    if (aba == TabSheetMDFe) {
        prepararAbaMDFeAtiva();
    } else if (aba == TabSheetViagem) {
        // A nonzero load means verificaFaturamentoRomaneio went on to habilitaEdoc_Nfe_Cte, which
        // assigned the statement, so its parameter can be bound again here. Reopening shows the
        // CT-e states as they are now, and the ticks return to the query's own defaults.
        if (v_sequencial_romaneio_viagem) {
            Q_Viagem->Close();
            Q_Viagem->ParamByName("SEQUENCIAL_ROMANEIO").SetAsInteger(v_sequencial_romaneio_viagem);
            Q_Viagem->Open();
        }
        // Without CT-e there is no CNPJ to configure from, so the method leaves before touching
        // the toolbar or reading a field.
        if (!Q_Viagem->Active() || Q_Viagem->IsEmpty())
            return;
        // The buttons keep whatever the previous tab left, so a branch has to name those it hides
        // as well as those it shows. A button added to one list usually needs a place in the other
        // branches too.
        for (SpeedButton *b : {btnDocumentos, btnPreview, btnExporta, btnInutiliza, btnObservacoesViagem,
                               btnDesfazerFaturamentoCTe})
            b->setVisible(true);
        for (SpeedButton *b : {btnComprovantes, btnTermoCompromisso, btnEncerra, btnCertificados, btnDesfazer})
            b->setVisible(false);
        lblImpressao->setText(tr("DACTE"));
        btnImprime->setText(tr("Imprime"));
        // The first CT-e supplies the CNPJ for the whole tab. The parameters and the modes are set
        // before opCTe.status(), so the status request is made with this company's settings.
        Q_Viagem->First();
        configurarParametrosEDoc(Q_Viagem->FieldByName("CNPJ").AsString());
        carregarModosCTe();
        // A status request can fail while the list itself is fine. The error is written to the log
        // and the tab remains usable.
        try {
            opCTe.status();
        } catch (const std::exception &e) {
            exibirLog(mensagemDe(e), Qt::red);
        }
    } else if (aba == TabSheetRomaneio) {
        for (SpeedButton *b : {btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta,
                               btnInutiliza, btnDesfazer})
            b->setVisible(true);
        for (SpeedButton *b : {btnEncerra, btnCertificados, btnObservacoesViagem, btnDesfazerFaturamentoCTe})
            b->setVisible(false);
        lblImpressao->setText(tr("DAMDFE"));
        btnImprime->setText(tr("Imprime"));
        // This tab configures with a null value in place of a CNPJ, unlike the trip tab, which
        // takes it from its first row.
        configurarParametrosEDoc(QVariant());
        carregarModosNFe();
    }
}

// --- CT-e of the trips ------------------------------------------------------------

void TF_eDoc::selecionarCTeAvulso() { ctesMarcados(*Q_Cte, cxGridDBTCTeAvulso); }

void TF_eDoc::selecionarCTeViagem() { ctesMarcados(*Q_Viagem, cxGridDBTViagem); }

// Gate before an invoicing is undone: it returns normally when the selection has rows and all of
// them qualify, and otherwise warns and leaves through Abort, so callers have no result to test.
// On success the query is left past its last row, so a caller that reads fields must call First
// again.
void TF_eDoc::verificaSelecaoFaturamento(Query &selecao)
{
    // The selection names its family; another query is the family on screen.
    const FamiliaEdoc familia = &selecao == Q_CTeSelecionado    ? FamiliaEdoc::CTe
                                : &selecao == Q_MDFeSelecionado ? FamiliaEdoc::MDFe
                                : abaMDFeAtiva()                ? FamiliaEdoc::MDFe
                                : abaCTeAtiva()                 ? FamiliaEdoc::CTe
                                                                : FamiliaEdoc::NFe;
    selecao.First();
    if (selecao.IsEmpty()) {
        MessageDlg(familia == FamiliaEdoc::MDFe  ? tr("Selecione um MDFe para processeguir!")
                   : familia == FamiliaEdoc::CTe ? tr("Selecione um CTe para prosseguir!")
                                                 : tr("Selecione uma nota para prosseguir!"),
                   MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    // The queries of the three families do not need the same columns. A missing one reads as empty
    // text, which matches none of the permissions below.
    auto valor = [&selecao](const char *campo) {
        const Field *f = selecao.FindField(QLatin1String(campo));
        return f ? f->AsString() : QString();
    };
    for (; !selecao.Eof(); selecao.Next()) {
        const QString situacao = familia == FamiliaEdoc::MDFe ? valor("SITUACAO_MDFE") : valor("SITUACAO");
        // A row in typing passes at once, and so does a third party's imported CT-e or a
        // redelivery, whatever its state. A row in state A with REENTREGA 'Sim' is accepted here;
        // the same row without it goes on to the order lookup below.
        bool permitido = situacao == QLatin1String("D") || valor("CTE_IMPORTADO_TERCEIRO") == QLatin1String("1") ||
                         valor("REENTREGA") == QLatin1String("Sim") || valor("REENTREGA") == QLatin1String("1");
        if (!permitido && !valor("SEQUENCIAL_NOTA_SAIDA").isEmpty()) {
            // A note whose order was billed again may be undone in any state.
            try {
                // NVL turns a missing order into 0, which the comparison refuses, while an order
                // such as 5120 permits the note.
                permitido = SelectValue(QStringLiteral("SELECT NVL(SEQUENCIAL_PEDIDO_FATURADO, 0) FROM ORVIK_MAT.NOTA_SAIDA "
                                                       "WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA"),
                                        {{QStringLiteral("NOTA"), valor("SEQUENCIAL_NOTA_SAIDA").toDouble()}})
                                .toDouble() > 0;
            } catch (const orvik::Error &) {
                // When the lookup itself fails the row counts as not permitted, so a database
                // error leads to the refusal message and not to an undo that was never checked.
                permitido = false;
            }
        }
        if (!permitido) {
            MessageDlg(familia == FamiliaEdoc::MDFe ? tr("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")
                       : familia == FamiliaEdoc::CTe
                           ? tr("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")
                           : tr("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"),
                       MsgDlgType::mtWarning, mbOK);
            // One refused row rejects the whole selection. Since the check runs before the first
            // change, nothing has been undone at this point.
            Abort();
        }
    }
}

// Undoes the invoicing of the ticked CT-e of the trips. Permission, selection, state check and
// confirmation come in that order, all before the buttons are disabled, so leaving at one of those
// steps needs no cleanup.
void TF_eDoc::btnDesfazerFaturamentoCTeClick(QObject *)
{
    VerificaPermissaoCTe();
    selecionarCTeViagem();
    // The ticks have just been written to list 1; closing and opening makes the query run again
    // after that, so the check does not work on the rows of an earlier selection.
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    verificaSelecaoFaturamento(*Q_CTeSelecionado);
    if (MessageDlg(tr("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), MsgDlgType::mtConfirmation,
                   mbYesNo) != mrYes)
        return;
    habilitarBotoes(false, false);
    Query &lista = *Q_Viagem;
    try {
        // Record numbers start at 1 and run up to RecordCount inclusive. The loop reads Q_Viagem
        // because it needs the tick, the trip and the CT-e of the same row.
        for (int recNo = 1; recNo <= lista.RecordCount(); ++recNo) {
            if (lista.ValueAt(recNo, lista.FieldByName(QStringLiteral("SEL"))).toInt() != 1)
                continue;
            const double viagem = lista.ValueAt(recNo, lista.FieldByName(QStringLiteral("ID_CTE_VIAGEM"))).toDouble();
            // A CT-e on several trips of the load went with its first row.
            if (SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_FIS.CTE_VIAGEM WHERE ID_CTE_VIAGEM = :VIAGEM"),
                            {{QStringLiteral("VIAGEM"), viagem}})
                    .isNull())
                continue;
            // Each call confirms its own work. If the third CT-e fails, the first two stay undone,
            // and the loop stops there with the error.
            desfaturarCTe(viagem, lista.ValueAt(recNo, lista.FieldByName(QStringLiteral("ID_CTE"))).toDouble());
        }
    } catch (...) {
        // The buttons were disabled before the loop, so the failure path has to enable them too.
        // The selection state is then recomputed and the error passed on to whoever handles the
        // click.
        habilitarBotoes(true, false);
        cxGridDBTViagemSelPropertiesEditValueChanged(cxGridDBTViagem);
        throw;
    }
    MessageDlg(tr("Processamento Concluído!"), MsgDlgType::mtInformation, mbOK);
    // The list still shows the CT-e just undone, so it is read again for the load it was built
    // from. The NF-e selection is marked again afterwards, before the buttons return.
    if (v_sequencial_romaneio_viagem)
        habilitaEdoc_Nfe_Cte(v_sequencial_romaneio_viagem);
    if (Query *notas = selecionarNFe())
        remarcarSelecaoNFe(*notas);
    habilitarBotoes(true, false);
}

// Undoes one CT-e through the package function that fits the load, and confirms it on its own.
// id_viagem is used just when the load has no trip with a CT-e.
void TF_eDoc::desfaturarCTe(double id_viagem, double id_cte)
{
    // The load under the cursor comes first; the last load found with trips serves when the load
    // list is closed or empty.
    const int romaneio = Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()
                             ? Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO").AsInteger()
                             : v_sequencial_romaneio_viagem;
    // Evaluated again for each CT-e, since the previous call may have changed which trips of the
    // load still carry one.
    const bool viagensDoRomaneio = !SelectValue(QString::fromLatin1(kViagensDoRomaneio),
                                                {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio}})
                                        .isNull();
    edoc::Trabalho trabalho(Base());
    Query q;
    q.RequestLive = false;
    // The statement for a load takes the CT-e alone and passes a literal 0 as its first argument.
    // P_ID_VIAGEM appears only in the other statement, so it is bound inside that branch; binding
    // it after the if would name a parameter the first statement lacks.
    if (viagensDoRomaneio) {
        q.SQL.Assign({"SELECT pkg_cte.desfaturar_cte_romaneio(0, :P_ID_CTE)"});
    } else {
        q.SQL.Assign({"SELECT pkg_cte.desfaturar_cte(:P_ID_VIAGEM, :P_ID_CTE)"});
        q.ParamByName("P_ID_VIAGEM").SetAsFloat(id_viagem);
    }
    q.ParamByName("P_ID_CTE").SetAsFloat(id_cte);
    q.ExecSQL();
    // If ExecSQL throws, this line is not reached and the Trabalho is destroyed without being
    // confirmed.
    trabalho.Confirma();
}

// Opens the observations of the selected CT-e. All ticked rows must be in typing, yet the window
// is loaded with the observations of the first one.
void TF_eDoc::btnObservacoesViagemClick(QObject *)
{
    selecionarCTeViagem();
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    if (Q_CTeSelecionado->IsEmpty()) {
        MessageDlg(tr("Selecione um conhecimento para prosseguir!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    for (Q_CTeSelecionado->First(); !Q_CTeSelecionado->Eof(); Q_CTeSelecionado->Next())
        if (Q_CTeSelecionado->FieldByName("SITUACAO").AsString() != QLatin1String("D")) {
            MessageDlg(tr("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"),
                       MsgDlgType::mtWarning, mbOK);
            return;
        }
    // The loop above ended past the last row, so the cursor goes back before ID_CTE is read.
    Q_CTeSelecionado->First();
    Q_Observacoes->Close();
    // The observations query is shared by kind of document: TIPO 'ct' makes SEQUENCIAL_NOTA carry
    // the CT-e's id here.
    Q_Observacoes->ParamByName("TIPO").SetAsString(QStringLiteral("ct"));
    Q_Observacoes->ParamByName("SEQUENCIAL_NOTA").SetAsFloat(Q_CTeSelecionado->FieldByName("ID_CTE").AsFloat());
    Q_Observacoes->Open();
    edoc::Abridores().Observacao(this);
}

// --- the sent notes -----------------------------------------------------------------

void TF_eDoc::atualizarNumeroNota(Query &selecao)
{
    const double id = selecao.FieldByName("ID_NOTA_FISCAL").AsFloat();
    const QVariantMap nota = SelectRow(QStringLiteral("SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO "
                                                      "FROM ORVIK_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"),
                                       {{QStringLiteral("ID"), id}});
    // With no stored note there is nothing to copy, and the rows keep their present values.
    if (nota.isEmpty())
        return;
    // Fields are looked up with FindField because the two queries may differ in columns; one that
    // is absent is skipped.
    auto copia = [&nota](Query &q) {
        q.Edit();
        for (const char *campo : {"NUMERO_DOCUMENTO", "SERIE", "CHAVE_ACESSO"})
            if (Field *f = q.FindField(QLatin1String(campo)))
                f->SetValue(nota.value(QLatin1String(campo)));
        q.Post();
    };
    // The list on screen may be the very query received. The pointer comparison keeps the same row
    // from being edited twice, and Locate puts the list on the note before the copy, since Edit
    // acts on the current row.
    Query *lista = retornaQueryAtiva();
    if (lista && lista != &selecao && lista->Active() && lista->Locate(QStringLiteral("ID_NOTA_FISCAL"), id))
        copia(*lista);
    copia(selecao);
    repaint();
}

// Generates the boletos of the authorised notes in the selection. List 7 holds those notes and
// list 9 the outgoing notes that take a boleto; errors and a failed generation are reported in the
// log, not to the caller.
void TF_eDoc::gerarBoletosNotasOperacao(Query &selecao, int operacao)
{
    // Clears both lists on whichever way the method ends, including the early returns. The
    // destructor swallows its own errors because an exception leaving it would terminate the
    // program.
    struct Limpa {
        ~Limpa()
        {
            try {
                LimpaClausulaIn(7);
                LimpaClausulaIn(9);
            } catch (...) {
            }
        }
    } limpa;
    try {
        LimpaClausulaIn(7);
        // States are compared by their first letter, so a state that begins with A counts as
        // authorised and the others are left out of list 7.
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            if (selecao.FieldByName("SITUACAO").AsString().startsWith(u'A'))
                InsereClausulaIn(7, selecao.FieldByName("ID_NOTA_FISCAL").AsFloat());
        // The order's billing type takes precedence over the note's. A type 'CA' on the order
        // gives 'S' whatever the note says; with no type on either side the comparison fails and
        // the result is 'N', so that note still takes a boleto.
        Query documentos;
        documentos.RequestLive = false;
        documentos.SQL.Assign(
            {"SELECT NS.CODIGO_EMPRESA, NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_NOTA_SAIDA,",
             "  CASE WHEN NVL(ECP.TIPO, ECN.TIPO) = 'CA' THEN 'S' ELSE 'N' END DUPLICATA",
             "FROM ORVIK.CLAUSULA_IN CI",
             "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO",
             "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA",
             "LEFT JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
             "LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA ECP ON ECP.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA",
             "LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA ECN ON ECN.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA",
             "WHERE CI.CHAVE = 7",
             "ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC"});
        documentos.Open();
        LimpaClausulaIn(9);
        bool existeBoleto = false;
        double empresa = 0;
        for (documentos.First(); !documentos.Eof(); documentos.Next()) {
            if (documentos.FieldByName("DUPLICATA").AsString() == QLatin1String("S"))
                continue;
            InsereClausulaIn(9, documentos.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
            existeBoleto = true;
            // The last eligible row gives the company for the whole batch. As the rows come in
            // descending order, notes 30, 20 and 10 leave the company of note 10.
            empresa = documentos.FieldByName("CODIGO_EMPRESA").AsFloat();
        }
        // The type is tested here as well as in gerarBoletosNotas, so a direct call for another
        // type sends nothing. A batch made up of 'CA' notes ends here too.
        if (retornarTipoRemessa(selecao) != QLatin1String("SM") || !existeBoleto)
            return;
        exibirLog(QString(), Qt::black);
        // This check reads list 7, which therefore has to stay filled until it returns.
        if (!validaHomologacaoTitulos())
            return;
        exibirLog(tr("Iniciando geração e envio dos Boletos..."), Qt::black);
        // Only the company and the operation are passed on; lists 7 and 9 remain filled during the
        // call and are cleared when limpa goes out of scope.
        if (edoc::Abridores().GeracaoBoletosNotas(this, empresa, operacao))
            exibirLog(tr("Geração dos Boletos Concluída..."), Qt::darkGreen);
        else
            exibirLog(tr("Falha no Envio dos Boletos!"), Qt::red);
    } catch (const std::exception &e) {
        exibirLog(mensagemDe(e), Qt::red);
    }
}

// Checks the accounts behind the titles of the notes in list 7, which the caller must have filled.
// The titles are grouped, so an account shared by many of them is verified once per billing type
// and authorisation code.
bool TF_eDoc::validaHomologacaoTitulos()
{
    Query grupos;
    grupos.RequestLive = false;
    // The account is the first one present among the title's correspondent account, its current
    // account and the bank's. With no correspondent, 12 on the title and 40 on the bank, the group
    // uses 12. The number is joined to its digit, so 1234 and 5 read '1234-5'.
    grupos.SQL.Assign(
        {"SELECT T.ID_ESPECIE_COBRANCA, X.CONTA, C.NUMERO_CONTA || '-' || C.DIGITO NUMERO_CONTA,",
         "  T.SUPPLIER_CODIGO_AUTORIZACAO CODIGO_AUTORIZACAO",
         "FROM ORVIK.CLAUSULA_IN CI",
         "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO",
         "JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA",
         "JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
         "LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO",
         "CROSS JOIN LATERAL (SELECT COALESCE(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE,",
         "  B.SEQUENCIAL_CONTA_CORRENTE) CONTA) X",
         "LEFT JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = X.CONTA",
         "WHERE CI.CHAVE = 7",
         "GROUP BY T.ID_ESPECIE_COBRANCA, X.CONTA, C.NUMERO_CONTA, C.DIGITO, T.SUPPLIER_CODIGO_AUTORIZACAO",
         "ORDER BY T.ID_ESPECIE_COBRANCA, X.CONTA"});
    grupos.Open();
    // Notes without titles have nothing to turn into a boleto, so an empty result stops the
    // generation instead of passing as valid.
    if (grupos.IsEmpty())
        return false;
    for (grupos.First(); !grupos.Eof(); grupos.Next()) {
        // A group whose titles carry an authorisation code skips the account check.
        if (!grupos.FieldByName("CODIGO_AUTORIZACAO").AsString().trimmed().isEmpty())
            continue;
        // The first account that fails ends the check and, with it, the generation for the whole
        // batch.
        if (!VerificaHomologacaoBoleto(grupos.FieldByName("NUMERO_CONTA").AsString(), true,
                                       grupos.FieldByName("CONTA").AsFloat(),
                                       grupos.FieldByName("ID_ESPECIE_COBRANCA").AsFloat()))
            return false;
    }
    return true;
}

// --- withheld ICMS-ST ---------------------------------------------------------------

void TF_eDoc::Q_VerificaControleBeforeOpen(Query &q)
{
    // The parameter is bound at each opening, so the query follows the load row current at that
    // moment. Without a row it receives 0 and not the value of the previous opening.
    q.ParamByName("P_NOTA_SAIDA")
        .SetAsFloat(Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()
                        ? Q_Romaneio->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat()
                        : 0);
}

// Gives back, on the controls of other outgoing notes, the units that the undone note had taken
// from the same entry note and material. The note's own controls must still exist when this runs,
// because they tell which entries to recompute.
void TF_eDoc::restaurarControleICMSST(double sequencial_nota_saida)
{
    Query controles;
    controles.RequestLive = false;
    // A material can occupy several items of an entry note, so the quantities are summed before
    // the join; joining the items directly would repeat the control once per item.
    controles.SQL.Assign({"SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL, I.QUANTIDADE",
                          "FROM ORVIK_VEN.CONTROLE_ICMSST_RETIDO C",
                          "JOIN (SELECT SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, SUM(QUANTIDADE) QUANTIDADE",
                          "  FROM ORVIK_MAT.ITEM_NOTA_ENTRADA GROUP BY SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL) I",
                          "  ON I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL",
                          "WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA",
                          "ORDER BY C.ID_CONTROLE_ICMSST_RETIDO"});
    controles.ParamByName("P_NOTA_SAIDA").SetAsFloat(sequencial_nota_saida);
    controles.Open();
    if (controles.IsEmpty() || controles.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() <= 0)
        return;
    for (; !controles.Eof(); controles.Next()) {
        Query outros;
        outros.RequestLive = false;
        // The windowed sum repeats the total on each row while keeping the ids, so the first row
        // supplies both the lowest control id and the units used by all the other notes.
        outros.SQL.Assign({"SELECT ID_CONTROLE_ICMSST_RETIDO, SUM(NVL(UNIDADES_UTILIZADAS, 0)) OVER () UTILIZADAS",
                           "FROM ORVIK_VEN.CONTROLE_ICMSST_RETIDO",
                           "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA AND CODIGO_MATERIAL = :MATERIAL",
                           "  AND SEQUENCIAL_NOTA_SAIDA <> :P_NOTA_SAIDA",
                           "ORDER BY ID_CONTROLE_ICMSST_RETIDO"});
        outros.ParamByName("NOTA_ENTRADA").SetAsFloat(controles.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
        outros.ParamByName("MATERIAL").SetAsFloat(controles.FieldByName("CODIGO_MATERIAL").AsFloat());
        outros.ParamByName("P_NOTA_SAIDA").SetAsFloat(sequencial_nota_saida);
        outros.Open();
        // When no other note draws on this entry and material there is no control to update.
        if (outros.IsEmpty())
            continue;
        // With 100 units bought and other notes using 30 and 25, 45 are available, and that value
        // goes to the control with the lowest id. A result of zero or less writes nothing.
        const double disponivel =
            controles.FieldByName("QUANTIDADE").AsFloat() - outros.FieldByName("UTILIZADAS").AsFloat();
        if (disponivel <= 0)
            continue;
        // Each control is confirmed separately, so a failure on a later one keeps those already
        // restored.
        edoc::Trabalho trabalho(Base());
        Query grava;
        grava.SQL.Assign({"UPDATE ORVIK_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = :DISPONIVEIS",
                          "WHERE ID_CONTROLE_ICMSST_RETIDO = :ID"});
        grava.ParamByName("DISPONIVEIS").SetAsFloat(disponivel);
        grava.ParamByName("ID").SetAsFloat(outros.FieldByName("ID_CONTROLE_ICMSST_RETIDO").AsFloat());
        grava.ExecSQL();
        trabalho.Confirma();
    }
}

// --- database side of the cancellations ---------------------------------------

void TF_eDoc::cancelarNotaBanco(double id_nota_fiscal, const QDateTime &data_cancelamento)
{
    try {
        // The justification is taken from the member, then from the one stored with the note, then
        // from the translated default. It is settled before the work begins because cancelar_nfe
        // receives it as a parameter.
        if (vJustificativaCancelamento.trimmed().isEmpty()) {
            const QVariant guardada =
                SelectValue(QStringLiteral("SELECT JUSTIFICATIVA_CANCELAMENTO FROM ORVIK_NFE.NOTA_FISCAL "
                                           "WHERE ID_NOTA_FISCAL = :ID"),
                            {{QStringLiteral("ID"), id_nota_fiscal}});
            vJustificativaCancelamento = guardada.isNull() ? tr(kJustificativaPadrao) : guardada.toString();
        }
        // Zeros stand for a note that is not in the open selection; valorCancelamento then has
        // just the dialog's value to go by.
        int recepcaoNota = 0, pedidoNota = 0;
        if (Q_NFeSelecionada->Active() && Q_NFeSelecionada->Locate(QStringLiteral("ID_NOTA_FISCAL"), id_nota_fiscal)) {
            recepcaoNota = Q_NFeSelecionada->FieldByName("ID_RECEPCAO_PRODUTO").AsInteger();
            pedidoNota = Q_NFeSelecionada->FieldByName("SEQUENCIAL_PEDIDO_DESTINO").AsInteger();
        }
        edoc::Trabalho trabalho(Base());
        // The user is set before cancelar_nfe and inside the same Trabalho, so the order of the
        // two calls must be kept.
        Base().Execute(QStringLiteral("SELECT pkg_orvik.set_usuario(SESSION_USER)"));
        Query q;
        q.RequestLive = false;
        q.SQL.Assign({"SELECT pkg_nota_fiscal.cancelar_nfe(:ID_NOTA_FISCAL, :REIMPRIME_NOTA, :JUSTIFICATIVA,",
                      "  :DATA_CANCELAMENTO, :MOTIVO_CANCELAMENTO, :ID_RECEPCAO_FISICA, :SEQUENCIA_PEDIDO_DESTINO)"});
        q.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
        q.ParamByName("REIMPRIME_NOTA").SetAsInteger(vReimprime);
        q.ParamByName("JUSTIFICATIVA").SetAsString(vJustificativaCancelamento);
        q.ParamByName("DATA_CANCELAMENTO").SetAsDateTime(data_cancelamento);
        q.ParamByName("MOTIVO_CANCELAMENTO").SetAsString(vMotivoCancelamento);
        // In the grid mode a note with reception 77 sends 77 even if the dialog's own value is 0.
        // When neither has a value the parameter goes as null. The destination order below follows
        // the same rule.
        q.ParamByName("ID_RECEPCAO_FISICA")
            .SetValue(valorCancelamento(vIdRecepcaoProduto, recepcaoNota, vVariosDocumentosComLeitor));
        q.ParamByName("SEQUENCIA_PEDIDO_DESTINO")
            .SetValue(valorCancelamento(vSequencialPedidoDestino, pedidoNota, vVariosDocumentosComLeitor));
        q.ExecSQL();
        trabalho.Confirma();
    } catch (const std::exception &e) {
        // Whatever failed leaves as one framework error, with the database message passed through
        // TraduzMensagemErro, so callers have a single type to handle.
        throw orvik::Error(TraduzMensagemErro(mensagemDe(e)));
    }
}

// CT-e counterpart of cancelarNotaBanco. The date arrives as text and is bound unchanged, so the
// caller has to supply it in the form pkg_cte.cancelar_cte accepts.
void TF_eDoc::cancelarCTeBanco(double id_cte, const QString &data_cancelamento)
{
    try {
        // Same order of choice as for the NF-e, with the stored text read from the CT-e's own
        // table.
        if (vJustificativaCancelamento.trimmed().isEmpty()) {
            const QVariant guardada = SelectValue(
                QStringLiteral("SELECT JUSTIFICATIVA_CANCELAMENTO FROM ORVIK_FIS.CTE WHERE ID_CTE = :ID"),
                {{QStringLiteral("ID"), id_cte}});
            vJustificativaCancelamento = guardada.isNull() ? tr(kJustificativaPadrao) : guardada.toString();
        }
        edoc::Trabalho trabalho(Base());
        Base().Execute(QStringLiteral("SELECT pkg_orvik.set_usuario(SESSION_USER)"));
        Query q;
        q.RequestLive = false;
        q.SQL.Assign({"SELECT pkg_cte.cancelar_cte(:ID_CTE, :DATA_CANCELAMENTO, 'C')"});
        q.ParamByName("ID_CTE").SetAsFloat(id_cte);
        q.ParamByName("DATA_CANCELAMENTO").SetAsString(data_cancelamento);
        q.ExecSQL();
        trabalho.Confirma();
    } catch (const std::exception &e) {
        // Unlike the NF-e path, the message is passed on without TraduzMensagemErro; a framework
        // error keeps its text and another exception becomes a framework error.
        throw orvik::Error(mensagemDe(e));
    }
}
