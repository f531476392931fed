// The boleto registration step of the window: the remittance type of the
// titles' account, the bank numbers, the registration of the titles at the
// boleto registration service and the print of what it registered.
#include "edoc/vendas/GanchosVendas.h"
#include "edoc/vendas/ServicosVendas.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/RichLog.h"

#include <QApplication>
#include <QDate>
#include <QThread>

using namespace orvik;

namespace orvik::edoc::vendas {

namespace {

// Visi switches both sections off before it switches one on, so the title query runs with a single
// criterion whatever was left on before.
const QStringList kSecoes{QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")};

// Every value of `campo` of `q` from its first row into scratch key `chave`.
void listarNaChave(int chave, Query &q, const QString &campo)
{
    // The key is emptied before the query is tested, so a closed query leaves an empty key and not
    // the numbers of an earlier listing.
    LimpaClausulaIn(chave);
    if (!q.Active())
        return;
    const Field &f = q.FieldByName(campo);
    // Rows are read by record number, counted from 1. Null values are skipped, so the key may hold
    // fewer numbers than the query has rows.
    for (int recNo = 1; recNo <= q.RecordCount(); ++recNo)
        if (!q.ValueAt(recNo, f).isNull())
            InsereClausulaIn(chave, q.ValueAt(recNo, f).toDouble());
}

} // namespace

// Closing and opening again makes the note query of the tab on show read the current load or note.
// With neither tab on show, nothing is opened or closed here, and Visi takes the selected notes
// instead.
void GanchosVendas::abrirNotasPlugBoleto()
{
    if (m_janela.TabSheetRomaneioVisible()) {
        Q_NotasPlugBoleto.Close();
        Q_NotasPlugBoleto.Open();
    } else if (m_janela.TabSheetNFeVisible()) {
        Q_NotaSaidaPlugBoleto.Close();
        Q_NotaSaidaPlugBoleto.Open();
    }
}

// The query text is asked of the service while FSQLPlugBoleto is blank and kept there afterwards.
// Setting it anew on each call drops what was changed in the query's text since, such as the ORDER
// BY that Visi appends to the query it is given.
void GanchosVendas::restaurarSQLParametrosPlugBoleto()
{
    Query &titulos = *m_janela.Q_ParametrosPlugBoleto;
    titulos.Close();
    if (m_janela.FSQLPlugBoleto.trimmed().isEmpty())
        m_janela.FSQLPlugBoleto = Servicos().SqlParametrosPlugBoleto();
    // Still blank after asking the service means that there is no registration; the title query is
    // then left closed.
    if (m_janela.FSQLPlugBoleto.trimmed().isEmpty())
        throw orvik::Error(tr("O registro de boletos (PlugBoleto) não está disponível nesta instalação."));
    titulos.SQL.SetText(m_janela.FSQLPlugBoleto);
    titulos.Open();
}

void GanchosVendas::fecharConsultasPlugBoleto()
{
    for (Query *q : {&Q_SolicitaPlugBoleto, m_janela.Q_ParametrosPlugBoleto, &Q_NotasPlugBoleto, &Q_NotaSaidaPlugBoleto,
                     &Q_Obs_Bancos})
        q->Close();
}

// The answer is "SM" without a query text, without titles, or when the account has no remittance
// type. Otherwise it is the trimmed type of the first title's account, which decides for all the
// titles. The note and title queries stay open on return.
QString GanchosVendas::retornarTipoRemessa()
{
    // Without the registration service the window issues its boletos itself.
    if (m_janela.FSQLPlugBoleto.trimmed().isEmpty() && Servicos().SqlParametrosPlugBoleto().trimmed().isEmpty())
        return QStringLiteral("SM");
    // The notes are opened before the titles because Visi fills its scratch key from their rows,
    // and a closed note query would give it an empty key.
    abrirNotasPlugBoleto();
    restaurarSQLParametrosPlugBoleto();
    Query &titulos = *m_janela.Q_ParametrosPlugBoleto;
    if (titulos.IsEmpty())
        return QStringLiteral("SM");
    titulos.First();
    const QString tipo = SelectValue(QStringLiteral("SELECT TIPO_REMESSA FROM ORVIK_FIN.CONTA_CORRENTE\n"
                                                    "WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
                                     {{QStringLiteral("CONTA"), titulos.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value()}})
                             .toString()
                             .trimmed();
    return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

// Ties the title query to the notes on show: key 9 with CRITERIO-01 on the load tab, key 10 with
// CRITERIO-00 on the others. The key is filled before the query runs, and the note query it is
// read from must already be open.
void GanchosVendas::Visi(Query &q)
{
    if (m_janela.TabSheetRomaneioVisible()) {
        listarNaChave(9, Q_NotasPlugBoleto, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
        AtivaSecoesSQL(&q, kSecoes, false);
        AtivaSecoesSQL(&q, {QStringLiteral("CRITERIO-01")}, true);
    } else {
        if (m_janela.TabSheetNFeVisible()) {
            listarNaChave(10, Q_NotaSaidaPlugBoleto, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
        } else {
            // Any other tab: the titles of the selected notes, never every open title.
            LimpaClausulaIn(10);
            // Key 1 holds the ids of the selected notes. The joins go from each note through its
            // SEQUENCIAL_NOTA_SAIDA to the related titles, and DISTINCT lists a title once even
            // when several notes share it.
            Query selecionados;
            selecionados.SQL.SetText(QStringLiteral(
                "SELECT DISTINCT R.SEQUENCIAL_TITULO_RECEBER FROM ORVIK.CLAUSULA_IN CI\n"
                "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
                "JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
                "WHERE CI.CHAVE = 1"));
            selecionados.Open();
            listarNaChave(10, selecionados, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
        }
        AtivaSecoesSQL(&q, kSecoes, false);
        AtivaSecoesSQL(&q, {QStringLiteral("CRITERIO-00")}, true);
    }
    // This adds a line at each call, so q must arrive with its base text; a second call over the
    // same text would leave two ORDER BY clauses.
    q.SQL.Add(QStringLiteral(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER "));
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(QDate::currentDate());
}

void GanchosVendas::Q_NotasPlugBoletoBeforeOpen(Query &)
{
    // Key 13 is refilled from the loads at each opening; with Q_Romaneio closed it is left empty.
    listarNaChave(13, *m_janela.Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"));
}

void GanchosVendas::Q_NotaSaidaPlugBoletoBeforeOpen(Query &q)
{
    // Without an open note the parameter gets 0, so the query can still be opened.
    const bool comNota = m_janela.Q_NFe->Active() && !m_janela.Q_NFe->IsEmpty();
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
        .SetAsFloat(comNota ? m_janela.Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat() : 0);
}

void GanchosVendas::Q_Obs_BancosBeforeOpen(Query &q)
{
    // Bank and account come from the current row of the title query; without a title both
    // parameters are null.
    Query &titulos = *m_janela.Q_ParametrosPlugBoleto;
    const bool comTitulo = titulos.Active() && !titulos.IsEmpty();
    q.ParamByName(QStringLiteral("BANCO")).SetValue(comTitulo ? titulos.FieldByName(QStringLiteral("CODIGO_BANCO")).Value() : QVariant());
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(comTitulo ? titulos.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value() : QVariant());
}

void GanchosVendas::Q_SolicitaPlugBoletoBeforeOpen(Query &)
{
    // The title query must still be open here, or key 12 ends up empty and there is nothing to
    // print.
    listarNaChave(12, *m_janela.Q_ParametrosPlugBoleto, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
}

// Opening the SELECT is what runs the database function, and the commit keeps its result. A
// failure becomes a red line and false, not an exception, so the caller's loop goes on to the next
// title.
bool GanchosVendas::gerarNossoNumero(double sequencial_titulo_receber)
{
    try {
        Transaction t(*Database::Find(QStringLiteral("Data_Base")));
        Query q;
        q.SQL.SetText(QStringLiteral("SELECT /*PRG# 9070*/ PKG_TITULO_RECEBER.GERANOSSONUMERO(:p_sequencial_titulo_receber)"));
        q.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(sequencial_titulo_receber);
        q.Open();
        t.Commit();
        return true;
    } catch (const std::exception &e) {
        // The cast to qint64 prints plain digits: as a double, 1234567 would read 1.23457e+06.
        logVermelho(tr("Não foi possível gerar o nosso número do título %1: %2")
                        .arg(QString::number(qint64(sequencial_titulo_receber)), mensagemDe(e)));
        return false;
    }
}

void GanchosVendas::incluirBoletosPlugBoleto()
{
    abrirNotasPlugBoleto();
    restaurarSQLParametrosPlugBoleto();
    Query &titulos = *m_janela.Q_ParametrosPlugBoleto;
    // Each title without a bank number gets its own, whatever the others have.
    QList<double> semNumero;
    const Field &numero = titulos.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"));
    const Field &titulo = titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    for (int recNo = 1; recNo <= titulos.RecordCount(); ++recNo) {
        const QString n = titulos.ValueAt(recNo, numero).toString().trimmed();
        // A lone dot counts as no number, just like a blank or null value.
        if (n.isEmpty() || n == QLatin1String("."))
            semNumero << titulos.ValueAt(recNo, titulo).toDouble();
    }
    if (!semNumero.isEmpty()) {
        for (double t : semNumero)
            gerarNossoNumero(t);
        // The titles are read again so that the registration receives the numbers just generated.
        restaurarSQLParametrosPlugBoleto();
    }
    m_janela.exibirLog(tr("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), Qt::black);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor on any way out, also when the registration or the print
    // throws.
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    Servicos().RegistraBoletosPlug(titulos, Q_Obs_Bancos, m_janela.RichProgresso);
    QThread::msleep(150);
    imprimirBoletosPlugBoleto();
    // The keys are cleared only after the print, since the print query's opening fills key 12 from
    // the titles.
    for (int chave : {9, 10, 12, 13})
        LimpaClausulaIn(chave);
    fecharConsultasPlugBoleto();
}

void GanchosVendas::imprimirBoletosPlugBoleto()
{
    Q_SolicitaPlugBoleto.Close();
    Q_SolicitaPlugBoleto.Open();
    if (Q_SolicitaPlugBoleto.IsEmpty())
        return;
    // The PDFs are fetched before the print is asked for, over the same open query.
    Servicos().BaixaPDFBoletosPlug(Q_SolicitaPlugBoleto);
    Servicos().ImprimeBoletosPlug(Q_SolicitaPlugBoleto, m_janela.RichProgresso);
}

} // namespace orvik::edoc::vendas
