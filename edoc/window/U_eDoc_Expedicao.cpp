// TF_eDoc: the expedition file of a load note queued as an e-mail notification
// (process 7) with the file attached, for each recipient the export names.
#include "edoc/window/U_eDoc.h"

#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_Notify.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/U_Global_Form5.h"

#include <QFileInfo>

using namespace orvik;

// Looks up the company's message template, builds a list with one notification that carries the
// expedition file, and hands it to a temporary TF_Notify form to be written. Without a template it
// logs a red message and leaves before anything is queued. The result of that lookup stays in
// vExisteAutoTexto. The order number comes from the current row of the load query Q_Romaneio and
// fills a tag of the message.
void TF_eDoc::gerarNotificacaoExpedicao(const QString &arquivo, const QString &destinatario, const QString &chave,
                                        const QString & /*documento*/, double codigo_empresa)
{
    // The plain JOIN gives no row when the company has no template set, which is what the
    // emptiness test below relies on. The LEFT JOIN keeps the template even if process 7 has no
    // row; the sender is then null.
    const QVariantMap modelo = SelectRow(
        QStringLiteral(" SELECT P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL as ID_AUTO_TEXTO, PN.REMETENTE_DEFAULT, AT.MENSAGEM, AT.ASSUNTO\n"
                       "FROM ORVIK_VEN.PARAMETROS P\n"
                       "JOIN ORVIK.AUTO_TEXTO AT ON AT.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL\n"
                       "LEFT JOIN ORVIK.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = 7\n"
                       "WHERE P.CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), codigo_empresa}});
    vExisteAutoTexto = !modelo.isEmpty();
    if (!vExisteAutoTexto) {
        exibirLog(tr("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
                     "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!"),
                  Qt::red);
        return;
    }
    // A closed or empty load query gives an empty order number instead of a field read on no row.
    const QString pedido = Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()
                               ? Q_Romaneio->FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString()
                               : QString();
    // The notification queue's own writer: the row and its attachment in one transaction.
    TListaObjetos<TNotificacoes> lista;
    TNotificacoes &n = lista.Add(chave, TNotificacoes());
    n.chave = chave;
    n.tabela = QStringLiteral("ORVIK_NFE.NOTA_FISCAL");
    n.remetente = modelo.value(QStringLiteral("REMETENTE_DEFAULT"));
    n.destinatario = destinatario;
    n.assunto = modelo.value(QStringLiteral("ASSUNTO"));
    n.mensagem = modelo.value(QStringLiteral("MENSAGEM"));
    n.codigoEmpresa = codigo_empresa;
    n.idProcesso = 7;
    n.Entidade.adicionarTag(QStringLiteral("<NUMERO_PEDIDO>"), pedido);
    TAnexo anexo;
    // The attachment is labelled with the bare file name, so "saida/carga.txt" is shown as
    // "carga.txt", while the full path still locates it.
    anexo.nomeArquivo = QFileInfo(arquivo).fileName();
    anexo.caminhoArquivo = arquivo;
    n.ListaAnexos.Add(anexo.nomeArquivo.toString(), anexo);
    auto *notify = CreateForm<TF_Notify>(this);
    // Frees the form on every way out, including an exception thrown by notificar.
    struct Libera {
        TF_Notify *f;
        ~Libera() { f->Free(); }
    } libera{notify};
    if (!notify->notificar(lista))
        exibirLog(tr("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ") +
                      arquivo,
                  Qt::red);
}
