// The purchase order list as a user drives it: the planner of one line around
// the base date, picking a line, dragging an order to another day through the
// header rules, new/alter/delete through the order editor, printing, and the
// search dialog setting the list's parameters.
#include "OrdemCompraFixture.h"
#include "framework/testing/Pictures.h"

#include "framework/db/Errors.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/Planner.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/U_DetailGrid5.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "purchase/OrdemCompraRelatorio.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraPesquisa.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

using namespace orvik;
using purchase::testing::OrdemCompraFixture;
using purchase::testing::foto;
using purchase::testing::settle;

namespace {

// A click on a check box, on its indicator.
void clica(QWidget *b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

class ListaTest : public OrdemCompraFixture {
protected:
    void SetUp() override
    {
        OrdemCompraFixture::SetUp();
        exec("INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1);"
             "SELECT pkg_orvik.set_empresa(1);");
    }
    void TearDown() override
    {
        if (lista)
            lista->Free();
        OrdemCompraFixture::TearDown();
    }

    // Creates and shows the list as the export does.
    void abre()
    {
        lista = CreateForm<TF_OrdemCompra>();
        lista->Regras->ConsultaCNPJ = [](const QString &, const QString &, double) { return 0; };
        lista->show();
        settle();
    }

    // Orders on the planner as "number@day offset:position".
    QStringList itens()
    {
        QStringList out;
        Planner &p = *lista->DBPlanner2;
        for (int i = 0; i < p.ItemCount(); ++i)
            out << QString("%1@%2:%3")
                       .arg(p.Item(i).key.toInt())
                       .arg(QDate::currentDate().daysTo(p.Item(i).day))
                       .arg(p.Item(i).position);
        out.sort();
        return out;
    }
    int item(int numero) { return lista->DBPlanner2->FindItem(QVariant::fromValue<qlonglong>(numero)); }

    TF_OrdemCompra *lista = nullptr;
};

TEST_F(ListaTest, PlannerShowsTheLineAroundTheBaseDateColouredByState)
{
    ordem(5, 0, "AP");
    ordem(3, 0, "CA");
    ordem(4, 14, "FE");
    ordem(6, -14, "RE");
    ordem(7, 15);
    ordem(8, -2, "PE", "negociacao_mercado_futuro = 1");
    ordem(9, 1, "AC", "id_linha_producao = 2");
    abre();
    EXPECT_EQ(lista->form, "O");
    EXPECT_EQ(lista->cxDatePeriodo->Date(), QDate::currentDate());
    EXPECT_EQ(lista->DBLookupComboBox1->Text(), "Abate");
    Planner &p = *lista->DBPlanner2;
    EXPECT_EQ(p.Start(), QDate::currentDate().addDays(-14));
    EXPECT_EQ(p.End(), QDate::currentDate().addDays(14));
    EXPECT_EQ(p.FirstVisibleDay(), QDate::currentDate());
    // Two orders on one day take positions 0 and 1 by number.
    EXPECT_EQ(itens(), QStringList({"3@0:0", "4@14:0", "5@0:1", "6@-14:0", "8@-2:0"}));
    EXPECT_EQ(p.Item(item(3)).fontColor, QColor(255, 0, 255));
    EXPECT_EQ(p.Item(item(4)).fontColor, QColor(255, 0, 0));
    EXPECT_EQ(p.Item(item(5)).fontColor, QColor(0, 0, 255));
    EXPECT_EQ(p.Item(item(6)).fontColor, QColor(0, 128, 0));
    EXPECT_EQ(p.Item(item(8)).fontColor, QColor(0, 0, 0));
    EXPECT_TRUE(p.Item(item(8)).text.contains("background-color:#FFF493\"><b><font color=\"#000000\">Mercado Futuro"));
    // Without forecast closing the button is hidden and no item is grey; the
    // state buttons wait for the state steps.
    EXPECT_TRUE(lista->btnFecharPrevisao->isHidden());
    EXPECT_FALSE(p.Item(item(3)).background.isValid());
    for (QWidget *b : {lista->SpeedButton1, lista->SpeedButton2, lista->SpeedButton3, lista->SpeedButton4})
        EXPECT_FALSE(b->isEnabled());
    foto(*lista, "ordem_compra_lista");

    // A new base date alone does not search ...
    lista->cxDatePeriodo->SetDate(QDate::currentDate().addDays(20));
    settle();
    EXPECT_EQ(itens().size(), 5);
    // ... picking another line does, at once.
    lista->DBLookupComboBox1->showPopup();
    QTest::keyClick(lista->DBLookupComboBox1->view(), Qt::Key_End);
    QTest::keyClick(lista->DBLookupComboBox1->view(), Qt::Key_Return);
    settle();
    EXPECT_EQ(lista->DBLookupComboBox1->Text(), "Abate 2");
    EXPECT_EQ(p.Start(), QDate::currentDate().addDays(6));
    EXPECT_TRUE(itens().isEmpty());
    lista->cxDatePeriodo->SetDate(QDate::currentDate());
    lista->B_Localiza->Click();
    EXPECT_EQ(itens(), QStringList({"9@1:0"}));
}

TEST_F(ListaTest, ClosedForecastGreysTheDayAndNamesTheButton)
{
    exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET utiliza_fechamento_previsao = 1;"
         "INSERT INTO orvik_pec.previsao_escala_abate (id_linha_producao, data_abate, situacao) "
         "VALUES (1, CURRENT_DATE, 'F')");
    ordem(1, 0);
    ordem(2, 1);
    abre();
    Planner &p = *lista->DBPlanner2;
    EXPECT_FALSE(lista->btnFecharPrevisao->isHidden());
    EXPECT_EQ(p.Item(item(1)).background, QColor(240, 240, 240));
    EXPECT_FALSE(p.Item(item(2)).background.isValid());
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
    EXPECT_EQ(lista->btnFecharPrevisao->text(), "&Reabrir Previsão Abate");
    EXPECT_EQ(lista->btnFecharPrevisao->toolTip(), "Reabrir previsão de Escala de Abate por linha");
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 2));
    EXPECT_EQ(lista->btnFecharPrevisao->text(), "&Fechar Previsão Abate");
    // Choosing an item makes its order the current row.
    p.SetSelected(item(1));
    EXPECT_EQ(lista->MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").AsInteger(), 1);

    // A line without orders: nothing to plan, and the button offers to reopen.
    exec("DELETE FROM orvik_pec.ordem_compra_gado");
    lista->B_Localiza->Click();
    EXPECT_EQ(p.ItemCount(), 0);
    EXPECT_EQ(lista->btnFecharPrevisao->text(), "&Reabrir Previsão Abate");
}

// A drop writes the slaughter date through the header rules at once; a day
// outside DIAS_LIMITE_ABATE (5 here) is refused and nothing is written.
TEST_F(ListaTest, DraggingAnOrderWritesItsSlaughterDateThroughTheRules)
{
    ordem(1, 0);
    ordem(2, 3);
    exec("UPDATE orvik_pec.ordem_compra_gado SET data_embarque = CURRENT_DATE");
    abre();
    MessageScript script;
    Planner &p = *lista->DBPlanner2;
    EXPECT_TRUE(p.MoveItem(item(1), QDate::currentDate().addDays(3)));
    EXPECT_EQ(scalar("SELECT data_abate - CURRENT_DATE FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
              "3");
    EXPECT_EQ(scalar("SELECT data_embarque - CURRENT_DATE FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
              "0");
    EXPECT_FALSE(lista->MainTable->UpdatesPending());
    // It takes the next free position of its new day.
    settle();
    EXPECT_EQ(p.Item(item(1)).day, QDate::currentDate().addDays(3));
    EXPECT_EQ(p.Item(item(1)).position, 1);
    EXPECT_TRUE(script.shown().empty());

    const QString limites = QDate::currentDate().addDays(-5).toString("dd/MM/yyyy") + " A " +
                            QDate::currentDate().addDays(5).toString("dd/MM/yyyy");
    EXPECT_FALSE(p.MoveItem(item(1), QDate::currentDate().addDays(6)));
    EXPECT_EQ(script.texts(), QStringList({"A Data do Abate deve estar entre: " + limites}));
    EXPECT_EQ(scalar("SELECT data_abate - CURRENT_DATE FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
              "3");
    EXPECT_EQ(lista->MainTable->State(), DataSetState::Browse);
    EXPECT_FALSE(lista->MainTable->UpdatesPending());
    EXPECT_EQ(lista->MainTable->FieldByName("Data Abate").AsDateTime().date(), QDate::currentDate().addDays(3));
    EXPECT_EQ(p.Item(item(1)).day, QDate::currentDate().addDays(3));
}

// New, alter and delete open the order editor over MainTable.
TEST_F(ListaTest, NewAlterDeleteGoThroughTheOrderEditor)
{
    ordem(1, 0);
    abre();
    MessageScript script;
    ModalScript modal;
    Query &t = *lista->MainTable;
    QPointer<TF_OrdemCompraDetalhe> editor;
    modal.then([&](QDialog &d) {
        editor = qobject_cast<TF_OrdemCompraDetalhe *>(&d);
        ASSERT_TRUE(editor);
        // A new order's defaults, then the rancher and property the user gives.
        EXPECT_EQ(t.State(), DataSetState::Insert);
        EXPECT_EQ(t.FieldByName("Situação").AsString(), "PE");
        EXPECT_EQ(t.FieldByName("VALOR_ICMS").AsInteger(), 1);
        EXPECT_EQ(t.FieldByName("Peso Morto").AsInteger(), 1);
        EXPECT_EQ(t.FieldByName("ID_LINHA_PRODUCAO").AsInteger(), 1);
        t.FieldByName("Código Pecuarista").SetAsInteger(110);
        t.FieldByName("ID_ENTIDADE_PROPRIETARIO").SetAsInteger(10);
        t.FieldByName("ID_PECUARISTA").SetAsInteger(10);
        t.FieldByName("ID_PROPRIEDADE_RURAL").SetAsInteger(100);
        t.FieldByName("NUMERO_CAR").SetAsString("CAR-100");
        t.FieldByName("Código Moeda").SetAsInteger(1);
        editor->B_Grava->Click();
    });
    lista->B_Novo->Click();
    EXPECT_TRUE(editor.isNull()); // released after the operation
    EXPECT_EQ(scalar("SELECT situacao || ' ' || valor_icms || ' ' || peso_morto FROM orvik_pec.ordem_compra_gado "
                     "WHERE id_ordem_compra_gado = 1000"),
              "PE 1.00 1");
    EXPECT_GE(item(1000), 0);

    // A double click on an order alters it.
    modal.then([&](QDialog &d) {
        EXPECT_EQ(t.FieldByName("ID_ORDEM_COMPRA_GADO").AsInteger(), 1);
        t.FieldByName("CABECA").SetAsInteger(44);
        static_cast<TF_DetailGrid5 &>(d).B_Grava->Click();
    });
    lista->reposicionar_calendario = false;
    lista->DBPlanner2->OnItemDblClick(item(1));
    EXPECT_TRUE(lista->reposicionar_calendario);
    EXPECT_EQ(scalar("SELECT cabeca FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"), "44");
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();

    // Delete asks first; the order leaves the table and the planner.
    ASSERT_TRUE(t.Locate("ID_ORDEM_COMPRA_GADO", 1));
    script.answer(mrYes);
    lista->B_Exclui->Click();
    EXPECT_EQ(script.texts(), QStringList({"Deseja excluir registro?"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"), "0");
    EXPECT_LT(item(1), 0);
    EXPECT_GE(item(1000), 0);
}

TEST_F(ListaTest, PrintShowsTheOrderReportInThePreview)
{
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi Gordo')");
    ordem(1, 0);
    exec("INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
         "id_especie_gado, quantidade, peso_medio, valor_arroba) VALUES (1, 1, 1, 10, 18, 310)");
    abre();
    ModalScript modal;
    int paginas = -1;
    modal.then([&](QDialog &d) {
        paginas = static_cast<TF_Preview &>(d).ppViewer1->PageCount();
        d.done(mrCancel);
    });
    lista->B_Print->Click();
    ASSERT_EQ(modal.shown().size(), 1u);
    EXPECT_EQ(modal.shown()[0].className, "TF_Preview");
    EXPECT_EQ(paginas, 1);
    // The report's queries are closed again.
    EXPECT_FALSE(lista->Relatorio->Q_Relatorio->Active());
}

class PesquisaTest : public ListaTest {
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi Gordo');
)SQL");
        ordem(1, 0, "PE");
        ordem(2, 1, "FE", "data_fechamento = LOCALTIMESTAMP(0)");
        ordem(3, 2, "AP", "id_entidade_proprietario = 11, id_propriedade_rural = 101, id_entidade_acessor = NULL");
        ordem(4, -40, "PE");
        abre();
        p = lista->F_OrdemCompraPesquisa;
        lista->B_Pesquisa_Principal->Click();
        settle();
    }
    QStringList listadas()
    {
        QStringList out;
        Query &t = *lista->MainTable;
        for (t.First(); !t.Eof(); t.Next())
            out << t.FieldByName("ID_ORDEM_COMPRA_GADO").AsString();
        out.sort();
        return out;
    }
    // Gives an edit a code and leaves it, as the user does.
    void codigo(TNumEdit *e, double valor)
    {
        e->SetValue(valor);
        e->Leave();
    }
    TF_OrdemCompraPesquisa *p = nullptr;
};

TEST_F(PesquisaTest, SetsTheListParametersFromItsPages)
{
    ASSERT_TRUE(p->isVisible());
    EXPECT_TRUE(p->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(p->RadioGroup1->isEnabled());
    EXPECT_EQ(p->RadioGroup1->ItemIndex(), 1);
    foto(*p, "ordem_compra_pesquisa");

    // Default ticks: pending, closed and received, no date filter.
    p->SpeedButton1->Click();
    EXPECT_EQ(listadas(), QStringList({"1", "2", "4"}));

    // The adviser filter, and a code that is no adviser.
    MessageScript script;
    codigo(p->NumEdit4, 120);
    EXPECT_EQ(p->Label6->text(), "Assessor Vinte");
    p->CheckBox5->SetChecked(true);
    p->SpeedButton1->Click();
    EXPECT_EQ(listadas(), QStringList({"1", "2", "4"}));
    codigo(p->NumEdit4, 110);
    EXPECT_EQ(script.texts(), QStringList({"O Código selecionado não é um assessor válido! "}));
    EXPECT_EQ(p->NumEdit4->Value(), 0);
    EXPECT_TRUE(p->Label6->text().isEmpty());
    p->SpeedButton1->Click();
    EXPECT_EQ(listadas(), QStringList({"1", "2", "3", "4"}));

    // A rancher of a settlement's note greys out the order's rancher.
    codigo(p->NumEdit1, 111);
    EXPECT_FALSE(p->NumEdit5->isEnabled());
    EXPECT_FALSE(p->SpeedButton3->isEnabled());
    codigo(p->NumEdit1, 0);
    EXPECT_EQ(p->Label8->text(), "<Todos>");
    EXPECT_TRUE(p->NumEdit5->isEnabled());
    codigo(p->NumEdit5, 111);
    EXPECT_FALSE(p->NumEdit1->isEnabled());
    p->SpeedButton1->Click();
    EXPECT_EQ(listadas(), QStringList({"3"}));
    codigo(p->NumEdit5, 0);

    // Closed today, by the closing date.
    clica(p->CheckBox7);
    EXPECT_TRUE(p->RadioGroup1->isEnabled());
    EXPECT_EQ(p->cxDateEdit1->Date(), QDate::currentDate());
    p->RadioGroup1->SetItemIndex(2);
    p->SpeedButton1->Click();
    EXPECT_EQ(listadas(), QStringList({"2"}));
    clica(p->CheckBox7);
    EXPECT_TRUE(p->cxDateEdit1->text().remove('/').trimmed().isEmpty());

    // By number; and with no state ticked nothing is listed.
    p->NumEdit6->SetValue(4);
    p->SpeedButton1->Click();
    EXPECT_EQ(listadas(), QStringList({"4"}));
    p->NumEdit6->SetValue(0);
    for (TCheckBox *c : {p->CheckBox1, p->CheckBox2, p->CheckBox3, p->CheckBox4, p->CheckBox5, p->CheckBox6})
        c->SetChecked(false);
    p->SpeedButton1->Click();
    EXPECT_TRUE(listadas().isEmpty());
}

} // namespace
