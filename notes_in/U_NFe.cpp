/*
 * Turns a list of note numbers into one emitter text file, or into marks for the emitter, and
 * reports which notes were left out. gerarNFe puts the requested numbers under key 1 of
 * clausula_in, reads everything the notes need in a few statements, and builds the blocks in
 * memory from rows grouped by note. Key 2 receives the notes' ID_NOTA_FISCAL values, which the
 * conference print reads afterwards. The order matters at the end: copies are written, the file is
 * put in place, the transaction is committed, and only then are messages, missing notes and the
 * print shown.
 */
#include "notes_in/U_NFe.h"

#include "notes_in/ConferenciaNFe.h"
#include "notes_in/ConsultasNFe.h"
#include "notes_in/LayoutNFe.h"
#include "notes_in/U_NFe_Msg.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace orvik;
using namespace orvik::notas_entrada;

namespace {

// Longest observations text a note keeps, in characters; applied to the gathered texts and again
// once the reference text is joined to them.
constexpr int kTamanhoObservacoes = 4344;

// A requested note that exists, with what the final list shows if no block comes out for it.
struct Pedida {
    double sequencial = 0;
    QString numero, serie, destinatario;
};

// Runs `passo`; a failure leaves as a new error whose message is the phase's
// text followed by the failure's own.
template <typename F>
auto fase(const QString &mensagem, F &&passo)
{
    // Hands back whatever the step returns. Only Error is reworded; exceptions of other types pass
    // through unchanged.
    try {
        return passo();
    } catch (const Error &e) {
        throw Error(mensagem + e.Message());
    }
}

// The rows of a statement, with the parameters it names.
QList<LinhaNFe> linhas(Query &q, const QString &sql, const QVariantMap &parametros = {})
{
    QList<LinhaNFe> r;
    // A kind that has no statement for some part simply gets no rows for it.
    if (sql.isEmpty())
        return r;
    q.Close();
    q.SQL.SetText(sql);
    // Values whose name the statement does not use are skipped, so one call can serve the
    // differing statements of all kinds.
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        if (Param *p = q.GetParams().FindParam(it.key()))
            p->SetValue(it.value());
    q.Open();
    // The rows are gathered in a list before the query closes, which lets the caller reuse the
    // same Query for its next statement.
    for (q.First(); !q.Eof(); q.Next())
        r << LinhaNFe::Corrente(q);
    q.Close();
    return r;
}

// The rows of every note of the run by the note's sequential, in their order.
using PorNota = QHash<qint64, QList<LinhaNFe>>;
// Lets the note loop pick its rows from memory instead of querying once per note.
PorNota porNota(const QList<LinhaNFe> &todas)
{
    PorNota r;
    for (const LinhaNFe &l : todas)
        r[l.Valor("SEQUENCIAL_NOTA").toLongLong()] << l;
    return r;
}

// The numbers of a scratch key in one statement.
void insereClausulaIn(Query &q, int chave, const QList<double> &valores)
{
    // Writes one row per number: key 1 with 101 and 102 sends the list 101,102 and inserts two
    // rows. An empty list inserts nothing.
    if (valores.isEmpty())
        return;
    QStringList texto;
    // Format 'f' with no decimals keeps long numbers whole; the default format would turn 12345678
    // into 1.23457e+07.
    for (double v : valores)
        texto << QString::number(v, 'f', 0);
    q.Close();
    q.SQL.SetText("INSERT INTO orvik.clausula_in (chave, numero) "
                  "SELECT :CHAVE, CAST(x AS numeric) FROM unnest(string_to_array(:LISTA, ',')) x");
    q.ParamByName("CHAVE").SetValue(chave);
    q.ParamByName("LISTA").SetValue(texto.join(u','));
    q.ExecSQL();
}

// The user and load parts of the file name lose what a file name cannot hold.
QString semReservados(QString texto)
{
    static const QString reservados = QStringLiteral("\\/:*?\"<>|");
    // For example, a/b:c becomes abc.
    texto.removeIf([](QChar c) { return reservados.contains(c); });
    return texto;
}

} // namespace

TF_NFe::TF_NFe(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName("F_NFe");
    resize(420, 130);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP(" Nota Fiscal Eletrônica"));
    Panel_ToolBar->hide();
    auto *conteudo = kit.Make<QFrame>(this, "Panel_Conteudo");
    // The cast relies on the base form having a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addWidget(conteudo, 1);
    auto *corpo = new QVBoxLayout(conteudo);
    corpo->setContentsMargins(8, 8, 8, 8);
    Label_Busca = kit.Make<QLabel>(conteudo, "Label_Busca");
    kit.Caption(Label_Busca, QT_TR_NOOP("Buscando dados da Nota Fiscal"));
    Label_Monta = kit.Make<QLabel>(conteudo, "Label_Monta");
    kit.Caption(Label_Monta, QT_TR_NOOP("Montando estrutura do arquivo NFe"));
    Label_Grava = kit.Make<QLabel>(conteudo, "Label_Grava");
    kit.Caption(Label_Grava, QT_TR_NOOP("Gravando arquivo NFe"));
    Gauge1 = kit.Make<QProgressBar>(conteudo, "Gauge1");
    for (QWidget *w : {static_cast<QWidget *>(Label_Busca), static_cast<QWidget *>(Label_Monta),
                       static_cast<QWidget *>(Label_Grava), static_cast<QWidget *>(Gauge1)})
        corpo->addWidget(w);
    corpo->addStretch(1);

    Q_Nfe = new Query(this);
    Q_Nfe->setObjectName("Q_Nfe");
    Q_Nfe->SQL.SetText(QString::fromUtf8(kSqlConferenciaNotas));
    Q_ItemNfe = new Query(this);
    Q_ItemNfe->setObjectName("Q_ItemNfe");
    Q_ItemNfe->SQL.SetText(QString::fromUtf8(kSqlConferenciaItens));
    Q_Fatura = new Query(this);
    Q_Fatura->setObjectName("Q_Fatura");
    Q_Fatura->SQL.SetText(QString::fromUtf8(kSqlConferenciaFatura));
}

bool TF_NFe::Relatorio()
{
    // Closed first so that a second run reads the notes now under key 2 and not the rows of the
    // earlier print.
    Q_Nfe->Close();
    Q_Nfe->Open();
    if (Q_Nfe->IsEmpty())
        return false;
    // Declared before the preview, so the report outlives the window that shows it.
    const std::unique_ptr<report::Report> r = RelatorioConferencia(*Q_Nfe, *Q_ItemNfe, *Q_Fatura);
    TF_Preview preview(this);
    preview.Execute(*r);
    return true;
}

void TF_NFe::mostra(QLabel *label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->show();
    // The run occupies the interface thread, so pending paint events are handled here for the
    // label to appear. User input is held back, which keeps a click from starting something else
    // in the middle of a run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_NFe::gerarNFe(const QList<double> &nronf, const QString &tpnf, double nfini, int funcaoEmissor)
{
    const QString tipo = tpnf.trimmed().toUpper();
    // An unknown kind or a missing connection stops the run before any scratch key or file is
    // touched.
    const ConsultasNFe *c = ConsultasDoTipo(tipo);
    if (!c)
        throw Error(tr("Tipo de nota fiscal desconhecido para a NF-e: %1").arg(tpnf));
    Database *db = Database::Find(QStringLiteral("Data_Base"));
    if (!db)
        throw Error(tr("Sem conexão com o banco de dados."));

    // The maximum is at least 1, because a QProgressBar with a range of 0 to 0 turns into a busy
    // indicator.
    Gauge1->setRange(0, qMax(1, int(nronf.size())));
    Gauge1->setValue(0);
    Label_Busca->setText(nronf.size() == 1 ? tr("Buscando dados da Nota Fiscal") : tr("Buscando dados das Notas Fiscais"));
    Label_Busca->hide();
    Label_Monta->hide();
    Label_Grava->hide();

    Query q(this);
    const QList<LinhaNFe> parametros = linhas(
        q,
        "SELECT pasta_destino_nfe, COALESCE(identificacao_ambiente_nfe, 2) AS ambiente, ip_nfe, "
        "CAST(porta_nfe AS varchar) AS porta_nfe, "
        "tipo_emissor, imprime_danfe_conferencia FROM orvik_ven.parametros WHERE codigo_empresa = :CODIGO_EMPRESA",
        {{"CODIGO_EMPRESA", RetornaEmpresaCorrente()}});
    // A company without a parameters row gets a default-constructed row here.
    const LinhaNFe par = parametros.value(0);
    const QString pasta = par.Valor("pasta_destino_nfe").toString().trimmed();
    const int ambiente = par.Valor("ambiente").toInt();
    const int tipoEmissor = par.Valor("tipo_emissor").toInt();

    // The kind's statements receive no list of notes as a parameter, so key 1 must hold exactly
    // this run's numbers before the first of them runs.
    LimpaClausulaIn(1);
    insereClausulaIn(q, 1, nronf);
    // The requested notes that exist, in the order asked.
    const PorNota resumos = porNota(linhas(q, c->resumo));
    QList<Pedida> pedidas;
    // Walking nronf keeps the order asked; numbers without a summary row drop out here and are not
    // listed as missing later.
    for (double sequencial : nronf)
        for (const LinhaNFe &r : resumos.value(qint64(sequencial)))
            pedidas << Pedida{sequencial, r.Valor("numero").toString(), r.Valor("serie").toString(),
                              r.Valor("destinatario").toString()};

    mostra(Label_Busca);
    const QList<LinhaNFe> notas = fase(tr(" - Erro ao selecionar os dados da(s) nota(s): \r"), [&] {
        return linhas(q, c->cabecalho, {{"CODIGO_CHAVE", c->codigoChave}});
    });

    // What the blocks are made of, for every note at once.
    PorNota observacoes, complementos, referenciadas, itens, titulos;
    // Only type 2 builds blocks, so the other types skip these reads.
    if (!notas.isEmpty() && tipoEmissor == 2) {
        fase(tr(" - Erro ao selecionar as informações adicionais da nota: \r"), [&] {
            observacoes = porNota(linhas(q, c->observacoes, {{"TIPO", tipo}}));
            complementos = porNota(linhas(q, c->complemento));
        });
        fase(tr(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): \r"),
             [&] { referenciadas = porNota(linhas(q, c->referenciadas)); });
        fase(tr(" - Erro ao selecionar os dados do(s) item(ns) da nota: \r"),
             [&] { itens = porNota(linhas(q, c->itens)); });
        fase(tr(" - Erro ao selecionar as informações do(s) título(s): \r"),
             [&] { titulos = porNota(linhas(q, c->titulos)); });
    }

    // The copies wait for the file: a failed run leaves neither.
    Transaction tx(*db);
    QList<double> geradas;
    QStringList blocos;
    QString arquivo, temporario;
    if (!notas.isEmpty()) {
        if (funcaoEmissor == 1) {
            show();
            mostra(Label_Monta);
        }
        // Opposite extremes, so the first generated note sets both; 120, 118 and 125 end as 118
        // and 125.
        qint64 menor = 999999999, maior = 0;
        QString romaneio;
        // Marks left by an earlier run would otherwise be printed along with this one's.
        LimpaClausulaIn(2);
        const QString usuario = RetornaUsuarioBanco();
        QList<double> marcadas;
        QJsonArray copias;
        for (int indice = 0; indice < notas.size(); ++indice) {
            const LinhaNFe &h = notas.at(indice);
            const QVariant idNotaFiscal = h.Valor("ID_NOTA_FISCAL");
            // Marked before the emitter type is looked at, so type 1 marks its notes too, and so
            // does a type 2 note whose block later fails.
            if (!idNotaFiscal.isNull())
                marcadas << idNotaFiscal.toDouble();
            if (tipoEmissor == 1)
                continue;
            // Capped because the header statement decides the number of rows, while the maximum
            // comes from the numbers asked.
            Gauge1->setValue(qMin(Gauge1->maximum(), indice + 1));
            if (tipoEmissor != 2)
                continue;
            // The double matches the numbers in nronf and Pedida for the final comparison; the
            // integer below is the key of the grouped rows.
            const double sequencial = h.Valor("SEQUENCIAL_NOTA").toDouble();
            const qint64 chave = h.Valor("SEQUENCIAL_NOTA").toLongLong();
            NotaNFe nota;
            nota.cabecalho = h;
            QString extras;
            // Observation rows are separated by a blank, complement rows are joined as they come.
            for (const LinhaNFe &r : observacoes.value(chave))
                extras += r.Valor("TEXTO").toString() + u' ';
            for (const LinhaNFe &r : complementos.value(chave))
                extras += r.Valor("TEXTO").toString();
            nota.observacoes = extras.left(kTamanhoObservacoes);
            // The position counts every header row, including notes that end up without a block.
            nota.numero = NumeroNotaNFe(tipo, h.Valor("nNF").toLongLong(), nfini, ambiente, indice);
            nota.referenciadas = referenciadas.value(chave);
            if (!nota.referenciadas.isEmpty()) {
                QString cabecalho;
                // For kind A the first reference alone chooses the heading: D gives the return
                // text, C the complementary one, and another value gives no heading though the
                // references are still appended. Kinds other than DS and A add nothing.
                const QString primeiro = nota.referenciadas.first().Valor("tipo").toString().trimmed();
                if (tipo == u"DS")
                    cabecalho = QStringLiteral("Entrada devolução referente a:");
                else if (tipo == u"A" && primeiro == u"D")
                    cabecalho = QStringLiteral("Saída devolução referente a:");
                else if (tipo == u"A" && primeiro == u"C")
                    cabecalho = QStringLiteral("Nota Complementar referente a:");
                if (tipo == u"DS" || tipo == u"A")
                    for (const LinhaNFe &r : nota.referenciadas)
                        cabecalho += r.Valor("observacao").toString();
                // Cut again after joining, so the limit holds for the whole text and the end of
                // the reference part gives way first.
                nota.observacoes = (nota.observacoes.trimmed() + u' ' + cabecalho.trimmed())
                                       .trimmed()
                                       .left(kTamanhoObservacoes);
            }
            nota.itens = itens.value(chave);
            nota.titulos = titulos.value(chave);
            // No block means the note stays out of the file, the copies and geradas, which is how
            // it reaches the list of missing notes.
            const std::optional<QString> bloco = MontaBlocoNFe(tipo, nota);
            if (!bloco)
                continue;
            // geradas, copias and blocos grow together; the copy statement pairs keys and texts by
            // position, so none may be filled without the others.
            geradas << sequencial;
            menor = qMin(menor, nota.numero);
            maior = qMax(maior, nota.numero);
            // The last generated note's value is the one that goes into the file name.
            romaneio = h.Valor("SEQUENCIAL_ROMANEIO").toString();
            copias << CopiaNFe(*bloco);
            blocos << *bloco;
        }
        insereClausulaIn(q, 2, marcadas);
        // The copies in one statement: a note's text is one element of a JSON array.
        if (!geradas.isEmpty())
            fase(tr(" - Erro ao registro de log: \r"), [&] {
                QStringList chaves;
                for (double g : geradas)
                    chaves << QString::number(g, 'f', 0);
                q.Close();
                // Ordinality pairs the two lists: keys 101,102 with texts A and B store A for 101
                // and B for 102. A note generated before has its copy replaced. PostgreSQL refuses
                // to update the same row twice in one such statement, so the header statement must
                // give one row per note.
                q.SQL.SetText(QString("INSERT INTO %1 (%2, nfe, data_criacao, usuario_criacao) "
                                      "SELECT CAST(s AS numeric), t, LOCALTIMESTAMP(0), SESSION_USER "
                                      "FROM unnest(string_to_array(:CHAVES, ',')) WITH ORDINALITY a(s, i) "
                                      "JOIN json_array_elements_text(CAST(:TEXTOS AS json)) WITH ORDINALITY b(t, j) "
                                      "ON j = i "
                                      "ON CONFLICT (%2) DO UPDATE SET nfe = EXCLUDED.nfe, "
                                      "data_criacao = EXCLUDED.data_criacao, usuario_criacao = EXCLUDED.usuario_criacao")
                                  .arg(c->tabelaCopia, c->chaveCopia));
                q.ParamByName("CHAVES").SetValue(chaves.join(u','));
                q.ParamByName("TEXTOS").SetValue(QString::fromUtf8(QJsonDocument(copias).toJson(QJsonDocument::Compact)));
                q.ExecSQL();
            });
        mostra(Label_Grava);
        if (tipoEmissor == 2 && !blocos.isEmpty()) {
            arquivo = QString("NFe_%1-%2_%3_%4").arg(menor).arg(maior).arg(semReservados(usuario),
                                                                            RetornaDataHoraServidor().toString("ddMMyyyyHHmmss"));
            if (tipo == u"F")
                arquivo += "(Romaneio_" + semReservados(romaneio) + ")";
            arquivo += ".txt";
            const QString destino = QDir(pasta).filePath(arquivo);
            // The temporary file sits in the destination folder, so the rename only changes its
            // name and does not copy content.
            temporario = destino + ".tmp";
            QFile f(temporario);
            // The flush brings buffered write errors to light before the file gets its final name.
            const bool gravou = f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                                f.write(ArquivoNFe(blocos).toLatin1()) >= 0 && f.flush();
            f.close();
            // QFile::rename does not overwrite, so a file of the same name is removed first.
            if (!gravou || (QFile::exists(destino) && !QFile::remove(destino)) || !QFile::rename(temporario, destino)) {
                const QString causa = f.errorString();
                QFile::remove(temporario);
                throw Error(tr(" - Erro ao salvar o arquivo: ") + arquivo + u'\r' + tr("Verifique se o caminho ") + pasta +
                            tr(" está acessível.") + u'\r' + causa);
            }
            // From here the name points at the finished file, so that a failed commit removes that
            // one.
            temporario = destino;
        }
    }
    try {
        tx.Commit();
    } catch (...) {
        // Without its copies the file would tell the emitter of notes never recorded.
        if (!temporario.isEmpty())
            QFile::remove(temporario);
        throw;
    }
    if (!arquivo.isEmpty())
        MessageDlg(tr("Arquivo ") + arquivo + tr(" gerado com sucesso!") + u'\r' + tr("Salvo em: ") + pasta,
                   MsgDlgType::mtInformation, mbOK);

    // Other types leave geradas empty, and every note would be listed as missing.
    if (tipoEmissor == 2) {
        QList<QStringList> faltam;
        for (const Pedida &p : pedidas)
            if (!geradas.contains(p.sequencial))
                faltam << QStringList{QString::number(p.sequencial, 'f', 0), tr("Nota: ") + p.numero,
                                      tr("Série: ") + p.serie, tr("Destinatário: ") + p.destinatario};
        if (!faltam.isEmpty()) {
            auto *msg = CreateForm<TF_NFe_Msg>(this);
            msg->preencher_grid(faltam, int(faltam.size()));
            msg->ShowModal();
            msg->Free();
        }
    }
    hide();

    const bool conferencia = par.Valor("imprime_danfe_conferencia").toInt() == 1;
    // The print comes last in the condition, so it runs only for an interactive run with the
    // setting on.
    const bool impressas = funcaoEmissor == 1 && conferencia && Relatorio();
    // Sending is offered only when type 1 notes were actually found and printed.
    if (impressas && tipoEmissor == 1 &&
        MessageDlg(tr("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"), MsgDlgType::mtConfirmation,
                   mbYesNo) == mrYes)
        CurrentShell().Open("http://" + par.Valor("ip_nfe").toString().trimmed() + u':' +
                            par.Valor("porta_nfe").toString().trimmed() + "/orvik-nfe/");
    // Cleared only now, since Relatorio reads the marks under this key.
    LimpaClausulaIn(2);
}
