/*
 * Drives the dialog that copies the group editor's current item under changed keys. Showing it
 * fills the fields from that item, and leaving a field or picking a value in a lookup refreshes
 * the description beside it with a query. The copy button checks the category, looks for an item
 * with the same category and destination, and then inserts a row built partly from the fields and
 * partly from the source item. The source is the current row of Grupo->Q_Itens, so the items are
 * reopened after the insert has read it.
 */
#include "params/icms/U_Grupo_Icms_Detalhe_Copiar.h"

#include "framework/db/Query.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "params/icms/IcmsUi.h"
#include "params/icms/U_Grupo_Icms.h"
#include "params/icms/U_Grupo_Icms_Detalhe.h"

#include <QKeyEvent>

using namespace orvik;

namespace {

// Runs a one-parameter query and returns the first column of its first row, or a null QVariant
// when no row matches. Callers turn that null into an empty string, so an unknown code blanks its
// label.
QVariant primeiro(const QString &sql, const QVariant &valor)
{
    Query q;
    q.SQL.SetText(sql);
    q.ParamByName("V").SetValue(valor);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// Uses the shared lookup form, so the query and its options are set anew before the form opens.
// Result column 2 means that a statement passed here must select the description first and the
// code second.
QVariant pesquisa(const QString &sql)
{
    F_PesquisaGlobal->Query->SQL.SetText(sql);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

} // namespace

TF_Grupo_Icms_Detalhe_Copiar::TF_Grupo_Icms_Detalhe_Copiar(TF_Grupo_Icms_Detalhe *grupo)
    : TCF_Grupo_Icms_Detalhe_Copiar(grupo, grupo->DS_Itens), Grupo(grupo)
{
    // The group's code, as the user knows it.
    DBText_GRUPO->SetDataSource(grupo->Lista->DS_MainTable);
    DBText_GRUPO->SetDataField("CODIGO_GRUPO_ICMS");
    B_Copiar->OnClick = [this](QObject *s) { B_CopiarClick(s); };
    Edit_Destino->OnExit = [this](QObject *s) { Edit_DestinoExit(s); };
    NumEdit_Categoria->OnExit = [this](QObject *s) { NumEdit_CategoriaExit(s); };
    Edit_Natureza->OnExit = [this](QObject *s) { Edit_NaturezaExit(s); };
    Edit_Situacao->OnExit = [this](QObject *s) { Edit_SituacaoExit(s); };
    // textEdited fires for typing but not for setText, so rewriting the text here does not call
    // the handler again. setText moves the cursor to the end; restoring the saved position lets
    // the user go on typing in the middle of the text.
    connect(Edit_Destino, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper()) {
            const int pos = Edit_Destino->cursorPosition();
            Edit_Destino->setText(t.toUpper());
            Edit_Destino->setCursorPosition(pos);
        }
    });
    // The nature is typed with a decimal comma.
    connect(Edit_Natureza, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.contains('.')) {
            const int pos = Edit_Natureza->cursorPosition();
            Edit_Natureza->setText(QString(t).replace('.', ','));
            Edit_Natureza->setCursorPosition(pos);
        }
    });
    // Lets a lookup fill a field: a null result leaves the field as it was, otherwise poe stores
    // the value. The exit handler is then called by hand, because setting a value by code does not
    // take the focus off the field and the description would still be that of the old code.
    const auto escolhe = [this](QWidget *campo, const std::function<void(const QVariant &)> &poe, const QString &sql) {
        const QVariant v = pesquisa(sql);
        if (v.isNull())
            return;
        poe(v);
        if (auto *ev = ControlEvents::Of(campo); ev && ev->OnExit)
            ev->OnExit(campo);
    };
    B_Destino->OnClick = [this, escolhe](QObject *) {
        escolhe(Edit_Destino, [this](const QVariant &v) { Edit_Destino->setText(v.toString().trimmed()); },
                "SELECT DESCRICAO AS \"Descrição\", CODIGO_REGIAO_UF AS \"Região UF\" FROM ORVIK_FIS.REGIAO_UF\n"
                "WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 1");
    };
    B_Categoria->OnClick = [this, escolhe](QObject *) {
        NumEdit_Categoria->setFocus(Qt::OtherFocusReason);
        escolhe(NumEdit_Categoria, [this](const QVariant &v) { NumEdit_Categoria->SetValue(v.toDouble()); },
                "SELECT DESCRICAO AS \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO AS \"Categoria Pedido\"\n"
                "FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE ATIVA = 1 AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 1");
    };
    // The code comes back as a number and is written with three decimals and a comma: 5.101
    // becomes 5,101 and 5.1 becomes 5,100.
    B_Natureza->OnClick = [this, escolhe](QObject *) {
        escolhe(Edit_Natureza,
                [this](const QVariant &v) { Edit_Natureza->setText(QString::number(v.toDouble(), 'f', 3).replace('.', ',')); },
                "SELECT NOME AS \"Descrição\", CODIGO_NATUREZA_OPERACAO AS \"Natureza Operação\"\n"
                "FROM ORVIK_MAT.NATUREZA_OPERACAO WHERE UPPER(NOME) LIKE :WordSearch ORDER BY 2");
    };
    B_Situacao->OnClick = [this, escolhe](QObject *) {
        escolhe(Edit_Situacao, [this](const QVariant &v) { Edit_Situacao->setText(v.toString()); },
                "SELECT DESCRICAO AS \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA AS \"Situação Tributária\"\n"
                "FROM ORVIK_FIS.SITUACAO_TRIBUTARIA WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 2");
    };
}

// Fills the dialog from the current item, descriptions included, so opening it needs no lookup
// query of its own.
void TF_Grupo_Icms_Detalhe_Copiar::FormShow(QObject *Sender)
{
    TCF_Grupo_Icms_Detalhe_Copiar::FormShow(Sender);
    const Query &item = *Grupo->Q_Itens;
    Edit_Destino->setText(item.FieldByName("DESTINO").AsString());
    NumEdit_Categoria->SetValue(item.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat());
    // A missing nature is shown as a blank field; formatting it would put a number there, which
    // Natureza() would read back as a code.
    const Field &natureza = item.FieldByName("CODIGO_NATUREZA_OPERACAO");
    Edit_Natureza->setText(natureza.IsNull() ? QString()
                                             : QString::number(natureza.AsFloat(), 'f', 3).replace('.', ','));
    Edit_Situacao->setText(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    NumEdit_Aliquota->SetValue(item.FieldByName("ALIQUOTA").AsFloat());
    L_DescricaoDestino->setText(item.FieldByName("DESCRICAO_DESTINO").AsString());
    L_DescricaoCategoria->setText(item.FieldByName("DESCRICAO_CATEGORIA").AsString());
    L_DescricaoNatureza->setText(item.FieldByName("NOME").AsString());
    L_DescricaoSituacao->setText(item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").AsString());
}

QVariant TF_Grupo_Icms_Detalhe_Copiar::Natureza() const
{
    const QString texto = Edit_Natureza->text().trimmed();
    if (texto.isEmpty())
        return {};
    bool ok = false;
    const double numero = QString(texto).replace(',', '.').toDouble(&ok);
    // Text that is no number goes as typed, for the database to refuse.
    return ok ? QVariant(numero) : QVariant(texto);
}

void TF_Grupo_Icms_Detalhe_Copiar::Edit_DestinoExit(QObject *)
{
    L_DescricaoDestino->setText(primeiro("SELECT DESCRICAO FROM ORVIK_FIS.REGIAO_UF WHERE CODIGO_REGIAO_UF = :V",
                                         Edit_Destino->text().trimmed())
                                    .toString());
}

// Zero stands for no category, as in B_CopiarClick, so no query runs and the label keeps its text.
// An inactive or unknown category yields no row and blanks the label.
void TF_Grupo_Icms_Detalhe_Copiar::NumEdit_CategoriaExit(QObject *)
{
    const double categoria = NumEdit_Categoria->Value();
    if (categoria == 0)
        return;
    L_DescricaoCategoria->setText(
        primeiro("SELECT DESCRICAO FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :V AND ATIVA = 1",
                 categoria)
            .toString());
}

// Blank text, a plain 0 and text that is no number return early and leave the label alone. The
// type test is needed because Natureza() hands unparsable text back as a string.
void TF_Grupo_Icms_Detalhe_Copiar::Edit_NaturezaExit(QObject *)
{
    const QVariant natureza = Natureza();
    if (natureza.isNull() || Edit_Natureza->text().trimmed() == QLatin1String("0")
        || natureza.typeId() != QMetaType::Double)
        return;
    L_DescricaoNatureza->setText(
        primeiro("SELECT NOME FROM ORVIK_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :V", natureza).toString());
}

void TF_Grupo_Icms_Detalhe_Copiar::Edit_SituacaoExit(QObject *)
{
    L_DescricaoSituacao->setText(
        primeiro("SELECT DESCRICAO FROM ORVIK_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :V",
                 Edit_Situacao->text().trimmed())
            .toString());
}

// Validates, checks for a duplicate, inserts and closes, in that order. The two early returns
// leave the dialog open with its fields intact for correction.
void TF_Grupo_Icms_Detalhe_Copiar::B_CopiarClick(QObject *)
{
    SetActiveControl(nullptr);
    const double categoria = NumEdit_Categoria->Value();
    if (!VerificaCategoriaPedidoAtiva(categoria)) {
        NumEdit_Categoria->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Query &origem = *Grupo->Q_Itens;
    // The new row goes into the source item's group. The value is taken now, while the items query
    // still stands on that item.
    const QVariant grupo = origem.FieldByName("SEQUENCIAL_GRUPO_ICMS").Value();
    // Category 0 is stored as NULL, meaning none; category 12 is stored as 12.
    const QVariant categoriaValor = categoria == 0 ? QVariant() : QVariant(categoria);
    Query existe;
    existe.SQL.SetText("SELECT /*PRG# 7629*/ 1 FROM ORVIK_VEN.ITEM_GRUPO_ICMS\n"
                       "WHERE SEQUENCIAL_GRUPO_ICMS = :GRUPO AND SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA\n"
                       "  AND DESTINO = :DESTINO");
    existe.ParamByName("GRUPO").SetValue(grupo);
    existe.ParamByName("CATEGORIA").SetValue(categoriaValor);
    existe.ParamByName("DESTINO").SetAsString(Edit_Destino->text());
    existe.Open();
    if (!existe.IsEmpty()) {
        MessageDlg(tr("Item Grupo ICMS já existe! Por favor, verifique!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // Reopens the group's items when this scope ends, whether the insert succeeded or threw. It is
    // declared after the checks, so the early returns do not reopen anything. Guard wraps the call
    // because an exception leaving a destructor would end the program.
    struct Reabre {
        TF_Grupo_Icms_Detalhe *grupo;
        ~Reabre()
        {
            Guard(grupo, [this] { grupo->AbreItens(); });
        }
    } reabre{Grupo};
    Query insere;
    // The item's key comes from the sequence. The four columns from MARGEM_LUCRO to
    // ANULACAO_PROPORCIONAL have NVL around them, so a NULL in the source becomes 0 in the copy,
    // while the other copied columns carry a NULL over. A column not listed takes its database
    // default.
    insere.SQL.SetText(
        "INSERT /*PRG# 7629*/ INTO ORVIK_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,\n"
        "  DESTINO, CODIGO_NATUREZA_OPERACAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA,\n"
        "  REDUCAO, OBSERVACAO, GERA_COMISSAO, GERA_CONTAS_RECEBER, GERA_SAIDA_ESTOQUE, MARGEM_LUCRO,\n"
        "  REDUCAO_SUBSTITUICAO, ICMS_INTERNO, ANULACAO_PROPORCIONAL, IVA_INCISO, REGIME_RICMS_DECRETO_49113,\n"
        "  ALIQUOTA_CONSUMIDOR_FINAL, REDUCAO_CONSUMIDOR_FINAL, OBSERVACAO_CONSUMIDOR_FINAL)\n"
        "VALUES (nextval('orvik_ven.sq_item_grupo_icms'), :GRUPO, :DESTINO, :NATUREZA, :CATEGORIA, :SITUACAO,\n"
        "  :ALIQUOTA, :REDUCAO, :OBSERVACAO, :GERA_COMISSAO, :GERA_CONTAS_RECEBER, :GERA_SAIDA_ESTOQUE,\n"
        "  NVL(:MARGEM_LUCRO, 0), NVL(:REDUCAO_SUBSTITUICAO, 0), NVL(:ICMS_INTERNO, 0), NVL(:ANULACAO_PROPORCIONAL, 0),\n"
        "  :IVA_INCISO, :REGIME_RICMS_DECRETO_49113, :ALIQUOTA_CONSUMIDOR_FINAL, :REDUCAO_CONSUMIDOR_FINAL,\n"
        "  :OBSERVACAO_CONSUMIDOR_FINAL)");
    insere.ParamByName("GRUPO").SetValue(grupo);
    insere.ParamByName("DESTINO").SetAsString(Edit_Destino->text());
    insere.ParamByName("NATUREZA").SetValue(Natureza());
    insere.ParamByName("CATEGORIA").SetValue(categoriaValor);
    insere.ParamByName("SITUACAO").SetAsString(Edit_Situacao->text());
    insere.ParamByName("ALIQUOTA").SetAsFloat(NumEdit_Aliquota->Value());
    // Values the dialog does not offer come straight from the source item. A name in this list
    // serves as both parameter and field name, so a column added here must be called the same in
    // the insert and in Q_Itens.
    for (const char *c : {"REDUCAO", "OBSERVACAO", "GERA_COMISSAO", "GERA_CONTAS_RECEBER", "GERA_SAIDA_ESTOQUE",
                          "MARGEM_LUCRO", "REDUCAO_SUBSTITUICAO", "ICMS_INTERNO", "ANULACAO_PROPORCIONAL", "IVA_INCISO",
                          "REGIME_RICMS_DECRETO_49113", "ALIQUOTA_CONSUMIDOR_FINAL", "REDUCAO_CONSUMIDOR_FINAL",
                          "OBSERVACAO_CONSUMIDOR_FINAL"})
        insere.ParamByName(c).SetValue(origem.FieldByName(c).Value());
    // If the insert throws, Close is skipped and the dialog stays open with what was typed, while
    // Reabre still reloads the items.
    insere.ExecSQL();
    Close();
}
