// Advances of the settlement editor: the links of the current note, removing
// them all with the settlement's values computed again, and the check, when
// the editor closes, that no advance of the rancher is left out of the
// settlement without a justification.
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/ui/Messages.h"
#include "settlement/AcertoCalculoSql.h"
#include "settlement/AcertoRegras.h"
#include "settlement/AdiantamentosSql.h"
#include "settlement/Execucao.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoDetalheDesconto.h"
#include "settlement/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"

using namespace orvik;

namespace {

// Borrows the database that a default-constructed query is attached to. The query is gone when the
// function returns, so the reference counts on the database not belonging to it.
Database &banco()
{
    Query q;
    return *q.GetDatabase();
}

} // namespace

// True lets the caller go on: there is nothing to check, nothing is pending, or the user accepted
// and the justification was recorded. False comes from refusing the question or from leaving the
// dialog with gravouJustificativa unset.
bool TF_ItemFaturamentoDetalhe::VerificaAdiantamentosPendentes()
{
    Query &a = Acerto();
    // Only an open settlement with a positive net value is questioned; one with a net value of 0
    // or less passes without running either statement.
    if (a.IsEmpty() || a.FieldByName("ENCERRADO").AsInteger() != 0 || a.FieldByName("VALOR_LIQUIDO").AsFloat() <= 0)
        return true;
    // The left join keeps a settlement that has no entry note, and NVL then gives the database's
    // current date. A null here therefore means no settlement row was found, and the workstation's
    // date is used below.
    const QVariant entrada = SelectValue(QStringLiteral("SELECT NVL(N.DATA_ENTRADA, CURRENT_DATE) FROM ORVIK_PEC.ACERTO A\n"
                                                        "  LEFT JOIN ORVIK_MAT.NOTA_ENTRADA N\n"
                                                        "    ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA\n"
                                                        " WHERE A.ID_ACERTO = :ID_ACERTO"),
                                         {{"ID_ACERTO", IdAcerto()}});
    const QVariant pendente = SelectValue(settlement::SqlAdiantamentosPendentes(),
                                          {{"ORDEM", Cabecalho->Ordem()},
                                           {"FORNECEDOR", a.FieldByName("CODIGO_FORNECEDOR").AsFloat()},
                                           {"EMPRESA", Cabecalho->Empresa()},
                                           {"DATA_ENTRADA", entrada.isNull() ? QVariant(QDate::currentDate()) : entrada}});
    if (pendente.isNull())
        return true;
    if (MessageBox(tr("Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no acerto. Deseja continuar?"),
                   tr("Atenção!"), MB_YESNO | MB_ICONWARNING) != IDYES) {
        // Going back leaves the row ready for editing. Only a browsing row is switched, so one
        // already being edited or inserted keeps its pending values.
        if (a.State() == DataSetState::Browse)
            a.Edit();
        return false;
    }
    auto *justificativa = CreateForm<TF_ItemFaturamentoDetalheJustificativaAdiantamento>(this, this);
    // Frees the dialog on leaving the function, also when ShowModal throws.
    struct Libera {
        TF_ItemFaturamentoDetalheJustificativaAdiantamento *f;
        ~Libera() { f->Free(); }
    } libera{justificativa};
    justificativa->ShowModal();
    // The answer is a field of this editor, not of the dialog, so it stays valid after the dialog
    // is freed.
    return gravouJustificativa;
}

void TF_ItemFaturamentoDetalhe::LigaAdiantamentos()
{
    SpeedButton3->OnClick = [this](QObject *s) { SpeedButton3Click(s); };
    SpeedButton8->OnClick = [this](QObject *s) { SpeedButton8Click(s); };
    Q_AdiantamentosNotaEntrada->AfterOpen = [this](Query &q) { Q_AdiantamentosNotaEntradaAfterOpen(q); };
}

// Lists the links of the note under the grid's cursor, so it has to run again whenever that note
// or its links change. Without a listed note it falls back to the entry note stored on the
// settlement row.
void TF_ItemFaturamentoDetalhe::AbreAdiantamentos()
{
    const double nota = Q_AcertoNotaFiscal->Active() && !Q_AcertoNotaFiscal->IsEmpty()
                            ? Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()
                            : Acerto().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    Q_AdiantamentosNotaEntrada->Close();
    Q_AdiantamentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    Q_AdiantamentosNotaEntrada->Open();
}

void TF_ItemFaturamentoDetalhe::Q_AdiantamentosNotaEntradaAfterOpen(Query &q)
{
    q.FieldByName("VALOR").DisplayFormat = QStringLiteral("##,###,##0.00");
}

// With links of 300 on one note and 200 on another, passing 0 gives 500 and passing the first
// note's number gives 300. A note that does not belong to the settlement, or one without links,
// gives 0.
double TF_ItemFaturamentoDetalhe::valorAdiantamentoNotaFiscalPessoaJuridica(double idAcerto, double sequencialNotaEntrada)
{
    return SelectValue(QStringLiteral("SELECT /*PRG# 3331*/ NVL(SUM(L.VALOR), 0) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L\n"
                                      " WHERE L.SEQUENCIAL_NOTA_ENTRADA IN (\n"
                                      "   SELECT AF.SEQUENCIAL_NOTA_ENTRADA FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF\n"
                                      "    WHERE AF.ID_ACERTO = :ID_ACERTO\n"
                                      "      AND (CAST(:NOTA AS numeric) = 0 OR AF.SEQUENCIAL_NOTA_ENTRADA = :NOTA))"),
                       {{"ID_ACERTO", idAcerto}, {"NOTA", sequencialNotaEntrada}})
        .toDouble();
}

void TF_ItemFaturamentoDetalhe::SpeedButton8Click(QObject *)
{
    if (!SpeedButton8->isEnabled())
        return;
    // The refusals come before anything is changed: a settlement closed meanwhile, a paid title or
    // an existing return ends the click with funds and links intact.
    if (VerificaAcertoEncerrado() || settlement::TRegrasAcerto::TituloBaixadoAcerto(1, IdAcerto()) ||
        ExisteDevolucao(IdAcerto()))
        return;
    Query &a = Acerto();
    Query &links = *Q_AdiantamentosNotaEntrada;
    // Starts from the stored advance and loses the value of each removed link. With 1000 stored
    // and links of 300 and 200, 500 remains. With no links there is no question, yet the values
    // are still computed again.
    double restante = a.FieldByName("VALOR_ADIANTAMENTO").AsFloat();
    if (!links.IsEmpty() && MessageBox(tr("Confirma a Exclusão dos Adiantamentos deste Acerto?"), tr("Atenção"),
                                       MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // The funds are undone only after the last early return, and the guard below is created right
    // after, so a refused click neither undoes nor computes them.
    DesfazFundos();
    // The funds are computed again and the lines reread whatever happens next.
    struct Depois {
        TF_ItemFaturamentoDetalhe *f;
        // Runs after the final reload on success, and after the restoring on failure. Exceptions
        // are swallowed because one escaping a destructor would end the program.
        ~Depois()
        {
            try {
                f->CalculaFundos();
                f->AbreFormaPagamento();
            } catch (...) {
            }
        }
    } depois{this};
    // The flag stays on while the row is edited and saved, so both the failure path and the normal
    // path must turn it off.
    Cabecalho->gerando_acerto = true;
    try {
        if (a.State() == DataSetState::Browse)
            a.Edit();
        // The gross of the lot under the cursor, without advances, expenses or ICMS advance.
        const double lote = Q_LotesAbatidos->IsEmpty() ? 0 : Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat();
        const double itens = SelectValue(settlement::SqlQuantidadeItens(),
                                         {{"ID_ACERTO", IdAcerto()}, {"ID_LOTE_ABATE", Cabecalho->NumeroLote}})
                                 .toDouble();
        const auto [uf, foraDoEstado] = UfPropriedade();
        // Uses the Funrural rate stored on the settlement, not a newly read one. The two zeros are
        // the expenses and the ICMS advance.
        const ResultadoLote calculo = CalculaLote(lote, a.FieldByName("ALIQUOTA_FUNRURAL").AsFloat(), 1, 0, 0, uf,
                                                  foraDoEstado, itens, a.FieldByName("VALOR_INCENTIVO").AsString());
        // The key is written with a space. A key absent from the map would give 0 here without any
        // error.
        const double bruto = calculo.resultado.value("VALOR BRUTO").toDouble();
        const double funrural = calculo.subtotal.value("FUNRURAL").toDouble();
        // There is no Next because each delete shortens the list until it is empty. The value is
        // subtracted first, as the row can no longer be read once deleted.
        for (links.First(); !links.IsEmpty();) {
            restante -= links.FieldByName("VALOR").AsFloat();
            links.Delete();
        }
        const double icms = a.FieldByName("ICMS_ORIGEM").AsFloat();
        a.FieldByName("ICMS_ORIGEM_FRETE").SetAsFloat(0);
        a.FieldByName("VALOR_BRUTO").SetAsFloat(icms + bruto);
        a.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(restante);
        // The origin ICMS enters both gross and net. With an ICMS of 100, a lot gross of 10000 and
        // 500 remaining, the gross is 10100 and the net 9600.
        a.FieldByName("VALOR_LIQUIDO").SetAsFloat(icms + bruto - restante);
        a.FieldByName("VALOR_DESPESAS").SetAsFloat(0);
        a.FieldByName("VALOR_FUNRURAL").SetAsFloat(funrural);
        a.FieldByName("ADIANTAMENTO_COMPRA").SetAsFloat(0);
        // The row and the removed links in one save, the note rewritten in it.
        SaveUpdates(banco(), {&a, &links}, [&] { Cabecalho->GeraNotaEntrada(a); });
    } catch (...) {
        Cabecalho->gerando_acerto = false;
        // Drops the pending deletions and edits, then reloads the header and takes its working
        // amounts from the reloaded row. The inner catch keeps a failure here from replacing the
        // original error, which is rethrown below.
        try {
            links.CancelUpdates();
            a.CancelUpdates();
            RecarregaCabecalho();
            Cabecalho->desconto_pf = Acerto().FieldByName("VALOR_DESPESAS").AsFloat();
            Cabecalho->adiantamento = Acerto().FieldByName("VALOR_ADIANTAMENTO").AsFloat();
            AbreAdiantamentos();
        } catch (...) {
        }
        throw;
    }
    Cabecalho->gerando_acerto = false;
    Cabecalho->desconto_pf = 0;
    Cabecalho->adiantamento = 0;
    RecarregaCabecalho();
    AbreAdiantamentos();
}

void TF_ItemFaturamentoDetalhe::SpeedButton3Click(QObject *)
{
    if (!SpeedButton3->isEnabled())
        return;
    if (VerificaAcertoEncerrado() || settlement::TRegrasAcerto::TituloBaixadoAcerto(1, IdAcerto()) ||
        ExisteDevolucao(IdAcerto()))
        return;
    // The advances are linked to a note, so a current note is required before the funds are
    // touched.
    if (!Q_AcertoNotaFiscal->Active() || Q_AcertoNotaFiscal->IsEmpty()) {
        MessageDlg(tr("Necessário informar a nota fiscal do produtor antes de informar o adiantamento !"),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    AtivaQuery();
    if (Q_LotesAbatidos->IsEmpty()) {
        MessageBox(tr("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto."), tr("Atenção"),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    DesfazFundos();
    // The funds are computed again whatever the dialog and the links end in.
    struct Depois {
        TF_ItemFaturamentoDetalhe *f;
        // Also runs when the dialog is cancelled or a later step throws, since the funds are
        // already undone by then. On success it comes after the row is saved and reloaded.
        ~Depois()
        {
            try {
                f->CalculaFundos();
            } catch (...) {
            }
        }
    } depois{this};
    auto *parametros = CreateForm<TF_FaturamentoDetalheDesconto>(this, Cabecalho);
    bool abortado = false;
    {
        struct Libera {
            TF_FaturamentoDetalheDesconto *f;
            ~Libera() { f->Free(); }
        } libera{parametros};
        parametros->situacao_lote = QStringLiteral("C");
        parametros->ShowModal();
        // Copied out because the dialog is freed at the end of this block, before the links are
        // made.
        abortado = parametros->Abortado;
    }
    if (abortado)
        return;
    if (PessoaJuridica()) {
        // The choice is looked for as rows of the temporary table under this order; without any,
        // no link is made.
        const bool pendentes = !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA\n"
                                                           " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
                                            {{"ORDEM", Cabecalho->Ordem()}})
                                    .isNull();
        if (pendentes) {
            QVariant nota = Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
            // The open list may still hold a null entry note number, so it is read again from the
            // table by the current note's key.
            if (nota.isNull())
                nota = SelectValue(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVIK_PEC.ACERTO_NOTA_FISCAL\n"
                                                  " WHERE ID_ACERTO_NOTA_FISCAL = :ID"),
                                   {{"ID", NotaAtual()}});
            if (nota.isNull()) {
                MessageBox(tr("Não existe Nota de Entrada gerada para lançar Adiantamentos!"), tr("Atenção!"),
                           MB_OK | MB_ICONERROR);
                return;
            }
            // Every link of this choice or none: the note's older links stay.
            try {
                Transaction tx(banco());
                Cabecalho->VinculaAdiantamentos(1, nota.toDouble());
                tx.Commit();
            } catch (const AbortException &) {
                // An abort passes through unchanged; this handler must stay ahead of the general
                // one, which would wrap any standard exception in a message.
                throw;
            } catch (const std::exception &e) {
                // The transaction object is already destroyed here, so this delete is not part of
                // it. It removes the failed choice, which the next click would otherwise find as
                // pending.
                settlement::Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA\n"
                                                   " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
                                    {{"ORDEM", Cabecalho->Ordem()}});
                throw Error(tr("Problemas ao Incluir Adiantamento Nota de Entrada (Acerto): \r") +
                            QString::fromUtf8(e.what()));
            }
        }
        settlement::Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA\n"
                                           " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
                            {{"ORDEM", Cabecalho->Ordem()}});
    }
    AbreAdiantamentos();
    AbreFormaPagamento();
    // The settlement's advance: what of the note's links a payable stands behind.
    Query &a = Acerto();
    Query &links = *Q_AdiantamentosNotaEntrada;
    // Links without a payable are left out: with 500 backed by a title and 300 without one,
    // VALOR_ADIANTAMENTO becomes 500. The links must have been reopened above for the new ones to
    // count.
    double comTitulo = 0;
    for (links.First(); !links.Eof(); links.Next())
        if (!links.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull())
            comTitulo += links.FieldByName("VALOR").AsFloat();
    if (a.State() == DataSetState::Browse)
        a.Edit();
    a.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(comTitulo);
    const QString situacao = Cabecalho->situacao_acerto;
    // The header's status is empty only during this save and is put back on both ways out, before
    // the header is reloaded.
    Cabecalho->situacao_acerto.clear();
    try {
        SaveUpdates(banco(), {&a});
    } catch (...) {
        Cabecalho->situacao_acerto = situacao;
        throw;
    }
    Cabecalho->situacao_acerto = situacao;
    RecarregaCabecalho();
}
