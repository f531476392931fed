#pragma once
// A shown, active window for driving controls with keys and clicks, and a
// products table to bind them to.
#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/testing/DbTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}'; }
inline void PrintTo(const QVariant &v, std::ostream *os) { *os << v.typeName() << '(' << v.toString().toStdString() << ')'; }

namespace orvik::testing {

// A window whose first control, `parking`, takes the focus when it shows, so
// the controls under test start unfocused.
class Window : public QWidget {
public:
    Window()
    {
        new QVBoxLayout(this);
        parking = add(new QLineEdit);
        resize(420, 360);
    }
    template <class W>
    W *add(W *w)
    {
        layout()->addWidget(w);
        return w;
    }
    // Shows the window and makes it the active one, so focus events flow.
    void showActive()
    {
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        parking->setFocus();
    }
    QLineEdit *parking;
};

// A click on a check box or radio button, on its indicator.
inline void clickButton(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Lets queued work run (a refused exit takes the focus back that way).
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

inline void focusOn(QWidget *w)
{
    w->setFocus(Qt::TabFocusReason);
    settle();
}

// Moves the focus on as the Tab key does.
inline void tabFrom(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Tab);
    settle();
}

// A products table: a query over it with cached updates, and its data source.
class ProductsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("CREATE TABLE grupo (id int primary key, descricao varchar(30))");
        exec("INSERT INTO grupo VALUES (1, 'Bovinos'), (2, 'Suínos'), (3, 'Aves')");
        exec("CREATE TABLE produto (id int primary key, nome varchar(20), preco numeric(12,2), ativo char(1),"
             " data date, tipo char(1), grupo int, obs text)");
        exec("INSERT INTO produto VALUES"
             " (1, 'Picanha', 1234.5, '1', DATE '2024-03-05', 'A', 1, 'linha 1'),"
             " (2, 'Alcatra', 10, '0', NULL, 'I', 2, NULL),"
             " (3, 'Fraldinha', NULL, NULL, DATE '2023-12-31', NULL, NULL, NULL)");
        database();
        products.SQL.SetText("select id, nome, preco, ativo, data, tipo, grupo, obs from produto order by id");
        products.CachedUpdates = true;
        products.UpdateObject = &update;
        update.ModifySQL.SetText("update produto set nome = :NOME, preco = :PRECO, ativo = :ATIVO, data = :DATA,"
                                 " tipo = :TIPO, grupo = :GRUPO, obs = :OBS where id = :OLD_ID");
        source.SetDataSet(&products);
        products.Open();
    }
    void TearDown() override
    {
        products.Close();
        DbTest::TearDown();
    }
    Field &field(const char *name) { return products.FieldByName(name); }
    // A control of `w` bound to a field of the products.
    template <class C>
    C *bound(Window &w, C *control, const char *fieldName)
    {
        w.add(control);
        control->SetDataSource(&source);
        control->SetDataField(fieldName);
        return control;
    }

    Query products;
    UpdateSql update;
    DataSource source;
};

} // namespace orvik::testing
