// The commands of the sales notes: the financial documents of the selected
// notes ("Documentos"), the observations, the certificates and the undo of a
// load's invoicing.
#include "edoc/vendas/GanchosVendas.h"
#include "edoc/vendas/ServicosVendas.h"
#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Transaction.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"

using namespace orvik;

namespace orvik::edoc::vendas {

namespace {

// The helpers in this namespace are outside the class but need its translation context.
// QT_TRANSLATE_NOOP marks the text for extraction and returns it unchanged; the lookup happens
// here, so the context named in the macro must stay that of GanchosVendas.
QString Tr(const char *texto) { return GanchosVendas::tr(texto); }

// The return voucher of a note: the company, the note and its customer, with
// the customer's signature.
std::unique_ptr<report::Report> relatorioVoucher(Query &voucher)
{
    using namespace report;
    auto r = std::make_unique<Report>(Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Voucher")));
    r->Page.Margins = QMarginsF(10, 8, 10, 8);
    // The report reads from the caller's query, which has to be open already and stay so until the
    // preview is over.
    r->SetDataSet(voucher);
    Band &d = r->Detail(70);
    ImageItem &logo = d.Image(0, 2, 40, 20).Fitting(ImageFit::KeepAspect);
    // The logo is loaded when the item is about to be printed, by the window's own routine, and
    // not while the layout is being built.
    logo.BeforePrint = [](ImageItem &i) { TF_eDoc::carregarLogoRelatorio(i); };
    d.Text(45, 2, 145, "NOME_EMPRESA").Bold().FontSize(11);
    d.Label(0, 26, 190, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "VOUCHER"))).Bold().FontSize(14).AlignCenter();
    d.Label(0, 36, 30, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Nota Fiscal:"))).Bold();
    d.Text(32, 36, 40, "NUMERO_DOCUMENTO");
    d.Label(80, 36, 15, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Série:"))).Bold();
    d.Text(96, 36, 20, "SERIE");
    d.Label(125, 36, 20, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Emissão:"))).Bold();
    d.Text(146, 36, 44, "DATA_EMISSAO").Format("dd/mm/yyyy");
    d.Label(0, 43, 30, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Cliente:"))).Bold();
    d.Text(32, 43, 158, "RAZAO_SOCIAL");
    d.Label(0, 50, 30, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Valor:"))).Bold();
    d.Text(32, 50, 40, "VALOR_TOTAL").Format("#,##0.00");
    d.HLine(64, 50, 90);
    d.Label(50, 65, 90, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Assinatura do Cliente"))).AlignCenter();
    return r;
}

// The notes of the window's loads, one group per load.
std::unique_ptr<report::Report> relatorioRomaneio(Query &romaneios)
{
    using namespace report;
    auto r = std::make_unique<Report>(Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Relatório do Romaneio")));
    r->Page.Margins = QMarginsF(10, 8, 10, 8);
    r->SetDataSet(romaneios);
    Band &t = r->Title(14);
    t.Text(0, 0, 190, "NOME_EMPRESA").Bold().FontSize(11);
    t.Label(0, 6, 190, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "RELATÓRIO DO ROMANEIO"))).Bold().FontSize(12).AlignCenter();
    Band &c = r->ColumnHeader(6);
    // The header labels and the detail fields below use the same offsets, 0, 26, 52 and 151; a
    // column is moved or widened in both places.
    c.Label(0, 0, 25, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Romaneio"))).Bold();
    c.Label(26, 0, 25, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Nota"))).Bold();
    c.Label(52, 0, 98, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Cliente"))).Bold();
    c.Label(151, 0, 39, Tr(QT_TRANSLATE_NOOP("orvik::edoc::vendas::GanchosVendas", "Valor"))).Bold().AlignRight();
    Band &d = r->Detail(5);
    d.Text(0, 0, 25, "SEQUENCIAL_ROMANEIO");
    d.Text(26, 0, 25, "NUMERO_DOCUMENTO");
    d.Text(52, 0, 98, "RAZAO_SOCIAL");
    d.Text(151, 0, 39, "VALOR_TOTAL").Format("#,##0.00").AlignRight();
    return r;
}

// Both the preview and the report are used within this call: the callers own the report and
// release it after this returns.
void visualizar(QWidget *dono, report::Report &relatorio)
{
    TF_Preview preview(dono);
    preview.Execute(relatorio);
}

} // namespace

// Lets a selection pass when each note is authorised, or has status D or P and was issued in
// contingency, that is, with an emission form other than 1. Status D with form 2 passes; status D
// with form 1 is refused. Nothing is returned, so a refusal has to leave through Abort, and the
// callers go on as soon as this comes back. The query is left at its end.
void GanchosVendas::verificaSelecaoAutorizada(Query &selecao)
{
    QStringList recusadas;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const QString situacao = selecao.FieldByName(QStringLiteral("SITUACAO")).AsString();
        const bool contingencia = selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1;
        if (situacao == QLatin1String("A") ||
            ((situacao == QLatin1String("D") || situacao == QLatin1String("P")) && contingencia))
            continue;
        // The numbers are collected first, so that one message names all the refused notes.
        recusadas << selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    }
    if (!recusadas.isEmpty()) {
        MessageDlg(tr("Não é permitido a impressão dos Documentos da(s) nota(s) %1 pois somente é permitido a impressão "
                      "de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ")
                       .arg(recusadas.join(u',')),
                   MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    // An empty selection has no refused notes and so gets this far, where it receives its own
    // message.
    if (selecao.IsEmpty()) {
        MessageDlg(tr("Atenção! Selecione uma nota para prosseguir! "), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
}

// Runs the whole document printing for the selected notes. Types PM and PA go straight to the
// slips, and types other than SM do nothing. For SM the steps depend on each other: the chosen ids
// go into the clause lists, the financial documents are read, a duplicate statement is picked, and
// then duplicates, slips, voucher and load report follow.
void GanchosVendas::btnDocumentosClick()
{
    const QString tipo = retornarTipoRemessa();
    if (tipo == QLatin1String("PM") || tipo == QLatin1String("PA")) {
        incluirBoletosPlugBoleto();
        return;
    }
    if (tipo != QLatin1String("SM"))
        return;
    // Companies of country 5860 work on the pre-printed panel: its buttons are the ones held.
    const bool painelImpressao = RetornaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
    // One choice of panel serves both disabling and enabling, so the buttons released at the end
    // are those that were held.
    const auto habilita = [this, painelImpressao](bool habilitar) {
        if (painelImpressao)
            m_janela.habilitaControlesImpressao(habilitar, false);
        else
            m_janela.habilitarBotoes(habilitar, false);
    };
    habilita(false);
    // The destructor enables the buttons again on each way out: the early returns below, an Abort
    // in a check, or an exception from a preview. It holds a reference to habilita, which
    // therefore has to be declared before it.
    struct Reabilita {
        const decltype(habilita) &reabilitar;
        ~Reabilita() { reabilitar(true); }
    } reabilita{habilita};

    const auto familia = m_janela.familiaAtiva();
    if (familia == TF_eDoc::FamiliaEdoc::CTe || familia == TF_eDoc::FamiliaEdoc::MDFe) {
        // These families have ids of their own, kept in list 16, and a separate dialog; none of
        // the financial steps below applies to them. The list is emptied first, so that ids from
        // an earlier selection do not stay in it.
        Query &c = *m_janela.selecionarCTe();
        LimpaClausulaIn(16);
        for (c.First(); !c.Eof(); c.Next())
            InsereClausulaIn(16, c.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
        orvik::edoc::Abridores().ImpressaoDocumentos(&m_janela);
        return;
    }

    // List 7 must hold the chosen notes before the financial documents are opened. No parameter is
    // set on that query here.
    LimpaClausulaIn(7);
    Query &selecao = *m_janela.selecionarNFe();
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        InsereClausulaIn(7, selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
    // Closing first makes Open run the statement again instead of keeping the rows of an earlier
    // selection.
    Q_Documentos_Financeiros.Close();
    Q_Documentos_Financeiros.Open();

    // The duplicate statement by line of business, for the exported duplicate routines.
    const double empresa = Q_Documentos_Financeiros.IsEmpty()
                               ? m_janela.empresaAtiva()
                               : Q_Documentos_Financeiros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    const QString ramo = RetornaRamoAtividade(empresa);
    // The choice is made once, from the first financial row, and holds for the whole selection. A
    // line of business other than FRIG and SOAP gets the common statement. For those two, a row
    // with MARCHANT 0 and a DISTRIBUIR other than C is decided by the count in Q_VerificaMarchant:
    // 2 gives Q_DuplicataSemTitulo, 0 gives Q_Impressao_Duplicata_MetodoC. The remaining cases, an
    // empty result among them, take Q_Duplicata_Marchant.
    if (ramo != QLatin1String("FRIG") && ramo != QLatin1String("SOAP")) {
        m_janela.sql_impressao_duplicata = QStringLiteral("Q_Impressao_Duplicata");
    } else if (!Q_Documentos_Financeiros.IsEmpty() &&
               Q_Documentos_Financeiros.FieldByName(QStringLiteral("MARCHANT")).AsInteger() <= 0 &&
               Q_Documentos_Financeiros.FieldByName(QStringLiteral("DISTRIBUIR")).AsString() != QLatin1String("C")) {
        Q_VerificaMarchant.Close();
        Q_VerificaMarchant.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .SetValue(Q_Documentos_Financeiros.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
        Q_VerificaMarchant.Open();
        m_janela.sql_impressao_duplicata = Q_VerificaMarchant.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0
                                               ? QStringLiteral("Q_DuplicataSemTitulo")
                                               : QStringLiteral("Q_Impressao_Duplicata_MetodoC");
    } else {
        m_janela.sql_impressao_duplicata = QStringLiteral("Q_Duplicata_Marchant");
    }

    LimpaClausulaIn(8);
    LimpaClausulaIn(9);
    bool duplicatas = false, boletos = false;
    for (Q_Documentos_Financeiros.First(); !Q_Documentos_Financeiros.Eof(); Q_Documentos_Financeiros.Next()) {
        const bool duplicata = Q_Documentos_Financeiros.FieldByName(QStringLiteral("DUPLICATA")).AsString() == QLatin1String("S");
        // Each document goes into one list, 8 for duplicates and 9 for slips. The flags remember
        // which of the two got an entry, so a kind without documents is skipped below.
        InsereClausulaIn(duplicata ? 8 : 9, Q_Documentos_Financeiros.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
        (duplicata ? duplicatas : boletos) = true;
    }

    if (duplicatas) {
        // The setting is trimmed and put in upper case before it is compared, so its spelling may
        // vary in case. Left empty, it skips the duplicates and the command goes on.
        const QString rotina = RetornaConfiguracao(QStringLiteral("imprime_duplicata")).toString().trimmed().toUpper();
        static const QStringList aceitas{QStringLiteral("PADRAO"), QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_STROMHAVEN"),
                                         QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_VELMORITA"),
                                         QStringLiteral("EX_IMPRESSAO_DUPLICATA_STROMHAVEN")};
        if (!rotina.isEmpty()) {
            if (!aceitas.contains(rotina)) {
                MessageDlg(tr("Layout de Duplicata (%1) não homologado para o eDoc! Verifique os parametros de configuração "
                              "do sistema.")
                               .arg(rotina),
                           MsgDlgType::mtWarning, mbOK);
                // An unknown layout ends the whole command: slips, voucher and load report are not
                // shown either.
                return;
            }
            if (rotina == QLatin1String("PADRAO")) {
                Servicos().VisualizaDuplicatas(&m_janela, empresa);
            } else {
                // Just a library that cannot be loaded is turned into a message, after which the
                // slips and the voucher still follow. Other errors from the routine pass through
                // to the caller.
                try {
                    plugin::RotinaImpressaoPorNome(rotina)(m_janela, 0);
                } catch (const plugin::ErroCarregandoDll &) {
                    MessageDlg(tr("Não foi possível executar a impressão da(s) duplicata(s)!"), MsgDlgType::mtError, mbOK);
                }
            }
        }
    }

    // The check stands after the duplicates, so it governs what follows it: slips, voucher and
    // load report. An empty selection is also stopped here.
    verificaSelecaoAutorizada(selecao);

    if (boletos) {
        // Settled receivables lead to a warning in place of the slips, but do not end the command;
        // the voucher is still tried.
        if (m_janela.titulosReceberBaixados())
            MessageDlg(tr("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no "
                          "programa de Títulos a Receber."),
                       MsgDlgType::mtWarning, mbOK);
        else if (m_janela.validaHomologacaoTitulos())
            Servicos().VisualizaBoletos(&m_janela, empresa);
    }

    // The check above has left the query at its end. Going back to the first row also decides
    // whose voucher is printed: with several notes selected, it is that of the first.
    selecao.First();
    QVoucher.Close();
    QVoucher.ParamByName(QStringLiteral("ID_NOTAFISCAL")).SetValue(selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
    QVoucher.Open();
    if (!QVoucher.IsEmpty()) {
        auto voucher = relatorioVoucher(QVoucher);
        visualizar(&m_janela, *voucher);
    }
    // The lists are emptied after the last document that belongs to the selection, so its ids do
    // not remain for whatever is opened next.
    for (int chave : {7, 8, 9})
        LimpaClausulaIn(chave);

    // The load report is a courtesy: whatever fails here is left unsaid.
    try {
        Q_Relatorio.Close();
        Q_Relatorio.Open();
        if (!Q_Relatorio.IsEmpty()) {
            auto relatorio = relatorioRomaneio(Q_Relatorio);
            visualizar(&m_janela, *relatorio);
        }
    } catch (const std::exception &) {
    }
}

// Refuses the selection as a whole as soon as one note has a status other than D or C. As in the
// other check, Abort is what keeps the caller from going on.
void GanchosVendas::verificaSelecaoObservacoes(Query &selecao)
{
    selecao.First();
    if (selecao.IsEmpty()) {
        MessageDlg(tr("Selecione uma nota para prosseguir!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    // Only notes in typing or cancelled: an authorised note keeps the text it was authorised with.
    for (; !selecao.Eof(); selecao.Next()) {
        const QString situacao = selecao.FieldByName(QStringLiteral("SITUACAO")).AsString();
        if (situacao != QLatin1String("D") && situacao != QLatin1String("C")) {
            MessageDlg(tr("Somente é permitido alterar observações de notas fiscais em digitaçao!"), MsgDlgType::mtWarning,
                       mbOK);
            Abort();
        }
    }
}

// All selected notes must pass the check, but the observations opened are those of the first one.
// The dialog finds them in the window's own Q_Observacoes, which is therefore left open here.
void GanchosVendas::observacoes()
{
    Query &selecao = *m_janela.selecionarNFe();
    verificaSelecaoObservacoes(selecao);
    // The check has moved the query to its end, so it must be set back before the fields are read.
    selecao.First();
    Query &obs = *m_janela.Q_Observacoes;
    obs.Close();
    const bool saida = selecao.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsInteger() == 1;
    // The number of the note is not enough to find its texts: document type 1 is looked up as
    // "ns", any other type as "ne", together with the sequence number.
    obs.ParamByName(QStringLiteral("TIPO")).SetAsString(saida ? QStringLiteral("ns") : QStringLiteral("ne"));
    obs.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetAsFloat(selecao.FieldByName(QStringLiteral("SEQUENCIAL_NOTA")).AsFloat());
    obs.Open();
    orvik::edoc::Abridores().Observacao(&m_janela);
}

void GanchosVendas::BtnCertificadosClick()
{
    Query &selecao = *m_janela.selecionarNFe();
    verificaSelecaoAutorizada(selecao);
    // The ids are copied before the first dialog opens, so the loop does not depend on where the
    // query stands while the dialogs, one for each note, are in use.
    QList<double> notas;
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        notas << selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
    for (double id : notas)
        orvik::edoc::Abridores().CertificadoInspecao(&m_janela, id);
}

// Undoes the invoicing of the rows marked in the window's load list. The checks and both questions
// come first; from there on the buttons are held, and both the normal end and the error path
// release them and restore the marks on the selection.
void GanchosVendas::btnDesfazerClick()
{
    Query &selecao = *m_janela.selecionarNFe();
    m_janela.verificaSelecaoFaturamento(selecao);
    if (MessageDlg(tr("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    Query &lista = *m_janela.Q_Romaneio;
    lista.First();
    // The number of redeliveries is read from the first row. With 3 on the load and 2 selected the
    // user is asked again; with 3 and 3, or with none on the load, the undo goes straight on.
    const int reentregas = lista.IsEmpty() ? 0 : lista.FieldByName(QStringLiteral("QTDE_REENTREGA")).AsInteger();
    if (reentregas > 0 && reentregas != m_janela.V_QtdeReentradaSelecionado &&
        MessageDlg(tr("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?"),
                   MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // The buttons are held just after the last question, so that the returns above have nothing to
    // restore.
    m_janela.habilitarBotoes(false, false);
    Database &base = *Database::Find(QStringLiteral("Data_Base"));
    Query desfazer;
    desfazer.SQL.SetText(QStringLiteral("SELECT PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido)"));
    Query &controle = *m_janela.Q_VerificaControle;
    try {
        for (lista.First(); !lista.Eof(); lista.Next()) {
            // The list also holds rows the user did not mark; those are passed over without
            // opening a transaction.
            if (lista.FieldByName(QStringLiteral("SEL")).AsInteger() != 1)
                continue;
            // Each row has its own transaction. When the third of four fails, the first two stay
            // undone and the fourth is not tried.
            Transaction t(base);
            // The number passes through a 64-bit integer because QString::number on a double keeps
            // six significant digits: 1234567 would become 1.23457e+06.
            const QString romaneio = QString::number(qint64(lista.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat()));
            enviarWebhookReclassificacao(romaneio, QStringLiteral("D"));
            // Each note's own control rows (read from the current load row).
            const double notaSaida = lista.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
            // The control rows are opened before the undo runs and tested after it, so the test
            // concerns the state from before. They are opened anew for each row, since they follow
            // the current one.
            controle.Close();
            controle.Open();
            desfazer.ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(romaneio.toDouble());
            desfazer.ParamByName(QStringLiteral("sequencial_pedido"))
                .SetAsFloat(lista.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
            // The undo is a database function called through a SELECT, so opening the query is
            // what executes it. Closing it makes it ready for the next row's parameters.
            desfazer.Open();
            desfazer.Close();
            // The tax control is put back for notes that are not redeliveries and had control
            // rows. The comparison is with the displayed word, accent included, so a change of
            // that text in the load query would switch this step off without an error.
            if (lista.FieldByName(QStringLiteral("REENTREGA")).AsString() == QLatin1String("Não") && !controle.IsEmpty()) {
                m_janela.restaurarControleICMSST(notaSaida);
                m_janela.excluirControleICMSSTRetido(notaSaida);
            }
            t.Commit();
        }
    } catch (...) {
        m_janela.habilitarBotoes(true, true);
        m_janela.remarcarSelecaoNFe(selecao);
        // The window is made usable first, then the same exception goes on to the caller, so the
        // closing message is shown after a complete run alone.
        throw;
    }
    MessageDlg(tr("Processamento Concluído!"), MsgDlgType::mtInformation, mbOK);
    m_janela.remarcarSelecaoNFe(selecao);
    m_janela.habilitarBotoes(true, false);
}

} // namespace orvik::edoc::vendas
