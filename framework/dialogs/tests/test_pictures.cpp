// Each dialog as the user sees it: rendered while shown, every visible
// control inside the window and not covered by a sibling. With
// ORVIK_TEST_PICTURES naming a folder the pictures are saved there for a look.
#include "DialogsTestSupport.h"

#include "framework/dialogs/U_FiltroGlobal.h"
#include "framework/dialogs/U_FiltroGlobal2.h"
#include "framework/dialogs/U_LoginOrdemCompra.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/dialogs/U_PesquisaGlobal5Report.h"
#include "framework/ui/U_EntryGrid5.h"

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Named controls that are shown but lie outside the window or overlap a
// shown sibling.
QStringList misplaced(QWidget *window)
{
    QStringList out;
    const QRect area = window->rect();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || !w->isVisible() || w->window() != window)
            continue;
        const QRect r(w->mapTo(window, QPoint()), w->size());
        if (!area.contains(r))
            out << w->objectName() + " outside";
        for (QWidget *s : w->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (s != w && s->isVisible() && !s->objectName().isEmpty() && w->objectName() < s->objectName()
                && s->geometry().intersects(w->geometry()) && !qobject_cast<QTabWidget *>(w->parentWidget()))
                out << w->objectName() + " over " + s->objectName();
    }
    return out;
}

void picture(QDialog &d, const QString &name)
{
    settle();
    const QImage img = d.grab().toImage();
    EXPECT_FALSE(img.isNull()) << name.toStdString();
    EXPECT_EQ(misplaced(&d), QStringList()) << name.toStdString();
    SavePicture(img, name);
}

class PicturesTest : public DialogsTest {};

TEST_F(PicturesTest, Lookups)
{
    ModalScript modal;
    std::unique_ptr<TF_PesquisaGlobal5> f5(CreateForm<TF_PesquisaGlobal5>());
    modal.then([&](QDialog &d) {
        f5->Word_Search->setText("o");
        f5->B_Localiza->Click();
        picture(d, "pesquisa5");
    });
    f5->Open(animais(), 1, 2, 3, pgWordSearch, "codigo");

    std::unique_ptr<TF_PesquisaGlobal2> f2(CreateForm<TF_PesquisaGlobal2>());
    modal.then([&](QDialog &d) { picture(d, "pesquisa2"); });
    f2->Open(animais(), 1, 2, 1, pgWordSearch);

    std::unique_ptr<TF_PesquisaGlobal> f1(CreateForm<TF_PesquisaGlobal>());
    f1->Query->SQL.SetText("SELECT codigo, descricao FROM public.animal WHERE UPPER(descricao) LIKE :WordSearch");
    f1->WordSearch = true;
    modal.then([&](QDialog &d) { picture(d, "pesquisa"); });
    f1->Open();

    std::unique_ptr<TF_PesquisaGlobal5Report> fr(CreateForm<TF_PesquisaGlobal5Report>());
    fr->parametrosPesquisa.Sql =
        "SELECT 0 SEL, codigo, descricao \"Descrição\", abate \"Abate\", ativo FROM public.animal ORDER BY codigo";
    fr->parametrosPesquisa.utilizaMultiplasSelecao = true;
    modal.then([&](QDialog &d) {
        fr->chkInativos->click();
        fr->b_InverterSelecao->Click();
        fr->Query->SetRecNo(2);
        picture(d, "pesquisa5report");
    });
    fr->Open();
}

TEST_F(PicturesTest, FiltersAndLogin)
{
    InstalaDialogoFiltro(FabricaFiltroGlobal2());
    std::unique_ptr<TF_EntryGrid5> list(CreateForm<TF_EntryGrid5>());
    list->MainTable->SQL.Assign({"SELECT * FROM (", "SELECT codigo, descricao, abate FROM public.animal", ") X"});
    list->show();
    settle();
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal2 &>(d);
        for (const auto &[campo, op, valor] : std::vector<std::tuple<QString, QString, QString>>{
                 {"abate", "ENTRE", "01/01/2024"}, {"descricao", "CONTENDO", "boi"}}) {
            f.Q_Criterio->Append();
            f.Q_Criterio->FieldByName("CAMPO").SetAsString(campo);
            f.Q_Criterio->FieldByName("OPERADOR").SetAsString(op);
            f.Q_Criterio->FieldByName("VALOR1").SetAsString(valor);
            f.Q_Criterio->Post();
        }
        picture(d, "filtro2");
    });
    list->B_Filtro->Click();

    Query table;
    table.SQL.SetText("SELECT * FROM ( SELECT codigo, descricao, abate FROM public.animal) X");
    table.Open();
    std::unique_ptr<TF_FiltroGlobal> older(CreateForm<TF_FiltroGlobal>());
    older->SQL_MAINTABLE = "SELECT codigo, descricao, abate FROM public.animal";
    older->Criterio = {{ItemCriterio::Condicao, "descricao", "CONTENDO", "boi", {}},
                       {ItemCriterio::E},
                       {ItemCriterio::Condicao, "abate", "ENTRE", "01/01/2024", "31/01/2024"}};
    older->SetOrdem({"abate desc"});
    modal.then([&](QDialog &d) {
        picture(d, "filtro");
        older->PageControl1->setCurrentIndex(1);
        picture(d, "filtro_classificacao");
    });
    older->Filtro(table, false);

    std::unique_ptr<TF_LoginOrdemCompra> login(CreateForm<TF_LoginOrdemCompra>());
    modal.then([&](QDialog &d) {
        login->Edit2->setText("segredo");
        picture(d, "login");
    });
    login->ShowModal();
}

} // namespace
