// The "Ocorrências" tab of the settlement editor: the occurrences of the
// current note, added and edited in the grid with the code lookup, checked
// against the note's value, each change written at once with the header row
// read again; TFSA and IVA retention rows are protected.
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "settlement/AcertoRegras.h"
#include "settlement/OcorrenciasAcerto.h"
#include "settlement/U_FaturamentoDetalhe.h"

using namespace orvik;
using settlement::TRegrasAcerto;

namespace {

// The values are the grid's column indexes, starting at 0, so their order must stay that of the
// columns in DBGrid4.
enum ColunaOcorrencia { Data, Codigo, Descricao, Tipo, Observacao, Valor };

bool editando(const Query &q)
{
    return q.Active() && (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert);
}

void atencao(const QString &texto)
{
    MessageBox(texto, TF_ItemFaturamentoDetalhe::tr("Atenção"), MB_OK | MB_ICONWARNING);
}

} // namespace

// Wires the tab's buttons, query and grid. The query events carry the rules: parameters are bound
// before each open, keys filled after an insert, the balance checked before a post, and the change
// written after a post or delete.
void TF_ItemFaturamentoDetalhe::LigaOcorrencias()
{
    SpeedButton7->OnClick = [this](QObject *s) { SpeedButton7Click(s); };
    SpeedButton10->OnClick = [this](QObject *s) { SpeedButton10Click(s); };
    Query &q = *Q_OcorrenciaAcerto;
    q.BeforeOpen = [this](Query &d) { Q_OcorrenciaAcertoBeforeOpen(d); };
    q.AfterOpen = [this](Query &d) { Q_OcorrenciaAcertoAfterOpen(d); };
    q.AfterInsert = [this](Query &d) { Q_OcorrenciaAcertoAfterInsert(d); };
    q.BeforePost = [this](Query &d) { Q_OcorrenciaAcertoBeforePost(d); };
    q.AfterPost = [this](Query &d) { Q_OcorrenciaAcertoAfterPost(d); };
    q.AfterDelete = [this](Query &d) { Q_OcorrenciaAcertoAfterDelete(d); };
    // colunaOcorrencia remembers the column last entered, which lets DBGrid4ColExit know which one
    // is being left.
    DBGrid4->OnColEnter = [this](QObject *) { colunaOcorrencia = DBGrid4->SelectedIndex(); };
    DBGrid4->OnColExit = [this](QObject *s) { DBGrid4ColExit(s); };
    DBGrid4->Column(Codigo)->OnButtonClick = [this](TColumn &) { DBGrid4EditButtonClick(DBGrid4); };
    DBGrid4->OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { DBGrid4KeyDown(s, k, m); };
    DBGrid4->OnExit = [this](QObject *s) { DBGrid4Exit(s); };
    DBGrid4->OnDrawColumnCell = [this](QObject *s, CellDraw &c) { DBGrid4DrawColumnCell(s, c); };
}

// Closing first makes the open run Q_OcorrenciaAcertoBeforeOpen again, which binds the note
// current at that moment.
void TF_ItemFaturamentoDetalhe::AbreOcorrencias()
{
    Q_OcorrenciaAcerto->Close();
    Q_OcorrenciaAcerto->Open();
}

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoBeforeOpen(Query &q)
{
    q.ParamByName("ID_ACERTO").SetAsFloat(IdAcerto());
    q.ParamByName("ID_ACERTO_NOTA_FISCAL").SetAsFloat(NotaAtual());
}

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoAfterOpen(Query &q)
{
    q.FieldByName("VALOR").DisplayFormat = QStringLiteral("##,###,##0.00");
    q.FieldByName("DATA").EditMask = QStringLiteral("!99/99/9999;1;_");
    // Aligns the remembered column with the grid, so that the first column exit after an open does
    // not judge by an old position.
    colunaOcorrencia = DBGrid4->SelectedIndex();
}

// Starts a new row once the settlement is open to change and has lots, an id and a note. The last
// two matter most: Q_OcorrenciaAcertoAfterInsert copies both ids into the row.
void TF_ItemFaturamentoDetalhe::SpeedButton7Click(QObject *)
{
    if (!SpeedButton7->isEnabled())
        return;
    if (VerificaAcertoEncerrado() || TRegrasAcerto::TituloBaixadoAcerto(1, IdAcerto()))
        return;
    AtivaQuery();
    if (Q_LotesAbatidos->IsEmpty()) {
        atencao(tr("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto."));
        return;
    }
    if (IdAcerto() == 0 || Acerto().State() == DataSetState::Insert) {
        MessageDlg(tr("Necessário informar o acerto antes de informar a ocorrência da nota fiscal do produtor !"),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    if (Q_AcertoNotaFiscal->IsEmpty()) {
        MessageDlg(tr("Necessário informar a nota fiscal do produtor antes de informar a ocorrência !"),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    Q_OcorrenciaAcerto->Insert();
    DBGrid4->setFocus();
    DBGrid4->SetSelectedIndex(Data);
}

// The id is drawn at insert rather than at post because Q_OcorrenciaAcertoBeforePost uses it to
// leave this row out of the stored sum. Origin "M" is the only one SpeedButton10Click lets the
// user delete.
void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoAfterInsert(Query &q)
{
    q.FieldByName("ID_OCORRENCIA_ACERTO").SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_OCORRENCIA_ACERTO")));
    q.FieldByName("ID_ACERTO").SetAsFloat(IdAcerto());
    q.FieldByName("ID_ACERTO_NOTA_FISCAL").SetAsFloat(NotaAtual());
    q.FieldByName("ORIGEM").SetAsString(QStringLiteral("M"));
}

bool TF_ItemFaturamentoDetalhe::CopiaOcorrencia(Query &q) { return settlement::CopiaOcorrencia(q); }

void TF_ItemFaturamentoDetalhe::DBGrid4ColExit(QObject *)
{
    Query &q = *Q_OcorrenciaAcerto;
    const int anterior = colunaOcorrencia;
    colunaOcorrencia = DBGrid4->SelectedIndex();
    // Only leaving the code column of a row being edited is checked; a blank code may be left, so
    // the user can move away and fill it later.
    if (anterior != Codigo || !editando(q) || q.FieldByName("CODIGO_OCORRENCIA").AsString().trimmed().isEmpty())
        return;
    if (CopiaOcorrencia(q))
        return;
    atencao(tr("Código da Ocorrência não cadastrado!"));
    // The code column is not left with an unknown code.
    DBGrid4->SetSelectedIndex(Codigo);
    // The remembered column goes back too; otherwise the next exit would take another column as
    // the one left and skip the lookup.
    colunaOcorrencia = Codigo;
}

void TF_ItemFaturamentoDetalhe::DBGrid4EditButtonClick(QObject *)
{
    if (!F_PesquisaGlobal5)
        return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        settlement::SqlPesquisaOcorrencia(),
        1, 1, 1, pgWordSearch, QString());
    if (codigo.isNull())
        return;
    Query &q = *Q_OcorrenciaAcerto;
    // A pick on a row that is only being browsed puts it in edit first, as the fields are about to
    // be written.
    if (!editando(q))
        q.Edit();
    q.FieldByName("CODIGO_OCORRENCIA").SetValue(codigo);
    CopiaOcorrencia(q);
    // Set before the move, so that a column exit raised by it does not look the code up a second
    // time.
    colunaOcorrencia = Observacao;
    DBGrid4->SetSelectedIndex(Observacao);
}

void TF_ItemFaturamentoDetalhe::DBGrid4KeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_F3 && DBGrid4->SelectedIndex() == Codigo) {
        // Zeroing the key marks it as used, so the grid does not handle F3 as well.
        Key = 0;
        DBGrid4EditButtonClick(DBGrid4);
    }
}

void TF_ItemFaturamentoDetalhe::DBGrid4Exit(QObject *) { PostaOcorrenciaPendente(); }

// Leaving the grid with a row half edited posts it, which sets off the balance check and the
// immediate write.
void TF_ItemFaturamentoDetalhe::PostaOcorrenciaPendente()
{
    if (editando(*Q_OcorrenciaAcerto))
        Q_OcorrenciaAcerto->Post();
}

// Refuses a row that would take the note below zero. With a note of 1000 and other occurrences
// netting -900, a debit of 150 gives a balance of -1050 and 1000 - 1050 = -50, so the post stops;
// a debit of 50 leaves 50 and passes.
void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoBeforePost(Query &q)
{
    settlement::VerificaOcorrencia(q);
    // The note's credits less debits of the other occurrences, with this row once at its new value.
    const double outras = SelectValue(QStringLiteral("SELECT /*PRG# 3331*/ NVL(SUM(CASE O.TIPO WHEN 'C' THEN OA.VALOR\n"
                                                     "                                      WHEN 'D' THEN -OA.VALOR END), 0)\n"
                                                     "  FROM ORVIK_PEC.OCORRENCIA_ACERTO OA\n"
                                                     "  JOIN ORVIK_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA\n"
                                                     " WHERE OA.ID_ACERTO_NOTA_FISCAL = :NOTA\n"
                                                     "   AND OA.ID_OCORRENCIA_ACERTO <> :ID"),
                                      {{"NOTA", q.FieldByName("ID_ACERTO_NOTA_FISCAL").AsFloat()},
                                       {"ID", q.FieldByName("ID_OCORRENCIA_ACERTO").AsFloat()}})
                              .toDouble();
    const double valor = q.FieldByName("VALOR").AsFloat();
    // Any type other than "D" is added as a credit.
    const double saldo = q.FieldByName("TIPO").AsString() == QLatin1String("D") ? outras - valor : outras + valor;
    // Without a note the value is 0, so a negative balance has nothing to absorb it.
    const double nota = Q_AcertoNotaFiscal->IsEmpty() ? 0 : Q_AcertoNotaFiscal->FieldByName("VALOR").AsFloat();
    // Rounding to cents keeps a tiny floating-point remainder from refusing a note brought exactly
    // to zero. A balance of zero or more is never refused.
    if (saldo < 0 && settlement::Redonda(2, nota + saldo) < 0) {
        atencao(Acerto().FieldByName("ACERTO_PESSOA_JURIDICA").AsInteger() != 0
                    ? tr("O Valor da Nota menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que "
                         "zero!")
                    : tr("O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser "
                         "menor que zero!"));
        // The warning has been shown; Abort stops the post, so Q_OcorrenciaAcertoAfterPost does
        // not write the row.
        Abort();
    }
}

// Writes the cached change in a transaction of its own, then reads the payment form and the header
// again. The header's situacao_acerto is kept empty meanwhile and put back on every way out,
// failures included; a new exit must do the same.
void TF_ItemFaturamentoDetalhe::GravaOcorrencias(bool aposPost)
{
    Query &q = *Q_OcorrenciaAcerto;
    const QString situacao = Cabecalho->situacao_acerto;
    Cabecalho->situacao_acerto.clear();
    try {
        Transaction tx(*q.GetDatabase());
        q.ApplyUpdates();
        tx.Commit();
        // The cache is marked as applied only after the commit, so a failed commit still leaves
        // the change pending and able to be cancelled.
        q.CommitUpdates();
    } catch (...) {
        Cabecalho->situacao_acerto = situacao;
        if (!aposPost)
            return;
        // The refused row leaves the grid.
        try {
            q.CancelUpdates();
        } catch (...) {
        }
        // The inner handler has ended by now, so this rethrows the write's own error and not one
        // raised by CancelUpdates.
        throw;
    }
    // The change is already committed here: a failure while reading again is reported but does not
    // undo it.
    try {
        AbreFormaPagamento();
        RecarregaCabecalho();
    } catch (...) {
        Cabecalho->situacao_acerto = situacao;
        throw;
    }
    Cabecalho->situacao_acerto = situacao;
}

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoAfterPost(Query &) { GravaOcorrencias(true); }

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoAfterDelete(Query &) { GravaOcorrencias(false); }

// Deletes the current occurrence after the guards on the settlement and then on the row. Generated
// rows are turned away with a message of their own.
void TF_ItemFaturamentoDetalhe::SpeedButton10Click(QObject *)
{
    if (!SpeedButton10->isEnabled())
        return;
    if (VerificaAcertoEncerrado() || TRegrasAcerto::TituloBaixadoAcerto(1, IdAcerto()) || ExisteDevolucao(IdAcerto()))
        return;
    Query &q = *Q_OcorrenciaAcerto;
    if (!q.Active() || q.IsEmpty())
        return;
    if (RetornaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 &&
        !q.FieldByName("ID_RETENCAO_IVA").IsNull()) {
        atencao(tr("Esta Ocorrência não pode ser excluida pois foi gerada automaticamente pelo Cálculo de Retenção "
                   "IVA!"));
        return;
    }
    const QString origem = q.FieldByName("ORIGEM").AsString();
    if (origem == QLatin1String("A")) {
        atencao(tr("Ocorrência de cálculo de TFSA automático deve ser excluído através do \"Desfazer TFSA\"?"));
        return;
    }
    // Any other origin, an empty one included, is left alone without a message.
    if (origem != QLatin1String("M"))
        return;
    if (MessageBox(tr("Confirma a exclusão desta Ocorrência?"), tr("Atenção"), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    const double notaEntrada =
        Q_AcertoNotaFiscal->IsEmpty() ? 0 : Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    // Deleting the note's last occurrence also removes the titles of its entry note, if it has
    // one. The test must precede the delete, while RecordCount still includes the row about to go.
    if (q.RecordCount() == 1 && notaEntrada > 0 && TRegrasAcerto::ExisteTituloNota(notaEntrada))
        TRegrasAcerto::ExcluiTitulosNota(notaEntrada);
    q.Delete();
    // Q_OcorrenciaAcertoAfterDelete has already run by now, so reopening shows the rows as the
    // database holds them.
    AbreOcorrencias();
}

void TF_ItemFaturamentoDetalhe::DBGrid4DrawColumnCell(QObject *, CellDraw &cell) { settlement::CorOcorrencia(cell); }
