#include "edoc/window/AbridoresEdoc.h"

#include "edoc/dialogs/U_Inutilizacao_CTe.h"
#include "edoc/dialogs/U_Inutilizacao_eDoc.h"
#include "edoc/dialogs/U_SAT.h"
#include "framework/db/Errors.h"
#include "framework/ui/Modal.h"
#include "framework/ui/U_Global_Form5.h"

#include <QCoreApplication>

namespace orvik::edoc {

namespace {

AbridoresEdoc criar()
{
    AbridoresEdoc a;
    a.Inutilizacao = [](QWidget *janela, double tipo) {
        auto *f = orvik::CreateForm<TF_Inutilizacao_eDoc>(janela);
        f->setarTipoInutilizacao(tipo);
        f->ShowModal();
        f->Free();
    };
    a.InutilizacaoCTe = [](QWidget *janela) {
        auto *f = orvik::CreateForm<TF_Inutilizacao_CTe>(janela);
        f->ShowModal();
        f->Free();
    };
    a.SAT = [](double idCupom, TTipoConexao conexao) { return std::make_unique<TSAT>(idCupom, conexao); };
    a.AverbacaoCTe = [](int operacao, double idCte) { return AverbarCTe(operacao, idCte); };

    a.Cancelamento = [](QWidget *) -> int { RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Cancelamento")); };
    a.Observacao = [](QWidget *) { RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Observações")); };
    a.ContingenciaEPEC = [](QWidget *) {
        RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Documentos EPEC não Autorizados"));
    };
    a.ImpressaoDocumentos = [](QWidget *) {
        RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Impressão de Documentos"));
    };
    a.SetaChaveNFSe = [](QWidget *, const QString &) {
        RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Informe Chave NFSe"));
    };
    a.ValidaNumeroNota = [](QWidget *, double) -> bool {
        RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Formulário de Confirmação"));
    };
    a.SetCustomForm = [](const QString &, double, double) {
        RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Formulário de Impressão"));
    };
    a.CertificadoInspecao = [](QWidget *, double) {};
    // Left empty: the commitment-term button stays disabled until it is given.
    a.ImprimeDocumentoSemTela = nullptr;
    return a;
}

} // namespace

AbridoresEdoc &Abridores()
{
    static AbridoresEdoc abridores = criar();
    return abridores;
}

bool Registrado(const std::function<void(const QVariantMap &, double)> &abridor) { return bool(abridor); }

} // namespace orvik::edoc
