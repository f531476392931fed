#pragma once
// A products table to bind the controls under test to (the window, keys and
// clicks are the shared form-test support's).
#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/testing/DbTest.h"
#include "framework/testing/FormTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <ostream>

namespace orvik::testing {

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
