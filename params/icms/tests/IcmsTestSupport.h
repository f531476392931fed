#pragma once
// A test database with the demo plants and ICMS groups, the group list shown,
// and helpers that drive the group and item editors inside ShowModal.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "params/icms/U_Grupo_Icms.h"
#include "params/icms/U_Grupo_Icms_Detalhe.h"
#include "params/icms/U_Grupo_Icms_Item.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <functional>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace orvik::testing {

using Grupo = TF_Grupo_Icms_Detalhe;
using ItemEditor = TF_Grupo_Icms_Item;

class IcmsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *file : {"/db/demo/demo.sql", "/db/demo/params.sql"}) {
            QFile f(QStringLiteral(ORVIK_SOURCE_DIR) + file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
            exec(QString::fromUtf8(f.readAll()));
        }
        database().Execute("SELECT pkg_orvik.set_empresa($1)", {1});
    }

    void TearDown() override
    {
        if (lista)
            lista->Free();
        lista = nullptr;
        DbTest::TearDown();
    }

    TF_Grupo_Icms *abreLista()
    {
        lista = CreateForm<TF_Grupo_Icms>();
        lista->show();
        return lista;
    }

    // Moves the list to a group by its code.
    void vaiPara(int codigo) { ASSERT_TRUE(lista->MainTable->Locate("CODIGO_GRUPO_ICMS", codigo)); }

    // Opens the group editor with a list button and runs `acao` on it; the
    // editor is then left without saving.
    void noGrupo(SpeedButton *botao, const std::function<void(Grupo &)> &acao)
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &g = dynamic_cast<Grupo &>(d);
            acao(g);
            if (g.isVisible())
                fecha(g, *lista->MainTable);
        });
        botao->Click();
    }

    // Opens the item editor with a group editor button and runs `acao` on it.
    static void noItem(SpeedButton *botao, const std::function<void(ItemEditor &)> &acao)
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &ed = dynamic_cast<ItemEditor &>(d);
            acao(ed);
            if (ed.isVisible())
                fecha(ed, *ed.MainTable);
        });
        botao->Click();
    }

    static void fecha(QDialog &d, Query &q)
    {
        if (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert)
            q.Cancel();
        q.CancelUpdates();
        d.done(mrCancel);
    }

    // Saves through the editor's button; false when a check refused it.
    static bool grava(TF_DetailGrid5 &ed)
    {
        try {
            ed.B_Grava->Click();
            return true;
        } catch (const AbortException &) {
            return false;
        }
    }

    // Types into an edit as the user does and leaves it; false when the exit refused it.
    static bool digita(TDBEdit *edit, const QString &texto)
    {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, texto);
        try {
            ClearActiveControl(edit->window());
            return true;
        } catch (const AbortException &) {
            return false;
        }
    }

    static void poe(Query &q, const char *campo, const QVariant &v) { q.FieldByName(campo).SetValue(v); }

    // Saves a picture of a window next to the test binary, for a look at it.
    static void foto(QWidget &w, const QString &nome)
    {
        w.grab().save(QCoreApplication::applicationDirPath() + '/' + nome + ".png");
    }

    TF_Grupo_Icms *lista = nullptr;
};

} // namespace orvik::testing
