/*
 * Writes one typed remark to the selected notes in a single transaction. The dialog has no data of
 * its own: FormShow fills the memo from the current row of the list's Q_Nota_Fiscal, and B_OKClick
 * moves that same query over the selected rows to read their keys, so the list ends on the last
 * row visited.
 */
#include "notes_out/faturadas/U_AtualizaObservacaoNota.h"

#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RadioGroup.h"
#include "notes_out/FreteSql.h"
#include "notes_out/faturadas/NotaFaturadaSql.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace orvik;

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(TF_Nota_Faturada *lista) : TFilter(lista), m_lista(lista)
{
    setObjectName("F_AtualizaObservacaoNota");
    resize(460, 300);
    FormKit kit(this, "TF_AtualizaObservacaoNota");
    kit.Title(QT_TR_NOOP("Atualizar Observação das Notas "));
    auto *corpo = kit.Make<QWidget>(this, "Panel_Observacao");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    rows.Line(RG_Opcao, "RG_Opcao").Text(QT_TR_NOOP("Opção")).Items({QT_TR_NOOP("Sobrepor"), QT_TR_NOOP("Acrescentar")}, {}, 2);
    // Replacing is the default; B_OKClick treats index 1, the second caption, as extending, so the
    // order of the captions matters.
    RG_Opcao->SetItemIndex(0);
    QGroupBox *grupo = nullptr;
    FormRows dentro = rows.Group(grupo, "GroupBox_ObservacaoCorpo", QT_TR_NOOP("Observação Corpo"));
    dentro.Line(Memo_Observacao, "Memo_Observacao", 150);
    rows.Grow();
}

void TF_AtualizaObservacaoNota::FormShow(QObject *Sender)
{
    TFilter::FormShow(Sender);
    const Query &q = *m_lista->Q_Nota_Fiscal;
    if (q.Active() && !q.IsEmpty()) {
        const QString atual = q.FieldByName("OBSERVACOES_CORPO").AsString();
        if (!atual.isEmpty())
            Memo_Observacao->SetText(atual);
    }
}

void TF_AtualizaObservacaoNota::B_OKClick(QObject *)
{
    Query &q = *m_lista->Q_Nota_Fiscal;
    const bool acrescenta = RG_Opcao->ItemIndex() == 1;
    const QString texto = Memo_Observacao->Text();
    // Every selected generated note or none. The stored remark is the one
    // extended: the list is not reopened after a change, so its row may be old.
    Transaction t(*q.GetDatabase());
    for (int recno : m_lista->DBGrid1->SelectedRows()) {
        q.SetRecNo(recno);
        // Extending 'A' with 'B' stores 'A B'; a null remark counts as empty and gives ' B'. A
        // selected note whose stored SITUACAO is not 'G' matches no row and stays as it is, even
        // if the list still shows it as generated.
        notes_out::Executa(*q.GetDatabase(),
                           "UPDATE /*PRG#6320*/ ORVIK_MAT.NOTA_SAIDA\n"
                           "   SET OBSERVACOES_CORPO = CASE WHEN :ACRESCENTA = 1\n"
                           "                                THEN COALESCE(OBSERVACOES_CORPO, '') || ' ' || :TEXTO\n"
                           "                                ELSE :TEXTO END\n"
                           " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND SITUACAO = 'G'",
                           {{"ACRESCENTA", acrescenta ? 1 : 0},
                            {"TEXTO", texto},
                            {"SEQUENCIAL_NOTA_SAIDA", q.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
    }
    t.Commit();
    done(mrOk);
}
