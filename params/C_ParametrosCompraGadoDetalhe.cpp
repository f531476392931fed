#include "params/C_ParametrosCompraGadoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/GridView.h"
#include "framework/ui/ToolBar.h"
#include "params/Legibilidade.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

// The rows of a page: label, edit, lookup button and description, or a
// control across the whole row.
struct TCF_ParametrosCompraGadoDetalhe::Grade {
    QGridLayout *g;
    int linha = 0;
};

// Field helpers named after the column: DBEdit_<COLUMN>, B_<COLUMN>, DBText_<DESCRIPTION>.
#define CODIGO(G, ROTULO, COL, DESC) Codigo(G, ROTULO, #COL, DBEdit_##COL, B_##COL, #DESC, DBText_##DESC)
#define CAMPO(G, ROTULO, COL, LARGURA) (DBEdit_##COL = Campo(G, ROTULO, #COL, LARGURA))
#define CHECK(G, COL, ROTULO) (DBCheck_##COL = Check(G, #COL, ROTULO))
#define RADIO(G, COL, ROTULO, COLUNAS, VALORES, ...) \
    (DBRadio_##COL = Radio(G, #COL, ROTULO, COLUNAS, VALORES, {__VA_ARGS__}))
#define MEMO(G, ROTULO, COL, ALTURA) (DBMemo_##COL = Memo(G, ROTULO, #COL, ALTURA))
#define LOOKUP(G, ROTULO, COL, LISTA, CHAVE, TEXTO) (DBLookup_##COL = Lookup(G, ROTULO, #COL, LISTA, CHAVE, TEXTO))
#define COMBO(G, ROTULO, COL, ...) (DBCombo_##COL = Combo(G, ROTULO, #COL, {__VA_ARGS__}))

TCF_ParametrosCompraGadoDetalhe::TCF_ParametrosCompraGadoDetalhe(QWidget *owner, DataSource *Parametros)
    : TF_DetailGrid5(owner), DS_Parametros(Parametros)
{
    setObjectName("F_ParametrosCompraGadoDetalhe");
    resize(1020, 760);
    CriaConsultas();

    auto *corpo = static_cast<QVBoxLayout *>(layout());

    // Company strip.
    Panel_Empresa = new QFrame(this);
    Panel_Empresa->setObjectName("Panel_Empresa");
    {
        Grade g = NovaGrade(Panel_Empresa);
        g.g->setContentsMargins(8, 6, 8, 2);
        CODIGO(g, QT_TR_NOOP("Empresa"), CODIGO_EMPRESA, RAZAO_SOCIAL);
    }
    corpo->addWidget(Panel_Empresa);

    PageControl1 = Abas(this, "PageControl1");
    corpo->addWidget(PageControl1, 1);
    TS_Geral = Pagina(PageControl1, "TS_Geral", QT_TR_NOOP("Geral"));
    TS_Faturamento = Pagina(PageControl1, "TS_Faturamento", QT_TR_NOOP("Faturamento"), false);
    TS_Abate = Pagina(PageControl1, "TS_Abate", QT_TR_NOOP("Abate"), false);
    TS_Adiantamento = Pagina(PageControl1, "TS_Adiantamento", QT_TR_NOOP("Adiantamento"));
    TS_ObservacoesNota = Pagina(PageControl1, "TS_ObservacoesNota", QT_TR_NOOP("Observações Nota Entrada"));

    CriaGeral();
    CriaFaturamento();
    CriaAbate();
    CriaAdiantamento();
    CriaObservacoesNota();
    params::AbasInteiras(this);
    params::AbasAoLado(PC_Faturamento);

    TCF_ParametrosCompraGadoDetalhe::RetranslateUi();
}

// ---------------------------------------------------------------- builders

QTabWidget *TCF_ParametrosCompraGadoDetalhe::Abas(QWidget *pai, const QString &nome)
{
    auto *abas = new QTabWidget(pai);
    abas->setObjectName(nome);
    if (auto *box = qobject_cast<QBoxLayout *>(pai->layout()))
        box->addWidget(abas, 1);
    else if (pai->layout())
        pai->layout()->addWidget(abas);
    return abas;
}

QWidget *TCF_ParametrosCompraGadoDetalhe::Pagina(QTabWidget *abas, const QString &nome, const char *titulo,
                                                 bool rolagem)
{
    auto *pagina = new QWidget;
    pagina->setObjectName(nome);
    if (rolagem) {
        // Long pages scroll instead of growing the window.
        auto *area = new QScrollArea;
        area->setObjectName("Scroll_" + nome);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(pagina);
        abas->addTab(area, QString());
    } else {
        abas->addTab(pagina, QString());
    }
    m_textos.push_back({pagina, titulo, Texto::tAba});
    return pagina;
}

TCF_ParametrosCompraGadoDetalhe::Grade TCF_ParametrosCompraGadoDetalhe::NovaGrade(QWidget *w)
{
    auto *g = new QGridLayout(w);
    g->setContentsMargins(8, 8, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    g->setColumnStretch(3, 1);
    return Grade{g};
}

std::pair<QWidget *, QWidget *> TCF_ParametrosCompraGadoDetalhe::DuasColunas(QWidget *painel, int esquerda, int direita)
{
    auto *h = new QHBoxLayout(painel);
    h->setContentsMargins(0, 0, 0, 0);
    auto *e = new QWidget(painel);
    auto *d = new QWidget(painel);
    h->addWidget(e, esquerda);
    h->addWidget(d, direita);
    return {e, d};
}

void TCF_ParametrosCompraGadoDetalhe::Fim(Grade &g)
{
    g.g->setRowStretch(g.linha, 1);
}

QGroupBox *TCF_ParametrosCompraGadoDetalhe::Grupo(Grade &g, const QString &nome, const char *titulo)
{
    auto *grupo = new QGroupBox(g.g->parentWidget());
    grupo->setObjectName(nome);
    g.g->addWidget(grupo, g.linha++, 0, 1, 4);
    m_textos.push_back({grupo, titulo, Texto::tTitulo});
    return grupo;
}

QGroupBox *TCF_ParametrosCompraGadoDetalhe::Grupo(QWidget *pai, const QString &nome, const char *titulo)
{
    auto *grupo = new QGroupBox(pai);
    grupo->setObjectName(nome);
    m_textos.push_back({grupo, titulo, Texto::tTitulo});
    return grupo;
}

void TCF_ParametrosCompraGadoDetalhe::Linha(Grade &g, QWidget *w)
{
    g.g->addWidget(w, g.linha++, 0, 1, 4);
}

QLabel *TCF_ParametrosCompraGadoDetalhe::Rotulo(QWidget *pai, const QString &nome, const char *texto)
{
    auto *l = new QLabel(pai);
    l->setObjectName(nome);
    m_textos.push_back({l, texto, Texto::tTexto});
    return l;
}

TDBEdit *TCF_ParametrosCompraGadoDetalhe::NovoEdit(QWidget *pai, const QString &coluna, int largura)
{
    auto *e = new TDBEdit(pai);
    e->setObjectName("DBEdit_" + coluna);
    e->SetDataSource(DS_Parametros);
    e->SetDataField(coluna);
    if (largura > 0)
        e->setFixedWidth(largura);
    return e;
}

SpeedButton *TCF_ParametrosCompraGadoDetalhe::BotaoPesquisa(QWidget *pai, const QString &nome)
{
    auto *b = new SpeedButton(pai, nome);
    b->setText(QStringLiteral("..."));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFixedSize(24, 22);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

SpeedButton *TCF_ParametrosCompraGadoDetalhe::Botao(QWidget *pai, const QString &nome, const char *texto)
{
    auto *b = new SpeedButton(pai, nome);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFixedSize(120, 24);
    m_textos.push_back({b, texto, Texto::tTexto});
    return b;
}

TDBText *TCF_ParametrosCompraGadoDetalhe::Descricao(QWidget *pai, const QString &coluna)
{
    auto *t = new TDBText(pai);
    t->setObjectName("DBText_" + coluna);
    t->SetDataSource(DS_Parametros);
    t->SetDataField(coluna);
    t->setFrameShape(QFrame::StyledPanel);
    t->setFrameShadow(QFrame::Sunken);
    t->setMinimumWidth(200);
    t->setMinimumHeight(22);
    return t;
}

QLabel *TCF_ParametrosCompraGadoDetalhe::Codigo(Grade &g, const char *rotulo, const QString &coluna, TDBEdit *&edit,
                                                SpeedButton *&botao, const QString &descricao, TDBText *&texto)
{
    QWidget *pai = g.g->parentWidget();
    QLabel *l = Rotulo(pai, "Label_" + coluna, rotulo);
    edit = NovoEdit(pai, coluna, 90);
    botao = BotaoPesquisa(pai, "B_" + coluna);
    texto = Descricao(pai, descricao);
    g.g->addWidget(l, g.linha, 0);
    g.g->addWidget(edit, g.linha, 1);
    g.g->addWidget(botao, g.linha, 2);
    g.g->addWidget(texto, g.linha, 3);
    ++g.linha;
    return l;
}

TDBEdit *TCF_ParametrosCompraGadoDetalhe::Campo(Grade &g, const char *rotulo, const QString &coluna, int largura)
{
    QWidget *pai = g.g->parentWidget();
    g.g->addWidget(Rotulo(pai, "Label_" + coluna, rotulo), g.linha, 0);
    TDBEdit *e = NovoEdit(pai, coluna, largura);
    if (largura > 0)
        g.g->addWidget(e, g.linha, 1, 1, 3, Qt::AlignLeft);
    else
        g.g->addWidget(e, g.linha, 1, 1, 3);
    ++g.linha;
    return e;
}

TDBCheckBox *TCF_ParametrosCompraGadoDetalhe::Check(Grade &g, const QString &coluna, const char *rotulo)
{
    auto *c = new TDBCheckBox(g.g->parentWidget());
    c->setObjectName("DBCheck_" + coluna);
    c->SetDataSource(DS_Parametros);
    c->SetDataField(coluna);
    m_textos.push_back({c, rotulo, Texto::tTexto});
    Linha(g, c);
    return c;
}

TDBRadioGroup *TCF_ParametrosCompraGadoDetalhe::Radio(Grade &g, const QString &coluna, const char *rotulo, int colunas,
                                                      const QStringList &valores, std::initializer_list<const char *> itens)
{
    auto *r = new TDBRadioGroup(g.g->parentWidget());
    r->setObjectName("DBRadio_" + coluna);
    // The items exist before the field is shown, so that its value finds its item.
    QStringList textos;
    for (const char *i : itens)
        textos << tr(i);
    r->SetItems(textos);
    r->SetValues(valores);
    r->SetColumns(colunas);
    r->SetDataSource(DS_Parametros);
    r->SetDataField(coluna);
    Texto t{r, rotulo, Texto::tTitulo};
    t.itens.assign(itens.begin(), itens.end());
    m_textos.push_back(t);
    Linha(g, r);
    return r;
}

TDBMemo *TCF_ParametrosCompraGadoDetalhe::Memo(Grade &g, const char *rotulo, const QString &coluna, int altura)
{
    QWidget *pai = g.g->parentWidget();
    if (rotulo)
        Linha(g, Rotulo(pai, "Label_" + coluna, rotulo));
    auto *m = new TDBMemo(pai);
    m->setObjectName("DBMemo_" + coluna);
    m->SetDataSource(DS_Parametros);
    m->SetDataField(coluna);
    m->setFixedHeight(altura);
    Linha(g, m);
    return m;
}

TDBLookupComboBox *TCF_ParametrosCompraGadoDetalhe::Lookup(Grade &g, const char *rotulo, const QString &coluna,
                                                           DataSource *lista, const QString &chave, const QString &texto)
{
    QWidget *pai = g.g->parentWidget();
    g.g->addWidget(Rotulo(pai, "Label_" + coluna, rotulo), g.linha, 0);
    auto *c = new TDBLookupComboBox(pai);
    c->setObjectName("DBLookup_" + coluna);
    c->SetListSource(lista);
    c->SetKeyField(chave);
    c->SetListField(texto);
    c->SetDataSource(DS_Parametros);
    c->SetDataField(coluna);
    c->setMinimumWidth(220);
    g.g->addWidget(c, g.linha, 1, 1, 3, Qt::AlignLeft);
    ++g.linha;
    return c;
}

TDBComboBox *TCF_ParametrosCompraGadoDetalhe::Combo(Grade &g, const char *rotulo, const QString &coluna,
                                                    const QStringList &itens)
{
    QWidget *pai = g.g->parentWidget();
    g.g->addWidget(Rotulo(pai, "Label_" + coluna, rotulo), g.linha, 0);
    auto *c = new TDBComboBox(pai);
    c->setObjectName("DBCombo_" + coluna);
    c->SetItems(itens);
    c->SetDataSource(DS_Parametros);
    c->SetDataField(coluna);
    c->setFixedWidth(90);
    g.g->addWidget(c, g.linha, 1, 1, 3, Qt::AlignLeft);
    ++g.linha;
    return c;
}

Query *TCF_ParametrosCompraGadoDetalhe::Consulta(const QString &nome, const QString &sql, DataSource *&ds)
{
    auto *q = new Query(this);
    q->setObjectName(nome);
    q->SQL.SetText(sql);
    ds = new DataSource(this, q);
    ds->setObjectName("DS_" + nome.mid(2));
    return q;
}

UpdateSql *TCF_ParametrosCompraGadoDetalhe::Atualizacao(Query *q, const QString &insert, const QString &modify,
                                                        const QString &del)
{
    auto *u = new UpdateSql(this);
    u->setObjectName("UPD_" + q->objectName().mid(2));
    // A kind of change the list never makes is kept in memory only.
    u->InsertSQL.SetText(insert.isEmpty() ? QStringLiteral("/* sem inclusão */") : insert);
    u->ModifySQL.SetText(modify.isEmpty() ? QStringLiteral("/* sem alteração */") : modify);
    u->DeleteSQL.SetText(del.isEmpty() ? QStringLiteral("/* sem exclusão */") : del);
    u->SetDataSet(q);
    q->CachedUpdates = true;
    q->UpdateObject = u;
    return u;
}

TcxGrid *TCF_ParametrosCompraGadoDetalhe::GradeDados(QWidget *pai, const QString &nome, DataSource *ds,
                                                   TcxGridTableView *&visao)
{
    auto *grade = new TcxGrid(pai);
    grade->setObjectName(nome);
    visao = new TcxGridTableView(grade);
    visao->setObjectName("TV_" + nome.mid(5));
    visao->SetDataSource(ds);
    visao->SetColumnSorting(false);
    return grade;
}

TcxGridColumn *TCF_ParametrosCompraGadoDetalhe::Coluna(TcxGridTableView *visao, const QString &campo,
                                                      const char *titulo, int largura)
{
    TcxGridColumn *c = visao->AddColumn(campo, QString(), largura);
    c->setObjectName(visao->objectName() + campo);
    m_textos.push_back({c, titulo, Texto::tColuna});
    return c;
}

QWidget *TCF_ParametrosCompraGadoDetalhe::Botoes(QWidget *pai, std::initializer_list<SpeedButton *> botoes)
{
    auto *barra = new QWidget(pai);
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    for (SpeedButton *b : botoes) {
        b->setParent(barra);
        h->addWidget(b);
    }
    h->addStretch();
    return barra;
}

QGroupBox *TCF_ParametrosCompraGadoDetalhe::GrupoGrade(Grade &g, const QString &nome, const char *titulo,
                                                       TcxGrid *grade, QWidget *botoes, int altura)
{
    QGroupBox *grupo = Grupo(g, nome, titulo);
    auto *v = new QVBoxLayout(grupo);
    grade->setParent(grupo);
    grade->setMinimumHeight(altura);
    v->addWidget(grade, 1);
    if (botoes) {
        botoes->setParent(grupo);
        v->addWidget(botoes);
    }
    return grupo;
}

// ---------------------------------------------------------------- queries

QString TCF_ParametrosCompraGadoDetalhe::ListaFixa(const QString &tipoChave, int itens)
{
    // Constant rows whose texts are bound, so they follow the language.
    QStringList linhas;
    for (int i = 0; i < itens; ++i)
        linhas << QString("SELECT CAST(:C%1 AS %2) AS CODIGO, CAST(:D%1 AS VARCHAR(60)) AS DESCRICAO, %1 AS ORDEM FROM DUAL")
                      .arg(i)
                      .arg(tipoChave);
    return "SELECT CODIGO, DESCRICAO FROM (" + linhas.join(" UNION ALL ") + ") LISTA ORDER BY ORDEM";
}

void TCF_ParametrosCompraGadoDetalhe::CriaConsultas()
{
    Q_NaturezaOperacao = Consulta(
        "Q_NaturezaOperacao",
        "SELECT N.ID_PARAMETROS_NAT_OPERACAO, N.CODIGO_EMPRESA, N.SEQUENCIAL_CATEGORIA_ENTRADA,\n"
        "       C.DESCRICAO AS DESCRICAO_CATEGORIA, N.NATUREZA_DENTRO_ESTADO, N.NATUREZA_FORA_ESTADO, N.GERA_FINANCEIRO\n"
        "FROM ORVIK_PEC.PARAMETROS_NATUREZA_OPERACAO N\n"
        "LEFT JOIN ORVIK_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "ORDER BY N.ID_PARAMETROS_NAT_OPERACAO",
        DS_NaturezaOperacao);
    UPD_NaturezaOperacao = Atualizacao(
        Q_NaturezaOperacao,
        "INSERT INTO ORVIK_PEC.PARAMETROS_NATUREZA_OPERACAO (ID_PARAMETROS_NAT_OPERACAO, CODIGO_EMPRESA,\n"
        "  SEQUENCIAL_CATEGORIA_ENTRADA, NATUREZA_DENTRO_ESTADO, NATUREZA_FORA_ESTADO, GERA_FINANCEIRO)\n"
        "VALUES (:ID_PARAMETROS_NAT_OPERACAO, :CODIGO_EMPRESA, :SEQUENCIAL_CATEGORIA_ENTRADA, :NATUREZA_DENTRO_ESTADO,\n"
        "  :NATUREZA_FORA_ESTADO, :GERA_FINANCEIRO)",
        "UPDATE ORVIK_PEC.PARAMETROS_NATUREZA_OPERACAO SET SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA,\n"
        "  NATUREZA_DENTRO_ESTADO = :NATUREZA_DENTRO_ESTADO, NATUREZA_FORA_ESTADO = :NATUREZA_FORA_ESTADO,\n"
        "  GERA_FINANCEIRO = :GERA_FINANCEIRO\n"
        "WHERE ID_PARAMETROS_NAT_OPERACAO = :OLD_ID_PARAMETROS_NAT_OPERACAO",
        "DELETE FROM ORVIK_PEC.PARAMETROS_NATUREZA_OPERACAO\n"
        "WHERE ID_PARAMETROS_NAT_OPERACAO = :OLD_ID_PARAMETROS_NAT_OPERACAO\n"
        "  AND SEQUENCIAL_CATEGORIA_ENTRADA = :OLD_SEQUENCIAL_CATEGORIA_ENTRADA");

    Q_TFSA = Consulta("Q_TFSA",
                      "SELECT T.ID_PARAMETROS_TFSA, T.CODIGO_EMPRESA, T.ID_ESPECIE_GADO, E.DESCRICAO AS \"Descrição Espécie\",\n"
                      "       T.ALIQUOTA, T.TIPO\n"
                      "FROM ORVIK_PEC.PARAMETROS_TFSA T\n"
                      "LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = T.ID_ESPECIE_GADO\n"
                      "WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                      "ORDER BY T.ID_PARAMETROS_TFSA",
                      DS_TFSA);
    UPD_TFSA = Atualizacao(Q_TFSA,
                           "INSERT INTO ORVIK_PEC.PARAMETROS_TFSA (ID_PARAMETROS_TFSA, CODIGO_EMPRESA, ID_ESPECIE_GADO, "
                           "ALIQUOTA, TIPO)\n"
                           "VALUES (:ID_PARAMETROS_TFSA, :CODIGO_EMPRESA, :ID_ESPECIE_GADO, :ALIQUOTA, :TIPO)",
                           "UPDATE ORVIK_PEC.PARAMETROS_TFSA SET ID_ESPECIE_GADO = :ID_ESPECIE_GADO, ALIQUOTA = :ALIQUOTA, "
                           "TIPO = :TIPO\nWHERE ID_PARAMETROS_TFSA = :OLD_ID_PARAMETROS_TFSA",
                           "DELETE FROM ORVIK_PEC.PARAMETROS_TFSA WHERE ID_PARAMETROS_TFSA = :OLD_ID_PARAMETROS_TFSA");
    Q_TipoTFSA = Consulta("Q_TipoTFSA", ListaFixa("VARCHAR(1)", 2), DS_TipoTFSA);

    Q_Fundesa = Consulta(
        "Q_Fundesa",
        "SELECT F.ID_PARAMETROS_FUNDESA, F.CODIGO_EMPRESA, F.ID_GRUPO_ESPECIE, G.DESCRICAO AS DESCRICAO_GRUPO_ESPECIE,\n"
        "       F.VALOR_INDICE,\n"
        "       ROUND(F.VALOR_INDICE * ORVIK_FIN.VALOR_INDICE(P.FUNDESA_CODIGO_INDICE, CURRENT_DATE), 4) AS VALOR_CABECA\n"
        "FROM ORVIK_PEC.PARAMETROS_FUNDESA F\n"
        "JOIN ORVIK_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = F.ID_GRUPO_ESPECIE\n"
        "JOIN ORVIK_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA\n"
        "WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "ORDER BY F.ID_GRUPO_ESPECIE",
        DS_Fundesa);
    UPD_Fundesa = Atualizacao(
        Q_Fundesa,
        "INSERT INTO ORVIK_PEC.PARAMETROS_FUNDESA (ID_PARAMETROS_FUNDESA, CODIGO_EMPRESA, ID_GRUPO_ESPECIE, VALOR_INDICE)\n"
        "VALUES (:ID_PARAMETROS_FUNDESA, :CODIGO_EMPRESA, :ID_GRUPO_ESPECIE, :VALOR_INDICE)",
        "UPDATE ORVIK_PEC.PARAMETROS_FUNDESA SET ID_GRUPO_ESPECIE = :ID_GRUPO_ESPECIE, VALOR_INDICE = :VALOR_INDICE\n"
        "WHERE ID_PARAMETROS_FUNDESA = :OLD_ID_PARAMETROS_FUNDESA",
        "DELETE FROM ORVIK_PEC.PARAMETROS_FUNDESA WHERE ID_PARAMETROS_FUNDESA = :OLD_ID_PARAMETROS_FUNDESA");

    Q_FundeinfraCategoria = Consulta(
        "Q_FundeinfraCategoria",
        "SELECT F.ID_PARAMETROS_FUNDEINFRA, F.CODIGO_EMPRESA, F.CATEGORIA_ENTRADA_ISENTA, C.DESCRICAO\n"
        "FROM ORVIK_PEC.PARAMETROS_FUNDEINFRA F\n"
        "JOIN ORVIK_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = F.CATEGORIA_ENTRADA_ISENTA\n"
        "WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "ORDER BY F.ID_PARAMETROS_FUNDEINFRA",
        DS_FundeinfraCategoria);
    UPD_FundeinfraCategoria = Atualizacao(
        Q_FundeinfraCategoria,
        "INSERT INTO ORVIK_PEC.PARAMETROS_FUNDEINFRA (ID_PARAMETROS_FUNDEINFRA, CODIGO_EMPRESA, CATEGORIA_ENTRADA_ISENTA)\n"
        "VALUES (:ID_PARAMETROS_FUNDEINFRA, :CODIGO_EMPRESA, :CATEGORIA_ENTRADA_ISENTA)",
        QString(), "DELETE FROM ORVIK_PEC.PARAMETROS_FUNDEINFRA WHERE ID_PARAMETROS_FUNDEINFRA = :OLD_ID_PARAMETROS_FUNDEINFRA");
    Q_FundeinfraFornecedor = Consulta(
        "Q_FundeinfraFornecedor",
        "SELECT F.ID_PARAMETROS_FUNDEINFRA, F.CODIGO_EMPRESA, F.CODIGO_FORNECEDOR_ISENTO, R.RAZAO_SOCIAL\n"
        "FROM ORVIK_PEC.PARAMETROS_FUNDEINFRA F\n"
        "JOIN ORVIK_MAT.FORNECEDOR R ON R.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR_ISENTO\n"
        "WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "ORDER BY F.ID_PARAMETROS_FUNDEINFRA",
        DS_FundeinfraFornecedor);
    UPD_FundeinfraFornecedor = Atualizacao(
        Q_FundeinfraFornecedor,
        "INSERT INTO ORVIK_PEC.PARAMETROS_FUNDEINFRA (ID_PARAMETROS_FUNDEINFRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR_ISENTO)\n"
        "VALUES (:ID_PARAMETROS_FUNDEINFRA, :CODIGO_EMPRESA, :CODIGO_FORNECEDOR_ISENTO)",
        QString(), "DELETE FROM ORVIK_PEC.PARAMETROS_FUNDEINFRA WHERE ID_PARAMETROS_FUNDEINFRA = :OLD_ID_PARAMETROS_FUNDEINFRA");

    Q_CategoriaPesagem = Consulta("Q_CategoriaPesagem",
                                  "SELECT ID_CATEGORIA_PESAGEM, DESCRICAO FROM ORVIK_PEC.CATEGORIA_PESAGEM ORDER BY 1",
                                  DS_CategoriaPesagem);
    Q_PortariaBoletim = Consulta("Q_PortariaBoletim", ListaFixa("NUMERIC(1)", 2), DS_PortariaBoletim);
    Q_QuandoImprimir = Consulta("Q_QuandoImprimir", ListaFixa("VARCHAR(1)", 2), DS_QuandoImprimir);
    Q_TipoLote = Consulta("Q_TipoLote", ListaFixa("VARCHAR(1)", 2), DS_TipoLote);
    Q_FormaEscala = Consulta("Q_FormaEscala", ListaFixa("VARCHAR(1)", 2), DS_FormaEscala);
    Q_PontoControle = Consulta("Q_PontoControle",
                               "SELECT CODIGO, DESCRICAO FROM ORVIK_PEC.V_DESCRICAO_PONTO_CONTROLE ORDER BY ORDEM",
                               DS_PontoControle);

    Q_EstadoGTA = Consulta("Q_EstadoGTA",
                           "SELECT UF, NOME, NVL(IMPRIME_GTA_NOTA, 0) AS IMPRIME_GTA_NOTA FROM ORVIK_MAT.ESTADO ORDER BY UF",
                           DS_EstadoGTA);
    UPD_EstadoGTA = Atualizacao(Q_EstadoGTA, QString(),
                                "UPDATE ORVIK_MAT.ESTADO SET IMPRIME_GTA_NOTA = :IMPRIME_GTA_NOTA WHERE UF = :OLD_UF",
                                QString());
    Q_LinhaProducao = Consulta("Q_LinhaProducao",
                               "SELECT ID_LINHA_PRODUCAO, DESCRICAO, NVL(PESAGEM_ITEM_RECEBIMENTO, 0) AS PESAGEM_ITEM_RECEBIMENTO\n"
                               "FROM ORVIK_PCP.LINHA_PRODUCAO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                               "ORDER BY ID_LINHA_PRODUCAO",
                               DS_LinhaProducao);
    UPD_LinhaProducao = Atualizacao(Q_LinhaProducao, QString(),
                                    "UPDATE ORVIK_PCP.LINHA_PRODUCAO SET PESAGEM_ITEM_RECEBIMENTO = :PESAGEM_ITEM_RECEBIMENTO\n"
                                    "WHERE ID_LINHA_PRODUCAO = :OLD_ID_LINHA_PRODUCAO",
                                    QString());

    Q_UsuarioPesagem = Consulta("Q_UsuarioPesagem",
                                "SELECT ID_PARAM_PERMITE_ALT_PESAGEM, CODIGO_EMPRESA, USUARIO\n"
                                "FROM ORVIK_PEC.PARAMETROS_PERMITE_ALT_PESAGEM WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                "ORDER BY USUARIO",
                                DS_UsuarioPesagem);
    UPD_UsuarioPesagem = Atualizacao(
        Q_UsuarioPesagem,
        "INSERT INTO ORVIK_PEC.PARAMETROS_PERMITE_ALT_PESAGEM (ID_PARAM_PERMITE_ALT_PESAGEM, CODIGO_EMPRESA, USUARIO)\n"
        "VALUES (:ID_PARAM_PERMITE_ALT_PESAGEM, :CODIGO_EMPRESA, :USUARIO)",
        QString(),
        "DELETE FROM ORVIK_PEC.PARAMETROS_PERMITE_ALT_PESAGEM WHERE ID_PARAM_PERMITE_ALT_PESAGEM = "
        ":OLD_ID_PARAM_PERMITE_ALT_PESAGEM");

    Q_TaraGrupoEspecie = Consulta("Q_TaraGrupoEspecie",
                                  "SELECT T.ID_TARA_GRUPO_ESPECIE, T.ID_GRUPO_ESPECIE, G.DESCRICAO AS DESCRICAO_GRUPO_ESPECIE,\n"
                                  "       T.TARA, T.CODIGO_EMPRESA\n"
                                  "FROM ORVIK_PEC.TARA_GRUPO_ESPECIE T\n"
                                  "LEFT JOIN ORVIK_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = T.ID_GRUPO_ESPECIE\n"
                                  "WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                  "ORDER BY T.ID_TARA_GRUPO_ESPECIE",
                                  DS_TaraGrupoEspecie);
    UPD_TaraGrupoEspecie = Atualizacao(
        Q_TaraGrupoEspecie,
        "INSERT INTO ORVIK_PEC.TARA_GRUPO_ESPECIE (ID_TARA_GRUPO_ESPECIE, ID_GRUPO_ESPECIE, TARA, CODIGO_EMPRESA)\n"
        "VALUES (:ID_TARA_GRUPO_ESPECIE, :ID_GRUPO_ESPECIE, :TARA, :CODIGO_EMPRESA)",
        "UPDATE ORVIK_PEC.TARA_GRUPO_ESPECIE SET ID_GRUPO_ESPECIE = :ID_GRUPO_ESPECIE, TARA = :TARA\n"
        "WHERE ID_TARA_GRUPO_ESPECIE = :OLD_ID_TARA_GRUPO_ESPECIE",
        "DELETE FROM ORVIK_PEC.TARA_GRUPO_ESPECIE WHERE ID_TARA_GRUPO_ESPECIE = :OLD_ID_TARA_GRUPO_ESPECIE");

    Q_ProdutoCupim = Consulta("Q_ProdutoCupim",
                              "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.ID_ESPECIE_GADO_CUPIM,\n"
                              "       E.DESCRICAO AS DESCRICAO_ESPECIE\n"
                              "FROM ORVIK_VEN.PRODUTO P\n"
                              "LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_CUPIM\n"
                              "WHERE P.PRODUTO_CUPIM = 1\n"
                              "ORDER BY P.CODIGO_PRODUTO",
                              DS_ProdutoCupim);
    UPD_ProdutoCupim = Atualizacao(Q_ProdutoCupim, QString(),
                                   "UPDATE ORVIK_VEN.PRODUTO SET ID_ESPECIE_GADO_CUPIM = :ID_ESPECIE_GADO_CUPIM\n"
                                   "WHERE SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO",
                                   QString());

    // Employees without a user name cannot be granted nor listed.
    Q_UsuarioFrete = Consulta("Q_UsuarioFrete",
                              "SELECT USERNAME FROM ORVIK_RH.FUNCIONARIO\n"
                              "WHERE NVL(PERMITE_VALOR_ADICIONAL_FRETE, 0) = 1 AND USERNAME IS NOT NULL\n"
                              "ORDER BY USERNAME",
                              DS_UsuarioFrete);
}

// ---------------------------------------------------------------- tab "Geral"

void TCF_ParametrosCompraGadoDetalhe::CriaGeral()
{
    Grade g = NovaGrade(TS_Geral);
    Label_EMPENHO_TRANSFERENCIA = CODIGO(g, QT_TR_NOOP("Empenho"), EMPENHO_TRANSFERENCIA, DESCRICAO_EMPENHO_TRANSF);
    CODIGO(g, QT_TR_NOOP("Espécie Transferência"), CODIGO_ESPECIE_TRANSF, DESCRICAO_ESPECIE_TRANSF);
    CODIGO(g, QT_TR_NOOP("Natureza Fora Estado"), NATUREZA_TRANSF_FORA_UF, TRANSF_FORA_ESTADO);

    Panel_OrdemRecebimento = new QFrame(TS_Geral);
    Panel_OrdemRecebimento->setObjectName("Panel_OrdemRecebimento");
    {
        Grade p = NovaGrade(Panel_OrdemRecebimento);
        p.g->setContentsMargins(0, 0, 0, 0);
        CODIGO(p, QT_TR_NOOP("Pecuarista Ordem Recebimento"), PECUARISTA_ORDEM_RECEBIMENTO, NOME_PECUARISTA);
        CODIGO(p, QT_TR_NOOP("Propriedade Ordem Recebimento"), PROPRIEDADE_ORDEM_RECEBIMENTO, DESCRICAO_PROPRIEDADE);
    }
    Linha(g, Panel_OrdemRecebimento);

    CAMPO(g, QT_TR_NOOP("Dias Limite de Abate"), DIAS_LIMITE_ABATE, 60);
    CAMPO(g, QT_TR_NOOP("Função"), FUNCAO, 240);
    LOOKUP(g, QT_TR_NOOP("Categoria Pesagem"), CATEGORIA_PESAGEM, DS_CategoriaPesagem, "ID_CATEGORIA_PESAGEM",
           "DESCRICAO");
    CHECK(g, ITENS_COMPRA_AUTOMATICO, QT_TR_NOOP("Inserir Automaticamente Ítens Comprados"));
    CHECK(g, PESAGEM_RECEBIMENTO, QT_TR_NOOP("Utiliza Folder Pesagem Gado no Recebimento"));
    CHECK(g, OBRIGATORIO_FECHAR_REC_GADO, QT_TR_NOOP("Obrigatório Fechamento Recebimento Gado"));
    CHECK(g, VALIDA_OC_MESMO_CURRAL,
          QT_TR_NOOP("Ativar Controle de Currais (Não permitir mais de uma OC dentro do mesmo curral)"));
    CHECK(g, IMPRIME_IMPOSTO_LIVROS, QT_TR_NOOP("Imprime valor do ICMS nos livros fiscais"));
    CHECK(g, APROVACAO_ORDEM_COMPRA, QT_TR_NOOP("Utiliza aprovação de Ordens de Compra"));
    CHECK(g, ATIVA_ALCADA_COMPRA, QT_TR_NOOP("Ativa Alçada para Compra"));
    CHECK(g, IMPR_FRETE_COMISS_DESPESA_GTA, QT_TR_NOOP("Imprime frete, comissão e despesas com GTA"));
    CHECK(g, OBRIGATORIO_ENTRADA_VEICULO, QT_TR_NOOP("Obrigatório informar a Entrada do Veículo no Balanção"));
    RADIO(g, LAYOUT_ACERTO, QT_TR_NOOP("Layout Relatório Acerto"), 2, (QStringList{"A", "B"}), QT_TR_NOOP("Layout A"),
          QT_TR_NOOP("Layout B"));
    RADIO(g, TIPO_FORMULARIO_RELATORIO_SIF, QT_TR_NOOP("Formulário Relatório SIF"), 2, (QStringList{"P", "B"}),
          QT_TR_NOOP("Formulário Pré-Impresso"), QT_TR_NOOP("Formulário em Branco"));
    RADIO(g, MODELO_NPR, QT_TR_NOOP("Modelo NPR"), 2, (QStringList{"0", "1"}), QT_TR_NOOP("Modelo sem Contrato"),
          QT_TR_NOOP("Modelo com Contrato"));
    MEMO(g, QT_TR_NOOP("Observações da NPR"), OBSERVACAO_NPR, 60);

    TV_LinhaProducao = nullptr;
    Grid_LinhaProducao = GradeDados(TS_Geral, "Grid_LinhaProducao", DS_LinhaProducao, TV_LinhaProducao);
    Coluna(TV_LinhaProducao, "ID_LINHA_PRODUCAO", QT_TR_NOOP("Código"), 60)->SetEditing(false);
    Coluna(TV_LinhaProducao, "DESCRICAO", QT_TR_NOOP("Linha de Produção"), 240)->SetEditing(false);
    Coluna(TV_LinhaProducao, "PESAGEM_ITEM_RECEBIMENTO", QT_TR_NOOP("Pesar Recebimento"), 110)->SetCheckBox();
    GB_Recebimento = GrupoGrade(g, "GB_Recebimento", QT_TR_NOOP(" Recebimento "), Grid_LinhaProducao, nullptr, 110);
    m_textos.push_back({GB_Recebimento, QT_TR_NOOP("Efetuar Pesagem de Animais"), Texto::tDica});
    Fim(g);
}

// ---------------------------------------------------------------- tab "Faturamento"

void TCF_ParametrosCompraGadoDetalhe::CriaFaturamento()
{
    auto *v = new QVBoxLayout(TS_Faturamento);
    v->setContentsMargins(4, 4, 4, 4);

    Panel_Faturamento = new QFrame(TS_Faturamento);
    Panel_Faturamento->setObjectName("Panel_Faturamento");
    v->addWidget(Panel_Faturamento);
    {
        auto [esquerda, direita] = DuasColunas(Panel_Faturamento, 3, 2);
        Grade g = NovaGrade(esquerda);
        g.g->setContentsMargins(4, 2, 4, 2);
        CODIGO(g, QT_TR_NOOP("Objeto de Custo"), OBJETO_CUSTO_FATURAMENTO, DESCRICAO_OBJETO_CUSTO);
        CODIGO(g, QT_TR_NOOP("Grupo ICMS"), CODIGO_GRUPO_ICMS, DESCRICAO_GRUPO_ICMS);
        // The panel stays short: the list button ends its code's row, and each
        // option shares its row with the value it enables.
        B_GrupoIcms = Botao(esquerda, "B_GrupoIcms", QT_TR_NOOP("Grupos ICMS"));
        g.g->addWidget(B_GrupoIcms, g.linha - 1, 4);
        CODIGO(g, QT_TR_NOOP("Unidade Medida Nota Entrada"), UNIDADE_MEDIDA_NOTA_ENTRADA, DESCRICAO_UNIDADE_MEDIDA);
        CAMPO(g, QT_TR_NOOP("Série"), SERIE, 50);
        const auto opcaoComValor = [&](TDBCheckBox *caixa, const char *rotulo, const QString &coluna, int largura) {
            g.g->removeWidget(caixa);
            --g.linha;
            g.g->addWidget(caixa, g.linha, 0, 1, 3);
            auto *valor = new QWidget(esquerda);
            auto *h = new QHBoxLayout(valor);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(Rotulo(valor, "Label_" + coluna, rotulo));
            TDBEdit *edit = NovoEdit(valor, coluna, largura);
            h->addWidget(edit);
            h->addStretch(1);
            g.g->addWidget(valor, g.linha++, 3, 1, 2);
            return edit;
        };
        CHECK(g, UTILIZA_DESCONTO_DEFAULT_PRECO, QT_TR_NOOP("Utiliza Desconto de peso no Acerto"));
        DBEdit_PERC_DESCONTO_ACERTO_PRECO = opcaoComValor(DBCheck_UTILIZA_DESCONTO_DEFAULT_PRECO,
                                                          QT_TR_NOOP("% Desconto"), "PERC_DESCONTO_ACERTO_PRECO", 80);
        CHECK(g, UTILIZA_VALIDADE_OC, QT_TR_NOOP("Utiliza dias de validade da OC"));
        DBEdit_DIAS_VALIDADE_OC = opcaoComValor(DBCheck_UTILIZA_VALIDADE_OC, QT_TR_NOOP("Dias Validade"),
                                                "DIAS_VALIDADE_OC", 60);
        Fim(g);

        Grade d = NovaGrade(direita);
        d.g->setContentsMargins(4, 2, 4, 2);
        d.g->setVerticalSpacing(0);
        CHECK(d, IMPRIME_PAUTA_NOTA, QT_TR_NOOP("Imprime Valores de Pauta na Nota Fiscal"));
        CHECK(d, IMPRIME_DATA_ENTRADA_NOTA, QT_TR_NOOP("Imprime Data de Entrada na Nota Fiscal"));
        CHECK(d, ITENS_RECEBIDO_AUTOMATICO, QT_TR_NOOP("Inserir Automaticamente Ítens Recebidos"));
        CHECK(d, DATA_ENTRADA_INFERIOR_SAIDA, QT_TR_NOOP("Imprimir a Data de Entrada com um dia antes da Data de Emissão"));
        CHECK(d, UTILIZA_MOTIVO_RECLASSIFICACAO,
              QT_TR_NOOP("Utiliza Justificativa para Reclassificação dos Preços do Lote"));
        CHECK(d, OBRIGATORIO_DESC_ADIANTAMENTO, QT_TR_NOOP("Obrigatório Descontar o Adiantamento no mesmo Acerto"));
        CHECK(d, IMPRIME_INSS, QT_TR_NOOP("Imprime INSS no Acerto"));
        CHECK(d, GERA_ICMS_NFP, QT_TR_NOOP("Gerar ICMS Tributado igual Nota Fiscal Produtor"));
        CHECK(d, BLOQ_NEGOCIACAO_OC_APROVADA, QT_TR_NOOP("Bloqueia Negociação Ordem de Compra Aprovada"));
        CHECK(d, IMPRIME_VALOR_FUNRURAL_NOTA, QT_TR_NOOP("Imprime valor Funrural no grupo Fatura/Duplicata da Nota"));
        CHECK(d, IMPRIME_ADIANTAMENTO_GRUPO_FAT,
              QT_TR_NOOP("Imprime valor de Adiantamento no grupo Fatura/Duplicata da Nota"));
        CHECK(d, AGRUPAR_ITENS_VALOR_UNITARIO, QT_TR_NOOP("Agrupar itens por Valor Unitário"));
        Fim(d);
    }

    PC_Faturamento = Abas(TS_Faturamento, "PC_Faturamento");
    TS_Funrural = Pagina(PC_Faturamento, "TS_Funrural", QT_TR_NOOP("Funrural"), false);
    TS_Fundepec = Pagina(PC_Faturamento, "TS_Fundepec", QT_TR_NOOP("Fundepec"));
    TS_Fundeinfra = Pagina(PC_Faturamento, "TS_Fundeinfra", QT_TR_NOOP("Fundeinfra"));
    TS_TituloPagar = Pagina(PC_Faturamento, "TS_TituloPagar", QT_TR_NOOP("Título a Pagar"));
    TS_NaturezaOperacao = Pagina(PC_Faturamento, "TS_NaturezaOperacao", QT_TR_NOOP("Natureza da Operação / Categoria"), false);
    TS_TFSA = Pagina(PC_Faturamento, "TS_TFSA", QT_TR_NOOP("TFSA"));
    TS_DespesasAcessorias = Pagina(PC_Faturamento, "TS_DespesasAcessorias", QT_TR_NOOP("Despesas Acessórias (ICMS Origem)"));
    TS_AnimaisMortos = Pagina(PC_Faturamento, "TS_AnimaisMortos", QT_TR_NOOP("Animais Mortos"));
    TS_Bonificacao = Pagina(PC_Faturamento, "TS_Bonificacao", QT_TR_NOOP("Bonificação"));
    TS_FechamentoFrete = Pagina(PC_Faturamento, "TS_FechamentoFrete", QT_TR_NOOP("Fechamento Frete"));
    TS_Fundesa = Pagina(PC_Faturamento, "TS_Fundesa", QT_TR_NOOP("Fundesa"));

    CriaFunrural();

    {   // Fundepec
        Grade g = NovaGrade(TS_Fundepec);
        CHECK(g, DESCONTAR_FUNDEPEC, QT_TR_NOOP("Descontar Fundepec do Total do Acerto (Valor Pauta)"));
        CAMPO(g, QT_TR_NOOP("Descrição do Campo"), DESCRICAO_CAMPO_FUNDEPEC, 200);
        CAMPO(g, QT_TR_NOOP("Alíquota"), ALIQUOTA_FUNDEPEC, 80);
        CODIGO(g, QT_TR_NOOP("Tipo Imposto"), TIPO_IMPOSTO_FUNDEPEC, DESCRICAO_IMPOSTO_FUNDEPEC);
        Fim(g);
    }
    {   // Fundeinfra
        Grade g = NovaGrade(TS_Fundeinfra);
        CHECK(g, DESCONTAR_FUNDEINFRA, QT_TR_NOOP("Descontar Fundeinfra"));
        CAMPO(g, QT_TR_NOOP("Descrição do Campo"), DESCRICAO_CAMPO_FUNDEINFRA, 200);
        CAMPO(g, QT_TR_NOOP("Alíquota"), ALIQUOTA_FUNDEINFRA, 80);
        CODIGO(g, QT_TR_NOOP("Tipo Imposto"), TIPO_IMPOSTO_FUNDEINFRA, DESCRICAO_IMPOSTO_FUNDEINFRA);
        GB_IsencoesFundeinfra = Grupo(g, "GB_IsencoesFundeinfra", QT_TR_NOOP(" Isenções Fundeinfra "));
        auto *gv = new QVBoxLayout(GB_IsencoesFundeinfra);
        PC_IsencoesFundeinfra = Abas(GB_IsencoesFundeinfra, "PC_IsencoesFundeinfra");
        TS_IsencaoCategoria = Pagina(PC_IsencoesFundeinfra, "TS_IsencaoCategoria", QT_TR_NOOP(" Categoria Entrada "), false);
        TS_IsencaoFornecedor = Pagina(PC_IsencoesFundeinfra, "TS_IsencaoFornecedor", QT_TR_NOOP(" Fornecedor "), false);
        (void)gv;

        auto *vc = new QVBoxLayout(TS_IsencaoCategoria);
        Grid_FundeinfraCategoria =
            GradeDados(TS_IsencaoCategoria, "Grid_FundeinfraCategoria", DS_FundeinfraCategoria, TV_FundeinfraCategoria);
        TV_FundeinfraCategoria->SetEditing(false);
        Coluna(TV_FundeinfraCategoria, "CATEGORIA_ENTRADA_ISENTA", QT_TR_NOOP("Código"), 70);
        Coluna(TV_FundeinfraCategoria, "DESCRICAO", QT_TR_NOOP("Descrição"), 320);
        B_IncluiCategoriaIsenta = Botao(TS_IsencaoCategoria, "B_IncluiCategoriaIsenta", QT_TR_NOOP("Inclui"));
        B_ExcluiCategoriaIsenta = Botao(TS_IsencaoCategoria, "B_ExcluiCategoriaIsenta", QT_TR_NOOP("Exclui"));
        vc->addWidget(Grid_FundeinfraCategoria, 1);
        vc->addWidget(Botoes(TS_IsencaoCategoria, {B_IncluiCategoriaIsenta, B_ExcluiCategoriaIsenta}));

        auto *vf = new QVBoxLayout(TS_IsencaoFornecedor);
        Grid_FundeinfraFornecedor =
            GradeDados(TS_IsencaoFornecedor, "Grid_FundeinfraFornecedor", DS_FundeinfraFornecedor, TV_FundeinfraFornecedor);
        TV_FundeinfraFornecedor->SetEditing(false);
        Coluna(TV_FundeinfraFornecedor, "CODIGO_FORNECEDOR_ISENTO", QT_TR_NOOP("Código"), 70);
        Coluna(TV_FundeinfraFornecedor, "RAZAO_SOCIAL", QT_TR_NOOP("Descrição"), 320);
        B_IncluiFornecedorIsento = Botao(TS_IsencaoFornecedor, "B_IncluiFornecedorIsento", QT_TR_NOOP("Inclui"));
        B_ExcluiFornecedorIsento = Botao(TS_IsencaoFornecedor, "B_ExcluiFornecedorIsento", QT_TR_NOOP("Exclui"));
        vf->addWidget(Grid_FundeinfraFornecedor, 1);
        vf->addWidget(Botoes(TS_IsencaoFornecedor, {B_IncluiFornecedorIsento, B_ExcluiFornecedorIsento}));
        GB_IsencoesFundeinfra->setMinimumHeight(200);
        Fim(g);
    }
    {   // Título a Pagar
        Grade g = NovaGrade(TS_TituloPagar);
        RADIO(g, FORMA_CALCULO_VENCIMENTO, QT_TR_NOOP("Forma Cálculo Vencimento"), 3, (QStringList{"F", "A", "E"}),
              QT_TR_NOOP("Data Acerto"), QT_TR_NOOP("Data Abate"), QT_TR_NOOP("Data Embarque"));
        GB_DevolucaoPessoaFisica = Grupo(g, "GB_DevolucaoPessoaFisica", QT_TR_NOOP("Devolução Pessoa Física"));
        {
            Grade d = NovaGrade(GB_DevolucaoPessoaFisica);
            CHECK(d, SOMA_DEVOLUCAO_NOTA_ENTRADA, QT_TR_NOOP("Somar no valor do Acerto o valor da Devolução"));
            CODIGO(d, QT_TR_NOOP("Ocorrência Acerto"), CODIGO_OCORRENCIA_DEV_PFISICA, DESCRICAO_OCORRENCIA_ACERTO);
            CAMPO(d, QT_TR_NOOP("Observação Ocorrência"), OBS_OCORRENCIA_DEV_PFISICA, 0);
        }
        CODIGO(g, QT_TR_NOOP("Empresa de Cobrança"), EMPRESA_COBRANCA, RAZAO_SOCIAL_EMPRESA_COBRANCA);
        CHECK(g, AGRUPAR_TIT_PESSOA_JURIDICA,
              QT_TR_NOOP("Agrupar Títulos por Data de Vencimento em Acerto com NF de Terceiros"));
        Fim(g);
    }
    CriaNaturezaOperacao();
    {   // TFSA
        Grade g = NovaGrade(TS_TFSA);
        CHECK(g, TFSA_UTILIZA, QT_TR_NOOP("TFSA"));
        GB_TFSA = Grupo(g, "GB_TFSA", QT_TR_NOOP("Taxa de Fiscalização Sanitária Animal"));
        Grade t = NovaGrade(GB_TFSA);
        Codigo(t, QT_TR_NOOP("Ocorrência"), "TFSA_CODIGO_OCORRENCIA", DBEdit_TFSA_CODIGO_OCORRENCIA,
               B_TFSA_CODIGO_OCORRENCIA, QStringLiteral("Descrição Ocorrência"), DBText_DescricaoOcorrencia);
        DBText_DescricaoOcorrencia->setObjectName("DBText_DescricaoOcorrencia");
        Codigo(t, QT_TR_NOOP("Moeda"), "TFSA_CODIGO_INDICE", DBEdit_TFSA_CODIGO_INDICE, B_TFSA_CODIGO_INDICE,
               QStringLiteral("Descrição Índice"), DBText_DescricaoIndice);
        DBText_DescricaoIndice->setObjectName("DBText_DescricaoIndice");
        Grid_TFSA = GradeDados(GB_TFSA, "Grid_TFSA", DS_TFSA, TV_TFSA);
        Coluna(TV_TFSA, "ID_ESPECIE_GADO", QT_TR_NOOP("Código Espécie"), 100)->SetEllipsis(true);
        Coluna(TV_TFSA, "Descrição Espécie", QT_TR_NOOP("Descrição Espécie"), 220)->SetEditing(false);
        Coluna(TV_TFSA, "ALIQUOTA", QT_TR_NOOP("Alíquota"), 110);
        Coluna(TV_TFSA, "TIPO", QT_TR_NOOP("Tipo"), 200)->SetLookup(DS_TipoTFSA, "CODIGO", "DESCRICAO");
        Grid_TFSA->setMinimumHeight(140);
        Linha(t, Grid_TFSA);
        B_AdicionaTFSA = Botao(GB_TFSA, "B_AdicionaTFSA", QT_TR_NOOP("Adiciona"));
        B_ExcluiTFSA = Botao(GB_TFSA, "B_ExcluiTFSA", QT_TR_NOOP("Exclui"));
        Linha(t, Botoes(GB_TFSA, {B_AdicionaTFSA, B_ExcluiTFSA}));
        SetPopupMenu(Grid_TFSA, PopupMenu2);
        Fim(g);
    }
    {   // Despesas Acessórias
        Grade g = NovaGrade(TS_DespesasAcessorias);
        CHECK(g, IMPRIME_DESPESAS_ACESSORIAS, QT_TR_NOOP("Imprimir no Acerto o valor de ICMS Origem"));
        GB_DespesasAcessorias = Grupo(g, "GB_DespesasAcessorias", QT_TR_NOOP("ICMS Origem"));
        Grade d = NovaGrade(GB_DespesasAcessorias);
        CHECK(d, RATEAR_ICMS_ITENS, QT_TR_NOOP("Ratear o valor do ICMS nos itens da Nota"));
        CHECK(d, IMPRIME_DESPESAS_ACESSORIAS_OC, QT_TR_NOOP("Negociável na Ordem de Compra"));
        Fim(g);
    }
    {   // Animais Mortos
        Grade g = NovaGrade(TS_AnimaisMortos);
        CHECK(g, INFORMAR_ANIMAIS_MORTOS, QT_TR_NOOP("Informar Animais Mortos no Acerto"));
        GB_AnimaisMortos = Grupo(g, "GB_AnimaisMortos", QT_TR_NOOP("Destino e Qualidade"));
        Grade d = NovaGrade(GB_AnimaisMortos);
        CODIGO(d, QT_TR_NOOP("Destino Mortos no Trajeto"), TIPIFICACAO_MORTOS, DESCRICAO_DESTINO_MORTOS);
        CODIGO(d, QT_TR_NOOP("Qualidade Mortos no Trajeto"), QUALIDADE_MORTOS, DESCRICAO_QUALIDADE_MORTOS);
        CODIGO(d, QT_TR_NOOP("Destino Mortos no Sequestro"), TIPIFICACAO_SEQUESTRO, DESCRICAO_DESTINO_SEQUEST);
        CODIGO(d, QT_TR_NOOP("Qualidade Mortos no Sequestro"), QUALIDADE_SEQUESTRO, DESCRICAO_QUALIDADE_SEQUEST);
        Fim(g);
    }
    {   // Bonificação
        Grade g = NovaGrade(TS_Bonificacao);
        CHECK(g, UTILIZA_BONIFICACAO_RCM, QT_TR_NOOP("Utiliza Bonificação por RCM (Rendimento de Carne Magra)"));
        CAMPO(g, QT_TR_NOOP("RCM Mínimo"), RCM_MINIMO, 90);
        CAMPO(g, QT_TR_NOOP("RCM Máximo"), RCM_MAXIMO, 90);
        CAMPO(g, QT_TR_NOOP("Índice Mínimo"), INDICE_BONIFICACAO_MIN, 90);
        CAMPO(g, QT_TR_NOOP("Índice Máximo"), INDICE_BONIFICACAO_MAX, 90);
        Fim(g);
    }
    {   // Fechamento Frete
        Grade g = NovaGrade(TS_FechamentoFrete);
        CheckBox_ValorAdicionalFrete = new QCheckBox(TS_FechamentoFrete);
        CheckBox_ValorAdicionalFrete->setObjectName("CheckBox_ValorAdicionalFrete");
        m_textos.push_back({CheckBox_ValorAdicionalFrete,
                            QT_TR_NOOP("Utiliza Permissão para Informar Valor Adicional no Frete"), Texto::tTexto});
        Linha(g, CheckBox_ValorAdicionalFrete);
        Grid_UsuarioFrete = GradeDados(TS_FechamentoFrete, "Grid_UsuarioFrete", DS_UsuarioFrete, TV_UsuarioFrete);
        TV_UsuarioFrete->SetEditing(false);
        Coluna(TV_UsuarioFrete, "USERNAME", QT_TR_NOOP("Usuário"), 240);
        Grid_UsuarioFrete->setMinimumHeight(160);
        Linha(g, Grid_UsuarioFrete);
        B_IncluiUsuarioFrete = Botao(TS_FechamentoFrete, "B_IncluiUsuarioFrete", QT_TR_NOOP("Inclui Usuário CCE"));
        B_ExcluiUsuarioFrete = Botao(TS_FechamentoFrete, "B_ExcluiUsuarioFrete", QT_TR_NOOP("Exclui Usuário CCE"));
        Linha(g, Botoes(TS_FechamentoFrete, {B_IncluiUsuarioFrete, B_ExcluiUsuarioFrete}));
        Fim(g);
    }
    {   // Fundesa
        Grade g = NovaGrade(TS_Fundesa);
        CHECK(g, FUNDESA_CALCULAR, QT_TR_NOOP("Calcular Fundesa"));
        GB_Fundesa = Grupo(g, "GB_Fundesa", QT_TR_NOOP("Fundesa"));
        Grade f = NovaGrade(GB_Fundesa);
        CODIGO(f, QT_TR_NOOP("Índice"), FUNDESA_CODIGO_INDICE, FUNDESA_DESCRICAO_INDICE);
        CODIGO(f, QT_TR_NOOP("Tipo Imposto"), FUNDESA_CODIGO_TIPO_IMPOSTO, FUNDESA_DESCRICAO_TP_IMPOSTO);
        Grid_Fundesa = GradeDados(GB_Fundesa, "Grid_Fundesa", DS_Fundesa, TV_Fundesa);
        Coluna(TV_Fundesa, "ID_GRUPO_ESPECIE", QT_TR_NOOP("Grupo Espécie"), 100)->SetEditing(false);
        Coluna(TV_Fundesa, "DESCRICAO_GRUPO_ESPECIE", QT_TR_NOOP("Descrição"), 220)->SetEditing(false);
        Coluna(TV_Fundesa, "VALOR_INDICE", QT_TR_NOOP("Valor Índice"), 120);
        Coluna(TV_Fundesa, "VALOR_CABECA", QT_TR_NOOP("Valor Cabeça R$"), 120)->SetEditing(false);
        Grid_Fundesa->setMinimumHeight(140);
        Linha(f, Grid_Fundesa);
        B_AdicionaFundesa = Botao(GB_Fundesa, "B_AdicionaFundesa", QT_TR_NOOP("Adiciona"));
        B_AlteraFundesa = Botao(GB_Fundesa, "B_AlteraFundesa", QT_TR_NOOP("Altera"));
        B_ExcluiFundesa = Botao(GB_Fundesa, "B_ExcluiFundesa", QT_TR_NOOP("Exclui"));
        Linha(f, Botoes(GB_Fundesa, {B_AdicionaFundesa, B_AlteraFundesa, B_ExcluiFundesa}));
        Fim(g);
    }
}

void TCF_ParametrosCompraGadoDetalhe::CriaFunrural()
{
    auto *v = new QVBoxLayout(TS_Funrural);
    PC_Funrural = Abas(TS_Funrural, "PC_Funrural");
    (void)v;
    TS_FunruralGeral = Pagina(PC_Funrural, "TS_FunruralGeral", QT_TR_NOOP("Geral"));
    TS_DadosAdicionaisDanfe = Pagina(PC_Funrural, "TS_DadosAdicionaisDanfe", QT_TR_NOOP("Dados Adicionais Danfe"), false);
    TS_ComposicaoAliquota = Pagina(PC_Funrural, "TS_ComposicaoAliquota", QT_TR_NOOP("Composição Alíquota"));

    {
        Grade g = NovaGrade(TS_FunruralGeral);
        RADIO(g, DESTACA_FUNRURAL_NOTA, QT_TR_NOOP("Funrural na Nota"), 1, (QStringList{"0", "1", "2"}),
              QT_TR_NOOP("Desconta Funrural no Total dos Produtos e no Valor da Nota"),
              QT_TR_NOOP("Desconta Funrural no Valor da Nota (Destaca Funrural)"),
              QT_TR_NOOP("Destaca Funrural, sem desconto no Valor da Nota e no Total dos Produtos"));
        CHECK(g, DIGITA_FUNRURAL_ORDEM_COMPRA, QT_TR_NOOP("Digita Valor Livre Funrural"));
        CAMPO(g, QT_TR_NOOP("Descrição do campo"), DESCRICAO_FUNRURAL, 200);
        CAMPO(g, QT_TR_NOOP("Funrural Pessoa Física"), FUNRURAL_PESSOA_FISICA, 80);
        CAMPO(g, QT_TR_NOOP("Funrural Pessoa Jurídica"), FUNRURAL_PESSOA_JURIDICA, 80);
        CHECK(g, UTILIZA_ALIQUOTA_DESCONTO, QT_TR_NOOP("Alíquota Fixa"));
        CODIGO(g, QT_TR_NOOP("Tipo Imposto Funrural/Descontos"), TIPO_IMPOSTO_FUNRURAL, DESCRICAO_IMPOSTO_FUNRURAL);
        Label_EMPENHO_FUNRURAL = CODIGO(g, QT_TR_NOOP("Empenho FUNRURAL"), EMPENHO_FUNRURAL, DESCRICAO_EMPENHO_FUNRURAL);
        Fim(g);
    }
    {
        Grade g = NovaGrade(TS_DadosAdicionaisDanfe);
        RADIO(g, MODO_NOTA_PRODUTOR_OBS, QT_TR_NOOP("Modo Exibição Nota Produtor"), 2, (QStringList{"R", "D"}),
              QT_TR_NOOP("Resumido"), QT_TR_NOOP("Detalhado"));
        PC_DadosAdicionaisDanfe = new QTabWidget(TS_DadosAdicionaisDanfe);
        PC_DadosAdicionaisDanfe->setObjectName("PC_DadosAdicionaisDanfe");
        Linha(g, PC_DadosAdicionaisDanfe);
        g.g->setRowStretch(g.linha - 1, 1);
        TS_DanfeFolha = Pagina(PC_DadosAdicionaisDanfe, "TS_DanfeFolha",
                               QT_TR_NOOP("Contribuição incidente pela Folha Pagamento"), false);
        TS_DanfeReceita = Pagina(PC_DadosAdicionaisDanfe, "TS_DanfeReceita",
                                 QT_TR_NOOP("Contribuição incidente pela Receita Comercialização"), false);
        Grade f = NovaGrade(TS_DanfeFolha);
        MEMO(f, nullptr, OBSERVACAO_FUNRURAL_FOLHA, 110);
        B_CamposFolha = Botao(TS_DanfeFolha, "B_CamposFolha", QT_TR_NOOP("Campos"));
        m_textos.push_back({B_CamposFolha, QT_TR_NOOP("Campos de Substituição   F3 "), Texto::tDica});
        Linha(f, B_CamposFolha);
        Fim(f);
        Grade r = NovaGrade(TS_DanfeReceita);
        MEMO(r, nullptr, OBSERVACAO_FUNRURAL_RECEITA, 110);
        B_CamposReceita = Botao(TS_DanfeReceita, "B_CamposReceita", QT_TR_NOOP("Campos"));
        m_textos.push_back({B_CamposReceita, QT_TR_NOOP("Campos de Substituição   F3 "), Texto::tDica});
        Linha(r, B_CamposReceita);
        Fim(r);
    }
    {
        QWidget *p = TS_ComposicaoAliquota;
        auto *g = new QGridLayout(p);
        g->setContentsMargins(8, 8, 8, 8);
        const char *titulos[] = {QT_TR_NOOP("Contribuição Previdênciaria"), QT_TR_NOOP("GILRAT"), QT_TR_NOOP("SENAR"),
                                 QT_TR_NOOP("FUNRURAL")};
        for (int i = 0; i < 4; ++i)
            g->addWidget(Rotulo(p, QString("Label_Composicao%1").arg(i), titulos[i]), 0, i + 1);
        g->addWidget(Rotulo(p, "Label_PessoaFisica", QT_TR_NOOP("Pessoa Física")), 1, 0);
        g->addWidget(Rotulo(p, "Label_PessoaJuridica", QT_TR_NOOP("Pessoa Juridica")), 2, 0);
        DBEdit_FUNRURAL_PF_CONTRIBUICAO = NovoEdit(p, "FUNRURAL_PF_CONTRIBUICAO", 90);
        DBEdit_FUNRURAL_PF_GILRAL = NovoEdit(p, "FUNRURAL_PF_GILRAL", 90);
        DBEdit_FUNRURAL_PF_SENAR = NovoEdit(p, "FUNRURAL_PF_SENAR", 90);
        DBEdit_FUNRURAL_PF_TOTAL = NovoEdit(p, "FUNRURAL_PF_TOTAL", 90);
        DBEdit_FUNRURAL_PJ_CONTRIBUICAO = NovoEdit(p, "FUNRURAL_PJ_CONTRIBUICAO", 90);
        DBEdit_FUNRURAL_PJ_GILRAL = NovoEdit(p, "FUNRURAL_PJ_GILRAL", 90);
        DBEdit_FUNRURAL_PJ_SENAR = NovoEdit(p, "FUNRURAL_PJ_SENAR", 90);
        DBEdit_FUNRURAL_PJ_TOTAL = NovoEdit(p, "FUNRURAL_PJ_TOTAL", 90);
        TDBEdit *pf[] = {DBEdit_FUNRURAL_PF_CONTRIBUICAO, DBEdit_FUNRURAL_PF_GILRAL, DBEdit_FUNRURAL_PF_SENAR,
                         DBEdit_FUNRURAL_PF_TOTAL};
        TDBEdit *pj[] = {DBEdit_FUNRURAL_PJ_CONTRIBUICAO, DBEdit_FUNRURAL_PJ_GILRAL, DBEdit_FUNRURAL_PJ_SENAR,
                         DBEdit_FUNRURAL_PJ_TOTAL};
        for (int i = 0; i < 4; ++i) {
            g->addWidget(pf[i], 1, i + 1);
            g->addWidget(pj[i], 2, i + 1);
        }
        // The totals are sums, never typed.
        for (TDBEdit *total : {DBEdit_FUNRURAL_PF_TOTAL, DBEdit_FUNRURAL_PJ_TOTAL}) {
            total->setReadOnly(true);
            total->setFocusPolicy(Qt::NoFocus);
        }
        auto *tipos = new QWidget(p);
        g->addWidget(tipos, 3, 0, 1, 6);
        g->setColumnStretch(5, 1);
        g->setRowStretch(4, 1);
        Grade t = NovaGrade(tipos);
        t.g->setContentsMargins(0, 12, 0, 0);
        QWidget *tp = tipos;
        // The Funrural type again, without its lookup: it is chosen on the "Geral" page.
        // The descriptions are read-only edits in the colour of what cannot be typed.
        const auto linhaTipo = [&](const char *rotulo, const QString &coluna, TDBEdit *&edit, SpeedButton **botao,
                                   const QString &descricao, TDBEdit *&texto) {
            t.g->addWidget(Rotulo(tp, "Label_" + coluna + (botao ? "" : "2"), rotulo), t.linha, 0);
            edit = NovoEdit(tp, coluna, 90);
            t.g->addWidget(edit, t.linha, 1);
            if (botao) {
                *botao = BotaoPesquisa(tp, "B_" + coluna);
                t.g->addWidget(*botao, t.linha, 2);
            }
            texto = NovoEdit(tp, descricao, 0);
            texto->setReadOnly(true);
            QPalette cor = texto->palette();
            cor.setColor(QPalette::Base, cor.color(QPalette::Window));
            texto->setPalette(cor);
            t.g->addWidget(texto, t.linha, 3);
            ++t.linha;
        };
        linhaTipo(QT_TR_NOOP("Tipo Imposto Funrural"), "TIPO_IMPOSTO_FUNRURAL", DBEdit_TIPO_IMPOSTO_FUNRURAL2, nullptr,
                  "DESCRICAO_IMPOSTO_FUNRURAL", DBEdit_DESCRICAO_IMPOSTO_FUNRURAL2);
        DBEdit_TIPO_IMPOSTO_FUNRURAL2->setObjectName("DBEdit_TIPO_IMPOSTO_FUNRURAL2");
        DBEdit_DESCRICAO_IMPOSTO_FUNRURAL2->setObjectName("DBEdit_DESCRICAO_IMPOSTO_FUNRURAL2");
        linhaTipo(QT_TR_NOOP("Tipo Imposto Contribuição Previdenciária"), "TIPO_IMPOSTO_CONTRIBUICAO_PREV",
                  DBEdit_TIPO_IMPOSTO_CONTRIBUICAO_PREV, &B_TIPO_IMPOSTO_CONTRIBUICAO_PREV,
                  "DESC_IMPOSTO_CONTRIBUICAO_PREV", DBEdit_DESC_IMPOSTO_CONTRIBUICAO_PREV);
        linhaTipo(QT_TR_NOOP("Tipo Imposto GILRAT"), "TIPO_IMPOSTO_GILRAT", DBEdit_TIPO_IMPOSTO_GILRAT,
                  &B_TIPO_IMPOSTO_GILRAT, "DESC_TIPO_IMPOSTO_GILRAT", DBEdit_DESC_TIPO_IMPOSTO_GILRAT);
        linhaTipo(QT_TR_NOOP("Tipo Imposto SENAR"), "TIPO_IMPOSTO_SENAR", DBEdit_TIPO_IMPOSTO_SENAR,
                  &B_TIPO_IMPOSTO_SENAR, "DESC_TIPO_IMPOSTO_SENAR", DBEdit_DESC_TIPO_IMPOSTO_SENAR);
    }
}

void TCF_ParametrosCompraGadoDetalhe::CriaNaturezaOperacao()
{
    auto *v = new QVBoxLayout(TS_NaturezaOperacao);
    PC_NaturezaOperacao = Abas(TS_NaturezaOperacao, "PC_NaturezaOperacao");
    (void)v;
    TS_FaturamentoEntrada = Pagina(PC_NaturezaOperacao, "TS_FaturamentoEntrada", QT_TR_NOOP("Faturamento Entrada"));
    TS_Devolucao = Pagina(PC_NaturezaOperacao, "TS_Devolucao", QT_TR_NOOP("Devolução"));
    TS_OutrasOperacoes = Pagina(PC_NaturezaOperacao, "TS_OutrasOperacoes", QT_TR_NOOP("Outras Operações"), false);
    {
        Grade g = NovaGrade(TS_FaturamentoEntrada);
        GB_Categoria = Grupo(g, "GB_Categoria", QT_TR_NOOP("Categoria"));
        Grade c = NovaGrade(GB_Categoria);
        CODIGO(c, QT_TR_NOOP("A Prazo"), CATEGORIA_A_PRAZO, DESCRICAO_CATEGORIA_PRAZO);
        CODIGO(c, QT_TR_NOOP("A Vista"), CATEGORIA_A_VISTA, DESCRICAO_CATEGORIA_VISTA);
        GB_NaturezaOperacaoEntrada = Grupo(g, "GB_NaturezaOperacaoEntrada", QT_TR_NOOP("Natureza Operação"));
        Grade n = NovaGrade(GB_NaturezaOperacaoEntrada);
        CODIGO(n, QT_TR_NOOP("Dentro do Estado"), NATUREZA_DENTRO_ESTADO, DESC_NATUREZA_DENTRO_ESTADO);
        CODIGO(n, QT_TR_NOOP("Fora do Estado"), NATUREZA_FORA_ESTADO, DESC_NATUREZA_FORA_ESTADO);
        GB_Complemento = Grupo(g, "GB_Complemento", QT_TR_NOOP("Complemento"));
        Grade k = NovaGrade(GB_Complemento);
        CODIGO(k, QT_TR_NOOP("Complemento"), CATEGORIA_COMPLEMENTO, DESCRICAO_CATEGORIA_COMPL);
        RADIO(k, FINALIDADE_EMISSAO, QT_TR_NOOP("Finalidade Emissão"), 2, (QStringList{"1", "3"}), QT_TR_NOOP("Normal"),
              QT_TR_NOOP("Ajuste"));
        CHECK(k, ITEM_PADRAO_NFE_COMPLEMENTO, QT_TR_NOOP("Nomenclatura Padrão"));
        CAMPO(k, QT_TR_NOOP("Código Item"), CODIGO_ITEM_NFE_COMPLEMENTO, 160);
        CAMPO(k, QT_TR_NOOP("Descrição Item"), DESCRICAO_ITEM_NFE_COMPLEMENTO, 0);
        Fim(g);
    }
    {
        Grade g = NovaGrade(TS_Devolucao);
        CODIGO(g, QT_TR_NOOP("Natureza Dentro do Estado"), NATUREZA_DEV_DENTRO_ESTADO, DESC_NAT_DEV_DENTRO_ESTADO);
        CODIGO(g, QT_TR_NOOP("Natureza Fora do Estado"), NATUREZA_DEV_FORA_ESTADO, DESC_NAT_DEV_FORA_ESTADO);
        CODIGO(g, QT_TR_NOOP("NF Entrada"), CATEGORIA_DEVOLUCAO_ENTRADA, DESCR_CATEGORIA_DEV_ENTRADA);
        CODIGO(g, QT_TR_NOOP("NF Saída"), CATEGORIA_DEVOLUCAO_SAIDA, DESCR_CATEGORIA_DEV_SAIDA);
        RADIO(g, DESTINATARIO_NF_DEVOLUCAO_PJ, QT_TR_NOOP("Destinatário NF Devolução Pessoa Jurídica"), 2,
              (QStringList{"P", "R"}), QT_TR_NOOP("Pecuarista"), QT_TR_NOOP("Propriedade Rural"));
        RADIO(g, FINALIDADE_EMISSAO_DEV_VALOR, QT_TR_NOOP("Finalidade Emissão Devolução de Valor"), 2,
              (QStringList{"3", "4"}), QT_TR_NOOP("Ajuste"), QT_TR_NOOP("Devolução"));
        Fim(g);
    }
    {
        auto *o = new QVBoxLayout(TS_OutrasOperacoes);
        Grid_NaturezaOperacao = GradeDados(TS_OutrasOperacoes, "Grid_NaturezaOperacao", DS_NaturezaOperacao,
                                          TV_NaturezaOperacao);
        Coluna(TV_NaturezaOperacao, "SEQUENCIAL_CATEGORIA_ENTRADA", QT_TR_NOOP("Categoria Entrada"), 110)
            ->SetEllipsis(true);
        Coluna(TV_NaturezaOperacao, "DESCRICAO_CATEGORIA", QT_TR_NOOP("Descrição"), 220)->SetEditing(false);
        Coluna(TV_NaturezaOperacao, "NATUREZA_DENTRO_ESTADO", QT_TR_NOOP("CFOP Dentro Estado"), 120)->SetEllipsis(true);
        Coluna(TV_NaturezaOperacao, "NATUREZA_FORA_ESTADO", QT_TR_NOOP("CFOP Fora Estado"), 120)->SetEllipsis(true);
        Coluna(TV_NaturezaOperacao, "GERA_FINANCEIRO", QT_TR_NOOP("Gerar Financeiro"), 110)->SetCheckBox();
        o->addWidget(Grid_NaturezaOperacao, 1);
        B_AdicionaNatureza = Botao(TS_OutrasOperacoes, "B_AdicionaNatureza", QT_TR_NOOP("Adiciona"));
        B_AlteraNatureza = Botao(TS_OutrasOperacoes, "B_AlteraNatureza", QT_TR_NOOP("Altera"));
        B_ExcluiNatureza = Botao(TS_OutrasOperacoes, "B_ExcluiNatureza", QT_TR_NOOP("Exclui"));
        o->addWidget(Botoes(TS_OutrasOperacoes, {B_AdicionaNatureza, B_AlteraNatureza, B_ExcluiNatureza}));
    }
}

// ---------------------------------------------------------------- tab "Abate"

void TCF_ParametrosCompraGadoDetalhe::CriaAbate()
{
    auto *v = new QVBoxLayout(TS_Abate);
    v->setContentsMargins(4, 4, 4, 4);
    PC_Abate = Abas(TS_Abate, "PC_Abate");
    TS_AbateGeral = Pagina(PC_Abate, "TS_AbateGeral", QT_TR_NOOP("Geral"), false);
    TS_Escala = Pagina(PC_Abate, "TS_Escala", QT_TR_NOOP("Escala"), false);
    TS_Rastreabilidade = Pagina(PC_Abate, "TS_Rastreabilidade", QT_TR_NOOP("Rastreabilidade"), false);
    TS_Estoque = Pagina(PC_Abate, "TS_Estoque", QT_TR_NOOP("Estoque"));

    {   // Geral
        auto *gv = new QVBoxLayout(TS_AbateGeral);
        gv->setContentsMargins(0, 0, 0, 0);
        Panel_AbateGeral = new QFrame(TS_AbateGeral);
        Panel_AbateGeral->setObjectName("Panel_AbateGeral");
        gv->addWidget(Panel_AbateGeral);
        auto [esquerda, direita] = DuasColunas(Panel_AbateGeral, 1, 1);
        Grade g = NovaGrade(esquerda);
        CAMPO(g, QT_TR_NOOP("Balança"), BALANCA, 200);
        LOOKUP(g, QT_TR_NOOP("Portaria Boletim Abate"), PORTARIA_BOLETIM_ABATE, DS_PortariaBoletim, "CODIGO", "DESCRICAO");
        COMBO(g, QT_TR_NOOP("Porta Impressão Romaneio"), PORTA_IMPRESSAO_ROMANEIO_ABATE, "PRN", "TSPRN", "LPT1", "LPT2",
              "LPT3");
        CHECK(g, EXIBIR_MEDIA_PESAGEM_CARCACA, QT_TR_NOOP("Exibir Médias na Pesagem Carcaça"));
        CHECK(g, GRAVA_DADOS_PORTA, QT_TR_NOOP("Grava Dados na Porta Serial"));
        CHECK(g, IMPRIME_ROMANEIO_FINAL, QT_TR_NOOP("Imprime o Romaneio Somente no Final do Lote"));
        CHECK(g, AGUARDA_ESTABILIZACAO, QT_TR_NOOP("Aguarda Estabilização"));
        CHECK(g, UTILIZA_PISTOLA_CLASSIFICADORA, QT_TR_NOOP("Utiliza Pistola Serial para Tipificação de Carcaças"));
        CHECK(g, LEITURA_ETIQUETA_PESAGEM_ABATE, QT_TR_NOOP("Leitura Etiqueta Pesagem Animais"));
        CHECK(g, VALIDAR_ESPECIE_NEGOCIADA_OC, QT_TR_NOOP("Validar Espécies Negociadas no Encerramento"));
        CHECK(g, ABATE_GENERO_NAO_NEGOCIADO,
              QT_TR_NOOP("Permitir Recebimento/Abate de \"Generos\" não negociados na Ordem de Compra"));

        Fim(g);
        Grade d = NovaGrade(direita);
        GB_EtiquetaSemRastreabilidade =
            Grupo(d, "GB_EtiquetaSemRastreabilidade", QT_TR_NOOP("Etiqueta Carcaça sem Rastreabilidade"));
        Grade e = NovaGrade(GB_EtiquetaSemRastreabilidade);
        CHECK(e, ETQ_ABATE_SEM_RASTREABILIDADE,
              QT_TR_NOOP("Imprime Etiqueta Carcaça sem \"Controle de Rastreabilidade\""));
        LOOKUP(e, QT_TR_NOOP("Quando Imprimir"), QUANDO_IMP_ETQ_CARCACA_ABATE, DS_QuandoImprimir, "CODIGO", "DESCRICAO");
        COMBO(e, QT_TR_NOOP("Porta Impressão"), PORTA_IMPRESSAO_ETQ_ABATE, "PRN", "TSPRN", "LPT1", "LPT2", "LPT3", "COM1",
              "COM2", "COM3", "COM4");
        CODIGO(e, QT_TR_NOOP("Layout Etiqueta"), ID_LAYOUT_ETQ_ABATE, DESCRICAO_LAYOUT_ABATE);

        GB_ResumoPesagem = Grupo(d, "GB_ResumoPesagem", QT_TR_NOOP("Modo de Exibir Resumos da Pesagem Abate"));
        Grade r = NovaGrade(GB_ResumoPesagem);
        CHECK(r, EXIBIR_RESUMO_ABATE_DESTINO, QT_TR_NOOP("Resumo por Destino"));
        CHECK(r, EXIBIR_RESUMO_ABATE_SEXO, QT_TR_NOOP("Resumo por Sexo"));
        CHECK(r, EXIBIR_RESUMO_ABATE_PESO, QT_TR_NOOP("Resumo por Faixa de Peso"));
        CHECK(r, EXIBIR_RESUMO_ABATE_ESPECIE, QT_TR_NOOP("Resumo por Espécie"));
        CHECK(r, EXIBIR_RESUMO_ABATE_CLASSIF, QT_TR_NOOP("Resumo por Classificação"));
        Fim(d);

        PC_AbateGeral = Abas(TS_AbateGeral, "PC_AbateGeral");
        PC_AbateGeral->setMinimumHeight(260);
        TS_TaraPesagem = Pagina(PC_AbateGeral, "TS_TaraPesagem", QT_TR_NOOP("Tara Pesagem"), false);
        TS_PermissaoPesagem = Pagina(PC_AbateGeral, "TS_PermissaoPesagem", QT_TR_NOOP("Permissão Alteração Pesagem"), false);
        TS_RemocaoCupim = Pagina(PC_AbateGeral, "TS_RemocaoCupim", QT_TR_NOOP("Remoção Cupim"), false);

        Grade t = NovaGrade(TS_TaraPesagem);
        CAMPO(t, QT_TR_NOOP("Tara Pesagem Carcaça"), TARA_PESAGEM_CARCACA, 90);
        CAMPO(t, QT_TR_NOOP("Tara Pesagem Feto"), TARA_PESAGEM_FETO, 90);
        Grid_TaraGrupoEspecie = GradeDados(TS_TaraPesagem, "Grid_TaraGrupoEspecie", DS_TaraGrupoEspecie, TV_TaraGrupoEspecie);
        Coluna(TV_TaraGrupoEspecie, "DESCRICAO_GRUPO_ESPECIE", QT_TR_NOOP("Grupo Espécie"), 240)->SetEllipsis(true);
        Coluna(TV_TaraGrupoEspecie, "TARA", QT_TR_NOOP("Tara Pesagem Carcaça"), 140);
        B_AdicionaTara = Botao(TS_TaraPesagem, "B_AdicionaTara", QT_TR_NOOP("Adiciona"));
        B_ExcluiTara = Botao(TS_TaraPesagem, "B_ExcluiTara", QT_TR_NOOP("Exclui"));
        GB_TaraGrupoEspecie = GrupoGrade(t, "GB_TaraGrupoEspecie", QT_TR_NOOP("Variação por Grupo Espécie"),
                                         Grid_TaraGrupoEspecie, Botoes(TS_TaraPesagem, {B_AdicionaTara, B_ExcluiTara}), 110);
        Fim(t);

        auto *pv = new QVBoxLayout(TS_PermissaoPesagem);
        GB_UsuariosAutorizados = Grupo(TS_PermissaoPesagem, "GB_UsuariosAutorizados", QT_TR_NOOP("Usuários Autorizados"));
        pv->addWidget(GB_UsuariosAutorizados);
        auto *uv = new QVBoxLayout(GB_UsuariosAutorizados);
        Grid_UsuarioPesagem = GradeDados(GB_UsuariosAutorizados, "Grid_UsuarioPesagem", DS_UsuarioPesagem, TV_UsuarioPesagem);
        TV_UsuarioPesagem->SetEditing(false);
        Coluna(TV_UsuarioPesagem, "USUARIO", QT_TR_NOOP("Usuário"), 240);
        uv->addWidget(Grid_UsuarioPesagem, 1);
        B_IncluiUsuarioPesagem = Botao(GB_UsuariosAutorizados, "B_IncluiUsuarioPesagem", QT_TR_NOOP("Inclui Usuário"));
        B_ExcluiUsuarioPesagem = Botao(GB_UsuariosAutorizados, "B_ExcluiUsuarioPesagem", QT_TR_NOOP("Exclui Usuário"));
        uv->addWidget(Botoes(GB_UsuariosAutorizados, {B_IncluiUsuarioPesagem, B_ExcluiUsuarioPesagem}));

        Grade c = NovaGrade(TS_RemocaoCupim);
        RADIO(c, REMOCAO_CUPIM, QT_TR_NOOP("Remoção Cupim"), 2, (QStringList{"A", "P"}),
              QT_TR_NOOP("Remoção Cupim antes da Balança Abate"), QT_TR_NOOP("Remoção Cupim após Balança Abate"));
        Grid_ProdutoCupim = GradeDados(TS_RemocaoCupim, "Grid_ProdutoCupim", DS_ProdutoCupim, TV_ProdutoCupim);
        // Only the species button changes a row.
        TV_ProdutoCupim->SetEditing(false);
        Coluna(TV_ProdutoCupim, "CODIGO_PRODUTO", QT_TR_NOOP("Código"), 80);
        Coluna(TV_ProdutoCupim, "DESCRICAO", QT_TR_NOOP("Descrição"), 220);
        Coluna(TV_ProdutoCupim, "ID_ESPECIE_GADO_CUPIM", QT_TR_NOOP("Espécie Origem"), 100)->SetEllipsis(true);
        Coluna(TV_ProdutoCupim, "DESCRICAO_ESPECIE", QT_TR_NOOP("Descrição"), 180);
        B_IncluiProdutoCupim = Botao(TS_RemocaoCupim, "B_IncluiProdutoCupim", QT_TR_NOOP("Inclui Produto"));
        B_ExcluiProdutoCupim = Botao(TS_RemocaoCupim, "B_ExcluiProdutoCupim", QT_TR_NOOP("Exclui Produto"));
        GB_ProdutosCupim = GrupoGrade(c, "GB_ProdutosCupim", QT_TR_NOOP("Produtos Cupim"), Grid_ProdutoCupim,
                                      Botoes(TS_RemocaoCupim, {B_IncluiProdutoCupim, B_ExcluiProdutoCupim}), 110);
        Fim(c);
    }
    {   // Escala
        auto *ev = new QVBoxLayout(TS_Escala);
        PC_Escala = Abas(TS_Escala, "PC_Escala");
        (void)ev;
        TS_EscalaImpressao = Pagina(PC_Escala, "TS_EscalaImpressao", QT_TR_NOOP("Impressão"));
        TS_LoteAbate = Pagina(PC_Escala, "TS_LoteAbate", QT_TR_NOOP("Lote Abate"));
        Grade g = NovaGrade(TS_EscalaImpressao);
        CHECK(g, FECHAMENTO_ESCALA_ABATE, QT_TR_NOOP("Utiliza Fechamento"));
        CAMPO(g, QT_TR_NOOP("Cabeças Abatidas por Hora"), QUANTIDADE_CABECA_ABATE_HORA, 70);
        CAMPO(g, QT_TR_NOOP("Hora Início Abate"), HORA_INICIO_ABATE, 70);
        CAMPO(g, QT_TR_NOOP("Limite Horas Início Abate"), LIMITE_HORAS_INICIO_ABATE, 70);
        CHECK(g, INCLUIR_RASTREADO_MESMO_LOTE, QT_TR_NOOP("Incluir Animais Rastreados e Não Rastreados no mesmo Lote"));
        CHECK(g, IMPRIME_SOMENTE_LOTE_INTEGRAL, QT_TR_NOOP("Imprimir somente lotes com Recebimento Integral"));
        CHECK(g, IMPRIME_PROCEDENCIA, QT_TR_NOOP("Imprimir Procedência"));
        RG_IdentificacaoEmpresa = new TRadioGroup(TS_EscalaImpressao);
        RG_IdentificacaoEmpresa->setObjectName("RG_IdentificacaoEmpresa");
        RG_IdentificacaoEmpresa->SetColumns(2);
        RG_IdentificacaoEmpresa->SetItems({tr("Razão Social"), tr("Outra")});
        {
            Texto t{RG_IdentificacaoEmpresa, QT_TR_NOOP("Identificação Empresa"), Texto::tTitulo};
            t.itens = {QT_TR_NOOP("Razão Social"), QT_TR_NOOP("Outra")};
            m_textos.push_back(t);
        }
        Linha(g, RG_IdentificacaoEmpresa);
        CAMPO(g, QT_TR_NOOP("Identificação"), IDENTIFICACAO_EMPRESA_ESCALA, 260);
        Label_IDENTIFICACAO_EMPRESA_ESCALA = TS_EscalaImpressao->findChild<QLabel *>("Label_IDENTIFICACAO_EMPRESA_ESCALA");
        CAMPO(g, QT_TR_NOOP("Local Recebimento de Animais"), LOCAL_RECEBIMENTO_ANIMAIS, 260);
        Fim(g);

        Grade l = NovaGrade(TS_LoteAbate);
        LOOKUP(l, QT_TR_NOOP("Tipo Lote"), TIPO_LOTE_ABATE, DS_TipoLote, "CODIGO", "DESCRICAO");
        LOOKUP(l, QT_TR_NOOP("Forma Escala de Abate"), FORMA_ESCALA_ABATE, DS_FormaEscala, "CODIGO", "DESCRICAO");
        CHECK(l, LOTE_ABATE_RESERVA_PECUARISTA, QT_TR_NOOP("Lotes de Abate reservados por Pecuarista"));
        Fim(l);
    }
    CriaRastreabilidade();
    {   // Estoque
        Grade g = NovaGrade(TS_Estoque);
        CODIGO(g, QT_TR_NOOP("Entrada Abate"), CODIGO_TIPO_MOVIMENTACAO, DESCRICAO_TIPO_MOVIMENTACAO);
        CODIGO(g, QT_TR_NOOP("Saída Matéria Prima"), TIPO_MOVIMENTACAO_SAIDA, DESCRICAO_TIPO_MOV_SAIDA);
        CODIGO(g, QT_TR_NOOP("Devolução Matéria Prima"), TIPO_MOV_DEVOLUCAO, DESC_MOV_DEV_SAIDA);
        CODIGO(g, QT_TR_NOOP("Entrada Matéria Prima"), TIPO_MOVIMENTACAO_ENTRADA, DESCRICAO_TIPO_MOV_ENTRADA);
        CODIGO(g, QT_TR_NOOP("Reclassificação Entrada"), TIPO_MOVIMENTACAO_CLASS_ENT, DESC_MOV_CL_ENT);
        CODIGO(g, QT_TR_NOOP("Reclassificação Saída"), TIPO_MOVIMENTACAO_CLASS_SAI, DESC_MOV_CL_SAI);
        CAMPO(g, QT_TR_NOOP("Rendimento Padrão Carcaça"), RENDIMENTO_PADRAO_CARCACA, 90);
        Fim(g);
    }
}

void TCF_ParametrosCompraGadoDetalhe::CriaRastreabilidade()
{
    auto *v = new QVBoxLayout(TS_Rastreabilidade);
    PC_Rastreabilidade = Abas(TS_Rastreabilidade, "PC_Rastreabilidade");
    (void)v;
    TS_DadosGerais = Pagina(PC_Rastreabilidade, "TS_DadosGerais", QT_TR_NOOP("Dados Gerais"));
    TS_PontoControle = Pagina(PC_Rastreabilidade, "TS_PontoControle", QT_TR_NOOP("Ponto de Controle"), false);
    TS_Habilitacao = Pagina(PC_Rastreabilidade, "TS_Habilitacao", QT_TR_NOOP("Habilitação"));
    {
        Grade g = NovaGrade(TS_DadosGerais);
        CHECK(g, PESAGEM_RASTREABILIDADE, QT_TR_NOOP("Utiliza Rastreabilidade na Pesagem de Carcaça"));
        CHECK(g, PERMITE_ALTERAR_DIA, QT_TR_NOOP("Permite Manutenção no DIA após início da Rastreabilidade "));
        CHECK(g, DATA_EMISSAO_RELATORIO, QT_TR_NOOP("Imprime Data de Emissão nos Relatórios de Rastreabilidade"));
        CHECK(g, CLASSIFICA_CARCACA_PH, QT_TR_NOOP("Classificar Carcaça como EX quando informado o PH"));
        CHECK(g, OBRIGATORIO_DATA_ABATE_TENDAL, QT_TR_NOOP("Obrigatório informar Data do Abate na produção Tendal"));
        CHECK(g, REBAIXAMENTO_PROCEDENCIA, QT_TR_NOOP("Utilizar Controle de Rebaixamento Automático da Procedência"));
        CAMPO(g, QT_TR_NOOP("% Rebaixamento do Lote"), PERCENT_REBAIXAMENTO_LOTE, 80);
        CHECK(g, UTILIZA_DESCLASSIFICACAO_BANDA, QT_TR_NOOP("Utilizar Controle Desclassificação por Banda"));
        CHECK(g, CADASTRAR_GTA_LOTE_ABATE, QT_TR_NOOP("Cadastrar Guia Trânsito Animal por Lote Abate"));
        CHECK(g, DIGITA_PH_COLETOR, QT_TR_NOOP("Digitação de PH por Coletor"));
        CHECK(g, UTILIZA_SEQ_ESCALA_ABATE, QT_TR_NOOP("Obedecer Sequência da Escala Abate no processo"));
        CHECK(g, UTILIZA_CLASSIFICACAO_CANALETA, QT_TR_NOOP("Utiliza Classificação na Canaleta"));
        RADIO(g, METODO_IDENTIFICA_ANIMAL_ABATE, QT_TR_NOOP("Método de Identificação do animal na Rastreabilidade"), 2,
              (QStringList{"C", "E"}), QT_TR_NOOP("Crachá"), QT_TR_NOOP("Etiqueta"));
        CAMPO(g, QT_TR_NOOP("Tamanho Crachá"), TAMANHO_CRACHA_IDENTIFICACAO, 60);
        CODIGO(g, QT_TR_NOOP("Layout Etiqueta Identificação"), ID_LAYOUT_ETQ_IDENTIFICA_ABATE, DESCRICAO_LAYOUT_ID);
        CODIGO(g, QT_TR_NOOP("Motivo Desclassificação Padrão"), MOTIVO_DESCLASSIFICA_CANALETA,
               DESCRICAO_MOTIVO_DESCLASSIFICA);
        MEMO(g, QT_TR_NOOP("Procedimento Checagem PH"), OBSERVACAO_CHECAGEM_PH, 60);
        Fim(g);
    }
    {
        auto *pv = new QVBoxLayout(TS_PontoControle);
        PC_PontoControle = Abas(TS_PontoControle, "PC_PontoControle");
        (void)pv;
        TS_PontoControle1 = Pagina(PC_PontoControle, "TS_PontoControle1", QT_TR_NOOP("Ponto Controle #1"));
        TS_ClassificacaoFinal = Pagina(PC_PontoControle, "TS_ClassificacaoFinal", QT_TR_NOOP("Classificação Final"));

        Grade g = NovaGrade(TS_PontoControle1);
        RADIO(g, MODO_DESCLASSIFICACAO_RASTREAB, QT_TR_NOOP("Desclassificação no 1º Ponto"), 2, (QStringList{"1", "2"}),
              QT_TR_NOOP("Apenas assinalar"), QT_TR_NOOP("Verificar consistência de Dados"));
        CHECK(g, UTILIZA_TOLERANCIA_DESCL_IDADE, QT_TR_NOOP("Utiliza Tolerância para Idade Diferente de D.I.A"));
        Panel_Tolerancia = new QFrame(TS_PontoControle1);
        Panel_Tolerancia->setObjectName("Panel_Tolerancia");
        {
            Grade p = NovaGrade(Panel_Tolerancia);
            p.g->setContentsMargins(20, 0, 0, 0);
            CAMPO(p, QT_TR_NOOP("Tolerância (+-)"), TOLERANCIA_MES, 60);
        }
        Linha(g, Panel_Tolerancia);
        CHECK(g, INFORMA_GENERO_PRIMEIRO_PONTO, QT_TR_NOOP("Informar Gênero da Carcaça  no 1º.Ponto "));
        CHECK(g, LIMPA_BRINCO_PRIMEIRO_PONTO, QT_TR_NOOP("Limpar dados do último Brinco lido no 1º.Ponto "));
        CHECK(g, OBRIGA_RACA_PRIMEIRO_PONTO, QT_TR_NOOP("Obrigatório a Identificação da Raça no 1º.Ponto "));
        CHECK(g, EXIBIR_QUADRO_PONTO1, QT_TR_NOOP("Exibir quadro com as sequências geradas no 1º Ponto"));
        CHECK(g, INFORMAR_VEICULO_PONTO1,
              QT_TR_NOOP("Informar Veículo Responsável pelo Transporte dos Animais para Abate"));
        LOOKUP(g, QT_TR_NOOP("Ponto Desclassificação Cronologia"), PONTO_DESCLASS_CRONOLOGIA, DS_PontoControle, "CODIGO",
               "DESCRICAO");
        RADIO(g, PONTO_LEITURA_CRACHA_RASTREAB, QT_TR_NOOP("Ponto de Geração do Crachá/Etiqueta"), 2,
              (QStringList{"1", "2"}), QT_TR_NOOP("No 1º Ponto"), QT_TR_NOOP("No 2º Ponto"));
        Fim(g);

        Grade c = NovaGrade(TS_ClassificacaoFinal);
        RADIO(c, MODO_CLASSIFICACAO_FINAL, QT_TR_NOOP("Modo de Classificação Final"), 3, (QStringList{"0", "1", "2"}),
              QT_TR_NOOP("Antes da Pesagem do Abate"), QT_TR_NOOP("Na Pesagem do Abate"),
              QT_TR_NOOP("Após a Pesagem do Abate"));
        RADIO(c, LOCAL_IMP_ETQ_RASTREABILIDADE, QT_TR_NOOP("Local Impressão Etiqueta Rastreabilidade"), 2,
              (QStringList{"0", "1"}), QT_TR_NOOP("Classificação Final"), QT_TR_NOOP("Pesagem Abate"));
        CHECK(c, EXIBIR_CARCACA_FORA_SEQUENCIA, QT_TR_NOOP("Confirmar Carcaça fora de Sequência na Pesagem Abate"));
        CHECK(c, CONFIRMAR_GENERO_CLAS_FINAL, QT_TR_NOOP("Confirmar Gênero da Carcaça  na Classificação Final"));
        CODIGO(c, QT_TR_NOOP("Layout Etiqueta"), LAYOUT_ETIQUETA_CLASSIFICACAO, ETIQUETA);
        CHECK(c, SOLICITA_SENHA_CLASS_FINAL, QT_TR_NOOP("Solicita Senha Leitura Manual"));
        CHECK(c, MANTER_FOCO_CLASS_FINAL, QT_TR_NOOP("Manter tela sempre em Primeiro Plano"));
        CHECK(c, INFORMAR_IDADE_CLASSIF_FINAL, QT_TR_NOOP("Informar Cronologia"));
        CHECK(c, UTILIZA_END_CLASS_FINAL, QT_TR_NOOP("Utiliza Endereçamento na Classificação Final"));
        CHECK(c, UTILIZA_ETIQUETAS_SIMULTANEAS, QT_TR_NOOP("Utiliza Impressão de Etiquetas Simultâneas"));
        GB_Impressoras = Grupo(c, "GB_Impressoras", QT_TR_NOOP("Etiquetas por Impressora"));
        {
            Grade i = NovaGrade(GB_Impressoras);
            CHECK(i, IMPRIMIR_P1_TRASEIRO, QT_TR_NOOP("Impressora 1 - Traseiro"));
            CHECK(i, IMPRIMIR_P1_DIANTEIRO, QT_TR_NOOP("Impressora 1 - Dianteiro"));
            CHECK(i, IMPRIMIR_P1_PONTA_AGULHA, QT_TR_NOOP("Impressora 1 - Ponta de Agulha"));
            CHECK(i, IMPRIMIR_P2_TRASEIRO, QT_TR_NOOP("Impressora 2 - Traseiro"));
            CHECK(i, IMPRIMIR_P2_DIANTEIRO, QT_TR_NOOP("Impressora 2 - Dianteiro"));
            CHECK(i, IMPRIMIR_P2_PONTA_AGULHA, QT_TR_NOOP("Impressora 2 - Ponta de Agulha"));
        }
        CHECK(c, UTILIZA_APONTAMENTO_OCORRENCIA, QT_TR_NOOP("Utiliza Apontamento Ocorrência Qualidade"));
        CHECK(c, VALIDA_DESTINO_CAMARA, QT_TR_NOOP("Validar Destinos Permitidos na Câmara"));
        CHECK(c, UTILIZA_LIBERACAO_CAMARA, QT_TR_NOOP("Utiliza Controle de Liberação de Câmara"));
        CHECK(c, VALIDA_CLASSIF_FINAL_BANDA,
              QT_TR_NOOP("Garantir a Classificação do Animal como um Todo (quando utilizar processo por banda)"));
        RADIO(c, UTILIZA_CLASS_AUTO_CARCACA, QT_TR_NOOP("Classificação Automatizada de Carcaças"), 3,
              (QStringList{"0", "1", "2"}), QT_TR_NOOP("Desativado"), QT_TR_NOOP("Versão 1.0"), QT_TR_NOOP("Versão 2.0"));
        CODIGO(c, QT_TR_NOOP("Integração"), ID_API_CLASS_AUTO_CARCACA, DESC_API_CLASS_AUTO_CARCACA);
        CODIGO(c, QT_TR_NOOP("Qualidade Padrão"), ID_QUALIDADE_CARCACA_IA, DESCR_QUAL_PADRAO_CARCACA);
        CHECK(c, NAO_ALTERA_CLASSIF_PONTO_ANT,
              QT_TR_NOOP("Não permitir alterar dados de classificação feitos em pontos anteriores"));
        Fim(c);
    }
    {
        Grade g = NovaGrade(TS_Habilitacao);
        CHECK(g, HABILITADO_UE, QT_TR_NOOP("Empresa Habilitada para Exportação União Europeia"));
        Fim(g);
    }
}

// ---------------------------------------------------------------- tabs "Adiantamento" and "Observações"

void TCF_ParametrosCompraGadoDetalhe::CriaAdiantamento()
{
    Grade g = NovaGrade(TS_Adiantamento);
    Label_EMPENHO_ADIANTAMENTO = CODIGO(g, QT_TR_NOOP("Empenho Compra "), EMPENHO_ADIANTAMENTO, DESCRICAO_EMPENHO_ADIANTAMENTO);
    CODIGO(g, QT_TR_NOOP("Objeto de Custo Adiantamento"), OBJETO_CUSTO_ADIANTAMENTO, DESC_OBJETO_CUSTO_ADIANT);
    Label_EMPENHO_ADIANTAMENTO_ICMS =
        CODIGO(g, QT_TR_NOOP("Empenho Adiantamento ICMS"), EMPENHO_ADIANTAMENTO_ICMS, DESCRICAO_EMPENHO_ADIANT_ICMS);
    Panel_Historico = new QFrame(TS_Adiantamento);
    Panel_Historico->setObjectName("Panel_Historico");
    {
        Grade h = NovaGrade(Panel_Historico);
        h.g->setContentsMargins(0, 0, 0, 0);
        CODIGO(h, QT_TR_NOOP("Histórico"), CODIGO_HISTORICO, DESCRICAO_HISTORICO);
    }
    Linha(g, Panel_Historico);
    Fim(g);
}

void TCF_ParametrosCompraGadoDetalhe::CriaObservacoesNota()
{
    Grade g = NovaGrade(TS_ObservacoesNota);
    MEMO(g, QT_TR_NOOP("Dados Adicionais DANFE"), OBSERVACAO_ADICIONAL, 80);
    CHECK(g, IMPRIME_TOT_TRIBUTO_INF_NOTA, QT_TR_NOOP("Imprime Total dos Tributos nas Informações Complementares da Nota"));
    CAMPO(g, QT_TR_NOOP("Descrição Valor a Pagar "), DESCRICAO_VALOR_PAGAR_NFE, 260);
    CHECK(g, IMPRIME_VALOR_NFP_NFE, QT_TR_NOOP("Imprime Valor das NFP´s no DANFE"));
    Grid_EstadoGTA = GradeDados(TS_ObservacoesNota, "Grid_EstadoGTA", DS_EstadoGTA, TV_EstadoGTA);
    Coluna(TV_EstadoGTA, "UF", QT_TR_NOOP("UF"), 50)->SetEditing(false);
    Coluna(TV_EstadoGTA, "NOME", QT_TR_NOOP("Descrição"), 220)->SetEditing(false);
    TcxGridColumn *imprimir = Coluna(TV_EstadoGTA, "IMPRIME_GTA_NOTA", QT_TR_NOOP("Imprimir"), 80);
    imprimir->SetCheckBox();
    imprimir->SetImmediatePost(true);
    GB_DadosGTA = GrupoGrade(g, "GB_DadosGTA", QT_TR_NOOP("Dados GTA"), Grid_EstadoGTA, nullptr, 180);
    Fim(g);
}

// ---------------------------------------------------------------- texts

void TCF_ParametrosCompraGadoDetalhe::RetranslateUi()
{
    TF_DetailGrid5::RetranslateUi();
    setWindowTitle(tr("Detalhe dos Parâmetros"));
    for (const Texto &t : m_textos) {
        if (!t.alvo)
            continue;
        const QString texto = tr(t.fonte);
        switch (t.tipo) {
        case Texto::tTexto:
            if (auto *l = qobject_cast<QLabel *>(t.alvo))
                l->setText(texto);
            else if (auto *b = qobject_cast<QAbstractButton *>(t.alvo))
                b->setText(texto);
            break;
        case Texto::tTitulo:
            if (auto *grupo = qobject_cast<QGroupBox *>(t.alvo))
                grupo->setTitle(texto);
            if (auto *radio = qobject_cast<TRadioGroup *>(t.alvo)) {
                QStringList itens;
                for (const char *i : t.itens)
                    itens << tr(i);
                if (!itens.isEmpty())
                    radio->SetItems(itens);
            }
            break;
        case Texto::tAba:
            for (QWidget *w = qobject_cast<QWidget *>(t.alvo.data()); w; w = w->parentWidget()) {
                QWidget *pilha = w->parentWidget();
                auto *abas = qobject_cast<QTabWidget *>(pilha ? pilha->parentWidget() : nullptr);
                if (abas && abas->indexOf(w) >= 0) {
                    abas->setTabText(abas->indexOf(w), texto);
                    break;
                }
            }
            break;
        case Texto::tColuna:
            static_cast<TcxGridColumn *>(t.alvo.data())->SetCaption(texto);
            break;
        case Texto::tDica:
            static_cast<QWidget *>(t.alvo.data())->setToolTip(texto);
            break;
        }
    }
    params::ColunasPelosTitulos(this);
}

void TCF_ParametrosCompraGadoDetalhe::MostraPagina(QWidget *pagina)
{
    // A page may sit inside a scroll area: the tab holds the area.
    for (QWidget *w = pagina; w; w = w->parentWidget()) {
        QWidget *pilha = w->parentWidget();
        if (auto *abas = qobject_cast<QTabWidget *>(pilha ? pilha->parentWidget() : nullptr); abas && abas->indexOf(w) >= 0) {
            abas->setCurrentWidget(w);
            return;
        }
    }
}
