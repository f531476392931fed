#include "framework/dialogs/C_FiltroGlobal2.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/dialogs/Criterio.h"
#include "framework/dialogs/DBCtrlGrid.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/U_EntryGrid5.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

using namespace orvik;

namespace {
// Left edge and width of each column of a criteria row.
constexpr int XConector = 4, WConector = 52;
constexpr int XCampo = 60, WCampo = 190;
constexpr int XOperador = 254, WOperador = 118;
constexpr int XValor1 = 376, WValor = 120;
constexpr int XValor2 = 500;

template <class C>
C *naLinha(QWidget *painel, const char *nome, int x, int w)
{
    auto *c = new C(painel);
    c->setObjectName(nome);
    c->setGeometry(x, 2, w, 24);
    QFont f = c->font();
    f.setBold(true);
    c->setFont(f);
    QPalette p = c->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Text, QColor(0, 0, 128));
        p.setColor(group, QPalette::ButtonText, QColor(0, 0, 128));
    }
    c->setPalette(p);
    return c;
}
} // namespace

TCF_FiltroGlobal2::TCF_FiltroGlobal2(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName("F_FiltroGlobal2");

    Upd_Criterio = new UpdateSql(this);
    Upd_Criterio->setObjectName("Upd_Criterio");
    Upd_Criterio->InsertSQL.SetText("/* linhas em memória */");
    Upd_Criterio->ModifySQL.SetText("/* linhas em memória */");
    Upd_Criterio->DeleteSQL.SetText("/* linhas em memória */");
    Q_Criterio = new Query(this);
    Q_Criterio->setObjectName("Q_Criterio");
    Q_Criterio->CachedUpdates = true;
    Q_Criterio->UpdateObject = Upd_Criterio;
    Upd_Criterio->SetDataSet(Q_Criterio);
    Q_Criterio->SQL.SetText(SqlCriteriosFiltro());
    DS_Criterio = new DataSource(this, Q_Criterio);
    DS_Criterio->setObjectName("DS_Criterio");
    QryTeste = new Query(this);
    QryTeste->setObjectName("QryTeste");

    B_OK = ToolBar1->AddButton("B_OK");
    B_OK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    B_Cancela = ToolBar1->AddButton("B_Cancela");
    B_Cancela->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel1");
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->addWidget(corpo, 1);

    Label1 = new QLabel(corpo);
    Label1->setObjectName("Label1");
    QFont titulo = Label1->font();
    titulo.setBold(true);
    Label1->setFont(titulo);
    Label1->setGeometry(8, 8, 300, 20);
    DBNavigator1 = new TDBNavigator(corpo);
    DBNavigator1->setObjectName("DBNavigator1");
    DBNavigator1->SetDataSource(DS_Criterio);

    const int xGrade = 8, yCabecalho = 34, yGrade = 54;
    auto cabecalho = [&](const char *nome, int x) {
        auto *l = new QLabel(corpo);
        l->setObjectName(nome);
        l->move(xGrade + 2 + x, yCabecalho);
        return l;
    };
    Label2 = cabecalho("Label2", XCampo);
    Label3 = cabecalho("Label3", XOperador);
    Label4 = cabecalho("Label4", XValor1);

    DBCtrlGrid1 = new TDBCtrlGrid(corpo);
    DBCtrlGrid1->setObjectName("DBCtrlGrid1");
    DBCtrlGrid1->SetRowCount(8);
    DBCtrlGrid1->SetDataSource(DS_Criterio);
    QWidget *linha = DBCtrlGrid1->Panel();
    DBComboBox3 = naLinha<TDBComboBox>(linha, "DBComboBox3", XConector, WConector);
    DBComboBox3->SetItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = naLinha<TDBComboBox>(linha, "DBComboBox1", XCampo, WCampo);
    DBComboBox2 = naLinha<TDBComboBox>(linha, "DBComboBox2", XOperador, WOperador);
    DBComboBox2->SetItems(OperadoresCriterio);
    DBEdit1 = naLinha<TDBEdit>(linha, "DBEdit1", XValor1, WValor);
    DBEdit2 = naLinha<TDBEdit>(linha, "DBEdit2", XValor2, WValor);
    const QList<QPair<QWidget *, const char *>> campos = {{DBComboBox3, "CONECTOR"}, {DBComboBox1, "CAMPO"},
                                                          {DBComboBox2, "OPERADOR"}, {DBEdit1, "VALOR1"},
                                                          {DBEdit2, "VALOR2"}};
    for (const auto &[controle, campo] : campos) {
        DBControl::Of(controle)->SetDataSource(DS_Criterio);
        DBControl::Of(controle)->SetDataField(campo);
    }
    DBCtrlGrid1->setGeometry(xGrade, yGrade, XValor2 + WValor + 30, DBCtrlGrid1->sizeHint().height());
    DBNavigator1->move(DBCtrlGrid1->geometry().right() - 54, 4);
    setTabOrder(DBComboBox3, DBComboBox1);
    setTabOrder(DBComboBox1, DBComboBox2);
    setTabOrder(DBComboBox2, DBEdit1);
    setTabOrder(DBEdit1, DBEdit2);

    setFixedSize(DBCtrlGrid1->geometry().right() + 10, Panel_ToolBar->height() + yGrade + DBCtrlGrid1->height() + 12);
    TCF_FiltroGlobal2::RetranslateUi();
}

void TCF_FiltroGlobal2::RetranslateUi()
{
    TF_Global_Form5::RetranslateUi();
    setWindowTitle(tr("Filtro"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    Label1->setText(tr("Critério de Seleção"));
    Label2->setText(tr("Campo"));
    Label3->setText(tr("Operador"));
    Label4->setText(tr("Valor"));
    for (QLabel *l : {Label1, Label2, Label3, Label4})
        l->adjustSize();
}
