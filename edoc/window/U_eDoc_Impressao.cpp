// TF_eDoc: printing and preview of the selected documents through the manager
// (its own print, or the PDFs it renders, downloaded into a private folder,
// merged and printed or opened), the conference reports of the documents that
// cannot be printed, and the documents received by the company.
#include "edoc/window/U_eDoc.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/net/Download.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTabWidget>

using namespace orvik;

namespace {

// Prints or previews the selected fiscal documents by calling the manager's print addresses, and
// falls back to conference reports for documents it does not send there. imprimeFacade and
// previewFacade first hand over to gerenciarDocumentoDestinado when the window works on a received
// document, with vTipo set beforehand to say what to do. Otherwise the active tab decides which
// selection query is walked, and its rows are printed one by one or fetched as PDFs, merged and
// opened. The ids of documents left for a report go into the shared IN lists 5 and 25, which have
// to be emptied before each run.
const char *const kIdentificadorNotaEntrada = "Ex_F_Nota_Entrada_Novo";

QString mensagemDe(const std::exception &e)
{
    // Only the library's own errors have a QString message; the rest are read from what().
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

// Tells whether the tab is offered at all, not whether it is the one in front; code that needs the
// front tab compares currentWidget as well.
bool abaVisivel(QTabWidget *tabs, QWidget *page) { return tabs->isTabVisible(tabs->indexOf(page)); }

// Fourteen digits, day first and down to the second, used in the names of the merged PDFs.
QString carimbo() { return QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss")); }

// A file name of ours from a document's key or number: its letters and digits.
QString nomeDocumento(const QString &texto)
{
    // Dropping everything else also removes path separators, so "12/34-A" becomes "1234A.pdf".
    return QString(texto).remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]"))) + QStringLiteral(".pdf");
}

// The manager's print address of the selection's current NF-e or NFS-e, before
// the parameters of the print mode.
QString caminhoImpressao(Query &selecao, bool nfse)
{
    // The values are encoded because they go into a query string. The address ends with the key's
    // value, so whatever a caller appends must start with "&".
    const QString chave = orvik::edoc::Codifica(selecao.FieldByName("CHAVE_ACESSO").AsString());
    if (!nfse)
        return QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + chave;
    // For a service note the address also carries the city, the number and the series.
    return QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=") +
           orvik::edoc::Codifica(selecao.FieldByName("CIDADE").AsString()) + QStringLiteral("&NumRPS=") +
           orvik::edoc::Codifica(selecao.FieldByName("NUMERO_DOCUMENTO").AsString()) + QStringLiteral("&SerieRPS=") +
           orvik::edoc::Codifica(selecao.FieldByName("SERIE").AsString()) + QStringLiteral("&ChaveNota=") + chave;
}

// A selected note the manager can print: authorised, or sent in contingency.
bool imprimivel(Query &selecao)
{
    // Either condition is enough. With FORMA_EMISSAO 1 only situation "A" passes; with any other
    // value the situation does not matter.
    return selecao.FieldByName("SITUACAO").AsString() == QLatin1String("A") ||
           selecao.FieldByName("FORMA_EMISSAO").AsInteger() != 1;
}

// The PDF of the selection's current note (an NFS-e named by its number, an
// NF-e by its key).
QString baixarPdfNota(TF_eDoc &janela, Query &selecao, bool nfse)
{
    // With url=1 the reply is used as the address of the PDF, which baixarPdfManager then
    // downloads. Only the NF-e address also needs the PDF mode.
    return janela.baixarPdfManager(
        caminhoImpressao(selecao, nfse) + (nfse ? QStringLiteral("&url=1") : QStringLiteral("&url=1&ModoImpressao=PDF")),
        nomeDocumento(selecao.FieldByName(nfse ? "NUMERO_DOCUMENTO" : "CHAVE_ACESSO").AsString()));
}

// Buttons off while an operation runs, on again however it ends.
struct BotoesDesligados {
    // The window is not owned, so it must outlive this guard. Declaring the guard switches the
    // buttons off, and leaving its block by return or exception switches them on.
    TF_eDoc *janela;
    explicit BotoesDesligados(TF_eDoc *j) : janela(j) { janela->habilitarBotoes(false, false); }
    ~BotoesDesligados() { janela->habilitarBotoes(true, false); }
};

} // namespace

void TF_eDoc::iniciarImpressao()
{
    btnImprime->OnClick = [this](QObject *s) { btnImprimeClick(s); };
    btnPreview->OnClick = [this](QObject *s) { btnPreviewClick(s); };
}

void TF_eDoc::btnImprimeClick(QObject *) { imprimeFacade(); }

void TF_eDoc::btnPreviewClick(QObject *) { previewFacade(); }

// Works in two requests: the manager answers with an address, and the file behind it is downloaded
// under the given name. The reply is checked in between, before it is taken as an address. Returns
// the path of the local copy.
QString TF_eDoc::baixarPdfManager(const QString &caminho, const QString &arquivo)
{
    const QString resposta = get(caminho);
    Cliente.validaException(resposta);
    return DownloadPdfToTemp(resposta.trimmed(), arquivo).path;
}

bool TF_eDoc::documentoDestinadoAtivo()
{
    // The order matters: the query is tested for being open and having a row before its field is
    // read.
    return vIdentificador == QLatin1String(kIdentificadorNotaEntrada) && Q_NotasDestinadas->Active() &&
           !Q_NotasDestinadas->IsEmpty() && Q_NotasDestinadas->FieldByName("IMPORTADA").AsInteger() == 1;
}

// --- print ----------------------------------------------------------------------

void TF_eDoc::imprimeFacade()
{
    if (documentoDestinadoAtivo()) {
        // Must be set before the call, since gerenciarDocumentoDestinado chooses its branch from
        // it.
        vTipo = QStringLiteral("Imprimir");
        try {
            gerenciarDocumentoDestinado(*Q_NotasDestinadas);
        } catch (const orvik::AbortException &) {
            throw;
        } catch (const std::exception &e) {
            exibirLog(mensagemDe(e), Qt::red);
        }
        return;
    }
    // Declared after the received-document branch, so it covers only the printing of the
    // selection, including its early returns.
    BotoesDesligados desligados(this);
    // This list and the counter below decide which closing message is shown.
    QStringList naoImpressos;
    int impressos = 0;
    const QString impressora = orvik::edoc::Codifica(impressoraEDocSelecionada());

    if (abaMDFeAtiva() || abaCTeAtiva()) {
        // MDF-e is preferred if both kinds of tab are active.
        const bool mdfe = abaMDFeAtiva();
        Query &selecao = mdfe ? *Q_MDFeSelecionado : *Q_CTeSelecionado;
        if (mdfe) {
            // List 1 is emptied first, or ids ticked in an earlier run would be printed again.
            // Only rows of the grid's view with SEL equal to 1 go in.
            LimpaClausulaIn(1);
            for (int recNo : registrosDaVista(cxGridDBTMDFe))
                if (Q_MDFe->ValueAt(recNo, Q_MDFe->FieldByName("SEL")).toInt() == 1)
                    InsereClausulaIn(1, Q_MDFe->ValueAt(recNo, Q_MDFe->FieldByName("ID_MDFE")).toDouble());
        } else if (abaVisivel(PageControl1, TabSheetViagem) && PageControl1->currentWidget() == TabSheetViagem) {
            selecionarCTeViagem();
        } else {
            selecionarCTeAvulso();
        }
        // Closing and opening runs the query again, so that it reflects the selection just made.
        selecao.Close();
        selecao.Open();
        if (selecao.IsEmpty()) {
            MessageDlg(tr("Nenhum Documento Selecionado para ser Impresso!"), MsgDlgType::mtWarning, mbOK);
            return;
        }
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const QString situacao = selecao.FieldByName(mdfe ? "SITUACAO_MDFE" : "SITUACAO").AsString();
            // The MDF-e accepts one situation more than the CT-e, "E".
            const bool emitido = mdfe ? QStringList{"E", "A", "C"}.contains(situacao) : QStringList{"A", "C"}.contains(situacao);
            // A document is refused only if its situation is not accepted and FORMA_EMISSAO is 1.
            // A CT-e in situation "E" with form 1 is listed as not printed; with form 5 it is sent
            // to the printer.
            if (!emitido && selecao.FieldByName("FORMA_EMISSAO").AsInteger() == 1) {
                naoImpressos << selecao.FieldByName(mdfe ? "NUMERO_MDFE" : "NUMERO_DOCUMENTO").AsString();
                continue;
            }
            const QString chave = orvik::edoc::Codifica(selecao.FieldByName("CHAVE_ACESSO").AsString());
            // The MDF-e request names the selected printer, while the CT-e request leaves the
            // printer blank and uses another Url value.
            const QString resposta =
                mdfe ? get(QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") + chave + QStringLiteral("&Impressora=") +
                           impressora + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0"))
                     : get(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + chave +
                           QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
            // There is no catch in this loop: an exception ends the whole run without a closing
            // message, unlike the note loop below, which goes on with the next document.
            Cliente.validaException(resposta);
            ++impressos;
        }
    } else {
        LimpaClausulaIn(5);
        Query *selecionada = selecionarNFe();
        if (!selecionada || selecionada->IsEmpty()) {
            MessageDlg(tr("Nenhum Documento Selecionado para ser Impresso!"), MsgDlgType::mtWarning, mbOK);
            return;
        }
        Query &selecao = *selecionada;
        configurarImpressaoUnidadeTributada();
        const bool nfse = abaVisivel(PageControl1, TabSheetNFSe);
        selecao.First();
        // Read from the first row and applied to the whole selection, so one run either prints
        // directly or collects PDFs.
        const bool modoPdf = selecao.FieldByName("IMPRIME_PDF").AsInteger() != 0;
        QStringList arquivos;
        for (; !selecao.Eof(); selecao.Next()) {
            const QString situacao = selecao.FieldByName("SITUACAO").AsString();
            const QString numero = selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
            try {
                if (modoPdf) {
                    if (!imprimivel(selecao)) {
                        InsereClausulaIn(5, selecao.FieldByName("ID_NOTA_FISCAL").AsFloat());
                        continue;
                    }
                    arquivos << baixarPdfNota(*this, selecao, nfse);
                    continue;
                }
                if (!imprimivel(selecao)) {
                    // A cancelled note with CARIMBO_CANCELADO 1 goes to list 5 for the conference
                    // report and counts as printed; other refused notes are named in the closing
                    // message.
                    if (situacao == QLatin1String("C") && selecao.FieldByName("CARIMBO_CANCELADO").AsInteger() == 1) {
                        InsereClausulaIn(5, selecao.FieldByName("ID_NOTA_FISCAL").AsFloat());
                        ++impressos;
                    } else {
                        naoImpressos << numero;
                    }
                    continue;
                }
                // Starts with "&" because it is joined to an address that already has parameters.
                const QString modo = QStringLiteral("&Impressora=") + impressora +
                                     QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
                Cliente.validaException(get(caminhoImpressao(selecao, nfse) + modo));
                ++impressos;
            } catch (const orvik::AbortException &) {
                throw;
            } catch (const std::exception &e) {
                // The failure of one note is logged with its number and the loop continues. Such a
                // note is neither counted as printed nor listed as refused.
                exibirLog(tr("Documento %1 não impresso: %2").arg(numero, mensagemDe(e)), Qt::red);
            }
        }
        // The collected PDFs are merged and printed as one file. The counter becomes 1 however
        // many were merged, which is enough because the closing message only tests for zero.
        if (modoPdf && !arquivos.isEmpty()) {
            QString juntado;
            JuntaPDFs(arquivos, QStringLiteral("Danfe") + carimbo() + QStringLiteral(".pdf"), juntado);
            if (!juntado.isEmpty() && ImprimeArquivo(juntado, this))
                impressos = 1;
            else
                exibirLog(tr("Não foi possível imprimir os documentos baixados."), Qt::red);
        }
        if (!selecao.IsEmpty()) {
            selecao.Last();
            if (selecao.FieldByName("SITUACAO").AsString() == QLatin1String("C") &&
                selecao.FieldByName("CARIMBO_CANCELADO").AsInteger() == 1 && conferenciaNFe.temDocumentos()) {
                try {
                    // False sends the report to print; the preview methods pass true.
                    conferenciaNFe.imprimir(false, {tr("Documento"), QStringLiteral(" "), tr("Cancelado")});
                } catch (const orvik::AbortException &) {
                    throw;
                } catch (const std::exception &e) {
                    exibirLog(mensagemDe(e), Qt::red);
                }
            }
        }
    }

    const QString texto = tr("Os Documentos %1 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                             "Denegados!")
                              .arg(naoImpressos.join(QStringLiteral(", ")));
    // If nothing was printed and nothing refused, no box appears. With 2 printed and 1 refused,
    // the box names the refused one and adds that the others were printed.
    if (impressos == 0) {
        if (!naoImpressos.isEmpty())
            MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
    } else if (!naoImpressos.isEmpty()) {
        MessageDlg(texto + u'\r' + tr("OS outros Documentos Selecionados foram impressos!"), MsgDlgType::mtWarning, mbOK);
    } else {
        MessageDlg(tr("Documentos impressos na impressora padrão!"), MsgDlgType::mtInformation, mbOK);
    }
}

// --- preview --------------------------------------------------------------------

void TF_eDoc::previewFacade()
{
    // One handler covers every family: an abort travels on to the caller, and any other error ends
    // as a red line in the log.
    try {
        if (documentoDestinadoAtivo()) {
            vTipo = QStringLiteral("Visualizar");
            gerenciarDocumentoDestinado(*Q_NotasDestinadas);
            return;
        }
        // With true, the CT-e is preferred when CT-e and MDF-e tabs are both active. The NF-e is
        // what remains when no other family is shown.
        switch (familiaAtiva(true)) {
        case FamiliaEdoc::CTe:
            previewCTe();
            break;
        case FamiliaEdoc::MDFe:
            previewMDFe();
            break;
        case FamiliaEdoc::NFSe:
            previewNFSe();
            break;
        case FamiliaEdoc::NFe:
            previewNFe();
            break;
        }
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        exibirLog(mensagemDe(e), Qt::red);
    }
}

namespace {

// The preview of the selected NF-e or, on the NFS-e tab, NFS-e: the printable
// ones merged into one PDF and opened, the others in their conference report.
// The NFS-e asks nothing about the taxable unit, logs nothing and lets no
// window message through, and its report has no captions.
void previewNotas(TF_eDoc &janela, bool nfse)
{
    LimpaClausulaIn(5);
    // Kept outside the block below, because the situation is read from the same query after the
    // block ends.
    Query *selecionada = nullptr;
    {
        // This guard ends with the inner block, so the buttons are on again before the
        // cancelled-note warning; the report further down takes a guard of its own.
        BotoesDesligados desligados(&janela);
        selecionada = janela.selecionarNFe();
        if (!selecionada || selecionada->IsEmpty()) {
            MessageDlg(TF_eDoc::tr("Nenhum Documento Selecionado para ser Impresso!"), MsgDlgType::mtWarning, mbOK);
            return;
        }
        Query &selecao = *selecionada;
        if (!nfse)
            janela.configurarImpressaoUnidadeTributada();
        // Drops the text for an NFS-e, so the steps below can log without asking which family
        // runs.
        auto log = [&](const QString &texto, const QColor &cor) {
            if (!nfse)
                janela.exibirLog(texto, cor);
        };
        // The NF-e's files are the window's list while they are fetched.
        QStringList locais;
        // A reference to one of two lists. Clearing it first matters for sDanfes, which belongs to
        // the window and could still hold files of an earlier preview.
        QStringList &arquivos = nfse ? locais : janela.sDanfes;
        arquivos.clear();
        log(TF_eDoc::tr("Buscando documentos eletrônicos..."), Qt::black);
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const QString numero = selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
            if (!imprimivel(selecao)) {
                InsereClausulaIn(5, selecao.FieldByName("ID_NOTA_FISCAL").AsFloat());
            } else {
                try {
                    log(TF_eDoc::tr("Realizando download da NF-e %1 ...").arg(numero), Qt::black);
                    arquivos << baixarPdfNota(janela, selecao, nfse);
                } catch (const orvik::AbortException &) {
                    throw;
                } catch (const std::exception &e) {
                    // A note that fails to download is just missing from the merged PDF; the
                    // others are still fetched.
                    log(mensagemDe(e), Qt::red);
                }
            }
            if (!nfse)
                QCoreApplication::processEvents();
        }
        if (!arquivos.isEmpty()) {
            log(TF_eDoc::tr("Donwload realizado com sucesso, abrindo arquivo ..."), Qt::black);
            QString juntado;
            JuntaPDFs(arquivos, QStringLiteral("Danfe") + carimbo() + QStringLiteral(".pdf"), juntado);
            // Written straight to the window's log and not through the helper, so this failure is
            // shown for an NFS-e too.
            if (juntado.isEmpty() || !AbreArquivo(juntado, &janela))
                janela.exibirLog(TF_eDoc::tr("Não foi possível abrir os documentos baixados."), Qt::red);
        }
        arquivos.clear();
    }
    Query &selecao = *selecionada;
    const bool cancelada = selecao.FieldByName("SITUACAO").AsString() == QLatin1String("C");
    // Stops before the conference report; PDFs opened above stay open.
    if (cancelada && selecao.FieldByName("CARIMBO_CANCELADO").AsInteger() == 0) {
        MessageDlg(TF_eDoc::tr("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    TF_eDoc::RelatorioConferencia &conferencia = nfse ? janela.conferenciaNFSe : janela.conferenciaNFe;
    // Without documents for the report the preview ends here with no message.
    if (!conferencia.temDocumentos())
        return;
    BotoesDesligados desligados(&janela);
    // True asks for a preview. The three captions depend on the row's situation, "C" giving the
    // cancelled set, and an NFS-e passes an empty list.
    conferencia.imprimir(true, nfse ? QStringList{}
                                    : cancelada ? QStringList{TF_eDoc::tr("Documento"), QStringLiteral(" "),
                                                              TF_eDoc::tr("Cancelado")}
                                                : QStringList{TF_eDoc::tr("Documento"), TF_eDoc::tr("para"),
                                                              TF_eDoc::tr("Conferência")});
}

} // namespace

void TF_eDoc::previewNFe() { previewNotas(*this, false); }

void TF_eDoc::previewNFSe() { previewNotas(*this, true); }

void TF_eDoc::previewCTe()
{
    // Two lists are used here, since manual CT-e documents have a report of their own.
    LimpaClausulaIn(5);
    LimpaClausulaIn(25);
    {
        BotoesDesligados desligados(this);
        if (PageControl1->currentWidget() == TabSheetViagem)
            selecionarCTeViagem();
        else
            selecionarCTeAvulso();
        Query &selecao = *Q_CTeSelecionado;
        selecao.Close();
        selecao.Open();
        if (selecao.IsEmpty()) {
            MessageDlg(tr("Nenhum Documento Selecionado para ser Impresso!"), MsgDlgType::mtWarning, mbOK);
            return;
        }
        QStringList arquivos;
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const QString situacao = selecao.FieldByName("SITUACAO").AsString();
            // Goes to a report only if the situation is neither "A" nor "C" and FORMA_EMISSAO is
            // not 5. Situation "E" with form 1 is put in a list, while with form 5 its PDF is
            // downloaded.
            if (situacao != QLatin1String("A") && situacao != QLatin1String("C") &&
                selecao.FieldByName("FORMA_EMISSAO").AsInteger() != 5) {
                // List 25 takes the manual documents and list 5 the rest.
                InsereClausulaIn(selecao.FieldByName("DOCUMENTO_MANUAL").AsInteger() != 0 ? 25 : 5,
                                 selecao.FieldByName("ID_CTE").AsFloat());
                continue;
            }
            const QString chave = selecao.FieldByName("CHAVE_ACESSO").AsString();
            try {
                arquivos << baixarPdfManager(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") +
                                                 orvik::edoc::Codifica(chave) + QStringLiteral("&url=1"),
                                             nomeDocumento(chave));
            } catch (const orvik::AbortException &) {
                throw;
            } catch (const std::exception &e) {
                // Only this document is lost; the loop goes on and the PDFs already fetched are
                // still merged.
                exibirLog(mensagemDe(e), Qt::red);
            }
        }
        if (!arquivos.isEmpty()) {
            QString juntado;
            JuntaPDFs(arquivos, QStringLiteral("Dactes") + carimbo() + QStringLiteral(".pdf"), juntado);
            if (juntado.isEmpty() || !AbreArquivo(juntado, this))
                exibirLog(tr("Não foi possível abrir os documentos baixados."), Qt::red);
        }
    }
    for (RelatorioConferencia *relatorio : {&conferenciaCTe, &conferenciaCTeManual})
        if (relatorio->temDocumentos()) {
            // Each report has its own guard, so the buttons come on again between the two.
            BotoesDesligados desligados(this);
            relatorio->imprimir(true, {});
        }
}

// --- received documents -------------------------------------------------------------

void TF_eDoc::gerenciarDocumentoDestinado(Query &documentos)
{
    RichProgresso->Limpa();
    const QString chave = documentos.FieldByName("CHAVE_ACESSO").AsString();
    // Upper case lets "nfe" and "NFE" match the same test below.
    const QString especie = documentos.FieldByName("ESPECIE").AsString().toUpper();
    const QString numero = documentos.FieldByName("NUMERO_DOCUMENTO").AsString();
    // The export reads the XML stored in the database and does not call the manager. It comes
    // before the test of the kind of document, so it is not limited to NF-e and CT-e.
    if (vTipo == QLatin1String("Exportar")) {
        Query xml;
        xml.RequestLive = false;
        xml.SQL.Assign({"SELECT CHAVE_ACESSO CHAVE, ARQUIVO_ZIP_NOME, ARQUIVO_XML FROM ORVIK_FIS.MDE_XMLNFE",
                        "WHERE CHAVE_ACESSO = :CHAVE AND ARQUIVO_XML IS NOT NULL"});
        xml.ParamByName("CHAVE").SetAsString(chave);
        xml.Open();
        // The query leaves out rows whose XML is null, so no row covers both a missing record and
        // one still without its file.
        if (xml.IsEmpty()) {
            exibirLog(tr("Documento eletrônico ainda não disponibilizado pela Sefaz..."), Qt::red);
            return;
        }
        QString arquivo = xml.FieldByName("ARQUIVO_ZIP_NOME").AsString() + QStringLiteral(".xml");
        FileDialogOptions opcoes;
        opcoes.filter = tr("Xml Files (*.xml)");
        opcoes.defaultExt = QStringLiteral("xml");
        // arquivo goes in as the suggested name and is then used as the path to write. Cancelling
        // the dialog returns with nothing logged.
        if (!SaveFileName(arquivo, opcoes))
            return;
        const QByteArray bytes = xml.FieldByName("ARQUIVO_XML").Value().toByteArray();
        QFile f(arquivo);
        // A short write counts as a failure too: 4096 bytes written out of 5000 raises the error
        // instead of reporting the file as saved.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            throw orvik::Error(tr("Não foi possível gravar o arquivo %1.").arg(arquivo));
        exibirLog(tr("Documento eletrônico salvo na pasta selecionada..."), Qt::darkGreen);
        return;
    }
    const bool cte = especie == QLatin1String("CTE");
    // Any other kind of document is ignored without a message.
    if (!cte && especie != QLatin1String("NFE"))
        return;
    exibirLog(tr("Buscando documento eletrônico..."), Qt::black);
    exibirLog((cte ? tr("Realizando download da CT-e %1 ...") : tr("Realizando download da NF-e %1 ...")).arg(numero),
              Qt::black);
    // Both addresses end at the key parameter, so the encoded key can be appended directly.
    const QString base = cte ? QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=")
                             : QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=");
    if (vTipo == QLatin1String("Visualizar")) {
        const QString resposta =
            get(base + orvik::edoc::Codifica(chave) + (cte ? QStringLiteral("&url=1") : QStringLiteral("&url=1&ModoImpressao=PDF")));
        // An error reply is recognised by the word "exception" in any letter case and logged as it
        // came, before it could be taken for a download address.
        if (resposta.toUpper().contains(QLatin1String("EXCEPTION"))) {
            exibirLog(resposta, Qt::red);
            return;
        }
        // An exception from the download is not caught here; when the call comes from
        // previewFacade, it is logged there.
        const QString arquivo = DownloadPdfToTemp(resposta.trimmed(), nomeDocumento(chave)).path;
        exibirLog(tr("Donwload realizado com sucesso, abrindo arquivo ..."), Qt::darkGreen);
        QString juntado;
        // Even a single file passes through the merge, which gives it the "Danfe" or "Dactes" name
        // with the time stamp.
        JuntaPDFs({arquivo}, (cte ? QStringLiteral("Dactes") : QStringLiteral("Danfe")) + carimbo() + QStringLiteral(".pdf"),
                  juntado);
        if (juntado.isEmpty() || !AbreArquivo(juntado, this))
            exibirLog(tr("Não foi possível abrir os documentos baixados."), Qt::red);
    } else if (vTipo == QLatin1String("Imprimir")) {
        // The NF-e is sent to the printer selected in the window; the CT-e request carries no
        // printer name.
        const QString resposta =
            get(base + orvik::edoc::Codifica(chave) +
                (cte ? QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")
                     : QStringLiteral("&Impressora=") + orvik::edoc::Codifica(impressoraEDocSelecionada()) +
                           QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0")));
        // The same test as for viewing; the success box below is reached only when the reply does
        // not contain the word.
        if (resposta.toUpper().contains(QLatin1String("EXCEPTION"))) {
            exibirLog(resposta, Qt::red);
            return;
        }
        MessageDlg(tr("Documento impresso na impressora padrão!"), MsgDlgType::mtInformation, mbOK);
    }
}
