// The "Devoluções" tab of the settlement editor: the return lines of the
// settlement, added in the grid and deleted, each change stored with the
// settlement row saved again, its return notes regenerated and the state
// funds undone and computed again, all in one transaction; and the
// "Financeiro" choice, frozen once a line exists.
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
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Messages.h"
#include "settlement/AcertoRegras.h"
#include "settlement/Execucao.h"
#include "settlement/U_FaturamentoDetalhe.h"

#include <QTabWidget>

using namespace orvik;
using settlement::TRegrasAcerto;

namespace {

// Column positions in the grid, from 0 for Tipo to 6 for Total. They are passed straight to
// Column() and SetSelectedIndex(), so this order has to stay the order of the columns in DBGrid5.
enum ColunaDevolucao { Tipo, Especie, Descricao, Unidade, Quantidade, ValorUnitario, Total };

// Active() is tested first, so a closed query counts as not being edited. A row being added and a
// row being changed count alike.
bool editando(const Query &q)
{
    return q.Active() && (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert);
}

void atencao(const QString &texto)
{
    MessageBox(texto, TF_ItemFaturamentoDetalhe::tr("Atenção"), MB_OK | MB_ICONWARNING);
}

// A query built without arguments is used only to ask which database it runs on. The reference
// returned is to that database, not to the local query.
Database &banco()
{
    Query q;
    return *q.GetDatabase();
}

} // namespace

// Ties the tab's controls and the events of Q_Devolucao to their handlers. The events carry the
// whole flow: BeforeInsert and BeforePost refuse a line by aborting, AfterInsert fills its keys,
// and AfterPost and AfterDelete store it through GravaDevolucao. It has to run before the first
// AbreDevolucoes, or AfterOpen would miss that opening and its formats.
void TF_ItemFaturamentoDetalhe::LigaDevolucoes()
{
    SpeedButton13->OnClick = [this](QObject *s) { SpeedButton13Click(s); };
    SpeedButton14->OnClick = [this](QObject *s) { SpeedButton14Click(s); };
    Query &q = *Q_Devolucao;
    q.BeforeInsert = [this](Query &d) { Q_DevolucaoBeforeInsert(d); };
    q.AfterInsert = [this](Query &d) { Q_DevolucaoAfterInsert(d); };
    q.BeforePost = [this](Query &d) { Q_DevolucaoBeforePost(d); };
    q.AfterPost = [this](Query &d) { Q_DevolucaoAfterPost(d); };
    q.BeforeDelete = [this](Query &d) { Q_DevolucaoBeforeDelete(d); };
    q.AfterDelete = [this](Query &d) { Q_DevolucaoAfterDelete(d); };
    q.AfterOpen = [this](Query &d) { Q_DevolucaoAfterOpen(d); };
    q.AfterScroll = [this](Query &d) { Q_DevolucaoAfterScroll(d); };
    // Rows are only added and deleted: typing never puts a stored row into edit.
    DS_Devolucao->AutoEdit = false;
    // colunaDevolucao remembers the column the user is in, because DBGrid5ColExit decides by the
    // column being left and not by the one selected when it runs.
    DBGrid5->OnColEnter = [this](QObject *) { colunaDevolucao = DBGrid5->SelectedIndex(); };
    DBGrid5->OnColExit = [this](QObject *s) { DBGrid5ColExit(s); };
    DBGrid5->Column(Especie)->OnButtonClick = [this](TColumn &) { DBGrid5EditButtonClick(DBGrid5); };
    DBGrid5->OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { DBGrid5KeyDown(s, k, m); };
    DBGrid5->OnExit = [this](QObject *s) { DBGrid5Exit(s); };
}

// Reopens the lookups and then the return lines for the current settlement. Each query is closed
// before its parameters change and opened again after. Opening Q_Devolucao comes last and ends in
// Q_DevolucaoAfterScroll, which freezes or frees the financial choice. GravaDevolucao calls this
// after a save and also after a failure, to show what is really stored.
void TF_ItemFaturamentoDetalhe::AbreDevolucoes()
{
    Query &a = Acerto();
    Q_DevolucaoFinanceiraDefault->Close();
    Q_DevolucaoFinanceiraDefault->ParamByName("EMPRESA").SetAsFloat(Cabecalho->Empresa());
    const QString codigo = a.FieldByName("DEVOLUCAO_FINANCEIRA").AsString();
    // A settlement with no choice yet looks up the code "SD", so the parameter is never empty.
    Q_DevolucaoFinanceiraDefault->ParamByName("CODIGO").SetAsString(codigo.isEmpty() ? QStringLiteral("SD") : codigo);
    Q_DevolucaoFinanceiraDefault->Open();
    Q_TipoDevolucao->Close();
    Q_TipoDevolucao->Open();
    // The same condition makes the choice mandatory in Q_DevolucaoBeforePost. If one changes, the
    // other must follow, or the user is asked for a field that is not on screen.
    Panel_Financeiro->setVisible(PessoaJuridica() || Parametro("SOMA_DEVOLUCAO_NOTA_ENTRADA").toInt() == 1);
    Q_Devolucao->Close();
    Q_Devolucao->ParamByName("ID_ACERTO").SetAsFloat(IdAcerto());
    Q_Devolucao->Open();
}

// The formats change only what is displayed, two decimals with grouped thousands; the field values
// keep their precision. They are set again on every open.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterOpen(Query &q)
{
    for (const char *campo : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "TOTAL_DEVOLUCAO"})
        q.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");
    // Called by hand so that the financial choice is also set right when the query opens with no
    // line in it.
    Q_DevolucaoAfterScroll(q);
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterScroll(Query &q)
{
    // The financial treatment is chosen before the first line and then frozen.
    DBLKFinanceiro->setEnabled(q.IsEmpty());
}

// Tells whether the return notes still allow a line to be stored (false) or deleted (true in
// exclusao). The notes are reopened first, so the answer rests on their present status. Only notes
// of type "D" count, the first one that blocks is reported by number and ends the search, and a
// settlement without return notes passes. The cursor of Cabecalho's note list is moved on the way.
bool TF_ItemFaturamentoDetalhe::NotasDevolucaoAlteraveis(bool exclusao)
{
    Query &notas = *Cabecalho->Q_ExibeNF;
    Cabecalho->AbreNotas();
    for (notas.First(); !notas.Eof(); notas.Next()) {
        if (notas.FieldByName("TIPO_NOTA").AsString() != QLatin1String("D"))
            continue;
        const QString situacao = notas.FieldByName("SITUACAO").AsString();
        const QString numero = notas.FieldByName("NOTA").AsString();
        QString estado;
        // Printed notes are recognised by the first letter alone, "A" or "P", while the other
        // states are compared with the whole code.
        if (situacao.startsWith(QLatin1Char('A')) || situacao.startsWith(QLatin1Char('P')))
            estado = exclusao ? tr(") já foi impressa, portanto não pode ser excluída.")
                              : tr(") já foi impressa, portanto não pode ser alterada.");
        else if (situacao == QLatin1String("C"))
            estado = exclusao ? tr(") está cancelada, portanto não pode ser excluída.")
                              : tr(") está cancelada, portanto não pode ser alterada.");
        else if (situacao == QLatin1String(exclusao ? "R" : "G"))
            estado = exclusao ? tr(") está denegada, portanto não pode ser excluída.")
                              : tr(") está denegada, portanto não pode ser alterada.");
        if (!estado.isEmpty()) {
            atencao(tr("A NF de Devolução (") + numero + estado);
            return false;
        }
    }
    return true;
}

// Starts a new return line. The checks here concern the settlement as a whole; those on company
// settings, client and lots run in Q_DevolucaoBeforeInsert, which Append() fires.
void TF_ItemFaturamentoDetalhe::SpeedButton13Click(QObject *)
{
    if (!SpeedButton13->isEnabled())
        return;
    if (VerificaAcertoEncerrado() || TRegrasAcerto::TituloBaixadoAcerto(1, IdAcerto()))
        return;
    if (Q_AcertoNotaFiscal->IsEmpty()) {
        MessageDlg(tr("Necessário informar a nota fiscal do produtor antes de informar a devolução !"),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    try {
        // An abort here comes from a check that has already shown its message, so it is swallowed
        // and no row is left to edit. Other errors go on to the caller.
        Q_Devolucao->Append();
    } catch (const AbortException &) {
        return;
    }
    DBGrid5->setFocus();
    // Through another column, so the grid counts "Tipo" as the column being left next.
    colunaDevolucao = -1;
    DBGrid5->SetSelectedIndex(Especie);
    DBGrid5->SetSelectedIndex(Tipo);
    // Set by hand after both moves, so that the next exit is handled as leaving Tipo whatever the
    // column events stored meanwhile.
    colunaDevolucao = Tipo;
}

// Refuses a new line before the row exists. In order, it needs the four company settings for
// return notes, the owner of the order registered as a client, and at least one lot in the
// settlement. Each failure shows its own message and aborts the Append.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoBeforeInsert(Query &)
{
    // The texts are only marked for translation here; tr(texto) translates the one that is shown.
    // The first name in each pair must match a column of the SELECT below.
    const std::pair<const char *, const char *> parametros[] = {
        {"CATEGORIA_DEVOLUCAO_ENTRADA", QT_TR_NOOP("Categoria Devolução NF Entrada não parametrizada! Verifique em "
                                                   "parâmetros Compra Gado Aba Faturamento - Categoria.")},
        {"CATEGORIA_DEVOLUCAO_SAIDA", QT_TR_NOOP("Categoria Devolução NF Saída não parametrizada! Verifique em "
                                                 "parâmetros Compra Gado Aba Faturamento - Categoria.")},
        {"NATUREZA_DEV_DENTRO_ESTADO", QT_TR_NOOP("Natureza Operação Devolução Dentro Estado não parametrizada! "
                                                  "Verifique em parâmetros Compra Gado Aba Faturamento - Natureza "
                                                  "Operação.")},
        {"NATUREZA_DEV_FORA_ESTADO", QT_TR_NOOP("Natureza Operação Devolução Fora Estado não parametrizada! Verifique "
                                                "em parâmetros Compra Gado Aba Faturamento - Natureza Operação.")}};
    const QVariantMap p = SelectRow(QStringLiteral("SELECT CATEGORIA_DEVOLUCAO_ENTRADA, CATEGORIA_DEVOLUCAO_SAIDA,\n"
                                                   "       NATUREZA_DEV_DENTRO_ESTADO, NATUREZA_DEV_FORA_ESTADO\n"
                                                   "  FROM ORVIK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                    {{"EMPRESA", Cabecalho->Empresa()}});
    // The first missing setting stops the loop, so one message appears at a time. A company
    // without a settings row gives an empty map, where each value reads as null, and so stops at
    // the first entry.
    for (const auto &[coluna, texto] : parametros)
        if (p.value(QString::fromLatin1(coluna)).isNull()) {
            atencao(tr(texto));
            Abort();
        }
    // The query selects the constant 1, so a null result can only mean that no client row was
    // found.
    if (SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_FIN.CLIENTE CL\n"
                                   "  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO C ON C.ID_ENTIDADE_PROPRIETARIO = CL.ID_ENTIDADE\n"
                                   " WHERE C.ID_ORDEM_COMPRA_GADO = :ORDEM"),
                    {{"ORDEM", Cabecalho->Ordem()}})
            .isNull()) {
        atencao(tr("O Pecuarista precisa ser configurado como Cliente, Verifique o Cadastro de Entidades!"));
        Abort();
    }
    AtivaQuery();
    if (Q_LotesAbatidos->IsEmpty()) {
        atencao(tr("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto."));
        Abort();
    }
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterInsert(Query &q)
{
    // The key is drawn as soon as the row is added. A line that is cancelled later therefore
    // leaves a gap in the sequence, which does no harm.
    q.FieldByName("ID_ACERTO_DEVOLUCAO").SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ACERTO_DEVOLUCAO")));
    q.FieldByName("ID_ACERTO").SetAsFloat(IdAcerto());
    // NVL wraps the whole subselect, so 'Cabeças' is used when the company has no settings row, no
    // unit set, or a unit that is not registered.
    q.FieldByName("DESCRICAO_UNIDADE_MEDIDA")
        .SetValue(SelectValue(QStringLiteral("SELECT NVL((SELECT U.DESCRICAO FROM ORVIK_MAT.UNIDADE_MEDIDA U\n"
                                             "  JOIN ORVIK_PEC.PARAMETROS P\n"
                                             "    ON P.UNIDADE_MEDIDA_NOTA_ENTRADA = U.CODIGO_UNIDADE_MEDIDA\n"
                                             " WHERE P.CODIGO_EMPRESA = :EMPRESA), 'Cabeças')"),
                              {{"EMPRESA", Cabecalho->Empresa()}}));
}

// What the notes exceed the settlement by, less what is already returned.
double TF_ItemFaturamentoDetalhe::ValorADevolver()
{
    const double id = IdAcerto();
    // For example, notes of 10,000 against a gross value of 9,000, 150 of ValorFunruralDestacado
    // and 200 already returned leave 650. The result is not limited at zero.
    return Cabecalho->TotalNotasPessoaJuridica(id) - Acerto().FieldByName("VALOR_BRUTO").AsFloat() -
           ValorFunruralDestacado(id) - Cabecalho->ValorDevolucaoAcerto(id);
}

// An exact match counts as nothing to return: 9,850 gross plus 150 of ValorFunruralDestacado
// against notes of 10,000 gives true. Returns already made are not part of this comparison.
bool TF_ItemFaturamentoDetalhe::SemValorADevolver()
{
    const double id = IdAcerto();
    return Acerto().FieldByName("VALOR_BRUTO").AsFloat() + ValorFunruralDestacado(id) >=
           Cabecalho->TotalNotasPessoaJuridica(id);
}

// Applies the rules of the column just left: Tipo sets which cells can be typed in, Quantidade and
// ValorUnitario compute the total, Especie checks the code. The column left is the one remembered
// in colunaDevolucao, and the selected one is stored for the next exit before any early return, so
// tracking goes on while the grid is only browsed.
void TF_ItemFaturamentoDetalhe::DBGrid5ColExit(QObject *)
{
    Query &q = *Q_Devolucao;
    const int anterior = colunaDevolucao;
    colunaDevolucao = DBGrid5->SelectedIndex();
    if (!editando(q))
        return;
    // Only the exact text "Valor" makes a value return here; an empty type is treated as heads
    // until the row is posted.
    const bool porValor = q.FieldByName("DESCRICAO_TIPO").AsString() == QLatin1String("Valor");
    // Moving the focus back runs this handler again with no column to leave.
    auto volta = [this](int coluna) {
        colunaDevolucao = -1;
        DBGrid5->SetSelectedIndex(coluna);
        colunaDevolucao = coluna;
    };
    switch (anterior) {
    case Tipo:
        if (porValor && !PessoaJuridica()) {
            atencao(tr("Atenção! Devolução do Tipo \"Valor\" só é permitida para Acerto de Pessoa Jurídica!"));
            volta(Tipo);
            return;
        }
        // Heads: species, quantity and unit value; value: the amount. A value
        // return may still name a species.
        for (int c : {Quantidade, ValorUnitario})
            DBGrid5->Column(c)->SetReadOnly(porValor);
        DBGrid5->Column(Especie)->SetReadOnly(false);
        // Both kinds set each flag explicitly, so changing the type back on the same row unlocks
        // what the other kind had locked.
        DBGrid5->Column(Descricao)->SetReadOnly(!porValor);
        DBGrid5->Column(Total)->SetReadOnly(!porValor);
        if (porValor) {
            if (PessoaJuridica() && SemValorADevolver()) {
                atencao(tr("Atenção! Não existe valor para ser devolvido!"));
                // With nothing to return the whole row is dropped, rather than the focus sent back
                // to Tipo.
                q.Cancel();
                return;
            }
            // A proposal the user may change, since Total stays open for a value return. Leaving
            // Tipo again writes it anew over a typed amount.
            q.FieldByName("VALOR_TOTAL").SetAsFloat(ValorADevolver());
        }
        return;
    case Quantidade:
    case ValorUnitario:
        if (porValor)
            return;
        // For heads the total is always derived: 12 at 150.50 gives 1,806.00.
        q.FieldByName("VALOR_TOTAL")
            .SetAsFloat(q.FieldByName("VALOR_UNITARIO").AsFloat() * q.FieldByName("QUANTIDADE").AsFloat());
        // A row with species, quantity and unit value all filled is taken as finished, and the
        // next one is started so that lines can be typed in a run. Leaving Quantidade only updates
        // the total.
        if (anterior == ValorUnitario && q.FieldByName("ID_ESPECIE_GADO").AsFloat() != 0 &&
            q.FieldByName("QUANTIDADE").AsFloat() != 0 && q.FieldByName("VALOR_UNITARIO").AsFloat() != 0) {
            q.Append();
            volta(Tipo);
        }
        return;
    case Especie: {
        // An empty species may be left here, because a value return does not need one;
        // Q_DevolucaoBeforePost insists on it for heads.
        if (q.FieldByName("ID_ESPECIE_GADO").IsNull())
            return;
        // A species whose ATIVO is null counts as active; only an explicit 0 is refused below. An
        // empty map means that the code does not exist.
        const QVariantMap e = SelectRow(QStringLiteral("SELECT DESCRICAO, NVL(ATIVO, 1) AS ATIVO FROM ORVIK_PEC.ESPECIE_GADO\n"
                                                       " WHERE ID_ESPECIE_GADO = :ESPECIE"),
                                        {{"ESPECIE", q.FieldByName("ID_ESPECIE_GADO").AsFloat()}});
        if (e.isEmpty()) {
            atencao(tr("Espécie não Cadastrada!"));
            volta(Especie);
            return;
        }
        if (e.value("ATIVO").toInt() == 0) {
            MessageDlg(tr("Atenção! Esta espécie ") + e.value("DESCRICAO").toString() + tr(" está inativado no sistema!"),
                       MsgDlgType::mtInformation, mbOK);
            q.FieldByName("DESCRICAO_ESPECIE").Clear();
            volta(Especie);
            return;
        }
        q.FieldByName("DESCRICAO_ESPECIE").SetValue(e.value("DESCRICAO"));
        volta(Descricao);
        return;
    }
    default:
        return;
    }
}

// Shared by the button of the species column and by F3. It does nothing unless a row is being
// edited and the species column is selected, so F3 elsewhere in the grid cannot change the
// species.
void TF_ItemFaturamentoDetalhe::PesquisaEspecieDevolucao()
{
    Query &q = *Q_Devolucao;
    if (!editando(q) || DBGrid5->SelectedIndex() != Especie || !F_PesquisaGlobal5)
        return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3331*/ ID_ESPECIE_GADO AS \"Código\", DESCRICAO AS \"Espécie\"\n"
                       "  FROM ORVIK_PEC.ESPECIE_GADO WHERE ATIVO = 1"),
        1, 2, 1, pgWordSearch, QString());
    if (codigo.isNull())
        return;
    q.FieldByName("ID_ESPECIE_GADO").SetValue(codigo);
    q.FieldByName("DESCRICAO_ESPECIE")
        .SetValue(SelectValue(QStringLiteral("SELECT DESCRICAO FROM ORVIK_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :E"),
                              {{"E", codigo}}));
    // With no column to leave, the move to Quantidade skips the species check in DBGrid5ColExit,
    // which would otherwise pull the focus to Descricao.
    colunaDevolucao = -1;
    DBGrid5->SetSelectedIndex(Quantidade);
    colunaDevolucao = Quantidade;
}

void TF_ItemFaturamentoDetalhe::DBGrid5EditButtonClick(QObject *) { PesquisaEspecieDevolucao(); }

void TF_ItemFaturamentoDetalhe::DBGrid5KeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_F3) {
        // Zeroed before the search, so F3 is consumed even when PesquisaEspecieDevolucao returns
        // at once.
        Key = 0;
        PesquisaEspecieDevolucao();
    }
}

void TF_ItemFaturamentoDetalhe::DBGrid5Exit(QObject *) { PostaDevolucaoPendente(); }

// Posting runs the checks of Q_DevolucaoBeforePost and then the full save in GravaDevolucao. A
// refused row raises an abort that is not caught here, so callers must expect it.
void TF_ItemFaturamentoDetalhe::PostaDevolucaoPendente()
{
    if (editando(*Q_Devolucao))
        Q_Devolucao->Post();
}

// The last gate before a line is stored, since a post can come without the column exits having
// run. Abort alone keeps the row open for correction; Cancel followed by Abort drops it, for cases
// where typing more would not help. The order matters: blank rows leave silently first, and the
// notes are checked only for a row that is otherwise valid.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoBeforePost(Query &q)
{
    auto valor = [&q](const char *campo) { return q.FieldByName(QString::fromLatin1(campo)).AsFloat(); };
    auto paraTipo = [this] {
        colunaDevolucao = -1;
        DBGrid5->SetSelectedIndex(Tipo);
        colunaDevolucao = Tipo;
    };
    // A row nothing was typed in is dropped before any rule speaks.
    if (valor("ID_ESPECIE_GADO") == 0 && valor("QUANTIDADE") == 0 && valor("VALOR_UNITARIO") == 0 &&
        valor("VALOR_TOTAL") == 0 && q.FieldByName("DESCRICAO_TIPO").AsString().isEmpty()) {
        // Cancel discards the row, and Abort then stops the post that was already under way.
        q.Cancel();
        Abort();
    }
    const bool pj = PessoaJuridica();
    if ((pj || Parametro("SOMA_DEVOLUCAO_NOTA_ENTRADA").toInt() == 1) &&
        Acerto().FieldByName("DEVOLUCAO_FINANCEIRA").AsString().trimmed().isEmpty()) {
        MessageDlg(tr("Atenção! É obrigatório informar o campo Financeiro. Por favor verifique!"), MsgDlgType::mtError,
                   mbOK);
        paraTipo();
        Abort();
    }
    const bool porUnidade = q.FieldByName("DESCRICAO_TIPO").AsString() == QLatin1String("Unidade");
    // "Unidade" is stored as "C" and anything else, an empty type included, as "V", which then has
    // to meet the rules of a value return.
    q.FieldByName("TIPO").SetAsString(porUnidade ? QStringLiteral("C") : QStringLiteral("V"));
    if (!porUnidade && !pj) {
        atencao(tr("Atenção! Devolução do Tipo \"Valor\" só é permitida para Acerto de Pessoa Jurídica!"));
        paraTipo();
        Abort();
    }
    if (!porUnidade) {
        // Clears what was typed before the type was switched, so that a value return carries no
        // quantity or unit value.
        q.FieldByName("QUANTIDADE").SetAsFloat(0);
        q.FieldByName("VALOR_UNITARIO").SetAsFloat(0);
        if (SemValorADevolver()) {
            atencao(tr("Atenção! Não existe valor para ser devolvido!"));
            q.Cancel();
            Abort();
        }
    }
    // The first blank test needs an empty type as well. This one catches a row where only the type
    // was chosen, such as "Unidade" with all figures at zero, and drops it without a message.
    if (valor("ID_ESPECIE_GADO") == 0 && valor("QUANTIDADE") == 0 && valor("VALOR_UNITARIO") == 0 &&
        valor("VALOR_TOTAL") == 0) {
        q.Cancel();
        Abort();
    }
    // A value return need not name a species; heads always do, of the order's producer notes.
    if (porUnidade) {
        if (q.FieldByName("ID_ESPECIE_GADO").IsNull()) {
            atencao(tr("Espécie não informada!"));
            Abort();
        }
        if (SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                                       "  JOIN ORVIK_PEC.ITEM_NOTA_FISCAL_PRODUTOR I\n"
                                       "    ON I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR\n"
                                       " WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM AND I.ID_ESPECIE_GADO = :ESPECIE"),
                        {{"ORDEM", Cabecalho->Ordem()}, {"ESPECIE", valor("ID_ESPECIE_GADO")}})
                .isNull()) {
            atencao(tr("Atenção!") + QStringLiteral("\r") + tr("Espécie não lançada no Recebimento de Gado. Verifique!"));
            q.Cancel();
            Abort();
        }
        if (valor("QUANTIDADE") <= 0) {
            atencao(tr("A Quantidade tem que ser maior que Zero"));
            Abort();
        }
        if (valor("VALOR_UNITARIO") <= 0) {
            atencao(tr("O Valor Unitário tem que ser maior que Zero"));
            Abort();
        }
        // Computed again here, because the row may be posted from a cell whose exit did not update
        // the total.
        q.FieldByName("VALOR_TOTAL").SetAsFloat(valor("QUANTIDADE") * valor("VALOR_UNITARIO"));
    }
    // The method has already shown the reason. The row is dropped because nothing typed in it can
    // change the status of the note.
    if (!NotasDevolucaoAlteraveis(false)) {
        q.Cancel();
        Abort();
    }
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterPost(Query &q)
{
    // vValorDevolucao hands the line's amount to GravaDevolucao, which adds it to or takes it from
    // the settlement totals.
    vValorDevolucao = q.FieldByName("VALOR_TOTAL").AsFloat();
    GravaDevolucao(true);
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoBeforeDelete(Query &q)
{
    if (!NotasDevolucaoAlteraveis(true))
        Abort();
    // Read before the deletion, because by AfterDelete the current row is no longer the deleted
    // one.
    vValorDevolucao = q.FieldByName("VALOR_TOTAL").AsFloat();
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterDelete(Query &) { GravaDevolucao(false); }

void TF_ItemFaturamentoDetalhe::SpeedButton14Click(QObject *)
{
    if (!SpeedButton14->isEnabled())
        return;
    if (VerificaAcertoEncerrado() || TRegrasAcerto::TituloBaixadoAcerto(1, IdAcerto()))
        return;
    if (!Q_Devolucao->Active() || Q_Devolucao->IsEmpty())
        return;
    try {
        // Delete() fires Q_DevolucaoBeforeDelete, which may refuse because of the notes, and then
        // Q_DevolucaoAfterDelete, which stores the change through GravaDevolucao.
        Q_Devolucao->Delete();
    } catch (const AbortException &) {
        return;
    }
    AbreFormaPagamento();
}

// Stores one added (true) or deleted (false) line with all that depends on it. The amount comes
// from vValorDevolucao, which the dataset events must have set before. Any failure puts the header
// state back, reloads the screen from the database and passes the error on.
void TF_ItemFaturamentoDetalhe::GravaDevolucao(bool inclusao)
{
    Query &q = *Q_Devolucao;
    // Kept because the save runs with the status set to "A"; success and failure both put this
    // value back.
    const QString situacao = Cabecalho->situacao_acerto;
    const bool somaPessoaFisica = !PessoaJuridica() && Parametro("SOMA_DEVOLUCAO_NOTA_ENTRADA").toInt() == 1;
    // Taken before the header row is read again.
    const QVariant financeiro = Acerto().FieldByName("DEVOLUCAO_FINANCEIRA").Value();
    const double id = IdAcerto();
    const double sinal = inclusao ? 1 : -1;
    try {
        // From the line's own write to the funds computed again, one transaction.
        Transaction tx(banco());
        // The funds are undone before the line and the totals are written, and CalculaFundos runs
        // only after the settlement and its notes are saved.
        DesfazFundos();
        Cabecalho->situacao_acerto = QStringLiteral("A");
        // Writes the cached line to the database but keeps it pending. CommitUpdates clears the
        // cache only after tx.Commit(), so until then CancelUpdates can still take it back.
        q.ApplyUpdates();
        Cabecalho->gerando_acerto = true;
        Query &a = Acerto();
        if (a.State() == DataSetState::Browse)
            a.Edit();
        // When returns are summed for a settlement that is not of a legal entity, the three totals
        // move with the line: 9,000 becomes 9,500 on adding 500 and 9,000 again on deleting it.
        if (somaPessoaFisica)
            for (const char *campo : {"VALOR_BRUTO", "VALOR_LIQUIDO", "VALOR_LIQUIDO_TELA"}) {
                Field &f = a.FieldByName(QString::fromLatin1(campo));
                f.SetAsFloat(f.AsFloat() + sinal * vValorDevolucao);
            }
        if (inclusao) {
            a.FieldByName("DEVOLUCAO_FINANCEIRA").SetValue(financeiro);
        } else if (!PessoaJuridica()) {
            settlement::SemReplicacao([&] {
                settlement::Executa(QStringLiteral("UPDATE /*PRG# 3331*/ ORVIK_PEC.ACERTO_FORMA_PAGAMENTO\n"
                                                   "   SET VALOR_ABATIMENTO_DEV = NULL WHERE ID_ACERTO = :ID_ACERTO"),
                                    {{"ID_ACERTO", id}});
            });
        }
        // Asked after ApplyUpdates and inside the same transaction, so a line just deleted is no
        // longer counted and a line just added is.
        const bool restam = !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = "
                                                        ":ID_ACERTO"),
                                         {{"ID_ACERTO", id}})
                                 .isNull();
        // The settlement row is saved again (its note and payment lines), then
        // the return notes follow the lines that remain.
        SaveUpdates(banco(), {&a}, [&] {
            Cabecalho->GeraNotaEntrada(a);
            if (restam)
                Cabecalho->GeraDevolucao();
            else
                Cabecalho->ExcluiNotaDevolucao();
        });
        CalculaFundos();
        if (inclusao)
            settlement::Executa(QStringLiteral("CALL PKG_ACERTO.RATEIO_FUNRURAL_TRIBUTACAO(:ID_ACERTO)"),
                                {{"ID_ACERTO", id}});
        tx.Commit();
        q.CommitUpdates();
    } catch (...) {
        Cabecalho->situacao_acerto = situacao;
        Cabecalho->gerando_acerto = false;
        // Recovery may fail as well, for instance if the connection is gone. Its errors are
        // swallowed so that the final throw still reports the one that stopped the save.
        try {
            q.CancelUpdates();
            Acerto().CancelUpdates();
            RecarregaCabecalho();
            AbreDevolucoes();
        } catch (...) {
        }
        throw;
    }
    Cabecalho->situacao_acerto = situacao;
    // The save changed the header, the notes and the payment lines in the database, so each list
    // is read again instead of being patched on screen.
    RecarregaCabecalho();
    AbreOcorrencias();
    AbreDevolucoes();
    AbreFormaPagamento();
}
