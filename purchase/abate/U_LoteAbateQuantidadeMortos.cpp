/*
 * Checks the dead-animal counts of one lot row at the moment it is posted. AbreLote loads the row
 * for editing, leaving a count edit refreshes the total, and the post runs Q_LoteAbateBeforePost,
 * where a mismatch goes through recusa and stops the save. The row must hold CODIGO_EMPRESA and
 * PESADAS by then, because the checks read both.
 */
#include "purchase/abate/U_LoteAbateQuantidadeMortos.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"

using namespace orvik;

TF_LoteAbateQuantidadeMortos::TF_LoteAbateQuantidadeMortos(QWidget *owner) : TCF_LoteAbateQuantidadeMortos(owner)
{
    Q_LoteAbate->BeforePost = [this](Query &q) { Q_LoteAbateBeforePost(q); };
    Q_LoteAbate->AfterOpen = [](Query &q) {
        for (const char *c : {"PESO_MORTOS_VIAGEM", "PESO_MORTOS_SEQUESTRO", "PESO_TOTAL_MORTOS"})
            q.FieldByName(c).DisplayFormat = "##,###,##0.00";
    };
    for (TDBNumEdit *e : {DBEdit_MortosViagem, DBEdit_MortosSequestro})
        e->OnExit = [this](QObject *) { CalculaTotal(); };
}

void TF_LoteAbateQuantidadeMortos::AbreLote(double lote)
{
    // Closed first so that the open below reads the row of the new lot id.
    Q_LoteAbate->Close();
    Q_LoteAbate->ParamByName("ID_LOTE_ABATE").SetAsFloat(lote);
    Q_LoteAbate->Open();
    Q_LoteAbate->Edit();
}

void TF_LoteAbateQuantidadeMortos::FormShow(QObject *Sender)
{
    TCF_LoteAbateQuantidadeMortos::FormShow(Sender);
    vConfirmado = false;
}

// Writes to the row, so it does nothing outside edit or insert state. Counts of 2 and 1 give a
// total of 3.
void TF_LoteAbateQuantidadeMortos::CalculaTotal()
{
    Query &q = *Q_LoteAbate;
    if (q.State() != DataSetState::Edit && q.State() != DataSetState::Insert)
        return;
    q.FieldByName("TOTAL_MORTOS")
        .SetAsFloat(q.FieldByName("QTDE_MORTOS_VIAGEM").AsFloat() + q.FieldByName("QTDE_MORTOS_SEQUESTRO").AsFloat());
}

// Abort leaves by exception, so the checks after a refusal do not run and the row is not written.
void TF_LoteAbateQuantidadeMortos::recusa(const QString &texto)
{
    vConfirmado = false;
    MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
    Abort();
}

void TF_LoteAbateQuantidadeMortos::Q_LoteAbateBeforePost(Query &q)
{
    vConfirmado = true;
    const double lote = q.FieldByName("ID_LOTE_ABATE").AsFloat();
    const QVariantMap p =
        SelectRow("SELECT /*PRG# 3395*/ NVL(tipificacao_mortos, 0) AS mortos, NVL(tipificacao_sequestro, 0) AS sequestro "
                  "FROM orvik_pec.parametros WHERE codigo_empresa = :empresa",
                  {{"empresa", q.FieldByName("CODIGO_EMPRESA").AsFloat()}});
    // A company without a parameter row gives empty values, which turn into 0 and are refused like
    // an unset typification.
    const double mortos = p.value("MORTOS").toDouble();
    const double sequestro = p.value("SEQUESTRO").toDouble();
    if (mortos == 0)
        recusa(tr("Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra "
                  "Gado! Verifique!"));
    if (sequestro == 0)
        recusa(tr("Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de "
                  "Compra Gado! Verifique!"));
    // Counts the lot's weighings with the given typification. The typed count must equal it
    // exactly: 2 typed against 3 weighed is refused, and so is the reverse.
    auto tipificadas = [lote](double tipificacao) {
        return SelectValue("SELECT /*PRG# 3395*/ COUNT(*) FROM orvik_pec.carcaca_pesagem "
                           "WHERE id_lote_abate = :lote AND id_tipificacao_gado = :tipificacao",
                           {{"lote", lote}, {"tipificacao", tipificacao}})
            .toDouble();
    };
    if (q.FieldByName("QTDE_MORTOS_SEQUESTRO").AsFloat() != tipificadas(sequestro))
        recusa("\"" + tr("Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens "
                         "cadastradas para este Lote! Verifique!"));
    if (q.FieldByName("QTDE_MORTOS_VIAGEM").AsFloat() != tipificadas(mortos))
        recusa("\"" + tr("Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas "
                         "para este Lote! Verifique!"));
    // Both quantities are summed over the lot's pens: 48 and 2 make 50, so 50 weighed passes and
    // 51 is refused. Without pen rows the sum is null and counts as 0.
    const QVariant recebidas =
        SelectValue("SELECT /*PRG# 3395*/ SUM(NVL(quantidade_morto, 0) + NVL(quantidade, 0)) "
                    "FROM orvik_pec.lote_abate_curral WHERE id_lote_abate = :lote",
                    {{"lote", lote}});
    const double pesadas = q.FieldByName("PESADAS").AsFloat();
    if (pesadas > recebidas.toDouble())
        recusa("\"" + tr("Operação não permitida! Quantidade de animais Pesadas(") + QString::number(qint64(pesadas)) +
               tr(") ultrapassou a quantidade Recebida(") + recebidas.toString() + ")!");
}
