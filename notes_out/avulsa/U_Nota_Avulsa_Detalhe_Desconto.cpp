/*
 * Edits a discount row that is handed over after construction, and works out its value from the
 * percentage. The controls start without a data source; DefineDesconto points all three at the
 * same one and keeps it for the calculation. Leaving the percentage field runs PercentualExit,
 * which stores the result of calcularValorDesconto in VALOR.
 */
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Desconto.h"

#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/FormKit.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"

#include <QVBoxLayout>

using namespace orvik;

TF_Nota_Avulsa_Detalhe_Desconto::TF_Nota_Avulsa_Detalhe_Desconto(TF_Nota_Avulsa_Detalhe *editor) : TF_DetailGrid2(editor)
{
    setObjectName("F_Nota_Avulsa_Detalhe_Desconto");
    resize(460, 220);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Desconto"));
    auto *corpo = kit.Make<QWidget>(this, "Panel_Desconto");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    // Captions and stored codes pair up by position: choosing "Troca", the fourth caption, writes
    // TR. A new kind needs an entry in both lists.
    rows.Line(DBRadio_TIPO, "DBRadio_TIPO", Bind{nullptr, QStringLiteral("TIPO")})
        .Text(QT_TR_NOOP("Tipo"))
        .Items({QT_TR_NOOP("Promocional"), QT_TR_NOOP("Especial"), QT_TR_NOOP("Concedido"), QT_TR_NOOP("Troca")},
               {"PR", "ES", "CO", "TR"}, 4);
    rows.Row(QT_TR_NOOP("Percentual"))
        .Add(DBEdit_PERCENTUAL, "DBEdit_PERCENTUAL", Bind{nullptr, QStringLiteral("PERCENTUAL")}, 90);
    rows.Row(QT_TR_NOOP("Valor")).Add(DBEdit_VALOR, "DBEdit_VALOR", Bind{nullptr, QStringLiteral("VALOR")}, 120);
    rows.End();
    FirstTabField = DBRadio_TIPO;
    DBEdit_PERCENTUAL->OnExit = [this](QObject *) { PercentualExit(); };
}

void TF_Nota_Avulsa_Detalhe_Desconto::DefineDesconto(DataSource *desconto)
{
    m_desconto = desconto;
    DBRadio_TIPO->SetDataSource(desconto);
    DBEdit_PERCENTUAL->SetDataSource(desconto);
    DBEdit_VALOR->SetDataSource(desconto);
}

// Multiplies the row's percentage by the products total of the editor's main table: 5 percent of
// 200.00 gives 10.00, with no rounding here. The result is 0 while the source, its dataset or the
// main table is absent. The cast relies on the parent widget still being the editor passed to the
// constructor.
double TF_Nota_Avulsa_Detalhe_Desconto::calcularValorDesconto() const
{
    const auto &editor = *static_cast<TF_Nota_Avulsa_Detalhe *>(parentWidget());
    if (!m_desconto || !m_desconto->DataSet() || !editor.MainTable)
        return 0;
    return m_desconto->DataSet()->FieldByName("PERCENTUAL").AsFloat() *
           editor.MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat() / 100;
}

// Writes only while the row is being edited or inserted, so tabbing through a row that is merely
// browsed leaves VALOR alone.
void TF_Nota_Avulsa_Detalhe_Desconto::PercentualExit()
{
    Query *q = m_desconto ? m_desconto->DataSet() : nullptr;
    if (!q || (q->State() != DataSetState::Edit && q->State() != DataSetState::Insert))
        return;
    q->FieldByName("VALOR").SetValue(calcularValorDesconto());
}
