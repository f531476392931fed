#pragma once
// A test database with the demo plants, the parameters list shown, and the
// helpers that drive its editor inside ShowModal.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "params/U_ParametrosCompraGado.h"
#include "params/U_ParametrosCompraGadoDetalhe.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <functional>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QVariant &v, std::ostream *os) { *os << v.typeName() << '(' << v.toString().toStdString() << ')'; }

namespace orvik::testing {

using Editor = TF_ParametrosCompraGadoDetalhe;

class ParamsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        database();
        for (const char *file : {"/db/demo/demo.sql", "/db/demo/params.sql"}) {
            QFile f(QStringLiteral(ORVIK_SOURCE_DIR) + file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
            exec(QString::fromUtf8(f.readAll()));
        }
    }

    void TearDown() override
    {
        delete lista;
        lista = nullptr;
        DbTest::TearDown();
    }

    // The list window, shown as the export shows it.
    TF_ParametrosCompraGado *abreLista()
    {
        lista = CreateForm<TF_ParametrosCompraGado>();
        lista->show();
        return lista;
    }

    // Opens the editor with one of the list's buttons and runs `acao` on it
    // while it is shown; an editor still open afterwards is left without
    // saving.
    void noEditor(SpeedButton *botao, const std::function<void(Editor &)> &acao)
    {
        ModalScript modal;
        bool mostrado = false;
        modal.then([&](QDialog &d) {
            mostrado = true;
            auto &ed = dynamic_cast<Editor &>(d);
            acao(ed);
            if (ed.isVisible())
                fecha(ed);
        });
        botao->Click();
        EXPECT_TRUE(mostrado) << "the editor was not shown";
    }

    static void fecha(Editor &ed)
    {
        Query *q = ed.MainTable;
        if (q && (q->State() == DataSetState::Edit || q->State() == DataSetState::Insert))
            q->Cancel();
        ed.done(mrCancel);
    }

    // Saves through the editor's button; false when the save was refused.
    static bool grava(Editor &ed)
    {
        try {
            ed.B_Grava->Click();
            return true;
        } catch (const AbortException &) {
            return false;
        }
    }

    // Types into an edit as the user does and leaves it.
    static void digita(TDBEdit *edit, const QString &texto)
    {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, texto);
        ClearActiveControl(edit);
    }

    // Chooses an item of a radio group as a click would.
    static void escolhe(TRadioGroup *grupo, int item)
    {
        const auto botoes = grupo->findChildren<QAbstractButton *>();
        ASSERT_LT(item, botoes.size());
        botoes[item]->click();
    }

    QString valor(const QString &sql) { return scalar(sql); }

    TF_ParametrosCompraGado *lista = nullptr;
};

} // namespace orvik::testing
