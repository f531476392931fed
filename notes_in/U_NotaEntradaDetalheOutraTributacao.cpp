/*
 * Edits one additional tax line of an entry note. Leaving the type edit, or picking a type from
 * the search, refuses disallowed types, fetches the tax's name and settles whether its value is
 * typed or computed from base and rate. The refusal and the computation run again in the query's
 * BeforePost, together with the country check, so a line is judged on its final contents. The
 * dialog occupies that event on the editor's query while it lives, which allows for one such
 * dialog at a time per editor.
 */
#include "notes_in/U_NotaEntradaDetalheOutraTributacao.h"

#include "framework/db/Errors.h"
#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Messages.h"
#include "notes_in/TributacaoNota.h"
#include "notes_in/U_NotaEntradaDetalhe.h"

using namespace orvik;
using namespace orvik::notas_entrada;

namespace {
// Types 5 and 6 take a value typed by hand; for the rest calculaValor supplies it.
bool valorDigitado(int tipo) { return tipo == 5 || tipo == 6; }
} // namespace

TF_NotaEntradaDetalheOutraTributacao::TF_NotaEntradaDetalheOutraTributacao(TF_NotaEntradaDetalhe *editor)
    : TCF_NotaEntradaDetalheOutraTributacao(editor, editor->DS_Outra_Tributacao), Editor(editor)
{
    DBEdit1->OnExit = [this](QObject *s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](QObject *s) { ValorExit(s); };
    DBEdit3->OnExit = [this](QObject *s) { ValorExit(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    // The query belongs to the editor, yet the handler captures this, so the destructor has to
    // take it off again.
    editor->Q_Outra_Tributacao->BeforePost = [this](Query &q) { Q_Outra_TributacaoBeforePost(q); };
}

TF_NotaEntradaDetalheOutraTributacao::~TF_NotaEntradaDetalheOutraTributacao()
{
    // Without this a later post would call into a destroyed dialog. Editor and its query must
    // still exist at this point.
    Editor->Q_Outra_Tributacao->BeforePost = nullptr;
}

bool TF_NotaEntradaDetalheOutraTributacao::editando() const
{
    return MainTable && (MainTable->State() == DataSetState::Insert || MainTable->State() == DataSetState::Edit);
}

void TF_NotaEntradaDetalheOutraTributacao::FormShow(QObject *Sender)
{
    TCF_NotaEntradaDetalheOutraTributacao::FormShow(Sender);
    const int tipo = int(MainTable->FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger());
    HabilitaCampo(DBEdit4, tipo != 0 && valorDigitado(tipo) ? 1 : 0);
}

void TF_NotaEntradaDetalheOutraTributacao::recusaImpostoDoSistema(int tipo)
{
    if (Editor->utiliza_nfe == 1 && ImpostoGeradoPeloSistema(tipo)) {
        MessageDlg(tr("O imposto selecionado não pode ser incluído manualmente, ele deve ser parametrizado no sistema "
                      "para gerar automaticamente!"),
                   MsgDlgType::mtError, mbOK);
        // The callers test no result, so they rely on Abort not returning.
        Abort();
    }
}

void TF_NotaEntradaDetalheOutraTributacao::DBEdit1Exit(QObject *)
{
    Query &q = *MainTable;
    if (!editando() || q.FieldByName("CODIGO_TIPO_IMPOSTO").IsNull())
        return;
    const int tipo = int(q.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger());
    recusaImpostoDoSistema(tipo);
    Query nome;
    nome.SQL.SetText("SELECT /*PRG# 3337*/ DESCRICAO FROM ORVIK_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :t");
    nome.ParamByName("t").SetAsInteger(tipo);
    nome.Open();
    q.FieldByName("NOME_IMPOSTO").SetValue(nome.IsEmpty() ? QVariant() : nome.Fields(0).Value());
    // Type 7 takes the note's VALOR_TOTAL as its base. This must precede calculaValor, which reads
    // BASE_CALCULO.
    if (tipo == 7)
        q.FieldByName("BASE_CALCULO").SetValue(Editor->MainTable->FieldByName("VALOR_TOTAL").Value());
    if (valorDigitado(tipo)) {
        // The rate is zeroed because the typed value does not derive from it.
        q.FieldByName("ALIQUOTA").SetAsFloat(0);
        HabilitaCampo(DBEdit4, 1);
    } else {
        HabilitaCampo(DBEdit4, 0);
        calculaValor();
    }
}

void TF_NotaEntradaDetalheOutraTributacao::calculaValor()
{
    Query &q = *MainTable;
    // Returning for types 5 and 6 protects the typed value, since BeforePost calls this whatever
    // the type.
    if (!editando() || valorDigitado(int(q.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger())))
        return;
    q.FieldByName("IMPOSTO_CREDITADO")
        .SetAsFloat(ValorImposto(q.FieldByName("BASE_CALCULO").AsFloat(), q.FieldByName("ALIQUOTA").AsFloat()));
}

void TF_NotaEntradaDetalheOutraTributacao::ValorExit(QObject *) { calculaValor(); }

void TF_NotaEntradaDetalheOutraTributacao::SpeedButton1Click(QObject *)
{
    // A company with no country code is treated as being in country 55.
    QStringList sql{"SELECT /*PRG# 3337*/ T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Descrição\"",
                    "  FROM ORVIK_FIS.EMPRESA E",
                    "  JOIN ORVIK_FIS.PAIS P ON P.CODIGO_PAIS = COALESCE(E.CODIGO_PAIS, 55)",
                    "  JOIN ORVIK_FIS.PAIS_TIPO_IMPOSTO PT ON PT.ID_PAIS = P.ID_PAIS",
                    "  JOIN ORVIK_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO",
                    " WHERE T.ENTRADA = 1 AND E.CODIGO_EMPRESA = :EMPRESA"};
    // Appended as a further condition, so the WHERE clause must stay last in the list.
    if (Editor->utiliza_nfe == 1)
        sql << "   AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)";
    const QVariant v = F_PesquisaGlobal5->Open(sql.join('\n'), 1, 2, 3, pgWordSearch, QString(),
                                               {{"EMPRESA", Editor->MainTable->FieldByName("CODIGO_EMPRESA").AsFloat()}});
    if (v.isNull())
        return;
    // DBEdit1Exit returns at once unless the row is being edited, so Edit has to come first.
    if (!editando())
        MainTable->Edit();
    MainTable->FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(v);
    DBEdit1Exit(DBEdit1);
}

void TF_NotaEntradaDetalheOutraTributacao::Q_Outra_TributacaoBeforePost(Query &q)
{
    const int tipo = int(q.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger());
    // The exit's refusal is repeated on the type about to be stored, and the value is then
    // recomputed so that it matches the final base and rate.
    recusaImpostoDoSistema(tipo);
    calculaValor();
    if (!ImpostoDoPais(tipo, Editor->MainTable->FieldByName("CODIGO_EMPRESA").AsFloat())) {
        MessageDlg(tr("Tipo imposto inválido !"), MsgDlgType::mtError, mbOK);
        Abort();
    }
}
