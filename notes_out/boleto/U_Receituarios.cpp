/*
 * Lists the prescriptions of the notes selected on the invoiced-note list and prints the chosen
 * ones, one page each. Data travels through two scratch keys: EmiteReceituarios puts note keys
 * under key 1, having the server package create prescriptions where a note has none, and the
 * picker's grid query reads that key. B_ImprimirClick then puts the chosen prescription ids under
 * key 0, which the print query of Imprime_Receituario reads. Each key must be filled before its
 * query opens. Both queries are built from one statement text, so screen and paper show the same
 * columns.
 */
#include "notes_out/boleto/U_Receituarios.h"

#include "framework/db/DataSource.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/report/RDprint.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Caption.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// Lines of the form the two free texts may use.
constexpr int kPrimeiraLinhaManejo = 26, kUltimaLinhaManejo = 36, kMaximoLinhasManejo = 11;
// The block has 15 print lines but takes 13 source lines, so two long lines can wrap without
// costing any text. The block above has 11 print lines for 11 source lines, so there each wrapped
// line can push the last one out.
constexpr int kPrimeiraLinhaRecomendacao = 37, kUltimaLinhaRecomendacao = 51, kMaximoLinhasRecomendacao = 13;
// Measured in condensed characters: 125 of them take about 88 of the page's 12-per-inch columns,
// so text from column 5 ends near column 93.
constexpr int kLarguraTexto = 125;

// Prints the first `maximo` lines of `texto` from `linha`, condensed and without
// accents: a longer line takes a second print line (up to 250 characters);
// nothing goes past `ultima`.
void imprimeTexto(report::RDprint &job, const QString &texto, int linha, int maximo, int ultima)
{
    // "\r\n" has to be tried first, otherwise a Windows line end would count as two breaks and add
    // a blank line. An empty text still gives one empty entry and uses up one line.
    const QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // Blank lines in the text count towards `maximo` as well.
    for (int i = 0; i < linhas.size() && i < maximo; ++i) {
        // Accents go before the text is measured and cut, so both halves are taken from the string
        // that is really printed.
        const QString l = RemoveAcentos(linhas[i]);
        // The first half is printed even when the line is empty, which keeps the text's own
        // spacing. A line of 130 characters gives 125 and 5; one of 300 loses its last 50.
        for (int parte = 0; parte < 2 && (parte == 0 || l.size() > kLarguraTexto); ++parte) {
            // Checked before each half, so a wrapped line may lose its second half here. With 11
            // lines from 26 to 36 and the first one wrapped, the eleventh would fall on 37, in the
            // next block, and is dropped.
            if (linha > ultima)
                return;
            job.Print(linha++, 5, l.mid(parte * kLarguraTexto, kLarguraTexto), report::RDprint::Cpi17);
        }
    }
}

} // namespace

// Builds the picker's statement (true: all prescriptions of the notes under scratch key 1, plus a
// product label and the keys) or the print statement (false: the prescriptions under key 0). A
// column added to the common part reaches both.
QString TF_Receituarios::SqlReceituarios(bool paraEscolha)
{
    // The lateral subquery converts the item's quantity by box size, a null size counting as 1: 24
    // with a box of 12 becomes 2 under method 'E' and 288 otherwise. AREA divides that by the
    // dose, so 10 at a dose of 2.5 covers 4. The left joins keep a prescription that has no pest,
    // application form, area unit or rural property.
    return QStringLiteral(R"SQL(SELECT /*PRG#4492*/ e.NUMERO_RECEITA, art.NUMERO NUMERO_ART, c.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       'Nota Fiscal Nr. ' || ns.NOTA_SAIDA NOTA_SAIDA,
       pr.DESCRICAO || ' / ' || COALESCE(pr.ENDERECO, '') || ' - ' || COALESCE(pr.CIDADE, '') NOME_PROPRIEDADE,
       cu.DESCRICAO DESCRICAO_CULTURA, pg.NOME_VULGAR DIAGNOSTICO, p.DESCRICAO NOME_COMERCIAL,
       ROUND(q.QUANTIDADE / r.DOSE, 6) AREA, r.UNIDADE_MEDIDA_AREA, ua.DESCRICAO DESCRICAO_UNIDADE_AREA,
       TO_CHAR(r.DOSE, '0.000') || ' ' || COALESCE(r.CODIGO_UNIDADE_MEDIDA, '') || '/' || COALESCE(r.UNIDADE_MEDIDA_AREA, '') DOSAGEM_APLICACAO,
       r.NUMERO_APLICACAO, r.FORMULACAO, fa.DESCRICAO MODALIDADE_APLICACAO, q.QUANTIDADE TOTAL_ADQUIRIR,
       pp.CODIGO_UNIDADE_MEDIDA MEDIDA_ADQUIRIR, r.CONCENTRACAO, r.EPOCA_APLICACAO, r.INTERVALO_SEGURANCA, r.MANEJO,
       r.RECOMENDACAO, a.NOME NOME_AGRONOMO,
       COALESCE(a.ENDERECO, '') || ' ' || COALESCE(a.BAIRRO, '') || ' - ' || COALESCE(a.CIDADE, '') || '/' || COALESCE(a.UF, '') ENDERECO_AGRONOMO,
       ns.DATA_EMISSAO, a.CPF CPF_AGRONOMO, a.CREA CREA_AGRONOMO, a.VISTO VISTO_AGRONOMO%EXTRA%
  FROM ORVIK_AGR.EMISSAO_RECEITUARIO e
  JOIN ORVIK_VEN.ITEM_SAIDA_PRODUTO ip ON ip.SEQUENCIAL_ITEM_SAIDA_PRODUTO = e.ID_ITEM_SAIDA_PRODUTO
  JOIN ORVIK_MAT.NOTA_SAIDA ns ON ns.SEQUENCIAL_NOTA_SAIDA = ip.SEQUENCIAL_NOTA_SAIDA
  JOIN ORVIK_VEN.PRODUTO p ON p.SEQUENCIAL_PRODUTO = ip.SEQUENCIAL_PRODUTO
  JOIN ORVIK_AGR.RECEITUARIO r ON r.ID_RECEITUARIO = e.ID_RECEITUARIO
  JOIN ORVIK_VEN.PRODUTO pp ON pp.SEQUENCIAL_PRODUTO = r.SEQUENCIAL_PRODUTO
  CROSS JOIN LATERAL (SELECT CASE WHEN p.METODO_CONVERSAO_UNIDADE = 'E' THEN ip.QUANTIDADE / COALESCE(p.QUANTIDADE_CAIXA, 1)
                                  ELSE ip.QUANTIDADE * COALESCE(p.QUANTIDADE_CAIXA, 1) END QUANTIDADE) q
  JOIN ORVIK_AGR.CULTURA cu ON cu.ID_CULTURA = r.ID_CULTURA
  LEFT JOIN ORVIK_AGR.PRAGA pg ON pg.ID_PRAGA = r.ID_PRAGA
  LEFT JOIN ORVIK_AGR.FORMA_APLICACAO fa ON fa.ID_FORMA_APLICACAO = r.ID_FORMA_APLICACAO
  LEFT JOIN ORVIK_MAT.UNIDADE_MEDIDA ua ON ua.CODIGO_UNIDADE_MEDIDA = r.UNIDADE_MEDIDA_AREA
  JOIN ORVIK_AGR.AGRONOMO_ART art ON art.ID_AGRONOMO_ART = e.ID_AGRONOMO_ART
  JOIN ORVIK_AGR.AGRONOMO a ON a.ID_AGRONOMO = art.ID_AGRONOMO
  JOIN ORVIK_FIN.CLIENTE c ON c.CODIGO_CLIENTE = ns.CODIGO_CLIENTE
  LEFT JOIN ORVIK_AGR.PROPRIEDADE_RURAL pr ON pr.ID_PROPRIEDADE_RURAL = ns.ID_PROPRIEDADE_RURAL
 WHERE %FILTRO%
 ORDER BY ns.NOTA_SAIDA, e.NUMERO_RECEITA)SQL")
        .replace(QStringLiteral("%EXTRA%"),
                 paraEscolha ? QStringLiteral(",\n       TO_CHAR(pp.CODIGO_PRODUTO, '99999999') || ' - ' || pp.DESCRICAO PRODUTO, "
                                              "ns.SEQUENCIAL_NOTA_SAIDA, e.ID_EMISSAO_RECEITUARIO")
                             : QString())
        .replace(QStringLiteral("%FILTRO%"),
                 paraEscolha ? QStringLiteral("ns.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 1)")
                             : QStringLiteral("e.ID_EMISSAO_RECEITUARIO IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)"));
}

TF_Receituarios::TF_Receituarios(TF_Nota_Faturada *lista) : TF_Single_Form(lista), m_lista(lista)
{
    // Receituarios() finds the form by this name; with another name here it would create a new
    // form on each call.
    setObjectName("F_Receituarios");
    resize(900, 420);
    FormKit kit(this, "TF_Receituarios");
    kit.Title(QT_TR_NOOP("Receituarios"));
    B_SelecionarTodos = kit.Button(ToolBar1, "B_SelecionarTodos", QT_TR_NOOP("&Selecionar Todos"));
    B_Imprimir = kit.Button(ToolBar1, "B_Imprimir", QT_TR_NOOP("&Imprimir"));
    // The queries are only prepared here. The grid query opens in EmiteReceituarios and the print
    // query in Imprime_Receituario, each after its scratch key is filled.
    Q_ReceituarioB = kit.NewQuery("Q_ReceituarioB", SqlReceituarios(true), &DS_ReceituarioB);
    Q_Receituario = kit.NewQuery("Q_Receituario", SqlReceituarios(false));

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_ReceituarioB);
    DBGrid1->setReadOnly(true);
    DBGrid1->SetMultiSelect(true);
    struct Coluna {
        const char *campo, *titulo;
        int largura;
    };
    // `campo` must be a column of the picker's statement; PRODUTO exists only in that variant. The
    // titles are marked for translation here and resolved when the columns are added.
    static const Coluna colunas[] = {
        {"NUMERO_RECEITA", QT_TR_NOOP("Receita"), 60},        {"NOTA_SAIDA", QT_TR_NOOP("Nota"), 130},
        {"PRODUTO", QT_TR_NOOP("Produto"), 170},              {"RAZAO_SOCIAL_CLIENTE", QT_TR_NOOP("Cliente"), 150},
        {"NOME_PROPRIEDADE", QT_TR_NOOP("Propriedade"), 150}, {"DESCRICAO_CULTURA", QT_TR_NOOP("Cultura"), 100},
        {"DIAGNOSTICO", QT_TR_NOOP("Diagnóstico"), 110},
    };
    for (const Coluna &c : colunas)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(QLatin1String(c.campo), QString(), c.largura), kit.Context(), c.titulo);
    // The cast is unchecked: it relies on the base form having a vertical box layout. The stretch
    // of 1 gives the grid the height left over by the toolbar.
    static_cast<QVBoxLayout *>(layout())->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    SelecionarTodos1 = PopupMenu1->addAction(QString());
    SelecionarTodos1->setObjectName(QStringLiteral("SelecionarTodos1"));
    kit.Caption(SelecionarTodos1, QT_TR_NOOP("Selecionar Todos"));
    SelecionarTodos1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    Imprimir1 = PopupMenu1->addAction(QString());
    Imprimir1->setObjectName(QStringLiteral("Imprimir1"));
    kit.Caption(Imprimir1, QT_TR_NOOP("Imprimir"));
    Imprimir1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, so it is mapped through the viewport; mapped
    // through the grid it would be off by the header's size.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    // The menu entry runs the button's handler, so the same selection check applies to both.
    connect(Imprimir1, &QAction::triggered, this, [this] { B_ImprimirClick(Imprimir1); });

    RDReceituario = new report::RDprint(this);
    RDReceituario->setObjectName(QStringLiteral("RDReceituario"));
    RDReceituario->Impressora = report::RDprint::PrinterModel::Epson;
    RDReceituario->PortaComunicacao = QStringLiteral("LPT1");
    RDReceituario->UsaGerenciadorImpr = true;
    RDReceituario->TransliterateAccents = true;
    RDReceituario->Preview = false;

    B_SelecionarTodos->OnClick = [this](QObject *s) { B_SelecionarTodosClick(s); };
    B_Imprimir->OnClick = [this](QObject *s) { B_ImprimirClick(s); };
}

void TF_Receituarios::B_SelecionarTodosClick(QObject *)
{
    DBGrid1->selectAll();
}

// Collects the ids of the selected prescriptions under scratch key 0 and prints them. It refuses
// when nothing is selected or when the current row is not part of the selection: rows 2 and 3
// selected with the cursor on 5 print nothing.
void TF_Receituarios::B_ImprimirClick(QObject *)
{
    // Emptied before the check, so ids of an earlier print can't mix with this one.
    LimpaClausulaIn(0);
    // The loop walks this local list, so moving the query's cursor can't change what it goes
    // through.
    const QList<int> selecionadas = DBGrid1->SelectedRows();
    const int atual = Q_ReceituarioB->RecNo();
    if (selecionadas.isEmpty() || !selecionadas.contains(atual)) {
        MessageDlg(tr("ATENÇÃO: É necessário selecionar o(s) receituario(s) !"), MsgDlgType::mtInformation, mbOK);
        DBGrid1->setFocus();
        return;
    }
    // Keeps the grid from following the cursor through every selected row.
    Q_ReceituarioB->DisableControls();
    for (int recno : selecionadas) {
        Q_ReceituarioB->SetRecNo(recno);
        InsereClausulaIn(0, Q_ReceituarioB->FieldByName(QStringLiteral("ID_EMISSAO_RECEITUARIO")).AsFloat());
    }
    // Back on the user's row before the grid is refreshed, so the loop leaves no visible trace.
    Q_ReceituarioB->SetRecNo(atual);
    Q_ReceituarioB->EnableControls();
    Imprime_Receituario();
}

// Prints one page per prescription under scratch key 0, which the caller must have filled. Each
// value goes to a fixed line and column of the pre-printed form, so moving one means moving it on
// the paper too.
void TF_Receituarios::Imprime_Receituario()
{
    Query &q = *Q_Receituario;
    // Closed first so that Open() runs the statement again and reads what key 0 holds now.
    q.Close();
    q.Open();
    q.First();
    report::RDprint &job = *RDReceituario;
    job.TamanhoQteLinhas = 66;
    job.TamanhoQteColunas = 166;
    job.FonteTamanhoPadrao = 12;
    job.Open();
    if (!job.Setup()) {
        job.Close();   // a cancelled set-up outputs nothing
        q.Close();
        return;
    }
    const auto texto = [&](const char *campo) { return q.FieldByName(QLatin1String(campo)).AsString(); };
    constexpr auto condensado = report::RDprint::Cpi17;
    bool primeira = true;
    for (; !q.Eof(); q.Next()) {
        // The page break comes before each prescription except the first: three prescriptions give
        // two breaks and no blank page at either end.
        if (!primeira)
            job.NewPage();
        primeira = false;
        job.Print(5, 49, AlinhaDireita(FormatFloat(QStringLiteral("0"), q.FieldByName(QStringLiteral("NUMERO_RECEITA")).AsFloat()), 8));
        job.Print(5, 70, AlinhaDireita(FormatFloat(QStringLiteral("0"), q.FieldByName(QStringLiteral("NUMERO_ART")).AsFloat()), 12));
        job.Print(8, 5, texto("RAZAO_SOCIAL_CLIENTE"));
        job.Print(10, 60, texto("NOTA_SAIDA"));
        job.Print(11, 5, texto("NOME_PROPRIEDADE"));
        job.Print(14, 5, texto("DESCRICAO_CULTURA"));
        job.Print(14, 30, texto("DIAGNOSTICO"));
        job.Print(18, 5, texto("NOME_COMERCIAL"), condensado);
        // The statement rounds the area to six decimals and the format shows two to six, so
        // nothing is lost. Twelve condensed characters take about 8.5 normal columns, which ends
        // the area before the unit at column 40.
        job.Print(18, 30, AlinhaDireita(FormatFloat(QStringLiteral(",0.00####"), q.FieldByName(QStringLiteral("AREA")).AsFloat()), 12),
                  condensado);
        job.Print(18, 40, texto("DESCRICAO_UNIDADE_AREA"), condensado);
        job.Print(18, 50, texto("DOSAGEM_APLICACAO"));
        job.Print(18, 78, AlinhaDireita(texto("NUMERO_APLICACAO"), 3));
        job.Print(21, 5, texto("FORMULACAO"), condensado);
        job.Print(21, 30, texto("MODALIDADE_APLICACAO"));
        job.Print(21, 71, FormatFloat(QStringLiteral(",0.0000"), q.FieldByName(QStringLiteral("TOTAL_ADQUIRIR")).AsFloat()));
        job.Print(21, 90, texto("MEDIDA_ADQUIRIR"));
        job.Print(24, 5, texto("CONCENTRACAO"), condensado);
        job.Print(24, 30, texto("EPOCA_APLICACAO"));
        job.Print(24, 71, texto("INTERVALO_SEGURANCA"));
        // Each block keeps to its own lines of the form.
        imprimeTexto(job, texto("MANEJO"), kPrimeiraLinhaManejo, kMaximoLinhasManejo, kUltimaLinhaManejo);
        imprimeTexto(job, texto("RECOMENDACAO"), kPrimeiraLinhaRecomendacao, kMaximoLinhasRecomendacao,
                     kUltimaLinhaRecomendacao);
        job.Print(52, 26, texto("NOME_AGRONOMO"));
        job.Print(54, 12, texto("ENDERECO_AGRONOMO"));
        job.Print(56, 7, DateToStr(q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate()));
        job.Print(56, 32, texto("CPF_AGRONOMO"));
        job.Print(56, 60, texto("CREA_AGRONOMO"));
        job.Print(56, 82, texto("VISTO_AGRONOMO"));
    }
    q.Close();
    job.Close();
}

namespace notes_out::receituario {

TF_Receituarios &Receituarios(TF_Nota_Faturada &lista)
{
    // Only a direct child of this list counts, so each list keeps its own picker, and the list
    // deletes it as its parent.
    if (auto *existente = lista.findChild<TF_Receituarios *>(QStringLiteral("F_Receituarios"), Qt::FindDirectChildrenOnly))
        return *existente;
    return *CreateForm<TF_Receituarios>(&lista);
}

// Runs over the selected notes, has prescriptions issued for those without any, and shows the
// picker for the notes gathered under scratch key 1. Cancelled and denied notes are passed over.
void EmiteReceituarios(TF_Nota_Faturada &lista)
{
    TF_Receituarios &picker = Receituarios(lista);
    // The picker is reused between calls, so its query is closed before key 1 changes; otherwise
    // it could show the notes of the previous run.
    picker.Q_ReceituarioB->Close();
    LimpaClausulaIn(1);
    Query &notas = *lista.Q_Nota_Fiscal;
    const QList<int> selecionadas = lista.DBGrid1->SelectedRows();
    const int atual = notas.RecNo();
    if (selecionadas.isEmpty() || !selecionadas.contains(atual)) {
        MessageDlg(TF_Receituarios::tr("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), MsgDlgType::mtInformation, mbOK);
        lista.DBGrid1->setFocus();
        return;
    }
    const QVariantMap nota{{QStringLiteral("NOTA"), notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat()}};
    Query semCultura;
    // Finds products of note :NOTA whose order item has no crop. The invoiced product may be a
    // box, so it is first taken to the product of the same material with box quantity 1 and the
    // material's own unit, and that one is looked up in the order.
    semCultura.SQL.SetText(QStringLiteral(R"SQL(SELECT /*PRG#4492*/ DISTINCT p.CODIGO_PRODUTO
  FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO ip
  JOIN ORVIK_MAT.NOTA_SAIDA ns ON ns.SEQUENCIAL_NOTA_SAIDA = ip.SEQUENCIAL_NOTA_SAIDA
  JOIN ORVIK_VEN.PRODUTO p ON p.SEQUENCIAL_PRODUTO = ip.SEQUENCIAL_PRODUTO
  JOIN ORVIK_MAT.MATERIAL m ON CAST(m.CODIGO_MATERIAL AS varchar) = p.MATERIAL
  JOIN ORVIK_VEN.PRODUTO pp ON pp.MATERIAL = p.MATERIAL AND COALESCE(pp.QUANTIDADE_CAIXA, 1) = 1
                           AND pp.CODIGO_UNIDADE_MEDIDA = m.CODIGO_UNIDADE_MEDIDA
  JOIN ORVIK_VEN.ITEM_PEDIDO ipe ON ipe.SEQUENCIAL_PEDIDO = ns.SEQUENCIAL_PEDIDO AND ipe.SEQUENCIAL_PRODUTO = pp.SEQUENCIAL_PRODUTO
 WHERE ip.SEQUENCIAL_NOTA_SAIDA = :NOTA AND ipe.ID_CULTURA IS NULL
 ORDER BY 1)SQL"));
    semCultura.ParamByName(QStringLiteral("NOTA")).SetValue(nota.value(QStringLiteral("NOTA")));
    semCultura.Open();
    QStringList produtos;
    for (semCultura.First(); !semCultura.Eof(); semCultura.Next())
        produtos << semCultura.Fields(0).AsString();
    semCultura.Close();
    // Only informs; the run goes on and the other products still get their prescriptions.
    if (!produtos.isEmpty())
        MessageDlg(TF_Receituarios::tr("As receitas para os produtos ") + produtos.join(u',') +
                       TF_Receituarios::tr(" não foram geradas porque não possuem culturas no cadastro de pedidos !"),
                   MsgDlgType::mtInformation, mbOK);

    notas.DisableControls();
    // Declared outside the loop, so one choice serves all the following notes.
    QVariant agronomo;
    for (int recno : selecionadas) {
        notas.SetRecNo(recno);
        const QString situacao = notas.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString();
        // Skipped before key 1 is written, so prescriptions such a note already has are not listed
        // either.
        if (situacao == QLatin1String("Cancelada") || situacao == QLatin1String("Denegada"))
            continue;
        const double chave = notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
        const qint64 emitidas =
            SelectValue(QStringLiteral("SELECT /*PRG#4492*/ COUNT(*) FROM ORVIK_AGR.EMISSAO_RECEITUARIO e "
                                       "JOIN ORVIK_VEN.ITEM_SAIDA_PRODUTO ip ON ip.SEQUENCIAL_ITEM_SAIDA_PRODUTO = e.ID_ITEM_SAIDA_PRODUTO "
                                       "WHERE ip.SEQUENCIAL_NOTA_SAIDA = :NOTA"),
                        {{QStringLiteral("NOTA"), chave}})
                .toLongLong();
        // A note with prescriptions is only listed. Running the command twice therefore doesn't
        // issue them again.
        if (emitidas > 0) {
            InsereClausulaIn(1, chave);
            continue;
        }
        // Asked only at the first note that needs it; if all notes have prescriptions, the search
        // never appears.
        if (agronomo.isNull()) {
            // Takes the second column, the agronomist's id, which the package call needs. The
            // search form is shared, so its options are set before it opens.
            F_PesquisaGlobal->ResultField = 2;
            F_PesquisaGlobal->WordSearch = true;
            // DISTINCT keeps an agronomist with several open ART records from appearing more than
            // once.
            agronomo = F_PesquisaGlobal->Open(
                QStringLiteral("SELECT /*PRG#4492*/ DISTINCT A.NOME \"Nome\", A.ID_AGRONOMO \"Código\", A.CPF \"CPF\"\n"
                               "  FROM ORVIK_AGR.AGRONOMO A\n"
                               "  JOIN ORVIK_AGR.AGRONOMO_ART AA ON AA.ID_AGRONOMO = A.ID_AGRONOMO\n"
                               " WHERE COALESCE(AA.ENCERRADO, 0) = 0 AND A.NOME LIKE :wordsearch"),
                {});
        }
        if (agronomo.isNull())
            continue;   // asked again for the next note without prescriptions
        InsereClausulaIn(1, chave);
        // The SELECT is run for its effect, creating the prescriptions; its result is not used.
        SelectValue(QStringLiteral("SELECT PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(:AGRONOMO, :NOTA)"),
                    {{QStringLiteral("AGRONOMO"), agronomo.toDouble()}, {QStringLiteral("NOTA"), chave}});
    }
    notas.SetRecNo(atual);
    notas.EnableControls();
    // Opened after the loop because only now key 1 and the new prescriptions are complete.
    picker.Q_ReceituarioB->Open();
    picker.ShowModal();
}

} // namespace notes_out::receituario
