/*
 * Builds and runs the screen that lists one purchase order's real settlements (SITUACAO_ACERTO
 * 'R') and lets the user add, change, delete, release, cancel and print them. The constructor
 * reshapes the inherited form and its queries; FormCreate then loads the parameters and creates
 * the item editor, and FormShow fills the list. Adding and changing go through AbreEditor, which
 * sets situacao_outroacerto, hooks GravaOutroAcerto into the editor's commit and re-reads the list
 * afterwards. GravaOutroAcerto uses that state to choose between generating payment lines from the
 * order's terms and attaching the chosen advances while rescaling existing lines. Order data comes
 * from the Faturamento form through campoOrdem.
 */
#include "settlement/U_FaturamentoDetalheSituacao.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/db/UpdateSql.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "settlement/ColunasGrade.h"
#include "settlement/Execucao.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoDetalheDesconto.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_ItemFaturamentoDetalheSituacao.h"
#include "settlement/U_RFaturamentoEntradaSituacao.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

using namespace orvik;

// Set in FormCreate, and reset in FormDestroy only if it still points at the form being destroyed,
// so closing an older instance does not clear a newer one.
TF_FaturamentoDetalheSituacao *F_FaturamentoDetalheSituacao = nullptr;

namespace {

// The short-lived query is only a way to reach the database it is bound to. The reference is used
// after that query is gone, so the database must be owned elsewhere.
Database &banco()
{
    Query q;
    return *q.GetDatabase();
}

// The order's real settlements, once per distinct producer-note text of the
// order's lots (an order without lots lists none).
const char *const kOutroAcerto = R"SQL(SELECT /*PRG# 3323*/ DISTINCT X.ID_ACERTO, X.ID_ORDEM_COMPRA_GADO, X.DATA, X.USUARIO,
       X.ID_PROPRIEDADE_RURAL, X.SEQUENCIAL_NOTA_ENTRADA, X.VALOR_BRUTO, X.ICMS_ORIGEM, X.ALIQUOTA_FUNRURAL,
       X.VALOR_ADIANTAMENTO, X.VALOR_FUNRURAL, X.VALOR_LIQUIDO, X.VALOR_DESPESAS, X.ADIANTAMENTO_COMPRA, X.ENCERRADO,
       X.SITUACAO_ACERTO, X.CANCELADO, X.DATA_ICMS, X.CIDADE_ICMS, X.ESPECIE_ICMS, X.SERIE_ICMS, X.DOCUMENTO_ICMS,
       X.VALOR_INCENTIVO, X.CODIGO_ENTIDADE, X.PROPRIETARIO, X.INSCRICAO_PRODUTOR, X.DESCRICAO, X.NOTA_ENTRADA,
       X."NFP", X."Valor Total"
  FROM (SELECT A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.DATA, A.USUARIO, A.ID_PROPRIEDADE_RURAL,
               A.SEQUENCIAL_NOTA_ENTRADA, A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ALIQUOTA_FUNRURAL, A.VALOR_ADIANTAMENTO,
               A.VALOR_FUNRURAL, A.VALOR_LIQUIDO, A.VALOR_DESPESAS, A.ADIANTAMENTO_COMPRA, A.ENCERRADO,
               A.SITUACAO_ACERTO, A.CANCELADO, A.DATA_ICMS, A.CIDADE_ICMS, A.ESPECIE_ICMS, A.SERIE_ICMS,
               SUBSTR(A.DOCUMENTO_ICMS, 1, 400) AS DOCUMENTO_ICMS, A.VALOR_INCENTIVO,
               E.CODIGO_ENTIDADE, E.NOME AS PROPRIETARIO, PR.INSCRICAO_PRODUTOR, PR.DESCRICAO, NE.NOTA_ENTRADA,
               SUBSTR(PKG_LOTE_ABATE.NOTAS_FISCAIS(L.ID_LOTE_ABATE), 1, 70) AS "NFP",
               SUM(A.VALOR_LIQUIDO) AS "Valor Total"
          FROM ORVIK_PEC.ACERTO A
          JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
          JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
          LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
          LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
          LEFT JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
         WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND A.SITUACAO_ACERTO = 'R'
         GROUP BY A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.DATA, A.USUARIO, A.ID_PROPRIEDADE_RURAL,
               A.SEQUENCIAL_NOTA_ENTRADA, A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ALIQUOTA_FUNRURAL, A.VALOR_ADIANTAMENTO,
               A.VALOR_FUNRURAL, A.VALOR_LIQUIDO, A.VALOR_DESPESAS, A.ADIANTAMENTO_COMPRA, A.ENCERRADO,
               A.SITUACAO_ACERTO, A.CANCELADO, A.DATA_ICMS, A.CIDADE_ICMS, A.ESPECIE_ICMS, A.SERIE_ICMS,
               A.DOCUMENTO_ICMS, A.VALOR_INCENTIVO, E.CODIGO_ENTIDADE, E.NOME, PR.INSCRICAO_PRODUTOR,
               PR.DESCRICAO, NE.NOTA_ENTRADA, L.ID_LOTE_ABATE) X
 ORDER BY X.ID_ACERTO)SQL";

// The order's payment terms with the due date from the base date.
const char *const kFormaPagamentoOC = R"SQL(SELECT /*PRG# 3323*/ P.ID_FORMA_PAGAMEN_ORDEM_COMPRA, P.ID_ORDEM_COMPRA_GADO,
       P.CODIGO_FORMA_PAGAMENTO, P.PORCENTAGEM, P.DATA, P.SEQUENCIAL_ESPECIE_TITULO, F.DIAS,
       TO_CHAR(CAST(:DATA_FATURAMENTO AS date) + CAST(NVL(F.DIAS, 0) AS integer), 'DD/MM/YYYY') AS "Data_Vencimento"
  FROM ORVIK_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P
  JOIN ORVIK_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO
 WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY P.ID_FORMA_PAGAMEN_ORDEM_COMPRA)SQL";

// The advances chosen for the order; ID_ADIANTAMENTO_COMPRA_GADO holds the
// payable when TITULO_PAGAR_FLAG is 1, else the order advance.
const char *const kTempAdiantamento = R"SQL(SELECT /*PRG# 3323*/ T.CODIGO_EMPENHO, T.VALOR,
       TO_CHAR(T.CODIGO_EMPENHO, 'FM00000000') || ' ' || E.DESCRICAO AS "Empenho", T.TIPO,
       T.ID_ADIANTAMENTO_COMPRA_GADO, 1 AS TITULO_PAGAR_FLAG
  FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 WHERE T.ID_ORDEM_COMPRA_GADO = :ORDEM AND T.TIPO LIKE 'FINANCEIRO'
UNION ALL
SELECT T.CODIGO_EMPENHO, T.VALOR, TO_CHAR(T.CODIGO_EMPENHO, 'FM00000000') || ' ' || E.DESCRICAO, T.TIPO,
       T.ID_ADIANTAMENTO_COMPRA_GADO, CASE WHEN AC.SEQUENCIAL_TITULO_PAGAR IS NOT NULL THEN 1 ELSE 0 END
  FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
  JOIN ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC
    ON T.ID_ADIANTAMENTO_COMPRA_GADO = NVL(AC.SEQUENCIAL_TITULO_PAGAR, AC.ID_ADIANTAMENTO_COMPRA_GADO)
  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 WHERE T.ID_ORDEM_COMPRA_GADO = :ORDEM AND NVL(T.TIPO, ' ') NOT LIKE 'FINANCEIRO')SQL";

} // namespace

// A null faturamento is accepted: the base gets no data source, campoOrdem then yields null
// values, and Ordem and Empresa become 0.
TF_FaturamentoDetalheSituacao::TF_FaturamentoDetalheSituacao(QWidget *owner, TF_FaturamentoEntrada *faturamento)
    : TCF_FaturamentoDetalhe(owner, faturamento ? faturamento->DS_MainTable : nullptr), Faturamento(faturamento)
{
    setObjectName("F_FaturamentoDetalheSituacao");
    FormKit kit(this, staticMetaObject);
    Q_OutroAcerto = kit.NewQuery("Q_OutroAcerto", QString::fromUtf8(kOutroAcerto), &DS_OutroAcerto);
    // Only columns of ACERTO itself belong here. The query also returns joined and computed ones,
    // such as PROPRIETARIO, "NFP" and "Valor Total", which the insert cannot write.
    const QStringList insere{"ID_ACERTO",         "ID_ORDEM_COMPRA_GADO", "DATA",           "USUARIO",
                             "ID_PROPRIEDADE_RURAL", "SEQUENCIAL_NOTA_ENTRADA", "VALOR_BRUTO", "ICMS_ORIGEM",
                             "ALIQUOTA_FUNRURAL", "VALOR_FUNRURAL",       "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO",
                             "VALOR_DESPESAS",    "SITUACAO_ACERTO",      "ENCERRADO",      "DATA_ICMS",
                             "CIDADE_ICMS",       "ESPECIE_ICMS",         "DOCUMENTO_ICMS", "ADIANTAMENTO_COMPRA",
                             "SERIE_ICMS"};
    Upd_OutroAcerto = NewUpdateSql(this, Q_OutroAcerto, {"ORVIK_PEC.ACERTO", insere, {"ID_ACERTO"}});
    Upd_OutroAcerto->setObjectName("Upd_OutroAcerto");
    // A change writes neither the order, the note, the kind nor the closing.
    UpdateSql modifica;
    // The shorter change statement is built in a throwaway UpdateSql, and only its text replaces
    // the one derived from the insert list. A new column that must be editable therefore has to go
    // into both lists; one added to the insert list alone is saved on creation and ignored on
    // later changes.
    BuildUpdateSql(modifica, {"ORVIK_PEC.ACERTO",
                              {"DATA", "USUARIO", "ID_PROPRIEDADE_RURAL", "VALOR_BRUTO", "ICMS_ORIGEM",
                               "ALIQUOTA_FUNRURAL", "VALOR_FUNRURAL", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO",
                               "VALOR_DESPESAS", "DATA_ICMS", "CIDADE_ICMS", "ESPECIE_ICMS", "DOCUMENTO_ICMS",
                               "ADIANTAMENTO_COMPRA", "SERIE_ICMS"},
                              {"ID_ACERTO"}});
    Upd_OutroAcerto->ModifySQL.SetText(modifica.ModifySQL.Text());
    Q_FormaPagamentoOC = kit.NewQuery("Q_FormaPagamentoOC", QString::fromUtf8(kFormaPagamentoOC));
    // The query is not limited to one company; rows come in company order and
    // GeraFormaPagamentoReal takes the first.
    Q_Especie_Titulo = kit.NewQuery("Q_Especie_Titulo",
                                    "SELECT /*PRG# 3323*/ E.* FROM ORVIK_FIN.ESPECIE_TITULO E\n"
                                    "  JOIN ORVIK_PEC.PARAMETROS P ON P.ESPECIE_NAO_CONTABILIZAR = E.SEQUENCIAL_ESPECIE_TITULO\n"
                                    " ORDER BY P.CODIGO_EMPRESA");
    // A lot with a null INTEGRAL is read as 1.
    Q_SituacaoLote = kit.NewQuery("Q_SituacaoLote", "SELECT /*PRG# 3321*/ ID_LOTE_ABATE, NVL(INTEGRAL, 1) AS INTEGRAL\n"
                                                    "  FROM ORVIK_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE");
    Q_TempAdiantamentoNotaEntrada =
        kit.NewQuery("Q_TempAdiantamentoNotaEntrada", QString::fromUtf8(kTempAdiantamento));

    // The grid is inherited, so its columns are cleared before this screen's four are added;
    // otherwise they would be appended to whatever it already had.
    DBGrid_Acerto->SetDataSource(DS_OutroAcerto);
    DBGrid_Acerto->ClearColumns();
    settlement::AdicionaColunas(kit, DBGrid_Acerto,
                                {{"DATA", QT_TR_NOOP("Data"), 85},
                                 {"PROPRIETARIO", QT_TR_NOOP("Pecuarista"), 260},
                                 {"INSCRICAO_PRODUTOR", QT_TR_NOOP("Inscrição Produtor"), 130},
                                 {"VALOR_LIQUIDO", QT_TR_NOOP("Valor Total"), 120}});
    GroupBox_Notas->setVisible(false);
    // The legend reads "Legenda", "Não Encerrados", "Encerrados", "Cancelados", "Devolvidos".
    if (auto *legenda = qobject_cast<QBoxLayout *>(GroupBox_Faturamentos->layout()->itemAt(1)->layout())) {
        kit.Caption(Label_NaoEncerrados, QT_TR_NOOP("Não Encerrados"));
        legenda->removeWidget(Label_NaoEncerrados);
        legenda->insertWidget(1, Label_NaoEncerrados);
        Label_Devolvidos = kit.Legend(GroupBox_Faturamentos, "Label_Devolvidos", QT_TR_NOOP("Devolvidos"), QColor(128, 0, 128));
        legenda->insertWidget(4, Label_Devolvidos);
    }
    Panel_Acerto->setVisible(false);
    SpeedButton3 = kit.Button(ToolBar1, "SpeedButton3", QT_TR_NOOP("&Liberar"), QT_TR_NOOP("Liberar Acerto"));
    kit.Caption(SpeedButton4, QT_TR_NOOP("&Adiciona"));
    kit.Hint(SpeedButton4, QT_TR_NOOP("Inclui Acerto"));
    kit.Hint(SpeedButton8, QT_TR_NOOP("Imprimir Documentos"));
    for (SpeedButton *b : {B_Encerrar, SpeedButton15, B_Bonus, B_Email})
        b->setVisible(false);
    SpeedButton3->move(B_Sair->x() - 1, SpeedButton3->y());
    ToolBar1->Arrange();
    // "Imprimir Documentos" (Ctrl+I): the promissory notes of the current real settlement.
    Imprime2->setVisible(true);
    Imprime2->OnClick = [this](QObject *) { SpeedButton8->Click(); };
    SpeedButton8->OnClick = [this](QObject *s) { SpeedButton8Click(s); };
    // "Parametros" would open the ordinary mode without an ordinary
    // settlement; the real editor opens the real mode.
    Parametros2->setVisible(false);
    Parametros2->setEnabled(false);
    Adiciona2->setEnabled(true);

    SpeedButton4->OnClick = [this](QObject *s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](QObject *s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](QObject *s) { SpeedButton6Click(s); };
    SpeedButton3->OnClick = [this](QObject *s) { SpeedButton3Click(s); };
    // Menu entries and the grid's double click go through the buttons, so each action has a single
    // handler to maintain. The double click can also arrive with an empty list, which is why
    // SpeedButton5Click checks for a row itself.
    Adiciona2->OnClick = [this](QObject *) { SpeedButton4->Click(); };
    Modifica2->OnClick = [this](QObject *) { SpeedButton5->Click(); };
    Exclui2->OnClick = [this](QObject *) { SpeedButton6->Click(); };
    DBGrid_Acerto->OnDblClick = [this](QObject *) { SpeedButton5->Click(); };
    DBGrid_Acerto->OnDrawColumnCell = [this](QObject *s, CellDraw &c) { DBGrid_AcertoDrawColumnCell(s, c); };
    // These hooks capture this form, so FormDestroy has to remove them before the form's members
    // go away.
    Q_OutroAcerto->AfterOpen = [this](Query &q) { Q_OutroAcertoAfterOpen(q); };
    Q_OutroAcerto->AfterScroll = [this](Query &q) { Q_OutroAcertoAfterScroll(q); };
    Q_OutroAcerto->OnNewRecord = [this](Query &q) { Q_OutroAcertoNewRecord(q); };
}

// Reads a field of the order shown in the calling form by its column name, which may be an
// accented display name. Without that form the result is a null value, which the numeric readers
// turn into 0.
QVariant TF_FaturamentoDetalheSituacao::campoOrdem(const QString &nome) const
{
    return Faturamento ? Faturamento->Campo(nome) : QVariant();
}

double TF_FaturamentoDetalheSituacao::Ordem() const
{
    return campoOrdem(QString::fromUtf8("Número Ordem Compra")).toDouble();
}

double TF_FaturamentoDetalheSituacao::Empresa() const { return campoOrdem(QStringLiteral("Empresa")).toDouble(); }

// Returns a null value when the parameters are closed or have no row, so callers need no check of
// their own. GeraFormaPagamentoReal, for example, then compares an empty text and falls back to
// the server date.
QVariant TF_FaturamentoDetalheSituacao::Parametro(const char *nome) const
{
    return Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FieldByName(QString::fromLatin1(nome)).Value()
                                                              : QVariant();
}

// The guard used before a field of the current settlement is read: it is false both for a closed
// query and for an empty list.
bool TF_FaturamentoDetalheSituacao::temAcerto() const { return Q_OutroAcerto->Active() && !Q_OutroAcerto->IsEmpty(); }

// The parameter query depends on the order and its company, so it is reopened here with both
// values. The item editor is created once and reused by every add, change and delete until
// FormDestroy frees it.
void TF_FaturamentoDetalheSituacao::FormCreate(QObject *Sender)
{
    TCF_FaturamentoDetalhe::FormCreate(Sender);
    ::F_FaturamentoDetalheSituacao = this;
    Q_Parametros->Close();
    Q_Parametros->ParamByName("EMPRESA").SetAsFloat(Empresa());
    Q_Parametros->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem());
    Q_Parametros->Open();
    F_ItemFaturamentoDetalheSituacao = CreateForm<TF_ItemFaturamentoDetalheSituacao>(this, this);
}

void TF_FaturamentoDetalheSituacao::FormDestroy(QObject *Sender)
{
    TCF_FaturamentoDetalhe::FormDestroy(Sender);
    // Detaching the hooks keeps a late open, scroll or insert on the query from calling into a
    // form that is being torn down.
    Q_OutroAcerto->AfterOpen = nullptr;
    Q_OutroAcerto->AfterScroll = nullptr;
    Q_OutroAcerto->OnNewRecord = nullptr;
    if (F_ItemFaturamentoDetalheSituacao) {
        F_ItemFaturamentoDetalheSituacao->Free();
        F_ItemFaturamentoDetalheSituacao = nullptr;
    }
    if (::F_FaturamentoDetalheSituacao == this)
        ::F_FaturamentoDetalheSituacao = nullptr;
}

// The list is loaded before the buttons are set, since HabilitaBotoes depends on whether it has a
// row. Q_Entidade is loaded here as well because SpeedButton4Click tests it for emptiness before
// allowing a new settlement.
void TF_FaturamentoDetalheSituacao::FormShow(QObject *Sender)
{
    TCF_FaturamentoDetalhe::FormShow(Sender);
    AtivaQueryAcerto();
    desconto_pf = 0;
    Q_Entidade->Close();
    Q_Entidade->ParamByName("ID_ENTIDADE").SetAsFloat(campoOrdem("ID_ENTIDADE_PROPRIETARIO").toDouble());
    Q_Entidade->ParamByName("CODIGO_TIPO_ENTIDADE").SetAsInteger(3);
    Q_Entidade->Open();
    // Editing needs the calling form to be in state "F"; without a calling form the editing branch
    // is taken too. In consultation everything is disabled first and the two allowed buttons are
    // enabled again after it, so this order must be kept.
    if (Faturamento && Faturamento->form != QLatin1String("F")) {
        // Consultation: only the change (to look) and leaving.
        HabilitaControles(this, false);
        B_Sair->setEnabled(true);
        SpeedButton5->setEnabled(true);
        for (MenuItem *m : {Novo1, Adiciona2, Modifica2, Exclui2})
            m->setEnabled(false);
    } else {
        HabilitaBotoes();
    }
    Q_Especie_Titulo->Close();
    Q_Especie_Titulo->Open();
}

// Re-reads the list while keeping the user's place. The current key has to be taken before Close,
// as the row cannot be read afterwards. With no current row there is nothing to search for, and
// the cursor stays where Open leaves it.
void TF_FaturamentoDetalheSituacao::AtivaQueryAcerto()
{
    const QVariant atual = temAcerto() ? Q_OutroAcerto->FieldByName("ID_ACERTO").Value() : QVariant();
    Q_OutroAcerto->Close();
    Q_OutroAcerto->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem());
    Q_OutroAcerto->Open();
    if (!atual.isNull())
        Q_OutroAcerto->Locate("ID_ACERTO", atual);
}

// Everything that acts on a current row follows whether the list has one. Release also needs a
// closed settlement (ENCERRADO 1); the test on tem comes first so that no field is read from an
// empty list. Call it after each reload.
void TF_FaturamentoDetalheSituacao::HabilitaBotoes()
{
    const bool tem = temAcerto();
    for (SpeedButton *b : {SpeedButton5, SpeedButton6, SpeedButton8})
        b->setEnabled(tem);
    Imprime2->setEnabled(tem);
    Modifica2->setEnabled(tem);
    Exclui2->setEnabled(tem);
    SpeedButton3->setEnabled(tem && Q_OutroAcerto->FieldByName("ENCERRADO").AsInteger() == 1);
}

void TF_FaturamentoDetalheSituacao::Q_OutroAcertoAfterOpen(Query &q)
{
    for (const char *c : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_DESPESAS"})
        q.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("##,###,##0.00");
    // The rate keeps four decimals so that a value like 1.2345 is not displayed as 1.23, while the
    // amounts above show two.
    q.FieldByName("ALIQUOTA_FUNRURAL").DisplayFormat = QStringLiteral("##,###,##0.0000");
    // The bound controls read the row as it opened, before these formats.
    DS_OutroAcerto->notifyDataChanged(nullptr);
}

// Keeps the release button in step as the user moves between rows, since closed and open
// settlements can be mixed in the same list.
void TF_FaturamentoDetalheSituacao::Q_OutroAcertoAfterScroll(Query &q)
{
    SpeedButton3->setEnabled(!q.IsEmpty() && q.FieldByName("ENCERRADO").AsInteger() == 1);
}

// The key is drawn from the sequence as the record starts, so payment lines and advances can refer
// to it during the save; an abandoned insert just leaves a gap. SITUACAO_ACERTO must be 'R', or
// the list query would not return the new row. The owner and property names are filled for display
// only, as the insert does not write them.
void TF_FaturamentoDetalheSituacao::Q_OutroAcertoNewRecord(Query &q)
{
    q.FieldByName("ID_ACERTO").SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ACERTO")));
    q.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem());
    q.FieldByName("DATA").SetValue(RetornaDataHoraServidor().date());
    q.FieldByName("USUARIO").SetAsString(RetornaUsuarioBanco());
    q.FieldByName("SITUACAO_ACERTO").SetAsString(QStringLiteral("R"));
    q.FieldByName("CODIGO_ENTIDADE").SetValue(campoOrdem(QStringLiteral("Código Pecuarista")));
    q.FieldByName("PROPRIETARIO").SetValue(campoOrdem(QStringLiteral("Pecuarista")));
    q.FieldByName("ID_PROPRIEDADE_RURAL").SetValue(campoOrdem(QStringLiteral("ID_PROPRIEDADE_RURAL")));
    q.FieldByName("DESCRICAO").SetValue(campoOrdem(QStringLiteral("Propriedade Rural")));
    q.FieldByName("ENCERRADO").SetAsInteger(0);
    q.FieldByName("ADIANTAMENTO_COMPRA").SetAsFloat(0);
}

// The selected row of a focused grid is drawn white whatever its state, hence the early return.
// Once the grid loses focus, that row goes back to red if it is closed or cancelled.
void TF_FaturamentoDetalheSituacao::DBGrid_AcertoDrawColumnCell(QObject *, CellDraw &cell)
{
    if (!cell.DataSet || cell.DataSet->IsEmpty())
        return;
    if (cell.Selected && DBGrid_Acerto->hasFocus()) {
        cell.TextColor = Qt::white;
        return;
    }
    if (cell.Value("ENCERRADO").toInt() == 1 || cell.Value("CANCELADO").toInt() == 1)
        cell.TextColor = Qt::red;
}

void TF_FaturamentoDetalheSituacao::SpeedButton4Click(QObject *)
{
    if (Q_Entidade->IsEmpty()) {
        MessageDlg(tr("É necessário cadastrar o Pecuarista como Fornecedor! "), MsgDlgType::mtInformation, mbOK);
        return;
    }
    AbreEditor(true);
}

void TF_FaturamentoDetalheSituacao::SpeedButton5Click(QObject *)
{
    if (temAcerto())
        AbreEditor(false);
}

// The state is set before the editor opens because GravaOutroAcerto reads it during the commit:
// "N" for a new settlement, "A" for a change.
void TF_FaturamentoDetalheSituacao::AbreEditor(bool novo)
{
    situacao_outroacerto = novo ? QStringLiteral("N") : QStringLiteral("A");
    // The list is read again after the editor, also after an error.
    struct Depois {
        // Declared before the commit hook and so destroyed after it: the list is reloaded once the
        // hook has been removed, whichever way the function is left.
        TF_FaturamentoDetalheSituacao *f;
        ~Depois()
        {
            // The destructor may run while an editor error is already unwinding, and an exception
            // escaping from it would end the program. A failed reload is therefore dropped and the
            // editor's own error reaches the caller.
            try {
                f->AtivaQueryAcerto();
                f->HabilitaBotoes();
            } catch (...) {
            }
        }
    } depois{this};
    // Ties the dependent writes to the editor's commit for the length of this call. They are made
    // only for operation 0; other operations pass through without touching payment lines or
    // advances.
    TF_DetailGrid5::OnCommitScope gravacao(*F_ItemFaturamentoDetalheSituacao, [this](int operacao) {
        if (operacao == 0)
            GravaOutroAcerto(*Q_OutroAcerto);
    });
    if (novo)
        F_ItemFaturamentoDetalheSituacao->NovoRegistro(*Q_OutroAcerto);
    else
        F_ItemFaturamentoDetalheSituacao->AlteraRegistro(*Q_OutroAcerto);
}

void TF_FaturamentoDetalheSituacao::SpeedButton6Click(QObject *)
{
    if (!temAcerto())
        return;
    // The reload follows whatever the outcome, so the list and buttons reflect what the database
    // now holds.
    F_ItemFaturamentoDetalheSituacao->ExcluiRegistro(*Q_OutroAcerto, true, 0);
    AtivaQueryAcerto();
    HabilitaBotoes();
}

// Reopens a closed settlement by setting ENCERRADO back to 0. The row check comes before the
// question, so an empty list asks nothing. After the reload the same row is found again and the
// release button goes off, because the row is no longer closed.
void TF_FaturamentoDetalheSituacao::SpeedButton3Click(QObject *)
{
    if (!temAcerto() || MessageDlg(tr("Deseja liberar o Acerto selecionado? "), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    settlement::Executa(QStringLiteral("UPDATE /*PRG# 3323*/ ORVIK_PEC.ACERTO SET ENCERRADO = 0 WHERE ID_ACERTO = :ID_ACERTO"),
                        {{"ID_ACERTO", Q_OutroAcerto->FieldByName("ID_ACERTO").AsFloat()}});
    MessageDlg(tr("Acerto Liberado! "), MsgDlgType::mtInformation, mbOK);
    AtivaQueryAcerto();
    HabilitaBotoes();
}

// Cancelling only marks the row. The list query does not filter on CANCELADO, so the settlement
// stays visible and is drawn in red.
void TF_FaturamentoDetalheSituacao::SpeedButton2Click(QObject *)
{
    if (!temAcerto() ||
        MessageDlg(tr("Deseja Cancelar o Acerto selecionado? "), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    settlement::Executa(QStringLiteral("UPDATE /*PRG# 3323*/ ORVIK_PEC.ACERTO SET CANCELADO = 1 WHERE ID_ACERTO = :ID_ACERTO"),
                        {{"ID_ACERTO", Q_OutroAcerto->FieldByName("ID_ACERTO").AsFloat()}});
    MessageDlg(tr("Acerto Cancelado! "), MsgDlgType::mtInformation, mbOK);
    AtivaQueryAcerto();
}

void TF_FaturamentoDetalheSituacao::B_GravaClick(QObject *) { MostraOrdemCompraFaturamento(this, Faturamento); }

// Advances that were chosen but not yet turned into ADIANTAMENTO_NOTA_ENTRADA rows by a save are
// discarded on closing.
void TF_FaturamentoDetalheSituacao::FormClose(QObject *, TCloseAction &)
{
    // This connection's chosen advances (the view is per connection).
    settlement::Executa(QStringLiteral("DELETE /*PRG# 3323*/ FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"));
}

// Saves the pending settlement with its dependent rows while the editor stays open, then has the
// editor reopen its payment lines to show those just generated or rescaled. A first save leaves
// the state at "A", so a later save of the same record follows the change path.
void TF_FaturamentoDetalheSituacao::SalvaOutroAcerto()
{
    Query &a = *Q_OutroAcerto;
    SaveUpdates(banco(), {&a}, [&] { GravaOutroAcerto(a); });
    F_ItemFaturamentoDetalheSituacao->AbreFormaPagamento();
}

// Writes what depends on a settlement. In state "N" it generates payment lines; otherwise it
// attaches the chosen advances and recomputes each line from its percentage, so a 25% line goes
// from 250 to 300 when the net rises from 1000 to 1200. Both paths end by settling the cents.
void TF_FaturamentoDetalheSituacao::GravaOutroAcerto(Query &a)
{
    const double acerto = a.FieldByName("ID_ACERTO").AsFloat();
    if (situacao_outroacerto == QLatin1String("N")) {
        // A null result means no real payment line exists yet. Lines already present are kept, so
        // the order's terms are not inserted a second time.
        const bool semLinhas =
            SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO\n"
                                       " WHERE ID_ACERTO = :ID_ACERTO AND SITUACAO_PAGAMENTO = 'R'"),
                        {{"ID_ACERTO", acerto}})
                .isNull();
        if (semLinhas)
            GeraFormaPagamentoReal(a);
        // From here on the settlement exists, so the next save must rescale its lines instead of
        // generating them.
        situacao_outroacerto = QStringLiteral("A");
    } else {
        Query &escolhidos = *Q_TempAdiantamentoNotaEntrada;
        escolhidos.Close();
        escolhidos.ParamByName("ORDEM").SetAsFloat(Ordem());
        escolhidos.Open();
        for (escolhidos.First(); !escolhidos.Eof(); escolhidos.Next()) {
            // The flag tells which identifier the shared key column carries, and only the matching
            // target column is filled. An advance 57 with payable 812 arrives as key 812 and flag
            // 1, giving TITULO 812 and a null ADIANTAMENTO; without a payable it arrives as 57 and
            // flag 0, giving the reverse.
            const bool titulo = escolhidos.FieldByName("TITULO_PAGAR_FLAG").AsInteger() == 1;
            const QVariant chave = escolhidos.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").Value();
            settlement::Executa(
                QStringLiteral("INSERT /*PRG# 3323*/ INTO ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA\n"
                               "       (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR,\n"
                               "        ID_ADIANTAMENTO_COMPRA_GADO, SEQUENCIAL_TITULO_PAGAR, ID_ACERTO)\n"
                               "VALUES (nextval('orvik_pec.sq_adiantamento_nota_entrada'), NULL, :EMPENHO, :VALOR,\n"
                               "        :ADIANTAMENTO, :TITULO, :ID_ACERTO)"),
                {{"EMPENHO", escolhidos.FieldByName("CODIGO_EMPENHO").Value()},
                 {"VALOR", escolhidos.FieldByName("VALOR").Value()},
                 {"ADIANTAMENTO", titulo ? QVariant() : chave},
                 {"TITULO", titulo ? chave : QVariant()},
                 {"ID_ACERTO", acerto}});
        }
        // Emptied once the rows are copied; otherwise the next save would attach the same advances
        // again.
        settlement::Executa(QStringLiteral("DELETE /*PRG# 3323*/ FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"));
        // The lines keep their share of the net value.
        settlement::Executa(QStringLiteral("UPDATE /*PRG# 3323*/ ORVIK_PEC.ACERTO_FORMA_PAGAMENTO FP\n"
                                           "   SET VALOR = FP.PERCENTAGEM * CAST(:LIQUIDO AS numeric) / 100\n"
                                           " WHERE FP.ID_ACERTO = :ID_ACERTO AND FP.SITUACAO_PAGAMENTO = 'R'\n"
                                           "   AND EXISTS (SELECT 1 FROM ORVIK_MAT.FORMA_PAGAMENTO F\n"
                                           "                WHERE F.CODIGO_FORMA_PAGAMENTO = FP.CODIGO_FORMA_PAGAMENTO)\n"
                                           "   AND EXISTS (SELECT 1 FROM ORVIK_FIN.ESPECIE_TITULO E\n"
                                           "                WHERE E.SEQUENCIAL_ESPECIE_TITULO = FP.SEQUENCIAL_ESPECIE_TITULO)\n"
                                           "   AND EXISTS (SELECT 1 FROM ORVIK_GER.EMPENHO E\n"
                                           "                WHERE E.CODIGO_EMPENHO = FP.CODIGO_EMPENHO)"),
                            {{"LIQUIDO", a.FieldByName("VALOR_LIQUIDO").AsFloat()}, {"ID_ACERTO", acerto}});
    }
    // Each line is stored in cents: the last one takes the rounding, so the
    // lines pay the net exactly.
    settlement::Executa(QStringLiteral("CALL PKG_ACERTO.FECHA_LINHAS(:ID_ACERTO)"), {{"ID_ACERTO", acerto}});
}

// Turns each payment term of the order into a real payment line of the settlement, with its due
// date, share of the net value and account. An order without terms produces no lines.
// GravaOutroAcerto calls it only when the settlement has none.
void TF_FaturamentoDetalheSituacao::GeraFormaPagamentoReal(Query &a)
{
    // Due dates count from the slaughter date when the parameter is "A", and from the server's
    // current date otherwise, including when the parameter is missing.
    const QDate base = Parametro("FORMA_CALCULO_VENCIMENTO").toString() == QLatin1String("A")
                           ? campoOrdem(QStringLiteral("Data Abate")).toDate()
                           : RetornaDataHoraServidor().date();
    Q_FormaPagamentoOC->Close();
    Q_FormaPagamentoOC->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem());
    Q_FormaPagamentoOC->ParamByName("DATA_FATURAMENTO").SetAsDate(base);
    Q_FormaPagamentoOC->Open();
    Q_Especie_Titulo->Close();
    Q_Especie_Titulo->Open();
    // One kind is used for all lines; it stays null when no parameter row names one.
    const QVariant especie =
        Q_Especie_Titulo->IsEmpty() ? QVariant() : Q_Especie_Titulo->FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value();
    // Each line gets its percentage of this net: 40% of 1000 is 400. The cents are evened out
    // later by the call that ends GravaOutroAcerto.
    const double liquido = a.FieldByName("VALOR_LIQUIDO").AsFloat();
    Query &formas = *Q_FormaPagamentoOC;
    for (formas.First(); !formas.Eof(); formas.Next()) {
        // Null or 0 days means cash and takes the cash account; any other value takes the term
        // account. The due date agrees with this, since the query counts null days as 0: a cash
        // line falls on the base date, a 30-day line thirty days later.
        const Field &dias = formas.FieldByName("DIAS");
        const QVariant empenho = RetornaConfiguracao(dias.IsNull() || dias.AsInteger() == 0
                                                         ? QStringLiteral("EMPENHO_A_VISTA")
                                                         : QStringLiteral("EMPENHO_A_PRAZO"));
        // The due date travels as text, so the mask here must stay the same as the one that
        // formats "Data_Vencimento" in the terms query.
        settlement::Executa(
            QStringLiteral("INSERT /*PRG# 3323*/ INTO ORVIK_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO,\n"
                           "       ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA, PERCENTAGEM, VALOR,\n"
                           "       CODIGO_EMPENHO, SITUACAO_PAGAMENTO)\n"
                           "VALUES (nextval('orvik_pec.sq_acerto_forma_pagamento'), :ID_ACERTO, :FORMA, :ESPECIE,\n"
                           "        TO_DATE(:DATA, 'DD/MM/YYYY'), :PERCENTAGEM, CAST(:PERCENTAGEM AS numeric) *\n"
                           "        CAST(:LIQUIDO AS numeric) / 100, :EMPENHO, 'R')"),
            {{"ID_ACERTO", a.FieldByName("ID_ACERTO").AsFloat()},
             {"FORMA", formas.FieldByName("CODIGO_FORMA_PAGAMENTO").Value()},
             {"ESPECIE", especie},
             {"DATA", formas.FieldByName("Data_Vencimento").AsString()},
             {"PERCENTAGEM", formas.FieldByName("PORCENTAGEM").Value()},
             {"LIQUIDO", liquido},
             {"EMPENHO", empenho}});
    }
}

// Opens the print form for the current settlement and re-reads the list when it closes. The small
// guard frees the form on every way out, including an error while it is shown.
void TF_FaturamentoDetalheSituacao::SpeedButton8Click(QObject *)
{
    if (!temAcerto())
        return;
    auto *f = CreateForm<TF_RFaturamentoEntradaSituacao>(this, this);
    struct Libera {
        TF_RFaturamentoEntradaSituacao *f;
        ~Libera() { f->Free(); }
    } libera{f};
    orvik::ShowModal(f);
    AtivaQueryAcerto();
}
