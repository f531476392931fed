#pragma once
// The note windows' world: the incoming-note fixture with the user allowed on
// company 1 (the current company), its ICMS group set, the library's lookup,
// and helpers to drive windows through ShowModal and to keep pictures when the
// run asks for them.
#include "NotasTestSupport.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/testing/FormTest.h"   // the texts printed by the checks
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "notes_in/U_NotaEntrada.h"
#include "notes_in/U_NotaEntradaDetalhe.h"

#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>


namespace notas_teste {

inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Saves a picture of a window into ORVIK_TEST_PICTURES, when set.
inline void foto(QWidget &w, const QString &nome)
{
    const QString pasta = qEnvironmentVariable("ORVIK_TEST_PICTURES");
    if (!pasta.isEmpty())
        w.grab().save(QDir(pasta).filePath(nome + ".png"));
}

class JanelaTest : public NotasTest {
protected:
    void SetUp() override
    {
        NotasTest::SetUp();
        exec("INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1), (session_user, 2);"
             "INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) "
             "VALUES (1, 1, 'Gado');"
             "UPDATE orvik_pec.parametros SET sequencial_grupo_icms = 1;"
             "UPDATE orvik_pec.parametros SET observacao_corpo_nota = 'Corpo', observacao_adicional = 'Adicional' "
             "WHERE codigo_empresa = 1");
        // The current company is a setting of the session of "Data_Base".
        orvik::Query empresa;
        empresa.SQL.SetText("SELECT pkg_orvik.set_empresa(1)");
        empresa.Open();
        F_PesquisaGlobal5 = orvik::CreateForm<TF_PesquisaGlobal5>();
        pesquisa.reset(F_PesquisaGlobal5);
    }
    void TearDown() override
    {
        if (lista)
            lista->Free();
        lista = nullptr;
        pesquisa.reset();
        F_PesquisaGlobal5 = nullptr;
        NotasTest::TearDown();
    }

    // Clicks `botao` of the list (which opens the note editor) and runs `acao`
    // in the editor; an editor still open afterwards is closed.
    void noEditor(orvik::SpeedButton *botao, const std::function<void(TF_NotaEntradaDetalhe &)> &acao)
    {
        orvik::ModalScript modal;
        bool mostrado = false;
        modal.then([&](QDialog &d) {
            mostrado = true;
            auto &ed = dynamic_cast<TF_NotaEntradaDetalhe &>(d);
            settle();
            acao(ed);
            if (ed.isVisible())
                ed.Close();
        });
        modal.fallback = [](QDialog &d) { d.done(orvik::mrCancel); };
        botao->Click();
        EXPECT_TRUE(mostrado) << "the editor was not shown";
    }
    // The list's current note through "&Altera".
    void noEditor(const std::function<void(TF_NotaEntradaDetalhe &)> &acao) { noEditor(lista->B_Altera, acao); }

    // Clicks `botao` (a button or menu item of the editor) and runs `acao` in
    // the record dialog it shows; what the dialog left unsaved is dropped and
    // a dialog still open is cancelled.
    template <class Dialogo>
    void noDialogo(QObject *botao, const std::function<void(Dialogo &)> &acao)
    {
        orvik::ModalScript modal;
        bool mostrado = false;
        modal.then([&](QDialog &d) {
            mostrado = true;
            auto &dialogo = dynamic_cast<Dialogo &>(d);
            settle();
            acao(dialogo);
            if (dialogo.isVisible() && dialogo.MainTable) {
                orvik::Query &q = *dialogo.MainTable;
                if (q.State() != orvik::DataSetState::Browse)
                    q.Cancel();
                if (q.UpdatesPending())
                    q.CancelUpdates();
                dialogo.done(orvik::mrCancel);
            }
        });
        if (auto *b = qobject_cast<orvik::SpeedButton *>(botao))
            b->Click();
        else if (auto *m = qobject_cast<orvik::MenuItem *>(botao))
            m->Click();
        EXPECT_TRUE(mostrado) << "the dialog was not shown";
    }

    // Creates and shows the list as the export does.
    TF_NotaEntrada *abre()
    {
        lista = orvik::CreateForm<TF_NotaEntrada>();
        lista->show();
        settle();
        return lista;
    }

    // Runs a step that may refuse; the message shown ("" when none).
    static QString mensagem(const std::function<void()> &passo)
    {
        orvik::MessageScript script;
        try {
            passo();
        } catch (const orvik::AbortException &) {
        }
        return script.last() ? script.last()->text : QString();
    }

    // Selects the listed notes of these numbers, in this order.
    void seleciona(std::initializer_list<int> numeros)
    {
        lista->DBGrid1->clearSelection();
        for (int n : numeros) {
            ASSERT_TRUE(lista->MainTable->Locate("NOTA_ENTRADA", n));
            const int linha = lista->DBGrid1->Model()->RowOfRecNo(lista->MainTable->RecNo());
            lista->DBGrid1->selectionModel()->select(lista->DBGrid1->model()->index(linha, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Numbers listed, in number order.
    QStringList numeros()
    {
        QStringList out;
        orvik::Query &q = *lista->MainTable;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("NOTA_ENTRADA").AsString();
        out.sort();
        return out;
    }

    TF_NotaEntrada *lista = nullptr;
    std::unique_ptr<TF_PesquisaGlobal5> pesquisa;
};

} // namespace notas_teste
