/*
 * Builds the form that edits one fiscal note of a settlement, together with the species lines that
 * the note complements. The note's fields are bound to a data source handed in by the caller,
 * while the list of models and the species lines come from two queries created here. Both queries
 * have to exist before the controls, because the model lookup and the species grid are attached to
 * their data sources. The fields sit in separate frames stacked in the base form's layout, with
 * the species group at the bottom taking the spare height.
 */
#include "settlement/C_ItemFaturamentoDetalheNotasFiscais.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The fiscal models a note may have, with the text of the list.
const char *const kModelos = R"SQL(SELECT /*PRG# 3331*/ M.MODELO, M.DESCRICAO FROM (VALUES
  (1, '1B - Nota Fiscal Avulsa'), (4, '04 - Nota Fiscal de Produtor'), (5, '55 - Nota Fiscal Eletrônica'),
  (6, '01 - Nota Fiscal Modelo 1')) AS M (MODELO, DESCRICAO)
 ORDER BY M.MODELO)SQL";

// The species lines of the current note.
const char *const kEspecies = R"SQL(SELECT /*PRG# 3331*/ C.ID_ACERTO_ESPECIE_COMPLEMENTO, C.ID_ACERTO, C.ID_ESPECIE_GADO,
       C.QUANTIDADE, C.VALOR_UNITARIO, C.VALOR_TOTAL, C.ID_ACERTO_NOTA_FISCAL, E.DESCRICAO
  FROM ORVIK_PEC.ACERTO_ESPECIE_COMPLEMENTO C
  LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
 WHERE C.ID_ACERTO = :ID_ACERTO AND C.ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL
 ORDER BY C.ID_ACERTO_ESPECIE_COMPLEMENTO)SQL";

} // namespace

// The caller's data source is stored in the initializer list because the field bindings in the
// body copy DS_AcertoNotaFiscal as they are built; assigning it later would leave them on the
// earlier pointer.
TCF_ItemFaturamentoDetalheNotasFiscais::TCF_ItemFaturamentoDetalheNotasFiscais(QWidget *owner, DataSource *Nota)
    : TF_DetailGrid5(owner), DS_AcertoNotaFiscal(Nota)
{
    setObjectName("F_ItemFaturamentoDetalheNotasFiscais");
    resize(760, 640);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes do Acerto - Notas Fiscais"));

    // The rows come from a VALUES list in the SQL, so no table has to be filled for them. The text
    // holds accented letters, hence fromUtf8; reading it as Latin-1 would garble them in the list.
    Q_Modelo = kit.NewQuery("Q_Modelo", QString::fromUtf8(kModelos), &DS_Modelo);
    // ID_ACERTO and ID_ACERTO_NOTA_FISCAL must carry the current note's keys when this query is
    // opened. If either is null the equality matches no row, and the grid stays empty. The left
    // join keeps a line whose species has no match, with a null description.
    Q_EspecieComplemento = kit.NewQuery("Q_EspecieComplemento", QString::fromUtf8(kEspecies), &DS_EspecieComplemento);
    // DESCRICAO is left out of the written columns because it comes from the joined ESPECIE_GADO
    // table, not from the table being updated. The last list is the key that identifies a line. A
    // column added here must also be in the query's select list.
    NewUpdateSql(this, Q_EspecieComplemento,
                 {"ORVIK_PEC.ACERTO_ESPECIE_COMPLEMENTO",
                  {"ID_ACERTO_ESPECIE_COMPLEMENTO", "ID_ACERTO", "ID_ESPECIE_GADO", "QUANTIDADE", "VALOR_UNITARIO",
                   "VALOR_TOTAL", "ID_ACERTO_NOTA_FISCAL"},
                  {"ID_ACERTO_ESPECIE_COMPLEMENTO"}});

    // Relies on the base form's layout being a QVBoxLayout, as nothing checks the cast.
    auto *corpo = static_cast<QVBoxLayout *>(layout());
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    FormRows rows(kit, painel);
    rows.StretchColumn(3);
    // Captions and stored codes pair up by position: Terceiro is J, Terceiro Complemento is C and
    // Própria is P. Reordering one list without the other would store the wrong type in TIPO_NOTA.
    rows.Line(cxDBRadioTipoNota, "cxDBRadioTipoNota", {DS_AcertoNotaFiscal, "TIPO_NOTA"})
        .Text(QT_TR_NOOP("Tipo Nota"))
        .Items({QT_TR_NOOP("Terceiro"), QT_TR_NOOP("Terceiro Complemento"), QT_TR_NOOP("Própria")}, {"J", "C", "P"}, 3);
    rows.End();
    corpo->addWidget(painel);

    // With a frame to itself, this group can be hidden as a whole and the layout closes the gap.
    // The constructor hides none of the frames.
    Panel_CategoriaPropria = kit.Make<QFrame>(this, "Panel_CategoriaPropria");
    FormRows propria(kit, Panel_CategoriaPropria);
    propria.StretchColumn(3);
    // The description is bound to a column of the note's own row, so it follows the code only when
    // DESCRICAO_CATEGORIA is refreshed in that row too.
    propria.Row(QT_TR_NOOP("Categoria Entrada"))
        .Add(DBEditCategoria, "DBEditCategoria", {DS_AcertoNotaFiscal, "CATEGORIA_NOTA_PROPRIA"}, 90)
        .Lookup(b_CategoriaEntrada, "b_CategoriaEntrada")
        .Description(DBText_DESCRICAO_CATEGORIA, "DBText_DESCRICAO_CATEGORIA", {DS_AcertoNotaFiscal, "DESCRICAO_CATEGORIA"});
    propria.End();
    corpo->addWidget(Panel_CategoriaPropria);

    Panel_CategoriaComplemento = kit.Make<QFrame>(this, "Panel_CategoriaComplemento");
    FormRows complemento(kit, Panel_CategoriaComplemento);
    complemento.StretchColumn(3);
    // Uses its own pair of columns, so a value entered here does not overwrite the category in the
    // panel above.
    complemento.Row(QT_TR_NOOP("Categoria Complemento"))
        .Add(DBEditCategoriaComplemento, "DBEditCategoriaComplemento", {DS_AcertoNotaFiscal, "CATEGORIA_COMPLEMENTO"}, 90)
        .Lookup(btnCategoriaComplemento, "btnCategoriaComplemento")
        .Description(DBText_DESC_CATEGORIA_COMPLEMENTO, "DBText_DESC_CATEGORIA_COMPLEMENTO",
                     {DS_AcertoNotaFiscal, "DESC_CATEGORIA_COMPLEMENTO"});
    complemento.End();
    corpo->addWidget(Panel_CategoriaComplemento);

    Panel_Nota = kit.Make<QFrame>(this, "Panel_Nota");
    FormRows nota(kit, Panel_Nota);
    nota.StretchColumn(3);
    nota.Row(QT_TR_NOOP("Modelo")).Add(DBLookupComboBox1, "DBLookupComboBox1", {DS_AcertoNotaFiscal, "MODELO_DOCUMENTO_FISCAL"},
                                       260);
    // Must follow the Add call, which fills in the DBLookupComboBox1 pointer. The stored key
    // differs from the number shown in the text: a MODELO of 5 displays "55 - Nota Fiscal
    // Eletrônica", and 6 displays "01 - Nota Fiscal Modelo 1".
    DBLookupComboBox1->SetListSource(DS_Modelo);
    DBLookupComboBox1->SetKeyField(QStringLiteral("MODELO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    nota.Row(QT_TR_NOOP("Nota Fiscal"))
        .Add(DBEditNumero, "DBEditNumero", {DS_AcertoNotaFiscal, "NUMERO_NOTA"}, 120)
        .Lookup(b_NumeroNota, "b_NumeroNota");
    kit.Hint(b_NumeroNota, QT_TR_NOOP("Pesquisa nota fiscal de produtor"));
    nota.Row(QT_TR_NOOP("Espécie")).Add(DBEditEspecie, "DBEditEspecie", {DS_AcertoNotaFiscal, "ESPECIE"}, 80);
    nota.Row(QT_TR_NOOP("Série")).Add(DBEditSerie, "DBEditSerie", {DS_AcertoNotaFiscal, "SERIE"}, 60);
    nota.End();
    corpo->addWidget(Panel_Nota);

    Panel_Chave = kit.Make<QFrame>(this, "Panel_Chave");
    FormRows chave(kit, Panel_Chave);
    chave.StretchColumn(3);
    chave.Row(QT_TR_NOOP("Chave de Acesso"))
        .Add(DBEdit10ChaveAcesso, "DBEdit10ChaveAcesso", {DS_AcertoNotaFiscal, "CHAVE_ACESSO"}, 420);
    chave.End();
    corpo->addWidget(Panel_Chave);

    Panel_Datas = kit.Make<QFrame>(this, "Panel_Datas");
    FormRows datas(kit, Panel_Datas);
    datas.StretchColumn(3);
    datas.Row(QT_TR_NOOP("Data Emissão")).Add(DBDateEmissao, "DBDateEmissao", {DS_AcertoNotaFiscal, "DATA_EMISSAO"}, 120);
    datas.Row(QT_TR_NOOP("Data Entrada")).Add(DBDateEntrada, "DBDateEntrada", {DS_AcertoNotaFiscal, "DATA_ENTRADA"}, 120);
    datas.End();
    corpo->addWidget(Panel_Datas);

    Panel_TotaisICMS = kit.Make<QFrame>(this, "Panel_TotaisICMS");
    FormRows icms(kit, Panel_TotaisICMS);
    icms.StretchColumn(3);
    icms.Row(QT_TR_NOOP("Base de Cálculo"))
        .Add(DBEditBaseCalculo, "DBEditBaseCalculo", {DS_AcertoNotaFiscal, "BASE_ICMS"}, 120);
    icms.Row(QT_TR_NOOP("% ICMS")).Add(DBEditAliquota, "DBEditAliquota", {DS_AcertoNotaFiscal, "ALIQUOTA_ICMS"}, 80);
    icms.End();
    corpo->addWidget(Panel_TotaisICMS);

    Panel_Valor = kit.Make<QFrame>(this, "Panel_Valor");
    FormRows valor(kit, Panel_Valor);
    valor.StretchColumn(3);
    valor.Row(QT_TR_NOOP("Valor Total")).Add(DBEditValor, "DBEditValor", {DS_AcertoNotaFiscal, "VALOR"}, 120);
    valor.Row(QT_TR_NOOP("Observação NF-e"))
        .Add(DBMemo_OBSERVACAO_NFE, "DBMemo_OBSERVACAO_NFE", {DS_AcertoNotaFiscal, "OBSERVACAO_NFE"});
    // Caps the memo so that a long note text scrolls instead of taking height from the species
    // grid.
    DBMemo_OBSERVACAO_NFE->setMaximumHeight(50);
    valor.End();
    corpo->addWidget(Panel_Valor);

    GroupBox_Especies = kit.Make<QGroupBox>(this, "GroupBox_Especies");
    kit.Caption(GroupBox_Especies, QT_TR_NOOP("Espécies que serão complementadas"));
    auto *especies = new QVBoxLayout(GroupBox_Especies);
    auto *botoes = new QHBoxLayout;
    b_adicionaEspecie = kit.TextButton(GroupBox_Especies, "b_adicionaEspecie", QT_TR_NOOP("Adiciona"), 100);
    kit.Hint(b_adicionaEspecie, QT_TR_NOOP("Novo Acerto"));
    b_alteraEspecie = kit.TextButton(GroupBox_Especies, "b_alteraEspecie", QT_TR_NOOP("Altera"), 100);
    kit.Hint(b_alteraEspecie, QT_TR_NOOP("Altera Acerto"));
    b_excluiEspecie = kit.TextButton(GroupBox_Especies, "b_excluiEspecie", QT_TR_NOOP("Exclui"), 100);
    kit.Hint(b_excluiEspecie, QT_TR_NOOP("Exclui Acerto"));
    for (QWidget *b : {b_adicionaEspecie, b_alteraEspecie, b_excluiEspecie})
        botoes->addWidget(b);
    // The trailing stretch keeps the three buttons together at the left.
    botoes->addStretch(1);
    especies->addLayout(botoes);
    DBGrid_Especies = kit.Make<TDBGrid>(GroupBox_Especies, "DBGrid_Especies");
    DBGrid_Especies->SetDataSource(DS_EspecieComplemento);
    // Lines cannot be typed into the grid, so changes to them have to come through the query.
    DBGrid_Especies->setReadOnly(true);
    // QT_TR_NOOP only marks a title for extraction; the source text is handed on with the form's
    // context so that it can be translated there. The widths add up to 610 (70 + 220 + 90 + 110 +
    // 120), which fits the form's initial width of 760.
    const struct {
        const char *campo;
        const char *titulo;
        int largura;
    } colunas[] = {{"ID_ESPECIE_GADO", QT_TR_NOOP("Espécie"), 70},
                   {"DESCRICAO", QT_TR_NOOP("Descrição"), 220},
                   {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 90},
                   {"VALOR_UNITARIO", QT_TR_NOOP("Valor Unitário"), 110},
                   {"VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 120}};
    // Field names are plain ASCII, so fromLatin1 is enough for them. The accented titles take the
    // other route, as raw text to SetColumnCaption.
    for (const auto &c : colunas)
        SetColumnCaption(DBGrid_Especies, DBGrid_Especies->AddColumn(QString::fromLatin1(c.campo), QString(), c.largura),
                         kit.Context(), c.titulo);
    especies->addWidget(DBGrid_Especies, 1);
    // Not bound to a data source, so its text has to be set again whenever the species lines
    // change.
    lblTotalEspecies = kit.Make<QLabel>(GroupBox_Especies, "lblTotalEspecies");
    lblTotalEspecies->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    especies->addWidget(lblTotalEspecies);
    corpo->addWidget(GroupBox_Especies, 1);

    // The panels keep their height; the species lines take the rest.
    for (QFrame *f : {painel, Panel_CategoriaPropria, Panel_CategoriaComplemento, Panel_Nota, Panel_Chave, Panel_Datas,
                      Panel_TotaisICMS, Panel_Valor})
        f->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Has to come after the radio group is created above, since the pointer is copied here.
    FirstTabField = cxDBRadioTipoNota;
}
