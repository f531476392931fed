/*
 * Edits one note of a settlement, directly in the current row of the editor's Q_AcertoNotaFiscal.
 * The kind in TIPO_NOTA decides the rest: "J" copies an existing producer note, "C" is typed in as
 * a complement, and the remaining kind takes the next number of the company's own notes.
 * cxDBRadioTipoNotaClick applies the kind to panels and fields, and RegraModelo applies the
 * document model. Item lines live in Q_EspecieComplemento and need the note stored first. Saving
 * checks their sum against the note and updates the linked producer note in the same save.
 */
#include "settlement/U_ItemFaturamentoDetalheNotasFiscais.h"

#include "framework/db/Currency.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "settlement/AcertoRegras.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"
#include "settlement/U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"

#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

using namespace orvik;

TF_ItemFaturamentoDetalheNotasFiscais *F_ItemFaturamentoDetalheNotasFiscais = nullptr;

// The editor supplies the data source and the row being edited. A null owner is tolerated only
// here: Nota(), and with it nearly every handler, dereferences Editor.
TF_ItemFaturamentoDetalheNotasFiscais::TF_ItemFaturamentoDetalheNotasFiscais(TF_ItemFaturamentoDetalhe *owner)
    : TCF_ItemFaturamentoDetalheNotasFiscais(owner, owner ? owner->DS_AcertoNotaFiscal : nullptr), Editor(owner)
{
    cxDBRadioTipoNota->OnClick = [this](QObject *s) { cxDBRadioTipoNotaClick(s); };
    b_NumeroNota->OnClick = [this](QObject *s) { b_NumeroNotaClick(s); };
    DBLookupComboBox1->OnCloseUp = [this](QObject *s) { DBLookupComboBox1CloseUp(s); };
    // The same handler serves closing the list and leaving the field, so a model changed from the
    // keyboard also gets its rule applied.
    DBLookupComboBox1->OnExit = [this](QObject *s) { DBLookupComboBox1CloseUp(s); };
    DBEdit10ChaveAcesso->OnExit = [this](QObject *s) { DBEdit10ChaveAcessoExit(s); };
    DBEditBaseCalculo->OnEnter = [this](QObject *s) { DBEditBaseCalculoEnter(s); };
    DBEditValor->OnEnter = [this](QObject *s) { DBEditValorEnter(s); };
    DBEditCategoria->OnExit = [this](QObject *s) { DBEditCategoriaExit(s); };
    b_CategoriaEntrada->OnClick = [this](QObject *s) { b_CategoriaEntradaClick(s); };
    DBEditCategoriaComplemento->OnExit = [this](QObject *s) { DBEditCategoriaComplementoExit(s); };
    btnCategoriaComplemento->OnClick = [this](QObject *s) { btnCategoriaComplementoClick(s); };
    b_adicionaEspecie->OnClick = [this](QObject *s) { b_adicionaEspecieClick(s); };
    b_alteraEspecie->OnClick = [this](QObject *s) { b_alteraEspecieClick(s); };
    b_excluiEspecie->OnClick = [this](QObject *s) { b_excluiEspecieClick(s); };
    Q_EspecieComplemento->AfterInsert = [this](Query &q) { Q_EspecieComplementoAfterInsert(q); };
    Q_EspecieComplemento->AfterOpen = [this](Query &q) { Q_EspecieComplementoAfterOpen(q); };
}

// The editor's own dataset, not a copy. What is set through it changes the row the editor shows,
// and Cancel() here discards the editor's pending changes to it.
Query &TF_ItemFaturamentoDetalheNotasFiscais::Nota() const { return *Editor->Q_AcertoNotaFiscal; }

QString TF_ItemFaturamentoDetalheNotasFiscais::Tipo() const { return Nota().FieldByName("TIPO_NOTA").AsString(); }

bool TF_ItemFaturamentoDetalheNotasFiscais::Editando() const
{
    return Nota().State() == DataSetState::Edit || Nota().State() == DataSetState::Insert;
}

void TF_ItemFaturamentoDetalheNotasFiscais::FormCreate(QObject *Sender)
{
    TCF_ItemFaturamentoDetalheNotasFiscais::FormCreate(Sender);
    F_EspecieComplemento = CreateForm<TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento>(this);
}

// The helper form goes before the base class tears down this one, and the pointer is cleared so
// that a second call does nothing with it.
void TF_ItemFaturamentoDetalheNotasFiscais::FormDestroy(QObject *Sender)
{
    if (F_EspecieComplemento) {
        F_EspecieComplemento->Free();
        F_EspecieComplemento = nullptr;
    }
    TCF_ItemFaturamentoDetalheNotasFiscais::FormDestroy(Sender);
}

// Prepares the form for the current row. SaidaSemGravar is reset first, because the same form
// object may be shown again after an earlier "Sair".
void TF_ItemFaturamentoDetalheNotasFiscais::FormShow(QObject *Sender)
{
    TCF_ItemFaturamentoDetalheNotasFiscais::FormShow(Sender);
    SaidaSemGravar = false;
    const bool nova = Nota().State() == DataSetState::Insert;
    // Controls open up only for a row being inserted. The two exits are enabled again right after,
    // so a note that can only be viewed can still be closed.
    HabilitaControles(this, nova);
    B_Sair->setEnabled(true);
    Sair1->setEnabled(true);
    if (Editando()) {
        const double categoria = Editor->Cabecalho->edtCategoriaEntrada->Value();
        // The category chosen in the header replaces the one in the row each time the form is
        // shown on an editable row, and the description is looked up to match.
        Nota().FieldByName("CATEGORIA_NOTA_PROPRIA").SetAsFloat(categoria);
        Nota().FieldByName("DESCRICAO_CATEGORIA")
            .SetValue(SelectValue(QStringLiteral("SELECT DESCRICAO FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                                 " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                                  {{"CATEGORIA", categoria}}));
    }
    Q_Modelo->Close();
    Q_Modelo->Open();
    // No click happens on showing, so the rule is run by hand. On an editable row it also clears
    // number, series and amounts, which is why FormClose must cancel a row that is not to be
    // saved.
    cxDBRadioTipoNotaClick(cxDBRadioTipoNota);
    AbreEspecies();
}

// Lists the lines of this note only, by settlement and note key together. Each opening also
// refreshes the totals label through AfterOpen, so the handlers that change lines just call this
// again.
void TF_ItemFaturamentoDetalheNotasFiscais::AbreEspecies()
{
    Q_EspecieComplemento->Close();
    Q_EspecieComplemento->ParamByName("ID_ACERTO").SetAsFloat(Nota().FieldByName("ID_ACERTO").AsFloat());
    Q_EspecieComplemento->ParamByName("ID_ACERTO_NOTA_FISCAL")
        .SetAsFloat(Nota().FieldByName("ID_ACERTO_NOTA_FISCAL").AsFloat());
    Q_EspecieComplemento->Open();
}

void TF_ItemFaturamentoDetalheNotasFiscais::Q_EspecieComplementoAfterOpen(Query &q)
{
    for (const char *campo : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL"})
        q.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");
    MostraTotalEspecies();
}

// Adds up the lines by record number, so the grid's current row stays where it is. Records count
// from 1, a null counts as zero and a closed query shows zeros. Lines of 10 for 1,500 and 5 for
// 750.50 show 15 and 2,250.50. The sum is for display only; ValidaTotalEspecies does its own in
// Currency.
void TF_ItemFaturamentoDetalheNotasFiscais::MostraTotalEspecies()
{
    double quantidade = 0, total = 0;
    Query &q = *Q_EspecieComplemento;
    if (q.Active())
        for (int r = 1; r <= q.RecordCount(); ++r) {
            quantidade += q.ValueAt(r, q.FieldByName("QUANTIDADE")).toDouble();
            total += q.ValueAt(r, q.FieldByName("VALOR_TOTAL")).toDouble();
        }
    lblTotalEspecies->setText(FormatFloat(QStringLiteral("##,###,##0.00"), quantidade) + QStringLiteral("    ") +
                              FormatFloat(QStringLiteral("##,###,##0.00"), total));
}

void TF_ItemFaturamentoDetalheNotasFiscais::Q_EspecieComplementoAfterInsert(Query &q)
{
    q.FieldByName("ID_ACERTO_ESPECIE_COMPLEMENTO")
        .SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ACERTO_ESPECIE_COMPLEMENTO")));
    // Both parent keys are needed: AbreEspecies filters on the pair, and a line without them would
    // not appear again after the next opening.
    q.FieldByName("ID_ACERTO").SetAsFloat(Nota().FieldByName("ID_ACERTO").AsFloat());
    q.FieldByName("ID_ACERTO_NOTA_FISCAL").SetAsFloat(Nota().FieldByName("ID_ACERTO_NOTA_FISCAL").AsFloat());
}

// Applies the note's kind. Visibility is set for any row, but fields are written only while it is
// being edited, so viewing a stored note changes nothing. It also runs without a click, from
// FormShow and B_NovoClick, and running it again on an editable row discards the number and
// amounts already typed.
void TF_ItemFaturamentoDetalheNotasFiscais::cxDBRadioTipoNotaClick(QObject *)
{
    Query &n = Nota();
    const QString tipo = Tipo();
    const bool terceiro = tipo == QLatin1String("J");
    const bool edita = Editando();
    // Number, series and amounts of a "J" note come from the producer note picked through
    // b_NumeroNota, so they cannot be typed.
    for (TDBEdit *e : {DBEditNumero, DBEditSerie, DBEditBaseCalculo, DBEditAliquota, DBEditValor})
        e->setReadOnly(terceiro);
    b_NumeroNota->setVisible(terceiro);
    GroupBox_Especies->setVisible(false);
    Panel_CategoriaPropria->setVisible(false);
    Panel_CategoriaComplemento->setVisible(false);
    Panel_TotaisICMS->setVisible(true);
    if (edita)
        for (QWidget *w : std::initializer_list<QWidget *>{DBEditNumero, DBEditSerie, DBEdit10ChaveAcesso})
            w->setEnabled(true);
    // Empties what belongs to the former kind. It has to run before a new number is assigned
    // below, since it clears the series and the number too.
    auto limpa = [&n] {
        for (const char *campo : {"SERIE", "NUMERO_NOTA"})
            n.FieldByName(QString::fromLatin1(campo)).Clear();
        for (const char *campo : {"VALOR", "BASE_ICMS", "ALIQUOTA_ICMS"})
            n.FieldByName(QString::fromLatin1(campo)).Clear();
    };
    if (terceiro) {
        DBEditEspecie->setEnabled(false);
        Panel_Datas->setVisible(false);
        Panel_Chave->setVisible(false);
        if (edita) {
            n.FieldByName("COMPLEMENTO").SetAsInteger(0);
            limpa();
            DBLookupComboBox1->setEnabled(true);
        }
    } else {
        const bool complemento = tipo == QLatin1String("C");
        if (edita) {
            // Set for both remaining kinds, "C" and the company's own note; only "J" gets 0.
            n.FieldByName("COMPLEMENTO").SetAsInteger(1);
            // A date the header cannot supply leaves the rest as it is, and the user fills it in.
            try {
                n.FieldByName("DATA_EMISSAO").SetValue(Editor->Cabecalho->cxDataEmissao->Date());
                n.FieldByName("DATA_ENTRADA").SetValue(Editor->Cabecalho->cxDataEntrada->Date());
            } catch (const Error &) {
            }
            n.FieldByName("MODELO_DOCUMENTO_FISCAL").SetAsInteger(4);
            // For "C", model 4 makes this clear the access key and set the kind to "NFP". For an
            // own note it returns at once, and the model is set to 5 further down.
            RegraModelo();
        }
        DBEditEspecie->setEnabled(edita && complemento);
        Panel_CategoriaComplemento->setVisible(complemento);
        // Only an empty category is filled, so one the user chose survives a repeated run. The
        // LEFT JOIN still returns the code when its description is missing, and a failed lookup
        // simply leaves the field to the user.
        if (complemento && edita && n.FieldByName("CATEGORIA_COMPLEMENTO").IsNull()) {
            // The company's complement category, when it names one.
            try {
                const QVariantMap categoria = SelectRow(
                    QStringLiteral("SELECT P.CATEGORIA_COMPLEMENTO, C.DESCRICAO FROM ORVIK_PEC.PARAMETROS P\n"
                                   "  LEFT JOIN ORVIK_MAT.CATEGORIA_NOTA_ENTRADA C\n"
                                   "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = P.CATEGORIA_COMPLEMENTO\n"
                                   " WHERE P.CODIGO_EMPRESA = :EMPRESA"),
                    {{"EMPRESA", Editor->Cabecalho->Empresa()}});
                n.FieldByName("CATEGORIA_COMPLEMENTO").SetValue(categoria.value("CATEGORIA_COMPLEMENTO"));
                n.FieldByName("DESC_CATEGORIA_COMPLEMENTO").SetValue(categoria.value("DESCRICAO"));
            } catch (const Error &) {
            }
        }
        Panel_TotaisICMS->setVisible(true);
        Panel_Datas->setVisible(true);
        // RegraModelo may just have hidden this panel. It is shown again but locked; RegraModelo
        // unlocks it when model 5 is chosen.
        Panel_Chave->setVisible(true);
        Panel_Chave->setEnabled(false);
        if (edita) {
            limpa();
            DBLookupComboBox1->setEnabled(true);
        }
        GroupBox_Especies->setVisible(true);
        GroupBox_Especies->setTitle(tr("Espécies que serão complementadas"));
        if (!complemento) {
            if (edita) {
                // Comes after limpa(), which would wipe the series and number assigned here.
                const settlement::NumeroNota numero = Editor->Cabecalho->proximoNumeroNotaEntradaEspecieSerie();
                n.FieldByName("ESPECIE").SetAsString(numero.especie);
                n.FieldByName("SERIE").SetAsString(numero.serie);
                // Passing through qint64 writes plain digits, so 1234567 does not turn into the
                // exponent form that QString::number gives large doubles by default.
                n.FieldByName("NUMERO_NOTA").SetAsString(QString::number(qint64(numero.numero)));
                n.FieldByName("MODELO_DOCUMENTO_FISCAL").SetAsInteger(5);
                // Replaces the kind returned with the number: an own note always ends up as NFe
                // with model 5.
                n.FieldByName("ESPECIE").SetAsString(QStringLiteral("NFe"));
            }
            GroupBox_Especies->setTitle(tr("Itens"));
            Panel_CategoriaPropria->setVisible(true);
            // Number and series were just assigned, so the fields that were enabled further up are
            // locked again for this kind.
            for (QWidget *w : std::initializer_list<QWidget *>{DBEditNumero, DBEditSerie, DBEdit10ChaveAcesso})
                w->setEnabled(false);
            Panel_TotaisICMS->setVisible(false);
        }
    }
    // The focus goes only to a field that is enabled; on a locked note it may stay where it is.
    if (Panel_CategoriaPropria->isVisible() && DBEditCategoria->isEnabled())
        DBEditCategoria->setFocus();
    else if (DBEditNumero->isEnabled())
        DBEditNumero->setFocus();
}

// Makes the key and the note's kind follow the document model, for "J" and "C" only. Model 5 shows
// and unlocks the key and sets "NFe"; any other model removes the key and sets "NF" for 6 or "NFP"
// for the rest. It must run after each change of the model, from the lookup as well as from code.
void TF_ItemFaturamentoDetalheNotasFiscais::RegraModelo()
{
    Query &n = Nota();
    const QString tipo = Tipo();
    if (tipo != QLatin1String("J") && tipo != QLatin1String("C"))
        return;
    if (!Editando())
        return;
    const int modelo = n.FieldByName("MODELO_DOCUMENTO_FISCAL").AsInteger();
    if (modelo == 5) {
        Panel_Chave->setVisible(true);
        Panel_Chave->setEnabled(true);
        n.FieldByName("ESPECIE").SetAsString(QStringLiteral("NFe"));
        // A "J" note takes the key kept when the producer note was picked. For "C" the key stays
        // as it is, to be typed by the user.
        if (tipo == QLatin1String("J"))
            n.FieldByName("CHAVE_ACESSO").SetAsString(ChaveAcessoNotaProdutor);
        DBEdit10ChaveAcesso->setFocus();
        return;
    }
    // Cleared as well as hidden, so that a key from a former choice of model 5 is not stored with
    // another model.
    n.FieldByName("CHAVE_ACESSO").Clear();
    Panel_Chave->setVisible(false);
    n.FieldByName("ESPECIE").SetAsString(modelo == 6 ? QStringLiteral("NF") : QStringLiteral("NFP"));
}

void TF_ItemFaturamentoDetalheNotasFiscais::DBLookupComboBox1CloseUp(QObject *) { RegraModelo(); }

// Lets the user pick a producer note of the same order and copies its data into the row. Notes
// already linked to any settlement are left out, so one producer note is not settled twice. In the
// list, TRANSLATE swaps comma and point in one pass, which turns 1,234.50 into 1.234,50.
void TF_ItemFaturamentoDetalheNotasFiscais::b_NumeroNotaClick(QObject *)
{
    if (!F_PesquisaGlobal5 || !Editando())
        return;
    Query &n = Nota();
    // The order's producer notes that no settlement note uses, without
    // complements and GTAs.
    const QVariant id = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3331*/ N.ESPECIE AS \"Espécie\", N.SERIE AS \"Série\",\n"
                       "       N.NUMERO_NOTA AS \"Nota Fiscal      \",\n"
                       "       TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') AS \"Data Emissão\",\n"
                       "       TO_CHAR(N.DATA_ENTRADA, 'DD/MM/YYYY') AS \"Data Entrada\",\n"
                       "       TRANSLATE(TO_CHAR(N.VALOR_TOTAL, 'FM999,999,990.00'), ',.', '.,') AS \"Valor Total\",\n"
                       "       NVL(N.MODELO_DOCUMENTO_FISCAL, 4) AS \"Modelo Documento\", N.ID_NOTA_FISCAL_PRODUTOR AS ID\n"
                       "  FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                       " WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM AND NVL(N.COMPLEMENTO, 0) = 0\n"
                       "   AND NVL(N.ESPECIE, ' ') <> 'GTA'\n"
                       "   AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF\n"
                       "                    WHERE AF.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR)\n"
                       " ORDER BY 1"),
        8, 3, 2, pgWordSearch, QString(), {{"ORDEM", Editor->Cabecalho->Ordem()}});
    // Leaving the search without a choice empties the identification and sets the amounts to zero,
    // rather than keeping those of an earlier pick.
    if (id.isNull()) {
        for (const char *campo : {"NUMERO_NOTA", "ESPECIE", "SERIE"})
            n.FieldByName(QString::fromLatin1(campo)).Clear();
        for (const char *campo : {"BASE_ICMS", "ALIQUOTA_ICMS", "VALOR"})
            n.FieldByName(QString::fromLatin1(campo)).SetAsFloat(0);
        return;
    }
    // The search returns only the key, so the full record is read here with its values in their
    // own types, not as the formatted text of the list.
    const QVariantMap p = SelectRow(QStringLiteral("SELECT * FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR\n"
                                                   " WHERE ID_NOTA_FISCAL_PRODUTOR = :ID"),
                                    {{"ID", id}});
    n.FieldByName("ID_NOTA_FISCAL_PRODUTOR").SetValue(p.value("ID_NOTA_FISCAL_PRODUTOR"));
    n.FieldByName("NUMERO_NOTA").SetValue(p.value("NUMERO_NOTA"));
    n.FieldByName("SERIE").SetValue(p.value("SERIE"));
    n.FieldByName("BASE_ICMS").SetValue(p.value("BASE_CALCULO_ICMS"));
    n.FieldByName("ALIQUOTA_ICMS").SetValue(p.value("ALIQUOTA_ICMS"));
    n.FieldByName("VALOR").SetValue(p.value("VALOR_TOTAL"));
    n.FieldByName("ESPECIE").SetValue(p.value("ESPECIE"));
    // A producer note without a model counts as 4, the same default the search list shows.
    n.FieldByName("MODELO_DOCUMENTO_FISCAL")
        .SetValue(p.value("MODELO_DOCUMENTO_FISCAL").isNull() ? QVariant(4) : p.value("MODELO_DOCUMENTO_FISCAL"));
    n.FieldByName("DATA_EMISSAO").SetValue(p.value("DATA_EMISSAO"));
    n.FieldByName("DATA_ENTRADA").SetValue(p.value("DATA_ENTRADA"));
    // Must be set before RegraModelo below, which copies it into CHAVE_ACESSO when the model is 5.
    ChaveAcessoNotaProdutor = p.value("CHAVE_ACESSO").toString();
    DBLookupComboBox1->setEnabled(true);
    RegraModelo();
}

// Checks a typed access key and fills model, series, number and kind from it, so that they agree
// with the key. An empty key is accepted here and changes nothing.
void TF_ItemFaturamentoDetalheNotasFiscais::DBEdit10ChaveAcessoExit(QObject *)
{
    if (!Editando())
        return;
    Query &n = Nota();
    const QString chave = n.FieldByName("CHAVE_ACESSO").AsString().trimmed();
    if (chave.isEmpty())
        return;
    QString mensagem;
    // The verdict is read from mensagem, which the call fills; blank text means that the key was
    // accepted.
    ValidaChaveAcesso(chave, 0, QString(), n.FieldByName("DATA_EMISSAO").AsDateTime().date(), 55, 0, 0, QString(),
                      mensagem);
    if (!mensagem.trimmed().isEmpty()) {
        MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
        DBEdit10ChaveAcesso->setFocus();
        // Abort throws, so nothing is taken from a refused key and whatever triggered the exit
        // stops as well.
        Abort();
    }
    // Positions of the NF-e access key: series 23-25, number 26-34.
    const QString serie = chave.mid(22, 3);
    bool numerica = false;
    // A numeric series loses its leading zeros, "001" becoming "1"; one that is not a number is
    // kept as it stands. The number below keeps its zeros, as in "000012345".
    const int s = serie.toInt(&numerica);
    n.FieldByName("MODELO_DOCUMENTO_FISCAL").SetAsInteger(5);
    n.FieldByName("SERIE").SetAsString(numerica ? QString::number(s) : serie);
    n.FieldByName("NUMERO_NOTA").SetAsString(chave.mid(25, 9));
    n.FieldByName("ESPECIE").SetAsString(QStringLiteral("NFe"));
}

// Fills an amount when the user enters its field, but only if it is still zero or empty, so a
// typed value is never replaced. Both the ICMS base and the note value get the same suggestion.
// "J" notes are excluded because their amounts come from the producer note.
void TF_ItemFaturamentoDetalheNotasFiscais::SugereValor(const char *campo)
{
    if (!Editando() || Tipo() == QLatin1String("J"))
        return;
    Field &f = Nota().FieldByName(QString::fromLatin1(campo));
    if (f.AsFloat() != 0)
        return;
    f.SetAsFloat(settlement::TRegrasAcerto::vValorsugeridoNFComplemento(Nota().FieldByName("ID_ACERTO").AsFloat(),
                                                                         Editor->Cabecalho->Empresa()));
}

void TF_ItemFaturamentoDetalheNotasFiscais::DBEditBaseCalculoEnter(QObject *) { SugereValor("BASE_ICMS"); }
void TF_ItemFaturamentoDetalheNotasFiscais::DBEditValorEnter(QObject *) { SugereValor("VALOR"); }

namespace {

// %1 takes an extra column and %2 an extra filter, so the two category searches share one text.
// Both placeholders must be passed on each use, with an empty string where nothing is added.
const char *const kCategorias = "SELECT /*PRG# 3331*/ SEQUENCIAL_CATEGORIA_ENTRADA AS \"Código\", DESCRICAO AS "
                                "\"Descrição\"%1\n"
                                "  FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                " WHERE VISIBILIDADE = 'F' AND NVL(ATIVA, 0) = 1%2\n"
                                " ORDER BY 1";

// The description of an active, visible category. With complemento false the last condition is
// switched off by :COMPLEMENTO = 0; with true the category must also be marked for complements. A
// code that fails the filter gives an empty text, which is how the form shows it as not valid.
QString descricaoCategoria(double codigo, bool complemento)
{
    return SelectValue(QStringLiteral("SELECT DESCRICAO FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO AND VISIBILIDADE = 'F'\n"
                                      "   AND NVL(ATIVA, 0) = 1 AND (:COMPLEMENTO = 0 OR NVL(NOTA_COMPLEMENTO, 0) = 1)"),
                       {{"CODIGO", codigo}, {"COMPLEMENTO", complemento ? 1 : 0}})
        .toString();
}

} // namespace

void TF_ItemFaturamentoDetalheNotasFiscais::DBEditCategoriaExit(QObject *)
{
    // An empty code reads as 0 and leaves the old description alone.
    const double codigo = Nota().FieldByName("CATEGORIA_NOTA_PROPRIA").AsFloat();
    if (codigo != 0 && Editando())
        Nota().FieldByName("DESCRICAO_CATEGORIA").SetAsString(descricaoCategoria(codigo, false));
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_CategoriaEntradaClick(QObject *)
{
    if (!F_PesquisaGlobal5 || !Editando())
        return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QString::fromUtf8(kCategorias).arg(QStringLiteral(", NOTA_COMPLEMENTO AS \"Categoria NF Complemento\""), QString()),
        1, 2, 3, pgWordSearch, QString());
    if (codigo.isNull())
        return;
    Nota().FieldByName("CATEGORIA_NOTA_PROPRIA").SetValue(codigo);
    // Setting the field from code does not leave the control, so the exit handler is called by
    // hand to fetch the description. The complement category works the same way.
    DBEditCategoriaExit(DBEditCategoria);
}

void TF_ItemFaturamentoDetalheNotasFiscais::DBEditCategoriaComplementoExit(QObject *)
{
    const double codigo = Nota().FieldByName("CATEGORIA_COMPLEMENTO").AsFloat();
    if (codigo != 0 && Editando())
        Nota().FieldByName("DESC_CATEGORIA_COMPLEMENTO").SetAsString(descricaoCategoria(codigo, true));
}

void TF_ItemFaturamentoDetalheNotasFiscais::btnCategoriaComplementoClick(QObject *)
{
    if (!F_PesquisaGlobal5 || !Editando())
        return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QString::fromUtf8(kCategorias).arg(QString(), QStringLiteral(" AND NVL(NOTA_COMPLEMENTO, 0) = 1")), 1, 2, 3,
        pgWordSearch, QString());
    if (codigo.isNull())
        return;
    Nota().FieldByName("CATEGORIA_COMPLEMENTO").SetValue(codigo);
    DBEditCategoriaComplementoExit(DBEditCategoriaComplemento);
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_adicionaEspecieClick(QObject *)
{
    // The note is stored (with its incoming note) before its first line.
    if (Editando()) {
        // Item lines refer to the note by key, so the note has to be in the database before
        // NovoRegistro adds one.
        Editor->GravaNotaFiscal();
        // Saving ends the edit, so the row is put back into it, and the user can go on changing
        // the note after adding lines.
        Nota().Edit();
        AbreEspecies();
    }
    F_EspecieComplemento->NovoRegistro(*Q_EspecieComplemento);
    // Read again after the helper form closes, which also brings the totals label up to date.
    AbreEspecies();
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_alteraEspecieClick(QObject *)
{
    if (Q_EspecieComplemento->IsEmpty())
        return;
    F_EspecieComplemento->AlteraRegistro(*Q_EspecieComplemento);
    AbreEspecies();
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_excluiEspecieClick(QObject *)
{
    if (Q_EspecieComplemento->IsEmpty())
        return;
    F_EspecieComplemento->ExcluiRegistro(*Q_EspecieComplemento, true, 0);
    AbreEspecies();
}

// Requires the item lines to add up to the note's value. It applies only to "C" and "P" notes with
// a value above zero; a note without a value passes, while one with a value and no lines is
// refused. B_GravaClick and FormClose both depend on it, and it shows the warning itself.
bool TF_ItemFaturamentoDetalheNotasFiscais::ValidaTotalEspecies()
{
    const QString tipo = Tipo();
    const double valor = Nota().FieldByName("VALOR").AsFloat();
    if ((tipo != QLatin1String("C") && tipo != QLatin1String("P")) || !(valor > 0))
        return true;
    Query &q = *Q_EspecieComplemento;
    // Exact sums of the stored values, each side cut to cents.
    Currency total;
    for (int r = 1; r <= q.RecordCount(); ++r) {
        Currency linha;
        Currency::TryParse(q.ValueAt(r, q.FieldByName("VALOR_TOTAL")).toString(), &linha);
        total += linha;
    }
    const Currency nota = Nota().FieldByName("VALOR").AsCurrency();
    // Cut (not rounded) to cents, as the lines and the note show.
    auto centavos = [](const Currency &c) { return c.Units() / 100; };
    // The lines are added first and only the sum is cut: two lines of 10.005 give 20.01, not
    // 20.00. A sum of 100.129 matches a note of 100.12.
    if (q.RecordCount() > 0 && centavos(total) == centavos(nota))
        return true;
    MessageBox(tr("Atenção! O Valor Total da Nota não confere com a soma do valor total lançado em ") +
                   GroupBox_Especies->title() + QStringLiteral("\r") + tr("Verifique!"),
               tr("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
}

// Writes the model, key and kind chosen here back to the linked producer note, so both records
// agree. It opens no transaction of its own and is meant to run inside the save started by
// B_GravaClick.
void TF_ItemFaturamentoDetalheNotasFiscais::atualizaNotafiscalProdutor()
{
    Query &n = Nota();
    Query q;
    q.SQL.SetText(QStringLiteral("UPDATE /*PRG# 3331*/ ORVIK_PEC.NOTA_FISCAL_PRODUTOR\n"
                                 "   SET MODELO_DOCUMENTO_FISCAL = :MODELO, CHAVE_ACESSO = :CHAVE, ESPECIE = :ESPECIE\n"
                                 " WHERE ID_NOTA_FISCAL_PRODUTOR = :ID"));
    q.ParamByName("MODELO").SetValue(n.FieldByName("MODELO_DOCUMENTO_FISCAL").Value());
    // The key goes along only while its panel is shown, reduced to digits, so "3519 0612" is sent
    // as "35190612".
    q.ParamByName("CHAVE").SetAsString(Panel_Chave->isVisible() ? DBEdit10ChaveAcesso->text().remove(QRegularExpression(QStringLiteral("[^0-9]")))
                                                                : QString());
    q.ParamByName("ESPECIE").SetAsString(n.FieldByName("ESPECIE").AsString());
    q.ParamByName("ID").SetAsFloat(n.FieldByName("ID_NOTA_FISCAL_PRODUTOR").AsFloat());
    q.ExecSQL();
}

// Validates the note and hands the save to the base class. The exit handlers run first, because
// they may still fill or refuse fields that the checks below read.
void TF_ItemFaturamentoDetalheNotasFiscais::B_GravaClick(QObject *Sender)
{
    ExecutaOnExit();
    if (!ValidaTotalEspecies())
        return;
    Query &n = Nota();
    // Checked for "C" only and on the dates without the time, so entry on the day of issue is
    // accepted. A missing date is not compared.
    if (Tipo() == QLatin1String("C") && !n.FieldByName("DATA_EMISSAO").IsNull() &&
        !n.FieldByName("DATA_ENTRADA").IsNull() &&
        n.FieldByName("DATA_ENTRADA").AsDateTime().date() < n.FieldByName("DATA_EMISSAO").AsDateTime().date()) {
        MessageDlg(tr("Data da Emissão é maior do que a data de Entrada! "), MsgDlgType::mtError, mbOK);
        return;
    }
    // The producer note is updated inside the save, before the caller's step.
    const std::function<void(int)> passo = OnCommit;
    // The former OnCommit was copied beforehand, since this hook takes its place and still has to
    // call it. The hook object must live until the base B_GravaClick returns, so it cannot move
    // into a narrower block.
    OnCommitScope hook(*this, [this, passo](int acao) {
        // A note with no producer note linked has no positive id here and skips the update.
        if (acao == 0 && Nota().FieldByName("ID_NOTA_FISCAL_PRODUTOR").AsFloat() > 0)
            atualizaNotafiscalProdutor();
        if (passo)
            passo(acao);
    });
    TCF_ItemFaturamentoDetalheNotasFiscais::B_GravaClick(Sender);
}

void TF_ItemFaturamentoDetalheNotasFiscais::B_NovoClick(QObject *Sender)
{
    TCF_ItemFaturamentoDetalheNotasFiscais::B_NovoClick(Sender);
    // After the base class, so that the rule finds the new row in insert state and can fill its
    // defaults.
    cxDBRadioTipoNotaClick(cxDBRadioTipoNota);
}

void TF_ItemFaturamentoDetalheNotasFiscais::B_SairClick(QObject *Sender)
{
    Query &n = Nota();
    // The pending changes are dropped before the base class closes the form, and SaidaSemGravar
    // then keeps FormClose from checking totals the user has given up.
    if (Editando())
        n.Cancel();
    SaidaSemGravar = true;
    TCF_ItemFaturamentoDetalheNotasFiscais::B_SairClick(Sender);
}

// Decides whether the form may close. A note that cannot be saved, or one left through "Sair", has
// its pending changes cancelled. A new note whose lines do not match its value keeps the form
// open. Any other case goes straight to the base class.
void TF_ItemFaturamentoDetalheNotasFiscais::FormClose(QObject *Sender, TCloseAction &Action)
{
    Query &n = Nota();
    if (!B_Grava->isEnabled() || SaidaSemGravar) {
        // A read-only note (or "Sair"): the fields the kind rule cleared are never stored.
        if (Editando())
            n.Cancel();
    } else if (n.State() == DataSetState::Insert && !ValidaTotalEspecies()) {
        // The base FormClose is skipped as well, so the form and the row being inserted stay as
        // they are for correction.
        Action = caNone;
        return;
    }
    TCF_ItemFaturamentoDetalheNotasFiscais::FormClose(Sender, Action);
}
