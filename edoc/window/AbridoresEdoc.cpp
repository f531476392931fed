/*
 * Builds one table of callable openers, through which the e-document window reaches its dialogs,
 * print forms and service clients without constructing them itself. A dialog opener creates the
 * form, hands it what it needs, runs it modally, takes back any answer and then frees it. Openers
 * that need the window's queries or state first cast the plain QWidget to TF_eDoc and stop when it
 * is something else. The table is created on first use and given out by mutable reference, so
 * other code can replace an entry by assignment.
 */
#include "edoc/window/AbridoresEdoc.h"

#include "edoc/dialogs/U_Inutilizacao_CTe.h"
#include "edoc/dialogs/U_Inutilizacao_eDoc.h"
#include "edoc/dialogs/U_SAT.h"
#include "edoc/printing/U_ImprimeDocumento.h"
#include "edoc/printing/U_eDocImpressaoDocumentos.h"
#include "edoc/printing/U_LayoutNotaFiscal.h"
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "edoc/dialogs/U_eDocContingenciaEPEC.h"
#include "edoc/dialogs/U_eDocDialogosNota.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "edoc/window/U_eDoc.h"
#include "framework/ui/Memo.h"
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

    a.Cancelamento = [](QWidget *janela) -> int {
        auto *w = qobject_cast<TF_eDoc *>(janela);
        // qobject_cast gives null for a null pointer as well as for another window class. The
        // lines below use w unguarded, so they count on RecursoNaoDisponivel not returning.
        if (!w)
            RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Cancelamento"));
        auto *f = orvik::CreateForm<TF_eDocCancelamento>(janela);
        f->Manager = w->managerCancelamento();
        f->imprime = w->vImprimeCancelamento;
        f->MemoJustificativaCancelamento->clear();
        f->validaReimpressao(QString());
        const int resultado = f->ShowModal();
        // The answer has to be copied to the window before Free, after which f must not be
        // touched.
        w->vVariosDocumentosComLeitor = f->vVariosDocumentosComLeitor;
        f->Free();
        return resultado;
    };
    a.Observacao = [](QWidget *janela) {
        auto *w = qobject_cast<TF_eDoc *>(janela);
        if (!w)
            RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Observações"));
        auto *f = orvik::CreateForm<TF_eDocObservacao>(janela);
        f->Manager = {w->Q_Observacoes, w->Q_NFeSelecionada, w->Q_CTeSelecionado, w->Q_MDFeSelecionado};
        f->ShowModal();
        f->Free();
    };
    a.ContingenciaEPEC = [](QWidget *janela) {
        auto *w = qobject_cast<TF_eDoc *>(janela);
        if (!w)
            RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Documentos EPEC não Autorizados"));
        auto *f = orvik::CreateForm<TF_eDocContingenciaEPEC>(janela);
        f->Manager = {w->Q_NFeSelecionada, [w](orvik::Query &notas) { w->resolverNFeFacade(notas); },
                      w->RichProgresso};
        f->ShowModal();
        f->Free();
    };
    // The CT-e's companion documents with the window's freight letter and fuel
    // order; the letters printed are then booked by their incoming notes.
    a.ImpressaoDocumentos = [](QWidget *janela) {
        auto *w = qobject_cast<TF_eDoc *>(janela);
        if (!w)
            RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Impressão de Documentos"));
        auto *f = orvik::CreateForm<TF_eDocImpressaoDocumentos>(janela);
        {
            // Frees the form when the block ends, also when ShowModal throws. The block closes
            // before the freight letter notes are generated, so the dialog is already released by
            // then.
            struct Libera {
                TF_eDocImpressaoDocumentos *f;
                ~Libera() { f->Free(); }
            } libera{f};
            f->imprimeCartaFrete = [w](bool imprimir) { w->imprimeCartaFrete(imprimir); };
            f->previewAbastecimentoViagem = [w](bool imprimir) { w->previewAbastecimentoViagem(imprimir); };
            f->ShowModal();
        }
        w->geraNotaEntradaCartaFrete();
    };
    a.SetaChaveNFSe = [](QWidget *janela, const QString &numeroRps) {
        auto *f = orvik::CreateForm<TF_eDocSetaChaveNFSe>(janela);
        f->edNFSe->setText(numeroRps);
        f->ShowModal();
        f->Free();
    };
    a.ValidaNumeroNota = [](QWidget *janela, double numeroNota) -> bool {
        auto *f = orvik::CreateForm<TF_eDocValidaNumeroNota>(janela);
        f->v_numero_nota = numeroNota;
        // Any result other than mrOk, such as closing the window, counts as not confirmed.
        const bool confirmado = f->ShowModal() == mrOk;
        f->Free();
        return confirmado;
    };
    // The paper form through a hidden layout list, as the pre-printed print asks for it.
    a.SetCustomForm = [](const QString &nome, double largura, double altura) {
        auto *lista = orvik::CreateForm<TF_LayoutNotaFiscal>(nullptr);
        struct Libera {
            TF_LayoutNotaFiscal *l;
            ~Libera() { l->Free(); }
        } libera{lista};
        lista->SetCustomForm(nome, int(largura), int(altura));
    };
    // An empty body, not an empty std::function: calling it does nothing, while calling an unset
    // member would throw std::bad_function_call.
    a.CertificadoInspecao = [](QWidget *, double) {};
    a.GeracaoBoletosNotas = [](QWidget *, double, int) -> bool {
        RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Geração de Boletos"));
    };
    // The commitment term: the template printed without its form, the preview button as sender.
    a.ImprimeDocumentoSemTela = [](const QVariantMap &parametros, double idModelo) {
        auto *f = orvik::CreateForm<TF_ImprimeDocumento>(nullptr);
        struct Libera {
            TF_ImprimeDocumento *f;
            ~Libera() { f->Free(); }
        } libera{f};
        f->ImprimeDocumentoSemTela(idModelo, parametros, f->B_Visualiza);
    };
    return a;
}

} // namespace

AbridoresEdoc &Abridores()
{
    // Initialised once, at the first call. Whoever assigns a member must come through this
    // function, so criar has already run and cannot overwrite the assignment later.
    static AbridoresEdoc abridores = criar();
    return abridores;
}

// True as soon as the function holds a target, whatever that target does. The parameter type
// matches the signature of ImprimeDocumentoSemTela.
bool Registrado(const std::function<void(const QVariantMap &, double)> &abridor) { return bool(abridor); }

} // namespace orvik::edoc
