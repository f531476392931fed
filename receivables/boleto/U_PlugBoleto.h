#pragma once
// The boleto registration service client: registers the boletos of a set of
// titles, fetches each registered title's PDF into its boleto history, and
// prints (or opens) one PDF of a set of titles. Its settings are the
// integration console's API row "PlugBoleto": URL the registration address,
// DOMINIO the print download address, USUARIO the software house's CNPJ,
// TOKEN its token (sealed), CNPJ_CEDENTE the beneficiary's CNPJ (none: the
// software house's). Every request carries them as the headers "cnpj-sh",
// "token-sh" and "cnpj-cedente".
#include <QByteArray>
#include <QString>

class QTextEdit;

namespace orvik {
class Query;
}

namespace receivables {

struct ConfiguracaoPlugBoleto {
    QString enderecoRegistro;
    QString enderecoDownload;
    QString cnpjSoftwareHouse;
    QString tokenSoftwareHouse;   // opened; never logged
    QString cnpjCedente;
};

// The console's row; raises orvik::Error when there is none.
ConfiguracaoPlugBoleto LeConfiguracaoPlugBoleto();

// How long a print's PDF is waited for (polled until a PDF arrives), in ms.
extern int EsperaPdfPlugBoletoMs;
// How long one request to the service may take, in ms.
extern int TempoLimitePlugBoletoMs;

// One history row of a fetched PDF.
struct TDadosBoleto {
    double sequencialTitulo = 0;
    double valorBoleto = 0;
    QString nomeArquivo;
    QString origem;
    QString justificativa;
    QByteArray arquivoBoleto;
};

// Registers each title of `Titulos` (the engine's title query: the map's
// columns, NUMERO_TITULO_BANCO, SEQ_CONTA_CORRENTE_DEFAULT) one by one; a
// registered title keeps the service's id and its account's TIPO_REMESSA.
// Refusals and failures (time-out, refused connection, a reply that is no
// document) are listed in `Log` (red, then the successes in green) or,
// without a log, shown; the other titles are still sent.
void RegistraBoletosPlug(orvik::Query &Titulos, orvik::Query &Observacao, QTextEdit *Log);
// For each title with an integration id: its PDF stored in the boleto
// history. `Modulo` "FINANCEIRO" (origin "M") or "GESTAO_VENDAS" ("A");
// `Origem` "TITULOS_RECEBER" (always stored) or "E-DOC" (only for a title
// without history). A title the service holds in "FALHA" or "REJEITADO"
// shows the service's reason and stops the whole call.
void BaixaPDFBoletosPlug(orvik::Query &Titulos, const QString &Modulo, const QString &Origem,
                         const QString &Justificativa);
// One PDF of the titles the service holds (none in "FALHA" or "REJEITADO"),
// saved as "KESTROVAPlugBoleto.pdf" in `Pasta` (none: the user's temporary
// folder) and printed ("Print") or opened ("Open") through the shell.
void ImprimeBoletosPlug(orvik::Query &Titulos, const QString &Acao, QTextEdit *Log, const QString &Pasta);

} // namespace receivables
