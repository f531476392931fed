// TF_eDoc: the carrier e-mail of the loads whose notes were sent, queued as
// notification rows, and the small checks and lookups the load, cancellation
// and print operations call.
#include "edoc/window/U_eDoc.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/GridView.h"
#include "framework/ui/RichLog.h"

#include <QRegularExpression>
#include <QTabWidget>

using namespace orvik;

namespace {

// Replaces every occurrence of a tag, whatever its case.
void troca(QString &texto, const QString &marca, const QString &valor)
{
    // The tag is escaped so that it is matched as literal text and not read as a pattern. The
    // search ignores case and covers the whole text, so a template that writes Placa_Veiculo in
    // its tag is filled in the same way as one that writes placa_veiculo.
    texto.replace(QRegularExpression(QRegularExpression::escape(marca), QRegularExpression::CaseInsensitiveOption), valor);
}

} // namespace

// Goes from the notes to their loads and then back to every note of those loads. The authorised
// notes only decide which loads are reported. The message lists come from a fresh query over the
// whole load, so a note that is not in notas can still appear in an e-mail. Rows are added to
// ORVIK.NOTIFICACAO with ENVIADO 0; no mail is sent from this method. The cursor of notas ends
// past its last row.
void TF_eDoc::EnviarEmailTransportadora(Query &notas)
{
    // Key 15 of ORVIK.CLAUSULA_IN is emptied before it is filled, because rows left from an
    // earlier call would bring their loads into this one. When no note has status A the key stays
    // empty, the query below finds nothing and the method ends without a log line.
    LimpaClausulaIn(15);
    for (notas.First(); !notas.Eof(); notas.Next())
        if (notas.FieldByName("SITUACAO").AsString() == QLatin1String("A"))
            InsereClausulaIn(15, notas.FieldByName("ID_NOTA_FISCAL").AsFloat());

    Query linhas;
    linhas.RequestLive = false;
    // The grouping loop further down depends on this ORDER BY: load first, then carrier, so that
    // the rows of one message are adjacent. Carriers whose ENVIAR_EMAIL_TRANSPORTADORA is null or
    // not 1 drop out in the join. The electronic note is joined with LEFT JOIN, so an outgoing
    // note of the load without one is still listed, with its access key and ID_NOTA_FISCAL null.
    linhas.SQL.Assign(
        {"SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, E.E_MAIL,",
         "  NS.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA, NS.DATA_EMISSAO, NF.CHAVE_ACESSO, NS.PESO_BRUTO, NS.VALOR_TOTAL,",
         "  R.PLACA_VEICULO, T.RAZAO_SOCIAL, NF.ID_NOTA_FISCAL",
         "FROM ORVIK_VEN.ROMANEIO R",
         "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO",
         "JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA",
         "  AND NVL(T.ENVIAR_EMAIL_TRANSPORTADORA, 0) = 1",
         "LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE",
         "LEFT JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA",
         "WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT N2.SEQUENCIAL_ROMANEIO FROM ORVIK.CLAUSULA_IN CI",
         "  JOIN ORVIK_NFE.NOTA_FISCAL F2 ON F2.ID_NOTA_FISCAL = CI.NUMERO",
         "  JOIN ORVIK_MAT.NOTA_SAIDA N2 ON N2.SEQUENCIAL_NOTA_SAIDA = F2.SEQUENCIAL_NOTA_SAIDA WHERE CI.CHAVE = 15)",
         "ORDER BY R.SEQUENCIAL_ROMANEIO DESC, T.SEQUENCIAL_TRANSPORTADORA, NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA"});
    linhas.Open();
    if (linhas.IsEmpty())
        return;
    exibirLog(tr("Enviando e-mail para Transportadora ..."), Qt::black);

    // Reads from whatever row linhas stands on at the moment of the call, so its results change
    // after each Next.
    auto campo = [&linhas](const char *c) { return linhas.FieldByName(QLatin1String(c)).AsString(); };
    linhas.First();
    while (!linhas.Eof()) {
        // One message: the notes of one load and carrier, at most ten.
        const QString romaneio = campo("SEQUENCIAL_ROMANEIO");
        // Load and carrier are copied here because they are the group key: the inner loop compares
        // each new row with these copies while the cursor moves on.
        const QString transportadora = campo("SEQUENCIAL_TRANSPORTADORA");
        const double empresa = linhas.FieldByName("CODIGO_EMPRESA").AsFloat();
        // The template belongs to the carrier through ID_AUTO_TEXTO. An empty map means that no
        // template row was found; that is tested only after the notes of the group have been read.
        const QVariantMap modelo = SelectRow(
            QStringLiteral("SELECT ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO FROM ORVIK.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID"),
            {{QStringLiteral("ID"), linhas.FieldByName("ID_AUTO_TEXTO").Value()}});
        Query dados;
        dados.RequestLive = false;
        // Gives one row per address registered for the carrier's entity, with the company name and
        // sender repeated on each. The company is an inner join, so an unknown company code also
        // leaves the result empty, just as a carrier without addresses does.
        dados.SQL.Assign({"SELECT EM.RAZAO_SOCIAL, EM.MAIL_FATURAMENTO_SAIDA REMETENTE, M.EMAIL DESTINO",
                          "FROM ORVIK_VEN.TRANSPORTADORA T",
                          "JOIN ORVIK_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = T.ID_ENTIDADE",
                          "JOIN ORVIK_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = :EMPRESA",
                          "WHERE T.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA ORDER BY M.ID_ENTIDADE_EMAIL"});
        dados.ParamByName("EMPRESA").SetAsFloat(empresa);
        dados.ParamByName("TRANSPORTADORA").SetAsFloat(linhas.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat());
        dados.Open();
        const QString empresaNome = dados.IsEmpty() ? QString() : dados.FieldByName("RAZAO_SOCIAL").AsString();
        QString assunto = modelo.value(QStringLiteral("ASSUNTO")).toString();
        QString mensagem = modelo.value(QStringLiteral("MENSAGEM")).toString();
        // These tags must be filled while linhas is still on the first row of the group. After the
        // inner loop the cursor is on the next group or at the end, and the plate and carrier name
        // would no longer be those of this message. The tag for the note list is handled later,
        // and only in the body, because the list does not exist yet.
        for (QString *texto : {&assunto, &mensagem}) {
            troca(*texto, QStringLiteral("<placa_veiculo>"), campo("PLACA_VEICULO"));
            troca(*texto, QStringLiteral("<sequencial_romaneio>"), romaneio);
            troca(*texto, QStringLiteral("<razao_social_empresa>"), empresaNome);
            troca(*texto, QStringLiteral("<razao_social_transportadora>"), campo("RAZAO_SOCIAL"));
        }

        QString lista;
        QString chave;
        int notasDoGrupo = 0;
        bool continua = false;
        // Collects the rows of the current load and carrier. With 23 notes, the passes of the
        // outer loop take 10, 10 and 3 notes, giving three messages.
        while (!linhas.Eof() && campo("SEQUENCIAL_ROMANEIO") == romaneio &&
               campo("SEQUENCIAL_TRANSPORTADORA") == transportadora) {
            // The limit is tested after the loop condition, so it is reached only when an eleventh
            // row of the same group exists. A group of exactly 10 notes ends without the
            // continuation mark. The break comes before Next, leaving the cursor on the eleventh
            // note, where the next message begins.
            if (notasDoGrupo == 10) {
                continua = true;
                break;
            }
            lista += QStringLiteral("     Pedido: ") + campo("SEQUENCIAL_PEDIDO") + QStringLiteral("\r\n") +
                     QStringLiteral("     Nota: ") + campo("NOTA_SAIDA") + QStringLiteral("\r\n") +
                     QStringLiteral("     Data: ") +
                     linhas.FieldByName("DATA_EMISSAO").AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral("\r\n") + QStringLiteral("     Chave de Acesso: ") + campo("CHAVE_ACESSO") +
                     QStringLiteral("\r\n") + QStringLiteral("     Peso Bruto: ") + campo("PESO_BRUTO") +
                     QStringLiteral(" Kg \r\n") + QStringLiteral("     Valor Total: R$ ") + campo("VALOR_TOTAL") +
                     QStringLiteral("\r\n\r\n");
            // Overwritten on each pass, so the notification ends up keyed to the last note listed
            // in the message.
            chave = campo("ID_NOTA_FISCAL");
            ++notasDoGrupo;
            linhas.Next();
        }
        if (continua)
            lista += QStringLiteral("CONTINUE...");
        troca(mensagem, QStringLiteral("<lista_dados_notas>"), lista);

        // Both configuration checks stand after the inner loop on purpose. By now the cursor has
        // passed the rows of this group, so continue moves on to the next one. Placed before that
        // loop, continue would return to the same row and never end. A group split over several
        // messages logs the warning once for each.
        if (modelo.isEmpty()) {
            exibirLog(tr("Texto de E-mail da Transportadora (%1) não configurado!").arg(transportadora), Qt::red);
            continue;
        }
        if (dados.IsEmpty()) {
            exibirLog(tr("Nenhum e-mail da Transportadora (%1) configurado!").arg(transportadora), Qt::red);
            continue;
        }
        bool algum = false;
        // Each address gets its own transaction and its own try block, so a failure on one is
        // logged and the remaining addresses are still tried.
        for (dados.First(); !dados.Eof(); dados.Next()) {
            try {
                Transaction t(*Database::Find(QStringLiteral("Data_Base")));
                Query q;
                // DATA_CRIACAO holds the date without a time of day, since CURRENT_DATE is cast to
                // a timestamp. CHAVE is the ID_NOTA_FISCAL gathered above, matching the table
                // named in TABELA.
                q.SQL.Assign({"INSERT INTO ORVIK.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,",
                              "  USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE,",
                              "  CODIGO_EMPRESA)",
                              "VALUES (NEXTVAL('ORVIK.SQ_NOTIFICACAO'), :PROCESSO, CAST(CURRENT_DATE AS TIMESTAMP),",
                              "  TRIM(SESSION_USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0,",
                              "  'ORVIK_NFE.NOTA_FISCAL', :CHAVE, :EMPRESA)"});
                q.ParamByName("PROCESSO").SetValue(modelo.value(QStringLiteral("ID_PROCESSO_NOTIFICACAO")));
                q.ParamByName("REMETENTE").SetAsString(dados.FieldByName("REMETENTE").AsString());
                q.ParamByName("DESTINATARIO").SetAsString(dados.FieldByName("DESTINO").AsString());
                q.ParamByName("ASSUNTO").SetAsString(assunto);
                q.ParamByName("MENSAGEM").SetAsString(mensagem);
                q.ParamByName("CHAVE").SetAsString(chave);
                q.ParamByName("EMPRESA").SetAsFloat(empresa);
                q.ExecSQL();
                t.Commit();
                // Reached only once the commit has returned, so the success line below appears
                // when at least one address was really queued.
                algum = true;
            } catch (const std::exception &) {
                exibirLog(tr("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"), Qt::red);
            }
        }
        if (algum)
            exibirLog(tr("E-mail do Romaneio (%1) enviado para Transportadora (%2).").arg(romaneio, transportadora),
                      Qt::darkGreen);
    }
    // Written whenever there were rows to treat, even if each group was skipped or failed.
    exibirLog(tr("Envio de email para Transportadora finalizado."), Qt::black);
}

void TF_eDoc::btnExportaRomaneioExcelClick(QObject *)
{
    // Active is tested first, so that IsEmpty is asked only of an open query; a closed or empty
    // load grid exports nothing.
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
        ExportaGridExcel(cxGridDBTRomaneio);
}

// True when the order of the note has at least one item in the return occurrence table. The link
// goes through the order number and not the note, so an occurrence recorded for the order counts
// for each note issued from it.
bool TF_eDoc::VerificaBO(int AID_NFe)
{
    return SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_NFE.NOTA_FISCAL NF\n"
                                      "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
                                      "JOIN ORVIK_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B ON B.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
                                      "WHERE NF.ID_NOTA_FISCAL = :ID"),
                       {{QStringLiteral("ID"), AID_NFe}})
               .toInt() > 0;
}

// Counts the titles that are still open, those with a null DATA_BAIXA, and answers true when there
// are none. The caller must have filled key 9 first, with SEQUENCIAL_NOTA_SAIDA values and not the
// ID_NOTA_FISCAL values used for key 15. An empty key, or notes without titles, also gives true.
bool TF_eDoc::titulosReceberBaixados()
{
    return SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK.CLAUSULA_IN CI\n"
                                      "JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = CI.NUMERO\n"
                                      "JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                                      "WHERE CI.CHAVE = 9 AND T.DATA_BAIXA IS NULL"))
               .toInt() == 0;
}

// A partial receipt is enough: one title of the CT-e with a received amount above zero makes the
// answer true. A CT-e without titles gives false.
bool TF_eDoc::tituloCTeRecebido(double id_cte)
{
    return SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_FIS.CTE_TITULO_RECEBER CT\n"
                                      "WHERE CT.ID_CTE = :ID\n"
                                      "  AND PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(CT.SEQUENCIAL_TITULO_RECEBER) > 0"),
                       {{QStringLiteral("ID"), id_cte}})
               .toInt() > 0;
}

// True when at least one order item of the load has a lot row whose product exists. The other
// joins are inner joins and therefore also filter: an item without an entry in
// CONTA_CORRENTE_PRODUTO, or whose product has no material or item type, is not counted even if it
// has lots.
bool TF_eDoc::romaneioPossuiItensLote(double sequencial_romaneio)
{
    return SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_VEN.PEDIDO P\n"
                                      "JOIN ORVIK_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                      "JOIN ORVIK_VEN.CONTA_CORRENTE_PRODUTO CCP ON CCP.SEQ_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
                                      "JOIN ORVIK_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO\n"
                                      "JOIN ORVIK_MAT.MATERIAL M ON M.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
                                      "JOIN ORVIK_FIS.TIPO_ITEM_EFD T ON T.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD\n"
                                      "WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
                                      "  AND EXISTS (SELECT 1 FROM ORVIK_VEN.ITEM_PEDIDO_LOTE L\n"
                                      "    JOIN ORVIK_VEN.PRODUTO LP ON LP.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
                                      "    WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)"),
                       {{QStringLiteral("ROMANEIO"), sequencial_romaneio}})
               .toInt() > 0;
}

// The two output arguments are written only when the MDF-e exists. On false they keep the caller's
// values, so the result must be tested before they are used. A null model in the table is returned
// as 58.
bool TF_eDoc::retornarEmpresaModeloMDFe(double id_mdfe, double &codigo_empresa, QString &modelo)
{
    const QVariantMap mdfe = SelectRow(
        QStringLiteral("SELECT CODIGO_EMPRESA, NVL(MODELO_CODIGO_DOCUMENTO, '58') MODELO FROM ORVIK_FIS.MDFE WHERE ID_MDFE = :ID"),
        {{QStringLiteral("ID"), id_mdfe}});
    if (mdfe.isEmpty())
        return false;
    codigo_empresa = mdfe.value(QStringLiteral("CODIGO_EMPRESA")).toDouble();
    modelo = mdfe.value(QStringLiteral("MODELO")).toString();
    return true;
}

QString TF_eDoc::impressoraEDocSelecionada()
{
    // An empty result means that no particular printer was chosen. It is returned when the manager
    // option is off, when nothing is selected (index below 0) and when the first entry of the list
    // (index 0) is selected.
    if (!chkUtilizarGerenciador->isChecked() || comboImpressora->ItemIndex() <= 0)
        return {};
    return comboImpressora->Text();
}

bool TF_eDoc::abaMDFeAtiva()
{
    // Two conditions are needed. The first says that the tab is offered in the tab bar. The second
    // is true only when its page is the one being shown, because QTabWidget hides the pages that
    // are not current.
    return PageControl1->isTabVisible(PageControl1->indexOf(TabSheetMDFe)) && TabSheetMDFe->isVisible();
}

// Reports failure only by throwing; a normal return means that the billing day is open and the
// note leaves on that same day. The status is checked before the dates, so a day that is not open
// is reported first even when the dates differ too.
void TF_eDoc::verificaDataFaturamento(const QString &data_faturamento, const QDate &data_saida, double codigo_empresa)
{
    const QDate faturamento = QDate::fromString(data_faturamento, QStringLiteral("dd/MM/yyyy"));
    const QVariantMap dia = SelectRow(QStringLiteral("SELECT SITUACAO FROM ORVIK_FIS.CONTROLE_DATA_FATURAMENTO\n"
                                                     "WHERE CODIGO_EMPRESA = :EMPRESA AND DATA_FATURAMENTO = :DATA"),
                                      {{QStringLiteral("EMPRESA"), codigo_empresa}, {QStringLiteral("DATA"), faturamento}});
    // A missing row, a blank status and P all count as a day that was not opened, and F as a
    // closed one. Any other status lets the check go on to the dates.
    const QString situacao = dia.value(QStringLiteral("SITUACAO")).toString().trimmed();
    if (dia.isEmpty() || situacao.isEmpty() || situacao == QLatin1String("P"))
        throw orvik::Error(tr("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "));
    if (situacao == QLatin1String("F"))
        throw orvik::Error(tr("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    const QString saida = data_saida.toString(QStringLiteral("dd/MM/yyyy"));
    // The two comparisons together demand equality: a note dated one day before the billing date
    // fails here, one dated a day after fails in the next test, and only the same day passes.
    if (data_saida < faturamento)
        throw orvik::Error(tr("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                              "escolhida na tela principal! (Data Saída Nota: %1 Data de Faturamento: %2)")
                               .arg(saida, data_faturamento));
    if (data_saida > faturamento)
        throw orvik::Error(tr("A Data Movimento %1 maior que a Data do Faturamento %2").arg(saida, data_faturamento));
}

void TF_eDoc::validarDataFaturamentoRomaneio()
{
    // Does nothing unless the billing date parameter is 1 and the load query is open.
    if (vParametroDataFaturamento != 1 || !Q_Romaneio->Active())
        return;
    const Field &forma = Q_Romaneio->FieldByName(QStringLiteral("FORMA_EMISSAO"));
    const Field &saida = Q_Romaneio->FieldByName(QStringLiteral("DATA_SAIDA_ENTRADA"));
    // Rows are read by record number, which runs from 1 to RecordCount inclusive, and not with
    // First and Next. Only rows with FORMA_EMISSAO 1 are checked. The first one that fails throws
    // out of the loop, so later rows are not examined.
    for (int recNo = 1; recNo <= Q_Romaneio->RecordCount(); ++recNo)
        if (Q_Romaneio->ValueAt(recNo, forma).toInt() == 1)
            verificaDataFaturamento(vDataFaturamento, Q_Romaneio->ValueAt(recNo, saida).toDate(), vCodigoEmpresa);
}
