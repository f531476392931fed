// TeDocPDV: the coupon's print by the point of sale's print mode, its preview,
// e-mail and the retrieval of its authorised XML.
#include "edoc/pdv/U_eDoc_PDV.h"

#include "edoc/pdv/PDVComum.h"
#include "edoc/window/U_eDoc.h"
#include "framework/net/Download.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace orvik;
using namespace orvik::edoc::pdv;

namespace {

// A private folder for the files of the coupons; it goes with the process.
QString PastaArquivos()
{
    // Being a function-local static, the folder is made on the first call and every later call
    // gets the same one. An ordinary local would delete it on return, before a viewer could open
    // the file. Qt replaces the XXXXXX with random characters.
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/orvik-pdv-XXXXXX"));
    return pasta.path();
}

// The key as a file name of ours (digits and letters only).
QString NomeArquivo(const QString &chave, const QString &extensao)
{
    QString nome = chave;
    // Removing everything else keeps path separators out of the name: "12/34-5" with ".xml"
    // becomes "12345.xml". The same key gives the same path again, and a key with nothing left
    // falls back to "cupom".
    nome.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    return QDir(PastaArquivos()).filePath((nome.isEmpty() ? QStringLiteral("cupom") : nome) + extensao);
}

} // namespace

// The result depends on the branch. The NF-e path and mode "L" return the address of the PDF, "E"
// and "P" on a reprint return the manager's reply, and a blank key or any other combination
// returns an empty string without a print request. TipoImpressao "R" means a reprint and has no
// effect for TeNFE.
QString TeDocPDV::ImprimirNFe_NFCeManagerEdoc(const QString &, const QString &chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                              const QString &TipoImpressao)
{
    if (chave_acesso.trimmed().isEmpty())
        return {};
    // The encoded key is only for the query strings below. File names, messages and the "P" form
    // start from the plain chave_acesso, so the form's own CodificaURL does not encode it twice.
    const QString chave = orvik::edoc::Codifica(chave_acesso);
    if (TipoEnvio == TeNFE) {
        const QString endereco = pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") + chave +
                                                     QStringLiteral("&url=1&ModoImpressao=PDF"));
        // With url=1 the reply is used as the address to download, so surrounding blanks are
        // trimmed before the request.
        const QString arquivo = pdvBaixarPDF(endereco.trimmed(), chave_acesso);
        if (!CurrentShell().Open(arquivo))
            throw orvik::Error(tr("Não foi possível abrir o PDF do documento %1.").arg(chave_acesso));
        return endereco;
    }
    // The NF-e branch has already returned and needs no parameters; from here on the print mode
    // decides. With no parameter row, forma stays empty, matches no branch and nothing is printed.
    abrirParametrosPDV();
    const QString forma =
        Q_Parametros_NFCe_DBE.IsEmpty() ? QString() : Q_Parametros_NFCe_DBE.FieldByName("FORMA_IMPRESSAO").AsString();
    const bool reimpressao = TipoImpressao == QLatin1String("R");
    if (forma == QLatin1String("E") && reimpressao) {
        const QString impressora = Q_Parametros_NFCe_DBE.FieldByName("NFCE_IMPRESSORA").AsString();
        // The manager prints this one itself, so no PDF comes to this machine. Without a
        // configured printer the Impressora field is left out instead of being sent empty.
        return pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chave +
                                   QStringLiteral("&Url=0&ModoImpressao=impressora") +
                                   (impressora.isEmpty() ? QString()
                                                         : QStringLiteral("&Impressora=") + orvik::edoc::Codifica(impressora)) +
                                   QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA"));
    }
    // The one mode that acts on a first print as well as on a reprint; only the reprint carries
    // the extra text.
    if (forma == QLatin1String("L")) {
        const QString endereco =
            pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") + chave + QStringLiteral("&url=1") +
                                (reimpressao ? QStringLiteral("&TextoLivre=SEGUNDA%20VIA") : QString()));
        const QString arquivo = pdvBaixarPDF(endereco.trimmed(), chave_acesso);
        if (!CurrentShell().Print(arquivo))
            throw orvik::Error(tr("Não foi possível imprimir o PDF do documento %1.").arg(chave_acesso));
        return endereco;
    }
    if (forma == QLatin1String("P") && reimpressao) {
        // Each variable value is encoded before the join, so an "&" inside m_grupo cannot split
        // the form into another field. m_cnpj and m_grupo come from the set-up, which must have
        // run before.
        const QStringList campos = {QStringLiteral("chave=") + CodificaURL(chave_acesso), QStringLiteral("Visao=TspdNFCe"),
                                    QStringLiteral("sincronizadopm=0"), QStringLiteral("cnpj=") + CodificaURL(m_cnpj),
                                    QStringLiteral("grupo=") + CodificaURL(m_grupo)};
        return pdvPedir("POST", QStringLiteral("/ManagerAPIWeb/printmanager"), campos.join(u'&').toUtf8());
    }
    // "E" names its printer in the document itself.
    return {};
}

// Passes "R" because modes "E" and "P" send nothing for other print types. Errors from the print
// reach the caller.
void TeDocPDV::ImprimirNFCe(const QString &chave_acesso, QTextEdit *mmFita)
{
    RegistrarLogNFCe(kLinha, mmFita, 0);
    RegistrarLogNFCe(tr("  Imprimindo..."), mmFita, 0);
    ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, teNFCE, QStringLiteral("R"));
}

// Passing TeNFE for a coupon's key is deliberate: it bypasses the configured print mode, so the
// preview works the same under all of them. If the download or opening throws, the closing line is
// not logged.
void TeDocPDV::PreviewNFCe(const QString &chave_acesso, QTextEdit *mmFita)
{
    RegistrarLogNFCe(kLinha, mmFita, 0);
    RegistrarLogNFCe(tr("  Gerando PDF..."), mmFita, 0);
    // The NF-e print path downloads the PDF and opens it.
    ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, TeNFE, QStringLiteral("I"));
    RegistrarLogNFCe(kLinha, mmFita, 0);
}

// A failure ends here as a red line in the log; the caller gets neither an exception nor a result.
// An empty recipient list returns before anything is logged.
void TeDocPDV::EnviarEmailNFCe(double, const QString &Emails, const QString &Chave_Acesso, QTextEdit *mmFita,
                               TTipoEnvioNFCe TipoEnvio)
{
    if (Emails.isEmpty())
        return;
    RegistrarLogNFCe(kLinha, mmFita, 0);
    RegistrarLogNFCe(tr("Enviando e-mail..."), mmFita, 0);
    QString resposta;
    try {
        // The whole text, field names and line breaks included, goes through CodificaURL in one
        // pass, unlike the "P" print form, which encodes value by value.
        resposta = pdvPedir("POST", QStringLiteral("/ManagerAPIWeb/") + pdvFamilia(TipoEnvio) + QStringLiteral("/email"),
                            CodificaURL(QStringLiteral("EmailDestinatario=") + Emails + QStringLiteral("\r\nChaveNota=") +
                                        Chave_Acesso + QStringLiteral("\r\n"))
                                .toUtf8());
        // Must come before the two log lines: an exception here jumps to the catch and skips them.
        pdvValidaException(resposta);
        RegistrarLogNFCe(QStringLiteral("   ") + resposta.trimmed(), mmFita, 0);
        // Only an accepted e-mail is reported as sent.
        RegistrarLogNFCe(tr("   E-mail enviado para: ") + Emails, mmFita, 0);
    } catch (const std::exception &e) {
        RegistrarLogNFCe(QStringLiteral("   ") + MensagemDe(e), mmFita, 0, Qt::red);
    }
    RegistrarLogNFCe(kLinha, mmFita, 0);
}

void TeDocPDV::RecuperarXMLNFCe(const QString &chave_acesso, QTextEdit *mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio)
{
    if (chave_acesso.trimmed().isEmpty()) {
        RegistrarLogNFCe(tr("Não existe chave gerada para recuperar o xml."), mmFita, 0);
        return;
    }
    RegistrarLogNFCe(kLinha, mmFita, 0);
    RegistrarLogNFCe(tr("Recuperando o xml..."), mmFita, 0);
    // Asks only for the xmldestinatario field of authorised documents with this key, highest
    // handle first. The literal parts are already URL-encoded, so only the key passes through
    // Codifica.
    const QString resposta =
        pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/") + pdvFamilia(TipoEnvio) +
                            QStringLiteral("/consulta?&Campos=xmldestinatario&Visao=") +
                            (TipoEnvio == TeNFE ? QStringLiteral("TspdNFe") : QStringLiteral("TspdNFCe")) +
                            QStringLiteral("&Filtro=chave=") + orvik::edoc::Codifica(chave_acesso) +
                            QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc"));
    pdvValidaException(resposta);
    const QString xml = limparXMLRetorno(resposta).trimmed();
    if (!xml.isEmpty()) {
        const QString caminho = NomeArquivo(chave_acesso, QStringLiteral(".xml"));
        QFile arquivo(caminho);
        // Truncating lets a repeated retrieval replace the earlier file. A failed open skips the
        // write, and either failure throws before the path is logged as generated.
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(xml.toUtf8()) < 0)
            throw orvik::Error(tr("Não foi possível gravar o arquivo %1.").arg(caminho));
        // Closing flushes the buffered text to disk, so the viewer opened below reads the complete
        // XML.
        arquivo.close();
        RegistrarLogNFCe(tr("   Arquivo xml gerado em: ") + caminho, mmFita, 0);
        // The cast keeps the number readable: QString::number on the double 1234567 would give
        // "1.23457e+06". Answering no leaves the file in the folder.
        if (MessageDlg(tr("Deseja visualizar o arquivo XML referente ao cupom nº ") + QString::number(qint64(id_Cupom)) +
                           u'?',
                       MsgDlgType::mtConfirmation, mbYesNo) == mrYes)
            CurrentShell().Open(caminho);
    } else {
        RegistrarLogNFCe(tr("  Não foi possível recuperar o xml."), mmFita, 0);
    }
    RegistrarLogNFCe(kLinha, mmFita, 0);
}

QString TeDocPDV::pdvBaixarPDF(const QString &endereco, const QString &chave)
{
    // Only an http(s) PDF is kept, under the key's name in the process's private folder.
    const orvik::edoc::ClienteEdoc &cliente = pdvJanela().Cliente;
    // Uses the time limits of the window's client, so the download waits no longer than that
    // client is configured to.
    return orvik::DownloadPdfToTemp(endereco, chave + QStringLiteral(".pdf"),
                                    {cliente.timeoutConexaoMs(), cliente.timeoutTotalMs()})
        .path;
}
