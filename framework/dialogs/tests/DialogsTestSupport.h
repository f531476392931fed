#pragma once
// A test database with a small table of candidates for the dialogs, and the
// helpers to drive a dialog inside ShowModal.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/testing/DbTest.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QApplication>
#include <QTest>
#include <ostream>


namespace orvik::testing {

class DialogsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        database();
        exec("CREATE TABLE public.animal (codigo integer PRIMARY KEY, descricao varchar(40), "
             "abate date, ativo integer, peso numeric(10,2))");
        exec("INSERT INTO public.animal VALUES "
             "(1, 'Boi gordo', DATE '2024-01-05', 1, 510.5), "
             "(2, 'Vaca', DATE '2024-01-31', 1, 420), "
             "(3, 'Novilho', DATE '2024-02-01', 0, 380), "
             "(4, 'Boi D''Agua', DATE '2023-12-31', 1, 600), "
             "(5, 'Bezerro', NULL, 0, NULL)");
    }

    // The statement of the candidates as the windows pass it.
    static QString animais()
    {
        return QStringLiteral("SELECT codigo, descricao \"Descrição\", abate, ativo FROM public.animal");
    }

    int count(const QString &sql) { return scalar(sql).toInt(); }
};

// Values of one field over every row of an open query, in order.
inline QStringList columnValues(Query &q, const QString &field)
{
    QStringList out;
    for (int r = 1; r <= q.RecordCount(); ++r)
        out << q.ValueAt(r, q.FieldByName(field)).toString();
    return out;
}

} // namespace orvik::testing
