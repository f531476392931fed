/*
 * Lets the user correct the classification of a lot's weighed carcasses and then close the lot.
 * Showing the window fixes the lot, sets whether side B is in use, and loads the rows; that order
 * matters because the visibility of colTipificacaoB is the flag later read by the validation and
 * the writing. Confirming posts the pending edit, writes row after row through gravaPesagem and
 * reloads the list. Closing the lot is a separate path that does not save the list's pending edit.
 * The first row is put in edit on every load, so the code tells an open edit from a modified one.
 */
#include "purchase/abate/U_ReclassificacaoPesagens.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/abate/Abate.h"
#include "purchase/abate/U_LoteAbateQuantidadeMortos.h"

using namespace orvik;

// Only the editor is kept here; the lot is read from it in FormShow, so it is the one current when
// the window is shown.
TF_ReclassificacaoPesagens::TF_ReclassificacaoPesagens(TF_OrdemCompraDetalhe *editor, QWidget *owner)
    : TCF_ReclassificacaoPesagens(owner), m_editor(editor)
{
    liga();
}

// m_editor stays null, which makes FormShow keep this lot.
TF_ReclassificacaoPesagens::TF_ReclassificacaoPesagens(double lote, QWidget *owner)
    : TCF_ReclassificacaoPesagens(owner), m_lote(lote)
{
    liga();
}

// Shared by both constructors. The handlers must be in place before CarregaPesagens opens
// Q_Pesagens, or AfterOpen would miss the first load.
void TF_ReclassificacaoPesagens::liga()
{
    B_Confirmar->OnClick = [this](QObject *s) { B_ConfirmarClick(s); };
    B_Encerrar->OnClick = [this](QObject *s) { B_EncerrarClick(s); };
    Q_Pesagens->BeforePost = [this](Query &q) { Q_PesagensBeforePost(q); };
    Q_Pesagens->AfterOpen = [this](Query &q) { Q_PesagensAfterOpen(q); };
    // Rows can be neither added nor removed here: Abort() stops both operations, leaving only
    // edits of existing weighings.
    Q_Pesagens->BeforeInsert = [](Query &) { Abort(); };
    Q_Pesagens->BeforeDelete = [](Query &) { Abort(); };
}

void TF_ReclassificacaoPesagens::FormShow(QObject *Sender)
{
    TCF_ReclassificacaoPesagens::FormShow(Sender);
    if (m_editor)
        m_lote = m_editor->Q_LoteAbate->FieldByName("ID_LOTE_ABATE").AsFloat();
    ConfiguraBanda();
    CarregaPesagens();
}

// Reads the setting from the lot's company and turns it into column visibility. A lot whose
// company has no parameters row gives no value, which counts as off.
void TF_ReclassificacaoPesagens::ConfiguraBanda()
{
    const bool banda =
        SelectValue("SELECT /*PRG# 3394*/ NVL(p.utiliza_desclassificacao_banda, 0) FROM orvik_pec.lote_abate l "
                    "JOIN orvik_pec.parametros p ON p.codigo_empresa = l.codigo_empresa WHERE l.id_lote_abate = :lote",
                    {{"lote", m_lote}})
            .toInt() == 1;
    colTipificacaoB->SetVisible(banda);
    colQualidadeB->SetVisible(colTipificacaoB->Visible());
}

// Also run after each save, so everything is closed before being opened again with current data.
void TF_ReclassificacaoPesagens::CarregaPesagens()
{
    for (Query *q : {Q_Especie, Q_TipificacaoA, Q_TipificacaoB, Q_QualidadeA, Q_QualidadeB}) {
        q->Close();
        q->Open();
    }
    Q_Pesagens->Close();
    Q_Pesagens->ParamByName("ID_LOTE_ABATE").SetAsFloat(m_lote);
    Q_Pesagens->Open();
    Q_Classificacao->Close();
    // Depends on Q_Pesagens being open already: the company comes from its current row.
    Q_Classificacao->ParamByName("CODIGO_EMPRESA").SetAsFloat(Q_Pesagens->FieldByName("CODIGO_EMPRESA").AsFloat());
    Q_Classificacao->Open();
    // Edit() needs a row, so an empty lot stays in browse state.
    if (!Q_Pesagens->IsEmpty())
        Q_Pesagens->Edit();
}

void TF_ReclassificacaoPesagens::Q_PesagensAfterOpen(Query &q)
{
    for (const char *c : {"PESO_A", "PESO_B", "PESO_TOTAL"})
        q.FieldByName(c).DisplayFormat = "##,###,##0.00";
    // An empty list has no closing date to look at, so the button stays enabled and
    // B_EncerrarClick asks the database instead.
    B_Encerrar->setEnabled(q.IsEmpty() || q.FieldByName("DATA_ENCERRAMENTO").IsNull());
}

// Throws at the first missing field in table order, which keeps the row from being posted.
void TF_ReclassificacaoPesagens::Q_PesagensBeforePost(Query &q)
{
    struct Obrigatorio {
        const char *campo;
        const char *mensagem;
        // True for the fields required only while the side B columns are visible.
        bool lado_b;
    };
    // QT_TR_NOOP only marks the texts for translation; tr() translates the chosen one when the
    // error is thrown.
    static const Obrigatorio obrigatorios[] = {
        {"ESPECIE_A", QT_TR_NOOP("Espécie é um campo obrigatório. Por favor, verifique!"), false},
        {"TIPIFICACAO_A", QT_TR_NOOP("Tipificação é um campo obrigatório. Por favor, verifique!"), false},
        {"QUALIDADE_A", QT_TR_NOOP("Qualidade é um campo obrigatório. Por favor, verifique!"), false},
        {"TIPIFICACAO_B", QT_TR_NOOP("Tipificação é campo obrigatório. Por favor, verifique!"), true},
        {"QUALIDADE_B", QT_TR_NOOP("Qualidade é um campo obrigatório. Por favor, verifique!"), true},
        {"CLASSIFICACAO", QT_TR_NOOP("Classificação da Pesagem é um campo obrigatório. Por favor, verifique!"), false},
    };
    for (const Obrigatorio &o : obrigatorios) {
        if (o.lado_b && !colTipificacaoB->Visible())
            continue;
        const Field &f = q.FieldByName(o.campo);
        // A value made only of spaces counts as missing.
        if (f.IsNull() || f.AsString().trimmed().isEmpty())
            throw Error(tr(o.mensagem));
    }
}

// Works on the current row of Q_Pesagens, which GravaReclassificacao moves along. Each row commits
// by itself, so rows written before a failing one stay written.
void TF_ReclassificacaoPesagens::gravaPesagem()
{
    const Query &q = *Q_Pesagens;
    const bool banda = colTipificacaoB->Visible();
    // The class is looked up again from species, company and weight instead of being taken from
    // the row. Both ends of a range count, so with ranges 0 to 300 and 300 to 500 a weight of 300
    // fits both, and the ordering picks the one starting at 0. A null ativo counts as active.
    const QVariant classe =
        SelectValue("SELECT /*PRG# 3394*/ id_classificacao_pesagem FROM orvik_pec.classificacao_pesagem "
                    "WHERE id_especie_gado = :especie AND codigo_empresa = :empresa AND NVL(ativo, 1) = 1 "
                    "AND :peso BETWEEN peso_inicial AND peso_final ORDER BY peso_inicial, id_classificacao_pesagem "
                    "LIMIT 1",
                    {{"especie", q.FieldByName("ESPECIE_A").Value()},
                     {"empresa", q.FieldByName("CODIGO_EMPRESA").Value()},
                     {"peso", q.FieldByName("PESO_TOTAL").Value()}});
    // Thrown before the transaction begins, so nothing of this row has been written.
    if (classe.isNull())
        throw Error(tr("Atenção! Classificação Pesagem não localizada! Espécie: ") +
                    q.FieldByName("DESCRICAO_ESPECIE").AsString() + tr(" Peso: ") +
                    q.FieldByName("PESO_TOTAL").AsString() + tr(" Empresa: ") +
                    q.FieldByName("CODIGO_EMPRESA").AsString());
    // Without side B in use, null is written to both tables, clearing any side B value stored
    // earlier.
    const QVariant tipificacaoB = banda ? q.FieldByName("TIPIFICACAO_B").Value() : QVariant();
    const QVariant qualidadeB = banda ? q.FieldByName("QUALIDADE_B").Value() : QVariant();
    Transaction tx(purchase::abate::BancoDados());
    purchase::executa("SELECT /*PRG# 3394*/ pkg_rpl.enable_replication_mode()", {});
    purchase::executa("UPDATE /*PRG# 3394*/ orvik_pec.carcaca_pesagem SET id_classificacao_pesagem = :classe, "
                      "id_qualidade_carcaca = :qualidade, id_tipificacao_gado = :tipificacao, "
                      "id_especie_gado = :especie, id_tipificacao_gado_b = :tipificacao_b, "
                      "id_qualidade_carcaca_b = :qualidade_b, modificado = 1 WHERE id_carcaca_pesagem = :id",
                      {{"classe", classe},
                       {"qualidade", q.FieldByName("QUALIDADE_A").Value()},
                       {"tipificacao", q.FieldByName("TIPIFICACAO_A").Value()},
                       {"especie", q.FieldByName("ESPECIE_A").Value()},
                       {"tipificacao_b", tipificacaoB},
                       {"qualidade_b", qualidadeB},
                       {"id", q.FieldByName("ID_CARCACA_PESAGEM").Value()}});
    // The registrations repeat the carcass's classification, so they change in the same
    // transaction to keep the two tables in step.
    purchase::executa("UPDATE /*PRG# 3394*/ orvik_pec.registro_abate SET id_especie = :especie, "
                      "id_qualidade = :qualidade, id_qualidade_b = :qualidade_b, id_tipificacao = :tipificacao, "
                      "id_tipificacao_b = :tipificacao_b WHERE id_carcaca_pesagem = :id",
                      {{"especie", q.FieldByName("ESPECIE_A").Value()},
                       {"qualidade", q.FieldByName("QUALIDADE_A").Value()},
                       {"qualidade_b", qualidadeB},
                       {"tipificacao", q.FieldByName("TIPIFICACAO_A").Value()},
                       {"tipificacao_b", tipificacaoB},
                       {"id", q.FieldByName("ID_CARCACA_PESAGEM").Value()}});
    purchase::executa("SELECT /*PRG# 3394*/ pkg_rpl.disable_replication_mode()", {});
    tx.Commit();
}

// Posting comes first, so a validation error leaves the user on the row with the edit still open
// and nothing written.
void TF_ReclassificacaoPesagens::GravaReclassificacao()
{
    Query &q = *Q_Pesagens;
    if (q.State() == DataSetState::Edit)
        q.Post();
    q.DisableControls();
    // Its destructor reloads the list and enables the controls on both success and failure. The
    // exception is caught inside because one leaving a destructor would end the program.
    struct Reabre {
        TF_ReclassificacaoPesagens *f;
        ~Reabre()
        {
            try {
                f->CarregaPesagens();
            } catch (const std::exception &) {
                // The error being raised is the one to report.
            }
            f->Q_Pesagens->EnableControls();
        }
    } reabre{this};
    try {
        for (q.First(); !q.Eof(); q.Next())
            gravaPesagem();
    } catch (...) {
        // gravaPesagem may have failed with the mode on. This runs before reabre's destructor, so
        // the list is reloaded with the mode already switched off.
        try {
            purchase::executa("SELECT pkg_rpl.disable_replication_mode()", {});
        } catch (const std::exception &) {
        }
        throw;
    }
}

void TF_ReclassificacaoPesagens::B_ConfirmarClick(QObject *)
{
    GravaReclassificacao();
}

// Steps that can still stop the closing come first: the confirmation, the already closed check,
// and the dead counts window when the company asks for it.
void TF_ReclassificacaoPesagens::B_EncerrarClick(QObject *)
{
    if (MessageDlg(tr("Deseja Encerrar o Lote?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    Query &q = *Q_Pesagens;
    // Asks the database as well as the list, since the lot may have been closed elsewhere after
    // the list was loaded, or the list may be empty.
    const bool encerrado = !SelectValue("SELECT /*PRG# 3394*/ data_encerramento FROM orvik_pec.lote_abate "
                                        "WHERE id_lote_abate = :lote",
                                        {{"lote", m_lote}})
                                .isNull();
    if (encerrado || (!q.IsEmpty() && !q.FieldByName("DATA_ENCERRAMENTO").IsNull())) {
        MessageBox(tr("Atenção!") + "\n" + tr("Este Lote já foi encerrado."), tr("Atenção"), MB_OK | MB_ICONWARNING);
        return;
    }
    // With no weighing to read the company from, it comes from the lot itself.
    const double empresa = q.IsEmpty() ? SelectValue("SELECT codigo_empresa FROM orvik_pec.lote_abate "
                                                     "WHERE id_lote_abate = :lote",
                                                     {{"lote", m_lote}})
                                             .toDouble()
                                       : q.FieldByName("CODIGO_EMPRESA").AsFloat();
    const bool informarMortos =
        SelectValue("SELECT /*PRG# 3394*/ NVL(informar_animais_mortos, 0) FROM orvik_pec.parametros "
                    "WHERE codigo_empresa = :empresa",
                    {{"empresa", empresa}})
            .toInt() == 1;
    if (informarMortos) {
        auto *mortos = CreateForm<TF_LoteAbateQuantidadeMortos>(this);
        // Frees the window on every way out, including the early return and an exception.
        struct Libera {
            TF_LoteAbateQuantidadeMortos *f;
            ~Libera() { f->Free(); }
        } libera{mortos};
        mortos->AbreLote(m_lote);
        Query &l = *mortos->Q_LoteAbate;
        // The counts come from the current weighing row. Totals are sums of the two origins: 2
        // dead on the trip and 1 in sequestro give 3. With an empty list only the company is set.
        if (!q.IsEmpty()) {
            const double viagem = q.FieldByName("QUANTIDADE_MORTO").AsFloat();
            const double sequestro = q.FieldByName("QUANTIDADE_MORTOS_SEQUESTRO").AsFloat();
            const double pesoViagem = q.FieldByName("PESO_MORTOS_VIAGEM").AsFloat();
            const double pesoSequestro = q.FieldByName("PESO_MORTOS_SEQUESTRO").AsFloat();
            l.FieldByName("QTDE_MORTOS_VIAGEM").SetAsFloat(viagem);
            l.FieldByName("QTDE_MORTOS_SEQUESTRO").SetAsFloat(sequestro);
            l.FieldByName("TOTAL_MORTOS").SetAsFloat(viagem + sequestro);
            l.FieldByName("PESO_MORTOS_VIAGEM").SetAsFloat(pesoViagem);
            l.FieldByName("PESO_MORTOS_SEQUESTRO").SetAsFloat(pesoSequestro);
            l.FieldByName("PESO_TOTAL_MORTOS").SetAsFloat(pesoViagem + pesoSequestro);
            l.FieldByName("PESADAS").SetAsFloat(q.FieldByName("Pesadas").AsFloat());
        }
        l.FieldByName("CODIGO_EMPRESA").SetAsFloat(empresa);
        mortos->AlteraRegistro(l);
        // Without confirmation the lot stays open and this window too.
        if (!mortos->vConfirmado)
            return;
    }
    {
        // The bonus update and the closing are committed together, so a failure in the second does
        // not leave the first committed alone.
        Transaction tx(purchase::abate::BancoDados());
        purchase::executa("CALL pkg_carcaca_pesagem.atualiza_bonus_tipificacao(:lote, :empresa)",
                          {{"lote", m_lote}, {"empresa", empresa}});
        purchase::executa("CALL pkg_lote_abate.encerrar_pesagem(:lote, :empresa)",
                          {{"lote", m_lote}, {"empresa", empresa}});
        tx.Commit();
    }
    // The list's pending edit is not a change to keep once the lot is closed.
    if (q.State() == DataSetState::Edit)
        q.Cancel();
    // The edit was cancelled above, so FormClose finds nothing pending and does not ask about
    // losing changes.
    Close();
}

void TF_ReclassificacaoPesagens::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_ReclassificacaoPesagens::FormClose(Sender, Action);
    Query &q = *Q_Pesagens;
    // Modified() matters because CarregaPesagens leaves the first row in edit: without it, closing
    // an untouched window would ask too.
    if (q.Active() && q.State() == DataSetState::Edit && q.Modified() &&
        MessageDlg(tr("As alterações realizadas não serão salvas. Deseja realmente sair?"), MsgDlgType::mtConfirmation,
                   mbYesNo) != mrYes) {
        // caNone keeps the window open with the edit intact.
        Action = caNone;
        return;
    }
    if (q.Active() && q.State() == DataSetState::Edit)
        q.Cancel();
}
