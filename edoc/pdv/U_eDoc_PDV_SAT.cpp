// TeDocPDV: a coupon issued as CF-e through the SAT equipment of its point of
// sale: send, resend after a doubtful outcome, and cancel, each on a SAT
// client of the window's connection kind.
#include "edoc/pdv/U_eDoc_PDV.h"

#include "edoc/dialogs/U_SAT.h"
#include "edoc/pdv/PDVComum.h"
#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/U_eDoc.h"

#include <QTextEdit>
#include <memory>

using namespace orvik;
using namespace orvik::edoc::pdv;

namespace {
// Each operation takes a client of its own and owns it through the pointer, which ends it.
std::unique_ptr<TSAT> NovoSAT(double id_cupom, TTipoConexao conexao)
{
    return orvik::edoc::Abridores().SAT(id_cupom, conexao);
}
} // namespace

// Reports through result: an error from the work ends up as descricaoRetorno and a red log line
// instead of reaching the caller, so callers judge the outcome by result.situacao.
void TeDocPDV::EnviarCFeSAT(QTextEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada, TRetornoManager &result,
                            TTipoEnvioNFCe TipoEnvio, double id_Cupom)
{
    std::unique_ptr<TSAT> sat;
    TNFCe cupom;
    cupom.id_NFCe = id_Cupom;
    cupom.TipoEnvio = TipoEnvio;
    try {
        sat = NovoSAT(id_Cupom, pdvJanela().FtipoConexao);
        RegistrarLogNFCe(QString(), mmFita, id_Cupom);
        RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
        RegistrarLogNFCe(tr("Início do Envio da CFe ao SAT"), mmFita, id_Cupom);
        RegistrarLogNFCe(QStringLiteral(" "), mmFita, id_Cupom);
        setarNFCeProcessamento(id_Cupom);
        Abre(Q_existeCST900_NFCe, ConexaoPDV(),
             QStringLiteral("SELECT MAX(ID_CUPOM) EXISTE FROM ORVIK_PDV.CUPOM_ITEM WHERE ID_CUPOM = :P_ID_CUPOM "
                            "AND CST_ICMS = '900'"),
             {{QStringLiteral("P_ID_CUPOM"), id_Cupom}});
        // MAX without a match still returns one row, holding null, so the null test and not the
        // row count tells whether an item has situation 900.
        const int cst900 = !Q_existeCST900_NFCe.IsEmpty() && !Q_existeCST900_NFCe.FieldByName("EXISTE").IsNull() ? 1 : 0;
        RegistrarLogNFCe(tr("   Enviando arquivo..."), mmFita, id_Cupom);
        result = sat->enviarCFESat(cst900, cupom, &Q_Parametros_NFCe_DBE, mmFita);
        RegistrarLogNFCe(tr("   Aguardando retorno do SAT..."), mmFita, id_Cupom);
        RegistrarLogNFCe(tr("   Processando retorno do SAT..."), mmFita, id_Cupom);
        // "A" is logged in green. With codigo 1 every other outcome is red; with another codigo
        // "R" and "C" are green and the rest red. So "R" shows red under codigo 1 and green under
        // codigo 9.
        const QString s = result.situacao;
        if (s == QLatin1String("A"))
            RegistrarLogNFCe(tr("   Autorizado o uso da CFe"), mmFita, id_Cupom, Qt::darkGreen);
        else if (FormaEmissaoSelecionada.codigo == 1 ||
                 (s != QLatin1String("R") && s != QLatin1String("A") && s != QLatin1String("C")))
            RegistrarLogNFCe(QStringLiteral("   ") + result.descricaoRetorno, mmFita, id_Cupom, Qt::red);
        else
            RegistrarLogNFCe(QStringLiteral("   ") + result.descricaoRetorno, mmFita, id_Cupom, Qt::darkGreen);
    } catch (const std::exception &e) {
        // situacao is not touched here, so the text alone tells of the error. The log call has its
        // own try because a second error inside this handler would leave the method.
        const QString mensagem = MensagemDe(e);
        result.descricaoRetorno = mensagem;
        try {
            RegistrarLogNFCe(QStringLiteral("   ") + mensagem, mmFita, id_Cupom, Qt::red);
        } catch (const std::exception &) {
            // The outcome still reaches the caller in the record.
        }
    }
    // The closing lines are written after success and failure alike.
    try {
        RegistrarLogNFCe(QStringLiteral(" "), mmFita, id_Cupom);
        RegistrarLogNFCe(tr("Término do Envio da CFe ao SAT"), mmFita, id_Cupom);
        RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
    } catch (const std::exception &) {
        // Send errors never leave the send.
    }
}

// True means that the equipment holds the coupon as authorized or cancelled, or that the new send
// was authorized. The equipment is asked first, so that a coupon already issued is not sent a
// second time.
bool TeDocPDV::ReenviarCFe(QTextEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada, TTipoEnvioNFCe,
                           const QString &, double idCupom)
{
    abrirNFCe(idCupom);
    // Read before the client goes: its connection closes with it.
    const QString noSistema = Q_NFCe.IsEmpty() ? QString() : Q_NFCe.FieldByName("SITUACAO").AsString();
    TRetornoManager retorno;
    {
        // The block ends this client before EnviarCFeSAT makes its own.
        std::unique_ptr<TSAT> sat = NovoSAT(idCupom, pdvJanela().FtipoConexao);
        try {
            retorno = sat->ConsultarCFeSAT();
        } catch (const TRegistroNaoEncontrado &) {
            // Not found means there is no earlier outcome: the empty record leads on to a new
            // send.
            retorno = TRetornoManager();
        } catch (const std::exception &e) {
            // Another failure leaves the outcome unknown, so the resend stops here.
            throw orvik::Error(MensagemDe(e));
        }
    }
    if (retorno.situacao == QLatin1String("A") || retorno.situacao == QLatin1String("C")) {
        RegistrarLogNFCe(tr("Atualização realizada!"), mmFita, idCupom);
        RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, idCupom);
        // Opened again just when the state differs from the one read at the start, so that Q_NFCe
        // shows the new one.
        if (noSistema != retorno.situacao)
            abrirNFCe(idCupom);
        return true;
    }
    if (noSistema == QLatin1String("P"))
        setarNFCeDigitacao(idCupom);
    TRetornoManager novo;
    EnviarCFeSAT(mmFita, FormaEmissaoSelecionada, novo, TeCFE, idCupom);
    return novo.situacao == QLatin1String("A");
}

void TeDocPDV::CancelarCFe(const QString &chave_Acesso, const QString &Justificativa, TTipoEnvioNFCe,
                           const QString &UserName, QTextEdit *mmFita, double id_Cupom)
{
    // The client must outlive cancelarCupom, since the callback uses it by reference.
    std::unique_ptr<TSAT> sat = NovoSAT(id_Cupom, pdvJanela().FtipoConexao);
    cancelarCupom(id_Cupom, QStringLiteral("CFe"),
                  tr("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"), Justificativa,
                  UserName, mmFita, [&](QString &descricao) {
                      // The equipment gets a fixed text, while Justificativa goes to
                      // cancelarCupom. Only "C" counts as success, and descricao carries the reply
                      // text back either way.
                      const TRetornoManager r = sat->CancelarCFESAT(chave_Acesso, QStringLiteral("Cancelamento da CFe."));
                      descricao = r.descricaoRetorno;
                      return r.situacao == QLatin1String("C");
                  });
}
