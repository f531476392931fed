/*
 * Builds the freight bill list window: queries and print jobs first, then the filter panel, the
 * grid and the extra toolbar buttons. The order matters because the combo and the grid take data
 * sources that the query creation fills in. The bill query is also handed to the inherited
 * MainTable and the grid to the inherited Grid, which is how the base window gets to know them.
 * The detail window later borrows DS_Fretes from here, so list and detail work on the same bill
 * row. The constructor itself opens no query and connects no button.
 */
#include "notes_out/C_Fretes_CTRC.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/report/RDprint.h"
#include "notes_out/FreteSql.h"
#include "notes_out/ImpressaoFrete.h"
#include "notes_out/ImpressaoManifesto.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orvik;

TCF_Fretes_CTRC::TCF_Fretes_CTRC(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName("F_Fretes_CTRC");
    resize(900, 560);
    // The class's own staticMetaObject is passed, so a derived window still looks its captions up
    // under the context in which QT_TR_NOOP marked them.
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Conhecimento de Transportes Rodoviário de Cargas"));

    Q_Fretes = kit.NewQuery("Q_Fretes", notes_out::SqlFretes(), &DS_Fretes);
    // Edits stay cached in the query until they are applied, and the update object supplies the
    // statements for that. The two are linked in both directions below: the query names its update
    // object and the update object its dataset.
    Q_Fretes->CachedUpdates = true;
    UPD_Fretes = new UpdateSql(this);
    UPD_Fretes->setObjectName("UPD_Fretes");
    notes_out::ConfiguraUpdateFretes(*UPD_Fretes);
    Q_Fretes->UpdateObject = UPD_Fretes;
    UPD_Fretes->SetDataSet(Q_Fretes);

    // Lists the companies for which PERMISSAO_EMPRESA returns 1. The code is padded to two digits,
    // so company 7 reads "(07) ..." and, as ORDER BY 2 sorts by this text, comes before "(10)
    // ..."; unpadded, 10 would sort ahead of 7.
    Q_Empresa = kit.NewQuery("Q_Empresa",
                             "SELECT E.CODIGO_EMPRESA,\n"
                             "       '(' || LPAD(CAST(E.CODIGO_EMPRESA AS varchar), 2, '0') || ') ' || E.RAZAO_SOCIAL"
                             " AS DESCRICAO\n"
                             "  FROM ORVIK_FIS.EMPRESA E\n"
                             " WHERE ORVIK.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
                             " ORDER BY 2",
                             &DS_Empresa);
    Q_Parametros = kit.NewQuery("Q_Parametros", notes_out::SqlParametros());
    // The left joins keep the property's row when its holder, postal code or city is missing, with
    // those columns null. The tax number is the property's own CNPJ, or the holder's CPF_CNPJ when
    // that is null.
    Q_PropriedadeRural = kit.NewQuery(
        "Q_PropriedadeRural",
        "SELECT P.DESCRICAO AS \"Propriedade\", C.DESCRICAO AS \"Cidade\", C.UF AS \"UF\",\n"
        "       P.INSCRICAO_PRODUTOR AS \"Inscricao\", NVL(P.CNPJ_PROPRIEDADE, E.CPF_CNPJ) AS \"CPF\"\n"
        "  FROM ORVIK_PEC.PROPRIEDADE_RURAL P\n"
        "  LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
        "  LEFT JOIN ORVIK_FIN.CEP CP ON CP.CEP = P.CEP\n"
        "  LEFT JOIN ORVIK_FIN.CIDADE C ON C.ID_CIDADE = CP.CODIGO_CIDADE\n"
        " WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL");
    Q_Verifica_Coligada = kit.NewQuery("Q_Verifica_Coligada", notes_out::SqlVerificaColigada());
    Q_Terceiros = kit.NewQuery("Q_Terceiros", notes_out::SqlTerceiros());
    Q_Relatorio = kit.NewQuery("Q_Relatorio", notes_out::SqlRelatorioManifesto(false));
    RDprint1 = new report::RDprint(this);
    RDprint1->setObjectName("RDprint1");
    notes_out::ConfiguraJobFrete(*RDprint1);
    RDprintManifesto = new report::RDprint(this);
    RDprintManifesto->setObjectName("RDprint");
    notes_out::ConfiguraJobManifesto(*RDprintManifesto);
    // Set after ConfiguraJobManifesto, so these values win over whatever it assigned. The report
    // opens in a preview whose print button is hidden.
    RDprintManifesto->FonteTamanhoPadrao = 20;
    RDprintManifesto->Preview = true;
    RDprintManifesto->BotaoImprimirPreview = report::RDprint::PreviewPrintButton::Hidden;
    RDprintManifesto->TituloRelatorio = QStringLiteral("Gerado por RDprint");
    MainTable = Q_Fretes;

    // The cast is unchecked: it relies on the base constructor having installed a QVBoxLayout.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    Panel1 = kit.Make<QFrame>(this, "Panel1");
    auto *linha = new QHBoxLayout(Panel1);
    linha->setContentsMargins(6, 4, 6, 4);
    FormRows filtro(kit, kit.Make<QWidget>(Panel1, "Panel_Filtro"));
    filtro.Row(QT_TR_NOOP("Empresa")).Add(Combo_Empresa, "Combo_Empresa", 320);
    // The combo shows DESCRICAO but its value is CODIGO_EMPRESA, the key to filter bills by.
    Combo_Empresa->SetListSource(DS_Empresa);
    Combo_Empresa->SetKeyField("CODIGO_EMPRESA");
    Combo_Empresa->SetListField("DESCRICAO");
    filtro.Row(QT_TR_NOOP("Periodo"))
        .Add(Date_Inicial, "Date_Inicial", 110)
        .Add(Date_Final, "Date_Final", 110);
    linha->addWidget(filtro.Panel());

    GroupBox_Situacao = kit.Make<QGroupBox>(Panel1, "GroupBox_Situacao");
    kit.Caption(GroupBox_Situacao, QT_TR_NOOP("Situação"));
    auto *caixas = new QHBoxLayout(GroupBox_Situacao);
    CB_Pendentes = kit.Make<TCheckBox>(GroupBox_Situacao, "CB_Pendentes");
    kit.Caption(CB_Pendentes, QT_TR_NOOP("Pendentes"));
    CB_Pendentes->setStyleSheet("color: blue");
    // The one state ticked here, so the window starts on the pending bills.
    CB_Pendentes->SetChecked(true);
    CB_Impressos = kit.Make<TCheckBox>(GroupBox_Situacao, "CB_Impressos");
    kit.Caption(CB_Impressos, QT_TR_NOOP("Impressos"));
    CB_Cancelados = kit.Make<TCheckBox>(GroupBox_Situacao, "CB_Cancelados");
    kit.Caption(CB_Cancelados, QT_TR_NOOP("Cancelados"));
    CB_Cancelados->setStyleSheet("color: red");
    for (QWidget *w : {static_cast<QWidget *>(CB_Pendentes), static_cast<QWidget *>(CB_Impressos),
                       static_cast<QWidget *>(CB_Cancelados)})
        caixas->addWidget(w);
    linha->addWidget(GroupBox_Situacao);
    linha->addStretch(1);
    formLayout->addWidget(Panel1);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_Fretes);
    DBGrid1->setReadOnly(true);
    // Several bills can be marked for one action, while the read-only grid keeps their data from
    // being edited in place.
    DBGrid1->SetMultiSelect(true);
    struct Coluna {
        const char *campo;
        const char *titulo;
        int largura;
    };
    // One line per grid column, in display order. QT_TR_NOOP leaves the literal untranslated, so
    // this static table can be shared by windows opened under different languages.
    static const Coluna colunas[] = {
        {"NUMERO_CTRC", QT_TR_NOOP("Número"), 70},
        {"DATA_EMISSAO", QT_TR_NOOP("Emissão"), 80},
        {"NOME_REMETENTE", QT_TR_NOOP("Remetente"), 200},
        {"NOME_DESTINATARIO", QT_TR_NOOP("Destinatário"), 200},
        {"PESO_FRETE", QT_TR_NOOP("Peso Frete"), 90},
        {"VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 90},
        {"PAGO_PAGAR", QT_TR_NOOP("Tipo"), 70},
        {"SEQUENCIAL_ROMANEIO", QT_TR_NOOP("Romaneio"), 75},
    };
    // The column is added with an empty title and then captioned from the source text and the
    // kit's context, which is where the translation takes place.
    for (const Coluna &c : colunas)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(QLatin1String(c.campo), QString(), c.largura), kit.Context(),
                         c.titulo);
    Grid = DBGrid1;
    formLayout->addWidget(DBGrid1, 1);

    kit.Hint(B_Print, QT_TR_NOOP("Imprime o Frete"));
    B_Visualiza = kit.Button(ToolBar1, "B_Visualiza", QT_TR_NOOP("&Visualiza"), QT_TR_NOOP("Visualiza o frete"));
    B_Cancelar = kit.Button(ToolBar1, "B_Cancelar", QT_TR_NOOP("&Cancelar"));
    B_Liberar = kit.Button(ToolBar1, "B_Liberar", QT_TR_NOOP("&Liberar"));
    B_Manifesto = kit.Button(ToolBar1, "B_Manifesto", QT_TR_NOOP("&Manifesto"));
    B_Imprime_Manifesto = kit.Button(ToolBar1, "B_Imprime_Manifesto", QT_TR_NOOP("&Imprime Manifesto"),
                                     QT_TR_NOOP("Imprime relatório de conferência"));
    B_Liberar_Emissao = kit.Button(ToolBar1, "B_Liberar_Emissao", QT_TR_NOOP("Libera&r p/ Emissão"));
    // The exit stays the last button.
    for (SpeedButton *b : {B_Visualiza, B_Cancelar, B_Liberar, B_Manifesto, B_Imprime_Manifesto, B_Liberar_Emissao})
        b->move(B_Sair->x() - 1, b->y());
    // Must follow the moves above, since it lays the buttons out from their positions. With the
    // exit at x = 400, the six new buttons all sit at 399 and so come before it.
    ToolBar1->Arrange();
}
