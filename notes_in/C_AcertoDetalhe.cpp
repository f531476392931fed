/*
 * Builds the detail form of one settlement from two separate data paths. The edits are bound to
 * DS_Acerto, which the caller hands in, and show the current row of the settlement list; the
 * payment lines come from Q_FormaPagamento, which the form creates with cached updates and its own
 * write statements. Q_ValorTotal adds up the same lines in the database, so changes still waiting
 * in the cache are not in its sum. Both queries need :ID_ACERTO bound before they are opened, and
 * nothing is opened here.
 */
#include "notes_in/C_AcertoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The three lookups are outer joins, so a line without a title kind or a commitment still appears,
// with null descriptions. The quoted aliases keep their spaces and mixed case, and the grid below
// asks for "Forma Pagamento" and "Especie Titulo" by exactly those names. They are for display:
// none of them occurs in the write statements.
const char *const kFormaPagamento = R"SQL(SELECT /*PRG# 7346*/ F.ID_ACERTO_FORMA_PAGAMENTO, F.ID_ACERTO,
       F.CODIGO_FORMA_PAGAMENTO, F.SEQUENCIAL_ESPECIE_TITULO, F.DATA, F.PERCENTAGEM, F.VALOR, F.CODIGO_EMPENHO,
       F.SITUACAO_PAGAMENTO, F.SEQUENCIAL_TITULO_PAGAR, FP.DESCRICAO "Forma Pagamento", FP.DIAS,
       ET.CODIGO_ESPECIE "Especie Titulo", ET.DESCRICAO "Descrição Espécie Titulo", EM.DESCRICAO "Empenho"
  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO F
  LEFT JOIN ORVIK_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = F.CODIGO_FORMA_PAGAMENTO
  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = F.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ORVIK_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = F.CODIGO_EMPENHO
 WHERE F.ID_ACERTO = :ID_ACERTO
   AND F.SITUACAO_PAGAMENTO = 'C'
 ORDER BY F.ID_ACERTO_FORMA_PAGAMENTO)SQL";

} // namespace

// DS_Acerto is set in the initialiser list because the bindings in the body read it. It is a plain
// pointer to the caller's object, which has to live as long as the edits bound to it.
TCF_AcertoDetalhe::TCF_AcertoDetalhe(QWidget *owner, DataSource *Acerto) : TF_DetailGrid5(owner), DS_Acerto(Acerto)
{
    setObjectName("F_AcertoDetalhe");
    resize(760, 640);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhe Acerto"));

    // The last argument receives the data source that belongs to the query; the grid is attached
    // to it further down, so this call must come first.
    Q_FormaPagamento = kit.NewQuery("Q_FormaPagamento", QString::fromUtf8(kFormaPagamento), &DS_FormaPagamento);
    // The rows come from a join, so they are written back through the update object's three
    // statements, which touch ACERTO_FORMA_PAGAMENTO alone. Until the cache is applied, changes
    // exist only in the dataset.
    Q_FormaPagamento->CachedUpdates = true;
    UPD_FormaPagamento = new UpdateSql(this);
    UPD_FormaPagamento->setObjectName("UPD_FormaPagamento");
    // The key, ID_ACERTO and SITUACAO_PAGAMENTO are taken from the new row like the other values,
    // so they must be filled in before the cache is applied. A line stored with a situation other
    // than 'C' would be missing from this list when it is next opened.
    UPD_FormaPagamento->InsertSQL.SetText(
        "INSERT INTO ORVIK_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, "
        "SEQUENCIAL_ESPECIE_TITULO, DATA, PERCENTAGEM, VALOR, CODIGO_EMPENHO, SITUACAO_PAGAMENTO) VALUES "
        "(:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO, :SEQUENCIAL_ESPECIE_TITULO, :DATA, "
        ":PERCENTAGEM, :VALOR, :CODIGO_EMPENHO, :SITUACAO_PAGAMENTO)");
    // ID_ACERTO, SITUACAO_PAGAMENTO and SEQUENCIAL_TITULO_PAGAR are not in the SET list, so
    // editing a line neither moves it to another settlement nor changes its situation or title.
    // The OLD_ parameter stands for the key as it was read.
    UPD_FormaPagamento->ModifySQL.SetText(
        "UPDATE ORVIK_PEC.ACERTO_FORMA_PAGAMENTO SET CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO, "
        "SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, DATA = :DATA, PERCENTAGEM = :PERCENTAGEM, "
        "VALOR = :VALOR, CODIGO_EMPENHO = :CODIGO_EMPENHO "
        "WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO");
    UPD_FormaPagamento->DeleteSQL.SetText(
        "DELETE FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO");
    Q_FormaPagamento->UpdateObject = UPD_FormaPagamento;
    UPD_FormaPagamento->SetDataSet(Q_FormaPagamento);
    // Uses the same 'C' filter as the list: lines of 600.00 and 400.00 in 'C' and one of 50.00 in
    // another situation give 1000.00. With no matching line SUM yields one row holding null, not
    // 0.
    Q_ValorTotal = kit.NewQuery("Q_ValorTotal", "SELECT /*PRG# 7346*/ SUM(VALOR) VALOR FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO "
                                                "WHERE ID_ACERTO = :ID_ACERTO AND SITUACAO_PAGAMENTO = 'C'");

    auto *corpo = kit.Make<QFrame>(this, "Panel1");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows r(kit, corpo);
    r.Row(QT_TR_NOOP("Data")).Add(DBEdit_Data, "DBEdit_Data", {DS_Acerto, "DATA"}, 100);
    // Code and name are two fields of the same settlement row, so the description needs no query
    // of its own.
    r.Row(QT_TR_NOOP("Pecuarista"))
        .Add(DBEdit_Pecuarista, "DBEdit_Pecuarista", {DS_Acerto, "CODIGO_ENTIDADE"}, 90)
        .Lookup(B_Pecuarista, "B_Pecuarista")
        .Description(DBText_Pecuarista, "DBText_Pecuarista", {DS_Acerto, "PROPRIETARIO"});
    kit.Hint(B_Pecuarista, QT_TR_NOOP("Pesquisa Pecuarista"));
    r.Row(QT_TR_NOOP("Propriedade Rural"))
        .Add(DBEdit_Propriedade, "DBEdit_Propriedade", {DS_Acerto, "ID_PROPRIEDADE_RURAL"}, 90)
        .Lookup(B_Propriedade, "B_Propriedade")
        .Description(DBText_Propriedade, "DBText_Propriedade", {DS_Acerto, "DESCRICAO"});
    kit.Hint(B_Propriedade, QT_TR_NOOP("Pesquisa Propriedade Rural"));

    FormRows f = r.Group(GroupBox_Faturamento, "GroupBox_Faturamento", QT_TR_NOOP("Faturamento"));
    f.Row(QT_TR_NOOP("Valor Bruto")).Add(DBEdit_ValorBruto, "DBEdit_ValorBruto", {DS_Acerto, "VALOR_BRUTO"}, 120);
    f.Row(QT_TR_NOOP("ICMS Origem")).Add(DBEdit_IcmsOrigem, "DBEdit_IcmsOrigem", {DS_Acerto, "ICMS_ORIGEM"}, 120);
    f.Row(QT_TR_NOOP("NFP")).Add(DBEdit_NFP, "DBEdit_NFP", {DS_Acerto, "NFP"}, 300);
    // The rate label is a plain QLabel without a field binding, so it does not follow the record
    // by itself; its text has to be set whenever the settlement changes.
    f.Row(QT_TR_NOOP("Desconto"))
        .Add(DBEdit_Desconto, "DBEdit_Desconto", {DS_Acerto, "VALOR_FUNRURAL"}, 120)
        .Add(Label_AliquotaFunrural, "Label_AliquotaFunrural", 60)
        .Add(Label_Percentual, "Label_Percentual", 20);
    Label_AliquotaFunrural->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_Percentual->setText(QStringLiteral("%"));
    f.Row(QT_TR_NOOP("Adiantamentos"))
        .Add(DBEdit_Adiantamentos, "DBEdit_Adiantamentos", {DS_Acerto, "VALOR_ADIANTAMENTO"}, 120);
    f.Row(QT_TR_NOOP("Líquido")).Add(DBEdit_Liquido, "DBEdit_Liquido", {DS_Acerto, "VALOR_LIQUIDO"}, 120);
    // In the settlement list's query IRRF and CSLL are sums over the note's tax lines with 0 as
    // fallback, so a settlement without a note shows 0 rather than an empty field.
    f.Row(QT_TR_NOOP("IRRF")).Add(DBEdit_Irrf, "DBEdit_Irrf", {DS_Acerto, "VALOR_IRRF"}, 120);
    f.Row(QT_TR_NOOP("CSLL")).Add(DBEdit_Csll, "DBEdit_Csll", {DS_Acerto, "VALOR_CSLL"}, 120);

    FormRows i = r.Group(GroupBox_Icms, "GroupBox_Icms", QT_TR_NOOP("Demonstrativo de ICMS"));
    i.Row(QT_TR_NOOP("Data")).Add(DBEdit_DataIcms, "DBEdit_DataIcms", {DS_Acerto, "DATA_ICMS"}, 100);
    i.Row(QT_TR_NOOP("Cidade")).Add(DBEdit_CidadeIcms, "DBEdit_CidadeIcms", {DS_Acerto, "CIDADE_ICMS"});
    i.Row(QT_TR_NOOP("Espécie")).Add(DBEdit_EspecieIcms, "DBEdit_EspecieIcms", {DS_Acerto, "ESPECIE_ICMS"}, 90);
    i.Row(QT_TR_NOOP("Série")).Add(DBEdit_SerieIcms, "DBEdit_SerieIcms", {DS_Acerto, "SERIE_ICMS"}, 90);
    i.Row(QT_TR_NOOP("Documentos")).Add(DBEdit_DocumentoIcms, "DBEdit_DocumentoIcms", {DS_Acerto, "DOCUMENTO_ICMS"});

    // Group fills in GroupBox_Pagamento, which is the parent given to the buttons and the grid
    // below, so it has to run before they are made.
    FormRows p = r.Group(GroupBox_Pagamento, "GroupBox_Pagamento", QT_TR_NOOP("Pagamento"));
    B_IncluiForma = kit.TextButton(GroupBox_Pagamento, "B_IncluiForma", QT_TR_NOOP("Inclui"), 90);
    B_AlteraForma = kit.TextButton(GroupBox_Pagamento, "B_AlteraForma", QT_TR_NOOP("Altera"), 90);
    B_ExcluiForma = kit.TextButton(GroupBox_Pagamento, "B_ExcluiForma", QT_TR_NOOP("Exclui"), 90);
    kit.Hint(B_IncluiForma, QT_TR_NOOP("Inclui Forma Pagamento"));
    kit.Hint(B_AlteraForma, QT_TR_NOOP("Altera Forma Pagamento"));
    kit.Hint(B_ExcluiForma, QT_TR_NOOP("Exclui Forma Pagamento"));
    p.Row().Widget(B_IncluiForma, 90).Widget(B_AlteraForma, 90).Widget(B_ExcluiForma, 90);
    DBGrid_FormaPagamento = kit.Make<TDBGrid>(GroupBox_Pagamento, "DBGrid_FormaPagamento");
    DBGrid_FormaPagamento->SetDataSource(DS_FormaPagamento);
    // The query can be written to, but the grid takes no typing; lines are changed through code
    // such as that behind the three buttons.
    DBGrid_FormaPagamento->setReadOnly(true);
    struct Coluna {
        const char *campo, *titulo;
        int largura;
    };
    for (const Coluna &c :
         {Coluna{"Forma Pagamento", QT_TR_NOOP("Forma"), 200}, Coluna{"Especie Titulo", QT_TR_NOOP("Espécie"), 80},
          Coluna{"PERCENTAGEM", QT_TR_NOOP("Porcentagem"), 100}, Coluna{"DATA", QT_TR_NOOP("Vencimento"), 100},
          Coluna{"VALOR", QT_TR_NOOP("Valor"), 120}})
        SetColumnCaption(DBGrid_FormaPagamento,
                         DBGrid_FormaPagamento->AddColumn(c.campo, kit.Tr(c.titulo), c.largura), kit.Context(),
                         c.titulo);
    DBGrid_FormaPagamento->setMinimumHeight(120);
    p.Row().Widget(DBGrid_FormaPagamento).Grow();
    r.End();
    SetPopupMenu(DBGrid_FormaPagamento, PopupMenu2);
    // The payment grid, not DBEdit_Data, is named as the base form's first tab field.
    FirstTabField = DBGrid_FormaPagamento;
}
