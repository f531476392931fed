// The boleto e-mail: a notification queued for the customer's financial
// addresses with the boleto attached.
#include "edoc/ManagerEdoc.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_Notify.h"
#include "framework/ui/Messages.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"

#include <QFileInfo>

using namespace orvik;

// The inner join on PARAMETROS yields no row for a company that has boleto e-mail turned off. The
// text and the notification process are left joins, so a missing one gives an empty sender, which
// the caller checks. The lateral subquery takes just the linked note with the lowest sequence, so
// a title with several notes still gives one row, and ON TRUE keeps a title that has none.
QString TF_eDocImpressaoBoleto::SqlDadosEmail()
{
    return QStringLiteral(R"SQL(SELECT p.ENVIAR_EMAIL_BOLETO, p.ID_AUTO_TEXTO, a.ASSUNTO, a.MENSAGEM, pn.REMETENTE_DEFAULT,
       c.ID_ENTIDADE, c.RAZAO_SOCIAL, c.CGC CLIENTE_CNPJ, pn.ID_PROCESSO_NOTIFICACAO, t.CODIGO_EMPRESA,
       t.SEQUENCIAL_TITULO_RECEBER, e.CGC EMPRESA_CNPJ, e.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL,
       COALESCE(e.ENDERECO, '') || COALESCE(', ' || e.NUMERO, '') EMPRESA_ENDERECO, e.CEP EMPRESA_CEP, e.UF EMPRESA_UF,
       e.CIDADE EMPRESA_CIDADE, ns.NOTA_SAIDA, t.DATA_VENCIMENTO
  FROM ORVIK_FIN.TITULO_RECEBER t
  JOIN ORVIK_FIN.CLIENTE c ON c.CODIGO_CLIENTE = t.CODIGO_CLIENTE
  JOIN ORVIK_FIN.PARAMETROS p ON p.CODIGO_EMPRESA = t.CODIGO_EMPRESA AND p.ENVIAR_EMAIL_BOLETO = 1
  LEFT JOIN ORVIK.AUTO_TEXTO a ON a.ID_AUTO_TEXTO = p.ID_AUTO_TEXTO
  LEFT JOIN ORVIK.PROCESSO_NOTIFICACAO pn ON pn.ID_PROCESSO_NOTIFICACAO = a.ID_PROCESSO_NOTIFICACAO
  JOIN ORVIK_FIS.EMPRESA e ON e.CODIGO_EMPRESA = t.CODIGO_EMPRESA
  LEFT JOIN LATERAL (SELECT n.NOTA_SAIDA
                       FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER r
                       JOIN ORVIK_MAT.NOTA_SAIDA n ON n.SEQUENCIAL_NOTA_SAIDA = r.SEQUENCIAL_NOTA_SAIDA
                      WHERE r.SEQUENCIAL_TITULO_RECEBER = t.SEQUENCIAL_TITULO_RECEBER
                      ORDER BY r.SEQUENCIAL_NOTA_SAIDA LIMIT 1) ns ON TRUE
 WHERE t.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)SQL");
}

// The empty path makes the longer form obtain the file from carregarBoleto.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar)
{
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
}

// True does not prove that a message was queued: it also covers sending not requested, sending
// turned off for the company, and missing notification data. False means no sender or recipient,
// or that notificar returned false. Errors may also leave as exceptions.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString &Caminho, bool Enviar)
{
    // 1-2
    if (!Enviar)
        return true;
    const int comEmail =
        SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_FIN.TITULO_RECEBER t JOIN ORVIK_FIN.PARAMETROS p "
                                   "ON p.CODIGO_EMPRESA = t.CODIGO_EMPRESA AND p.ENVIAR_EMAIL_BOLETO = 1 "
                                   "WHERE t.SEQUENCIAL_TITULO_RECEBER = :T"),
                    {{QStringLiteral("T"), SequencialTitulo}})
            .toInt();
    // A company that does not send boletos by e-mail is a normal case, so it ends here without a
    // log entry or message.
    if (comEmail == 0)
        return true;

    // 3
    edoc::TManagerEdoc *manager = edoc::ManagerEdoc();
    qryDadosEmail->Close();
    qryDadosEmail->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    qryDadosEmail->Open();
    if (qryDadosEmail->IsEmpty()) {
        // The report goes to the manager's log when there is a manager. Otherwise the title
        // window's flag turns it into an exception for the caller to handle, and in the remaining
        // case a warning dialog is shown. Apart from the exception, the result is still true.
        if (manager) {
            manager->exibirLog(tr("Esta empresa não está com parâmetros de Notificação configurados."), Qt::red);
        } else {
            const QString m = tr("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.");
            if (ImpressaoBoletoPelaTelaTituloReceber)
                throw Error(m);
            MessageDlg(m, MsgDlgType::mtWarning, mbOK);
        }
        return true;
    }
    qryEntidade->Close();
    qryEntidade->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(qryDadosEmail->FieldValues(QStringLiteral("ID_ENTIDADE")));
    qryEntidade->Open();
    // An entity without addresses leaves the list empty, so the joined text is empty too and the
    // check below stops the sending.
    QStringList enderecos;
    for (qryEntidade->First(); !qryEntidade->Eof(); qryEntidade->Next())
        enderecos << qryEntidade->FieldByName(QStringLiteral("EMAIL")).AsString();
    const QString destinatario = enderecos.join(u';');
    Query &d = *qryDadosEmail;
    auto campo = [&d](const char *nome) { return d.FieldByName(QLatin1String(nome)).AsString(); };
    const QString remetente = campo("REMETENTE_DEFAULT");

    // 6: without sender or recipients nothing is queued; the manager's log says why.
    if (remetente.trimmed().isEmpty() || destinatario.trimmed().isEmpty()) {
        if (manager) {
            // Read only to name the note in the log. If no note matches, the map has no values and
            // the messages show an empty number and series.
            const QVariantMap nfe = SelectRow(
                QStringLiteral("SELECT n.NOTA_SAIDA NUMERO_DOCUMENTO, n.SERIE FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER r "
                               "JOIN ORVIK_MAT.NOTA_SAIDA n ON n.SEQUENCIAL_NOTA_SAIDA = r.SEQUENCIAL_NOTA_SAIDA "
                               "JOIN ORVIK_NFE.NOTA_FISCAL f ON f.SEQUENCIAL_NOTA_SAIDA = n.SEQUENCIAL_NOTA_SAIDA "
                               "AND f.SITUACAO = 'A' WHERE r.SEQUENCIAL_TITULO_RECEBER = :T "
                               "ORDER BY n.SEQUENCIAL_NOTA_SAIDA LIMIT 1"),
                {{QStringLiteral("T"), SequencialTitulo}});
            const QString nota = nfe.value(QStringLiteral("NUMERO_DOCUMENTO")).toString();
            const QString serie = nfe.value(QStringLiteral("SERIE")).toString();
            // Two separate tests, so both messages are logged when sender and recipient are both
            // missing.
            if (remetente.trimmed().isEmpty())
                manager->exibirLog(tr("É necessário informar o email do remetente(Processo Notificação 1) para a NFe ") +
                                       nota + tr(" série ") + serie,
                                   Qt::red);
            if (destinatario.trimmed().isEmpty())
                manager->exibirLog(tr("É necessário informar o email do destinatário(Grupo Financeiro dos emails da "
                                      "Entidade) para a NFe ") +
                                       nota + tr(" série ") + serie,
                                   Qt::red);
        }
        return false;
    }

    // 4
    TListaObjetos<TNotificacoes> lista;
    // The conversion to an integer keeps all digits: QString::number on the double itself would
    // turn 1234567 into "1.23457e+06".
    const QString chave = QString::number(qint64(SequencialTitulo));
    // `n` refers to the entry held by the list, so the fields set from here on are the ones
    // notificar receives.
    TNotificacoes &n = lista.Add(chave, TNotificacoes{});
    n.chave = chave;
    n.tabela = QStringLiteral("ORVIK_FIN.TITULO_RECEBER");
    n.remetente = remetente;
    n.destinatario = destinatario;
    n.assunto = campo("ASSUNTO");
    n.mensagem = campo("MENSAGEM");
    n.nome = campo("RAZAO_SOCIAL");
    n.codigoEmpresa = d.FieldValues(QStringLiteral("CODIGO_EMPRESA"));
    n.idProcesso = d.FieldValues(QStringLiteral("ID_PROCESSO_NOTIFICACAO"));
    n.Entidade.idEntidade = d.FieldValues(QStringLiteral("ID_ENTIDADE"));
    const struct {
        const char *tag, *coluna;
    } tags[] = {
        {"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"},
        {"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"},
        {"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"},
        {"<EMPRESA_CEP>", "EMPRESA_CEP"},
        {"<EMPRESA_UF>", "EMPRESA_UF"},
        {"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
        {"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"},
        {"<CLIENTE_RAZAO_SOCIAL>", "RAZAO_SOCIAL"},
    };
    // The customer's name comes from RAZAO_SOCIAL, which has no prefix in the query, unlike the
    // company's columns.
    for (const auto &t : tags)
        n.Entidade.adicionarTag(QString::fromLatin1(t.tag), campo(t.coluna));
    // SqlDadosEmail brings no balance or credit columns, so these tags are registered with an
    // empty text instead of being left out.
    for (const char *vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        n.Entidade.adicionarTag(QString::fromLatin1(vazia), QString());
    const QDateTime vencimento = d.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime();
    // A title without a due date gives an invalid date, which becomes an empty text.
    n.Entidade.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"),
                            vencimento.isValid() ? DateToStr(vencimento.date()) : QString());
    n.Entidade.adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), campo("NOTA_SAIDA"));
    // Comes after the address check, so no boleto is produced for a message that cannot be sent. A
    // path from the caller is used as it is.
    const QString arquivo = Caminho.isEmpty() ? carregarBoleto(SequencialTitulo) : Caminho;
    // With no file the message is still queued, but without an attachment and without the
    // <LISTA_ANEXO> tag.
    if (!arquivo.isEmpty()) {
        TAnexo anexo;
        // The bare file name, such as "15.pdf" from "out/15.pdf", is the list key and the tag's
        // text; the full path stays in caminhoArquivo.
        anexo.nomeArquivo = QFileInfo(arquivo).fileName();
        anexo.caminhoArquivo = arquivo;
        anexo.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(arquivo);
        n.ListaAnexos.Add(anexo.nomeArquivo.toString(), anexo);
        n.Entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), anexo.nomeArquivo);
    }

    // 5
    auto *notify = CreateForm<TF_Notify>();
    bool ok = false;
    try {
        ok = notify->notificar(lista);
    } catch (...) {
        // Frees the form on the failure path as well, then passes the same exception on to the
        // caller.
        notify->Free();
        throw;
    }
    notify->Free();
    return ok;
}
