#pragma once
// The title list and its editor as the callers open them, on the payables
// fixture: helpers that act as a user does (typing, a step whose refusal
// stops silently, "No" to the save question) and the opening of a title
// through the list's "&Altera".
#include "TituloPagarFixture.h"

#include "framework/db/DataSource.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBComboBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

using namespace orvik;

namespace payables::testing {

inline void foto(QWidget &w, const QString &nome)
{
    const QString pasta = qEnvironmentVariable("ORVIK_TEST_PICTURES");
    if (pasta.isEmpty())
        return;
    // Panels shown or hidden just before take their places first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    w.grab().save(QDir(pasta).filePath(nome + ".png"));
}

// Types into an edit as a user does (the whole text replaced).
inline void digita(QLineEdit *w, const QString &texto)
{
    w->setFocus();
    w->selectAll();
    QTest::keyClicks(w, texto);
}

// Runs a step as a user action runs it: a refusal shows its message and stops silently.
inline void usuario(const std::function<void()> &passo)
{
    Guard(passo);
}

// Leaving the editor without saving: "No" to the question about changed data.
inline std::optional<int> naoGrava(const ShownMessage &m)
{
    if (m.text == TF_DetailGrid5::tr("Dados alterados. Deseja gravar o registro?"))
        return mrNo;
    return std::nullopt;
}

class EditorTituloTest : public TituloPagarTest {
protected:
    void TearDown() override
    {
        if (lista)
            lista->Free();
        lista = nullptr;
        TituloPagarTest::TearDown();
    }

    TF_Titulo_Pagar &cria()
    {
        Entra();
        lista = CreateForm<TF_Titulo_Pagar>();
        F_Titulo_Pagar = lista;
        lista->Q_Empresa->Open();
        return *lista;
    }

    // Opens `chave` through the list's "&Altera" and hands the editor to `acao`.
    void altera(qint64 chave, const std::function<void(TF_Titulo_Pagar_Detalhe &)> &acao)
    {
        lista->AbreTitulos(chave, 0, "S", "S", "S");
        ASSERT_FALSE(lista->Q_TituloPagar->IsEmpty());
        ModalScript modal;
        modal.then([&acao](QDialog &d) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe &>(d);
            acao(e);
            if (e.isVisible())
                e.done(mrCancel);
        });
        lista->B_Altera->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
    }

    // The list as the returns wizard sets it: company 1, supplier 100 and `valor`.
    void devolucao(double valor)
    {
        lista->utiliza_devolucao = true;
        lista->v_EmpresaDevolucao = 1;
        lista->v_ClienteDevolucao = 100;
        lista->v_ValorDevolucao = valor;
    }

    TF_Titulo_Pagar *lista = nullptr;
};

} // namespace payables::testing
