/*
 * Keeps a tax line's fields and the controls that edit them consistent with its tax and taxation
 * types. Showing the form and clicking either radio group lead to AplicaRegra, which takes the
 * permitted state from RegraLinhaTributacao, corrects the record if it is being inserted or
 * edited, and then enables or disables the controls. Leaving the rate recomputes the credited tax
 * from the base.
 */
#include "notes_in/U_NotaEntradaDetalheTributacao.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBRadioGroup.h"
#include "notes_in/TributacaoNota.h"
#include "notes_in/U_NotaEntradaDetalhe.h"

#include <QRadioButton>

using namespace orvik;
using namespace orvik::notas_entrada;

TF_NotaEntradaDetalheTributacao::TF_NotaEntradaDetalheTributacao(TF_NotaEntradaDetalhe *editor)
    : TCF_NotaEntradaDetalheTributacao(editor, editor->DS_Tributacao)
{
    DBRadioGroup1->OnClick = [this](QObject *s) { DBRadioGroup1Click(s); };
    DBRadioGroup2->OnClick = [this](QObject *s) { DBRadioGroup1Click(s); };
    DBEdit_Aliquota->OnExit = [this](QObject *s) { DBEdit_AliquotaExit(s); };
}

void TF_NotaEntradaDetalheTributacao::FormShow(QObject *Sender)
{
    TCF_NotaEntradaDetalheTributacao::FormShow(Sender);
    Query &q = *MainTable;
    const qint64 tipo = q.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger();
    // A line being edited with any other tax, say 3, becomes tax 1 with taxation 1 before the rule
    // runs; a line only being browsed keeps its stored codes.
    if (tipo != 1 && tipo != 2 && (q.State() == DataSetState::Insert || q.State() == DataSetState::Edit)) {
        q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(1);
        q.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(1);
    }
    AplicaRegra();
}

void TF_NotaEntradaDetalheTributacao::DBRadioGroup1Click(QObject *) { AplicaRegra(); }

void TF_NotaEntradaDetalheTributacao::AplicaRegra()
{
    if (m_aplicando || !MainTable || !MainTable->Active())
        return;
    m_aplicando = true;
    // Clears the flag on every way out, exceptions included. A flag left set would make each later
    // call return at once, and the controls would stop following the record.
    struct Fim {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_aplicando};
    Query &q = *MainTable;
    const bool editando = q.State() == DataSetState::Insert || q.State() == DataSetState::Edit;
    const int tributacao = int(q.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger());
    const EstadoLinhaTributacao e = RegraLinhaTributacao(int(q.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger()), tributacao);
    if (editando) {
        if (e.tributacao != tributacao)
            q.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(e.tributacao);
        if (e.zera_aliquota_valor) {
            q.FieldByName("ALIQUOTA").SetAsFloat(0);
            q.FieldByName("IMPOSTO_CREDITADO").SetAsFloat(0);
        }
        if (e.limpa_corresp)
            q.FieldByName("ALIQUOTA_ICMS_CORRESP").Clear();
    }
    HabilitaCampo(DBEdit_Aliquota, e.aliquota_editavel ? 1 : 0);
    HabilitaCampo(DBEdit_Valor, e.valor_editavel ? 1 : 0);
    HabilitaCampo(DBEdit_AliquotaCorresp, e.corresp_editavel ? 1 : 0);
    const QList<QRadioButton *> botoes = DBRadioGroup2->findChildren<QRadioButton *>();
    // Qt lists children in creation order, so index 4 is the fifth choice; with fewer buttons
    // nothing is touched.
    if (botoes.size() >= 5)
        botoes[4]->setEnabled(e.st_habilitada);
}

void TF_NotaEntradaDetalheTributacao::DBEdit_AliquotaExit(QObject *)
{
    Query &q = *MainTable;
    if (q.State() != DataSetState::Insert && q.State() != DataSetState::Edit)
        return;
    q.FieldByName("IMPOSTO_CREDITADO")
        .SetAsFloat(ValorImposto(q.FieldByName("BASE_CALCULO").AsFloat(), q.FieldByName("ALIQUOTA").AsFloat()));
}
