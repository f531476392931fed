/*
 * Runs a selection list through a sending run: the user marks rows, and the marked ones are
 * gathered as ids, optionally regenerated in the database, then passed to callbacks and queries
 * supplied through Manager. Both kinds of run go through ProcessaNotas, which locks editing, fills
 * the scratch keys, filters the list to the marked rows and copies the resulting log back. The
 * flag vEnviandoSefaz ties the parts together: the list's AfterScroll counts a move as a sent
 * document only while it is true. Code that moves over the list for another purpose therefore has
 * to lower the flag and put it back.
 */
#include "edoc/dialogs/U_eDocContingenciaEPEC.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Guard.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/GridView.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"

#include <QFont>
#include <QLabel>
#include <QTextCursor>

using namespace orvik;

namespace {

// Reads from the current row and gives 0 when the list is closed or empty, so the counters can be
// drawn at any time without a field access on a missing row.
int inteiro(Query &q, const char *coluna)
{
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QLatin1String(coluna)).AsInteger() : 0;
}

} // namespace

TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(QWidget *owner) : TCF_eDocContingenciaEPEC(owner) {}

void TF_eDocContingenciaEPEC::FormCreate(QObject *Sender)
{
    TCF_eDocContingenciaEPEC::FormCreate(Sender);
    vEnviandoSefaz = false;
    qtdEnvio = 0;
    // ProcessaNotas empties keys 1 and 10 but not key 2, so ids gathered under key 2 add up from
    // one run to the next, while key 1 holds just the current run.
    LimpaClausulaIn(2);
    FirstTabField = cxGrid1;
    B_Transmitir->OnClick = [this](QObject *s) { B_TransmitirClick(s); };
    B_Resolver->OnClick = [this](QObject *s) { B_ResolverClick(s); };
    B_Localiza->OnClick = [this](QObject *s) { B_LocalizaClick(s); };
    btnSelecionarTodos->OnClick = [this](QObject *) { MarcaSelecao(SelecionarTodos); };
    btnDesmarcarTodos->OnClick = [this](QObject *) { MarcaSelecao(DesmarcarTodos); };
    btnInverterSelecao->OnClick = [this](QObject *) { MarcaSelecao(InverterSelecao); };
    btnExportarExcel->OnClick = [this](QObject *) {
        if (Q_Notas->Active() && !Q_Notas->IsEmpty())
            ExportaGridExcel(cxGrid1);
    };
    Q_Notas->AfterOpen = [this](Query &) { atualizaContadores(); };
    // While a run is under way each move of the resolve over the list counts a sent document.
    Q_Notas->AfterScroll = [this](Query &) {
        if (!vEnviandoSefaz)
            return;
        // The cap keeps extra moves from pushing the count past the list's total: with QTD_TOTAL
        // at 5, a count of 4 becomes 5 and a further move leaves it at 5.
        qtdEnvio = std::min(qtdEnvio + 1, inteiro(*Q_Notas, "QTD_TOTAL"));
        atualizaContadores();
    };
}

void TF_eDocContingenciaEPEC::FormShow(QObject *Sender)
{
    TCF_eDocContingenciaEPEC::FormShow(Sender);
    abreLista();
}

void TF_eDocContingenciaEPEC::abreLista()
{
    // Closing first makes Open run the query again. The marks exist only in the loaded rows, so
    // they are lost here; AfterOpen then redraws the counters.
    Q_Notas->Close();
    Q_Notas->Open();
}

void TF_eDocContingenciaEPEC::atualizaContadores()
{
    lblEnviados->setText(tr("Documentos Enviados:") + QLatin1Char(' ') + QString::number(qtdEnvio) +
                         QStringLiteral(" / ") + QString::number(inteiro(*Q_Notas, "QTD_TOTAL")));
    lblAutorizados->setText(tr("Autorizados:") + QLatin1Char(' ') +
                            QString::number(inteiro(*Q_Notas, "QTD_AUTORIZADOS")));
    lblComErro->setText(tr("Com Erro:") + QLatin1Char(' ') + QString::number(inteiro(*Q_Notas, "QTD_ERROS")));
}

void TF_eDocContingenciaEPEC::MarcaSelecao(int tipo)
{
    if (!Q_Notas->Active())
        abreLista();
    Q_Notas->First();
    DataSetModel *modelo = cxGridDBTNotas->Site()->Model();
    // Record numbers are gathered before the first edit, so the row order being followed is not
    // read from the model while the posts are changing the data beneath it.
    QList<int> registros;
    for (int linha = 0, n = modelo->rowCount(); linha < n; ++linha)
        registros << modelo->RecNoOfRow(linha);
    Field &sel = Q_Notas->FieldByName(QStringLiteral("SEL"));
    const bool enviando = vEnviandoSefaz;
    vEnviandoSefaz = false;   // marking is no sending
    Q_Notas->DisableControls();
    try {
        for (int recNo : registros) {
            Q_Notas->SetRecNo(recNo);
            // A null mark counts as unmarked. Inverting rows that hold 1, 0 and null gives 0, 1
            // and 1.
            const bool marcada = !sel.IsNull() && sel.AsInteger() == 1;
            Q_Notas->Edit();
            sel.SetAsInteger(tipo == InverterSelecao ? (marcada ? 0 : 1) : (tipo == SelecionarTodos ? 1 : 0));
            Q_Notas->Post();
        }
    } catch (...) {
        // Both exits must undo DisableControls and restore the flag, or the grid would stay frozen
        // and later moves would be counted wrongly. Rows posted before the failure keep their new
        // mark.
        Q_Notas->EnableControls();
        vEnviandoSefaz = enviando;
        throw;
    }
    Q_Notas->EnableControls();
    vEnviandoSefaz = enviando;
}

// Works on the list's current row and does not move it, so ProcessaNotas can call it inside its
// own loop. The database functions are run through SELECT, for their effect; their results are not
// read.
void TF_eDocContingenciaEPEC::RegerarNFe()
{
    const double id = Q_Notas->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
    const QString origem = Q_Notas->FieldByName(QStringLiteral("ORIGEM")).AsString().trimmed();
    const double nota = Q_Notas->FieldByName(QStringLiteral("SEQUENCIAL_NOTA")).AsFloat();
    Database &base = *Q_Notas->GetDatabase();
    try {
        Transaction transacao(base);
        base.Execute(QStringLiteral("SELECT PKG_RPL.ENABLE_REPLICATION_MODE()"));
        try {
            Query q;
            q.SetDatabase(&base);
            q.SQL.SetText(QStringLiteral("SELECT PKG_NOTA_FISCAL.GERAR_NFE(:NOTA, :ORIGEM, 1)"));
            q.ParamByName(QStringLiteral("NOTA")).SetAsFloat(nota);
            q.ParamByName(QStringLiteral("ORIGEM")).SetAsString(origem);
            q.Open();
            // The note's items from the tables of its origin ("FE": species and description items).
            Query itens;
            itens.SetDatabase(&base);
            itens.RequestLive = false;
            itens.SQL.SetText(QStringLiteral("SELECT ORIGEM, ITEM FROM PKG_ITEM_NOTA.ITENS_ORIGEM(:NOTA, :ORIGEM)\n"
                                             " ORDER BY NUMERO"));
            itens.ParamByName(QStringLiteral("NOTA")).SetAsFloat(nota);
            itens.ParamByName(QStringLiteral("ORIGEM")).SetAsString(origem);
            itens.Open();
            for (; !itens.Eof(); itens.Next()) {
                Query item;
                item.SetDatabase(&base);
                item.SQL.SetText(QStringLiteral("SELECT PKG_ITEM_NOTA.GERAR_ITEM_NFE(:ITEM, :ORIGEM, 1)"));
                item.ParamByName(QStringLiteral("ITEM")).SetAsFloat(itens.FieldByName(QStringLiteral("ITEM")).AsFloat());
                item.ParamByName(QStringLiteral("ORIGEM")).SetAsString(itens.FieldByName(QStringLiteral("ORIGEM")).AsString());
                item.Open();
            }
            base.Execute(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
        } catch (...) {
            // An error while leaving replication mode is swallowed on purpose, so that the rethrow
            // below carries the failure that really stopped the work. Commit is not reached on
            // this path.
            try {
                base.Execute(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
            } catch (...) {
            }
            throw;
        }
        transacao.Commit();
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        throw Error(tr("Não foi possível regerar a NF-e %1 (nota %2): %3")
                        .arg(Q_Notas->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString())
                        .arg(id, 0, 'f', 0)
                        .arg(ExceptionMessage(e)));
    }
}

void TF_eDocContingenciaEPEC::habilitaEdicao(bool habilitar)
{
    B_Transmitir->setEnabled(habilitar);
    B_Resolver->setEnabled(habilitar);
    // Only the mark is ever editable; a run leaves none.
    cxGridDBTNotas->ColumnByFieldName(QStringLiteral("SEL"))->SetReadOnly(!habilitar);
}

void TF_eDocContingenciaEPEC::ProcessaNotas(bool regerar)
{
    habilitaEdicao(false);
    vEnviandoSefaz = true;
    // The destructor runs on every way out, including an exception from the regeneration or the
    // resolve, so the full list and the buttons come back in each case.
    struct Reabilita {
        TF_eDocContingenciaEPEC *f;
        ~Reabilita()
        {
            f->Q_Notas->SetFiltered(false);
            f->habilitaEdicao(true);
            f->vEnviandoSefaz = false;
            f->RichProgresso->setFocus();
        }
    } reabilita{this};

    if (!Q_Notas->Active())
        abreLista();
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    {
        const bool enviando = vEnviandoSefaz;
        vEnviandoSefaz = false;   // walking the list to collect is no sending
        // Ends with the enclosing block, so counting is on again before the resolve starts. If
        // RegerarNFe raises, this guard unwinds before Reabilita, which leaves the flag false.
        struct Volta {
            bool &v;
            bool antes;
            ~Volta() { v = antes; }
        } volta{vEnviandoSefaz, enviando};
        for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next()) {
            if (Q_Notas->FieldByName(QStringLiteral("SEL")).AsInteger() != 1)
                continue;
            // Each note commits by itself. If the third of five marked notes fails, the first two
            // stay regenerated, the exception ends the run and nothing reaches the resolve.
            if (regerar)
                RegerarNFe();
            const double id = Q_Notas->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
            InsereClausulaIn(1, id);
            InsereClausulaIn(2, id);
        }
    }
    qtdEnvio = 0;
    atualizaContadores();
    RichProgresso->Limpa();
    AdicionaLinhaLog(RichProgresso, tr("Aguarde o processamento em vermelho"), Qt::red);

    // Must follow the loop that fills key 1: a query opened earlier would still hold the rows of
    // the previous selection.
    if (Manager.Q_NFeSelecionada) {
        Manager.Q_NFeSelecionada->Close();
        Manager.Q_NFeSelecionada->Open();
    }
    // The resolve walks the marked notes of this list; its moves count the sent ones.
    Q_Notas->SetFilter(QStringLiteral("SEL = 1"));
    Q_Notas->SetFiltered(true);
    Q_Notas->First();
    if (Manager.resolverNFeFacade)
        Manager.resolverNFeFacade(*Q_Notas);

    // The manager's log, each line in its colour.
    RichProgresso->Limpa();
    // The waiting line has just been cleared, so the copied log takes its place. Without a manager
    // log only the closing line is shown.
    if (Manager.RichProgresso) {
        const QStringList linhas = Manager.RichProgresso->Linhas();
        for (int i = 0; i < linhas.size(); ++i)
            AdicionaLinhaLog(RichProgresso, linhas[i], Manager.RichProgresso->CorDaLinha(i));
    }
    RichProgresso->moveCursor(QTextCursor::End);
    RichProgresso->setFocus();
    AdicionaLinhaLog(RichProgresso, tr("Processo Concluído"), Qt::black);
}

void TF_eDocContingenciaEPEC::B_TransmitirClick(QObject *) { ProcessaNotas(false); }
void TF_eDocContingenciaEPEC::B_GravaClick(QObject *) { ProcessaNotas(false); }
void TF_eDocContingenciaEPEC::B_ResolverClick(QObject *) { ProcessaNotas(true); }
void TF_eDocContingenciaEPEC::B_LocalizaClick(QObject *) { abreLista(); }
