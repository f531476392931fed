/*
 * Edits one ICMS group together with its items. The group's code and description are bound to the
 * list window's data source, while the items come from a query of this window, keyed by the group
 * number. Items are read from a view but written to the table behind it, through insert and update
 * statements generated from a single column list. The constructor sets up the queries first, then
 * the controls bound to them, and widens the grid columns last; a language change repeats that
 * last step.
 */
#include "params/icms/C_Grupo_Icms_Detalhe.h"

#include "params/Legibilidade.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "params/icms/IcmsUi.h"
#include "params/icms/U_Grupo_Icms.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

using namespace orvik;
using namespace orvik::icms;

namespace {

// Values as the statements write them; `insert` tells the insert from the update.
QString valorItem(const QString &c, bool insert)
{
    // Columns written as 0 when empty, by the insert and by the update alike: MARGEM_LUCRO becomes
    // NVL(:MARGEM_LUCRO, 0). A column in neither list nor in the cases below goes in as typed, so
    // an empty ALIQUOTA is stored as NULL.
    static const QStringList vazioZero{"MARGEM_LUCRO", "REDUCAO_SUBSTITUICAO", "ICMS_INTERNO",
                                       "ANULACAO_PROPORCIONAL", "CALCULA_ICMSST_RETIDO_ANT",
                                       "POSSUI_EXCEC_SIMPLES_NACIONAL", "NAO_UTILIZAR_PAUTA_ICMS",
                                       "NAO_UTILIZAR_PAUTA_ICMS_ST",
                                       // a rate or deferred share left empty is none
                                       "ALIQUOTA_FUNDERSUL", "ICMS_DIFERIDO", "ICMS_DIFERIDO_SIMPLES_NACIONAL",
                                       "ICMS_DIFERIDO_CONSUMIDOR_FINAL"};
    // These get their 0 just on insert. An update that clears REDUCAO_ST_ANTECIPADO writes NULL,
    // because the name is missing from the first list.
    static const QStringList vazioZeroInsert{"REDUCAO_ST_ANTECIPADO", "CALCULA_ICMSST_RETIDO_SSN",
                                             "CALCULA_ICMSST_RETIDO_SSC"};
    const QString p = ':' + c;
    // Destinations are stored trimmed and in capitals on both paths, so " sp" is saved as "SP".
    if (c == QLatin1String("DESTINO"))
        return "UPPER(TRIM(" + p + "))";
    if (vazioZero.contains(c) || (insert && vazioZeroInsert.contains(c)))
        return "NVL(" + p + ", 0)";
    // The update-only defaults that follow replace an empty choice with a fixed code: U, N and 9.
    // An insert passes the same columns through unchanged, so there an empty value stays NULL.
    if (!insert && c == QLatin1String("FORMA_DIFAL_NAO_CONTRIBUINTE"))
        return "NVL(CAST(" + p + " AS varchar), 'U')";
    if (!insert && c == QLatin1String("FORMA_DIFAL_CONSUMIDOR_FINAL"))
        return "NVL(CAST(" + p + " AS varchar), 'N')";
    // 9 is the value the item editor's radio group stores for "Outros", so an update with no
    // reason given ends up on that option.
    if (!insert && c == QLatin1String("MOTREDADREM"))
        return "NVL(" + p + ", 9)";
    return p;
}

} // namespace

const QStringList &TCF_Grupo_Icms_Detalhe::ColunasItem()
{
    // The literals are joined before the split, so each piece but the last must end in a space;
    // without it two names would fuse into one column. The list is split once, on the first call,
    // and the returned reference stays valid for the rest of the run. A name added here enters
    // both the insert and the update, so it must be a column of ITEM_GRUPO_ICMS and have a value
    // under the same name in the items query.
    static const QStringList colunas = QStringLiteral(
        "SEQUENCIAL_ITEM_GRUPO_ICMS SEQUENCIAL_GRUPO_ICMS DESTINO SEQUENCIAL_CATEGORIA_PEDIDO CODIGO_NATUREZA_OPERACAO "
        "CODIGO_SITUACAO_TRIBUTARIA ALIQUOTA REDUCAO OBSERVACAO GERA_COMISSAO GERA_CONTAS_RECEBER GERA_SAIDA_ESTOQUE "
        "REGIME_RICMS_DECRETO_49113 DESCONTO_SUFRAMA MARGEM_LUCRO REDUCAO_SUBSTITUICAO ANULACAO_PROPORCIONAL "
        "ICMS_INTERNO CALCULA_ICMSST_RETIDO_ANT ICMS_DIFERIDO ALIQUOTA_FUNDEINFRA AGREGAR_IPI_ICMS DESCONTA_ICMS_ISENTO "
        "ALIQUOTA_DESCONTO_ICMS_ISENTO POSSUI_EXCECAO_BASE_PIS_COFINS DEDUZ_ICMS_BASE_PIS DEDUZ_ICMS_BASE_COFINS "
        "DEDUZ_FECP_BASE_PIS DEDUZ_FECP_BASE_COFINS MOTREDADREM ADREMICMSRET ADREMICMSRETEN ALIQUOTA_DESTINO "
        "NAO_UTILIZAR_PAUTA_ICMS NAO_UTILIZAR_PAUTA_ICMS_ST IVA_INCISO ALIQUOTA_RETENCAO ALIQUOTA_CREDITO_PRESUMIDO "
        "GERAR_TITULO_PAGAR_RETENCAO EMPRESA_LOCAL_RETENCAO ESPECIE_RETENCAO FORNECEDOR_RETENCAO "
        "CONTA_CONTABIL_RETENCAO OBJETO_CUSTO_RETENCAO ALIQUOTA_CREDITO_PRESUMIDO_MT IVA ICMS_INTERNO_DESTINO "
        "ICMS_OPERACAO REDUCAO_ST_ANTECIPADO GERAR_TITULO_PAGAR_ICMSST_ANT TIPO_DOCUMENTO_ICMSST_ANTEC CODIGO_DAE "
        "ALIQUOTA_INTERNA_DEST_DIFAL ALIQ_INT_REDUCAO_DEST_DIFAL ALIQUOTA_FUNDO_POBREZA_DIFAL TIPO_FUNDO_POBREZA_DIFAL "
        "FORMA_DIFAL_CONSUMIDOR_FINAL FORMA_DIFAL_NAO_CONTRIBUINTE POSSUI_EXCEC_SIMPLES_NACIONAL CST_SIMPLES_NACIONAL "
        "ALIQUOTA_SIMPLES_NACIONAL REDUCAO_SIMPLES_NACIONAL OBSERVACAO_SIMPLES_NACIONAL RETENCAO_SIMPLES_NACIONAL "
        "PRESUMIDO_SIMPLES_NACIONAL ICMS_DIFERIDO_SIMPLES_NACIONAL MARGEM_LUCRO_SSN REDUCAO_SUBSTITUICAO_SSN "
        "ANULACAO_PROPORCIONAL_SSN ICMS_INTERNO_SSN CALCULA_ICMSST_RETIDO_SSN CST_CONSUMIDOR_FINAL "
        "ALIQUOTA_CONSUMIDOR_FINAL REDUCAO_CONSUMIDOR_FINAL OBSERVACAO_CONSUMIDOR_FINAL ICMS_DIFERIDO_CONSUMIDOR_FINAL "
        "MARGEM_LUCRO_SSC REDUCAO_SUBSTITUICAO_SSC ANULACAO_PROPORCIONAL_SSC ICMS_INTERNO_SSC CALCULA_ICMSST_RETIDO_SSC "
        "ALIQUOTA_DESONERACAO_BENEFICIO ALIQUOTA_FUNDERSUL GERAR_TITULO_PAGAR_FUNDERSUL EMPRESA_LOCAL_FUNDERSUL "
        "ESPECIE_FUNDERSUL FORNECEDOR_FUNDERSUL CONTA_CONTABIL_FUNDERSUL OBJETO_CUSTO_FUNDERSUL OPERACAO_ST_DIEF "
        "OPERACAO_ST_DIEF_SEM").split(' ');
    return colunas;
}

// The list must not be null: its data source is dereferenced while the header edits are built.
TCF_Grupo_Icms_Detalhe::TCF_Grupo_Icms_Detalhe(TF_Grupo_Icms *lista) : TF_DetailGrid2(lista), Lista(lista)
{
    setObjectName("F_Grupo_Icms_Detalhe");
    Sizeable = true;
    resize(760, 480);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Grupo Icms"));

    // The view supplies display columns such as NOME that the item table's statements do not
    // write. That is why the query needs an update object aimed at the table itself. The group
    // number must be set as the parameter before the query can return a group's items.
    Q_Itens = kit.NewQuery("Q_Itens", "SELECT * FROM ORVIK_VEN.V_ITEM_GRUPO_ICMS\n"
                         "WHERE SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS\n"
                         "/* Clausula ORDER BY */\n"
                         "ORDER BY DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO,\n"
                         "         CODIGO_SITUACAO_TRIBUTARIA, NOME");
    // Edits to the items are held in the dataset and go to the database when the cached updates
    // are applied, through the statements built below.
    Q_Itens->CachedUpdates = true;
    // The values differ between insert and update, so the statements are built here.
    UPD_Itens = new UpdateSql(this);
    UPD_Itens->setObjectName("UPD_Itens");
    Q_Itens->UpdateObject = UPD_Itens;
    UPD_Itens->SetDataSet(Q_Itens);
    QStringList valores, atribuicoes;
    // One pass over the list fills both statements, so the insert's values line up with its column
    // names by position. For DESTINO the pass yields the value UPPER(TRIM(:DESTINO)) and the
    // assignment DESTINO = UPPER(TRIM(:DESTINO)).
    for (const QString &c : ColunasItem()) {
        valores << valorItem(c, true);
        atribuicoes << c + " = " + valorItem(c, false);
    }
    UPD_Itens->InsertSQL.SetText("INSERT INTO ORVIK_VEN.ITEM_GRUPO_ICMS (" + ColunasItem().join(", ") + ")\nVALUES ("
                                 + valores.join(", ") + ")");
    // The row is found by the OLD_ key, the value it had before the edit, since the key is itself
    // among the assigned columns.
    UPD_Itens->ModifySQL.SetText("UPDATE ORVIK_VEN.ITEM_GRUPO_ICMS SET " + atribuicoes.join(",\n  ")
                                 + "\nWHERE SEQUENCIAL_ITEM_GRUPO_ICMS = :OLD_SEQUENCIAL_ITEM_GRUPO_ICMS");
    UPD_Itens->DeleteSQL.SetText(
        "DELETE FROM ORVIK_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = :OLD_SEQUENCIAL_ITEM_GRUPO_ICMS");
    DS_Itens = new DataSource(this, Q_Itens);
    DS_Itens->setObjectName("DS_Itens");

    // The inner joins drop an item whose category or tax situation has no matching row. TO_CHAR
    // pads the category number on the left, so TRIM is needed to get "12 - " and not a run of
    // blanks before it. The note is cut to its first 255 characters.
    Q_Listagem = kit.NewQuery(
        "Q_Listagem",
        "SELECT /*PRG# 4433*/ G.SEQUENCIAL_GRUPO_ICMS, G.CODIGO_GRUPO_ICMS, G.DESCRICAO AS DESC_GRUPO_ICMS,\n"
        "       I.DESTINO,\n"
        "       TRIM(TO_CHAR(I.SEQUENCIAL_CATEGORIA_PEDIDO, '99999999')) || ' - ' || C.DESCRICAO AS DESC_CATEGORIA,\n"
        "       I.SEQUENCIAL_CATEGORIA_PEDIDO, I.CODIGO_NATUREZA_OPERACAO,\n"
        "       I.CODIGO_SITUACAO_TRIBUTARIA || ' - ' || S.DESCRICAO AS DESC_SITUACAO_TRIBUTARIA,\n"
        "       I.CODIGO_SITUACAO_TRIBUTARIA, I.ALIQUOTA, I.REDUCAO,\n"
        "       I.GERA_COMISSAO, I.GERA_CONTAS_RECEBER, I.GERA_SAIDA_ESTOQUE,\n"
        "       SUBSTR(I.OBSERVACAO, 1, 255) AS OBSERVACAO, I.SEQUENCIAL_ITEM_GRUPO_ICMS\n"
        "FROM ORVIK_VEN.GRUPO_ICMS G\n"
        "JOIN ORVIK_VEN.ITEM_GRUPO_ICMS I ON I.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS\n"
        "JOIN ORVIK_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = I.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
        "WHERE G.SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS\n"
        "ORDER BY G.CODIGO_GRUPO_ICMS, I.DESTINO, I.SEQUENCIAL_CATEGORIA_PEDIDO, I.CODIGO_NATUREZA_OPERACAO");
    // Keyed by item, not by group: it has to run once for each item whose taxes are wanted, with
    // SEQUENCIAL_ITEM_GRUPO_ICMS taken from the listing query's row.
    Q_ImpostosListagem = kit.NewQuery(
        "Q_ImpostosListagem",
        "SELECT I.ORDEM, I.CODIGO_TIPO_IMPOSTO, T.DESCRICAO AS DESCRICAO_TIPO_IMPOSTO, I.ALIQUOTA\n"
        "FROM ORVIK_VEN.ITEM_GRUPO_ICMS_IMPOSTO I\n"
        "JOIN ORVIK_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO\n"
        "WHERE I.SEQUENCIAL_ITEM_GRUPO_ICMS = :SEQUENCIAL_ITEM_GRUPO_ICMS\n"
        "ORDER BY I.ORDEM");

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    auto *v = new QVBoxLayout(corpo);
    auto *topo = new QGridLayout;
    // Bound to the list's data source, so typing here changes the list's current group directly,
    // and not a copy.
    DBEdit_CODIGO_GRUPO_ICMS = kit.Make<TDBEdit>(corpo, "DBEdit_CODIGO_GRUPO_ICMS", {lista->DS_MainTable, "CODIGO_GRUPO_ICMS"});
    DBEdit_CODIGO_GRUPO_ICMS->setMaximumWidth(90);
    DBEdit_DESCRICAO = kit.Make<TDBEdit>(corpo, "DBEdit_DESCRICAO", {lista->DS_MainTable, "DESCRICAO"});
    DBEdit_DESCRICAO->setMaxLength(30);
    Label1 = kit.Make<QLabel>(corpo, "Label1");
    kit.Caption(Label1, QT_TR_NOOP("Grupo Icms"));
    Label2 = kit.Make<QLabel>(corpo, "Label2");
    kit.Caption(Label2, QT_TR_NOOP("Descrição"));
    topo->addWidget(Label1, 0, 0);
    topo->addWidget(Label2, 0, 1);
    topo->addWidget(DBEdit_CODIGO_GRUPO_ICMS, 1, 0);
    topo->addWidget(DBEdit_DESCRICAO, 1, 1);
    topo->setColumnStretch(1, 1);
    v->addLayout(topo);

    // The item list's buttons on a strip above it.
    auto *barra = new QHBoxLayout;
    // Each call appends to the strip, so the order of the calls is the order of the buttons from
    // left to right. The stretch added afterwards keeps them at the left edge.
    const auto botao = [&](const char *nome, const char *texto) {
        auto *b = new SpeedButton(corpo, nome);
        kit.Caption(b, texto);
        b->setFixedWidth(80);
        barra->addWidget(b);
        return b;
    };
    B_Adiciona = botao("B_Adiciona", QT_TR_NOOP("Adiciona"));
    B_Modifica = botao("B_Modifica", QT_TR_NOOP("Modifica"));
    B_ExcluiItem = botao("B_ExcluiItem", QT_TR_NOOP("Exclui"));
    B_Copiar = botao("B_Copiar", QT_TR_NOOP("Copiar"));
    B_Imprime = botao("B_Imprime", QT_TR_NOOP("Imprime"));
    barra->addStretch(1);
    v->addLayout(barra);

    DBGrid_Itens = kit.Make<TDBGrid>(corpo, "DBGrid_Itens");
    DBGrid_Itens->SetDataSource(DS_Itens);
    DBGrid_Itens->setReadOnly(true);
    // Several rows can be selected at once, so code that acts on the selection must not assume a
    // single item.
    DBGrid_Itens->SetMultiSelect(true);
    const struct {
        const char *campo;
        const char *titulo;
        int largura;
    } colunas[] = {
        {"DESTINO", QT_TR_NOOP("Destino"), 55},
        {"SEQUENCIAL_CATEGORIA_PEDIDO", QT_TR_NOOP("Categoria Pedido"), 115},
        {"CODIGO_NATUREZA_OPERACAO", QT_TR_NOOP("Nat. Operação"), 100},
        {"CODIGO_SITUACAO_TRIBUTARIA", QT_TR_NOOP("Situação Trib."), 100},
        {"NOME", QT_TR_NOOP("Nome"), 200},
        {"ALIQUOTA", QT_TR_NOOP("Alíquota"), 70},
        {"REDUCAO", QT_TR_NOOP("Redução"), 70},
    };
    // Columns are added with an empty title and then captioned through the translation context,
    // because the table holds untranslated QT_TR_NOOP texts.
    for (const auto &c : colunas)
        SetColumnCaption(DBGrid_Itens, DBGrid_Itens->AddColumn(c.campo, QString(), c.largura), kit.Context(), c.titulo);
    v->addWidget(DBGrid_Itens, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);

    // PopupMenu2 is inherited, so it has to exist by the time the base constructor returns.
    Copiar1 = NewMenuItem(PopupMenu2, "Copiar1", QKeySequence());
    kit.Caption(Copiar1, QT_TR_NOOP("Copiar"));
    Imprime1 = NewMenuItem(PopupMenu2, "Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    kit.Caption(Imprime1, QT_TR_NOOP("Imprime"));
    SetPopupMenu(DBGrid_Itens, PopupMenu2);
    FirstTabField = DBEdit_CODIGO_GRUPO_ICMS;

    // Runs last because the grid must already have its columns and titles.
    params::ColunasPelosTitulos(this);
}

// The window is the timer's context object, so the pending call is dropped if the window is
// destroyed first.
void TCF_Grupo_Icms_Detalhe::RetranslateUi()
{
    TF_DetailGrid2::RetranslateUi();
    // The grid's titles take the new language after the window itself: its
    // columns are widened to them once they have.
    QTimer::singleShot(0, this, [this] { params::ColunasPelosTitulos(this); });
}
