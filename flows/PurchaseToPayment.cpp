#include "flows/PurchaseToPayment.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_LoginOrdemCompra.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Modal.h"
#include "purchase/U_AlcadaCompraDiaria.h"
#include "purchase/U_AlcadaCompraDiariaDetalhe.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraItens.h"

#include <QDialog>
#include <QLocale>
#include <QTest>
#include <memory>

using namespace orvik;

namespace flows {

namespace {

QString numero(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2).remove('.'); }

// The lookup dialog the library shares, while a window needs it.
struct Pesquisa {
    TF_PesquisaGlobal5 *anterior = F_PesquisaGlobal5;
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    Pesquisa()
    {
        if (!F_PesquisaGlobal5) {
            propria.reset(CreateForm<TF_PesquisaGlobal5>());
            F_PesquisaGlobal5 = propria.get();
        }
    }
    ~Pesquisa()
    {
        if (propria)
            F_PesquisaGlobal5 = anterior;
    }
};

// The order list as the buyer opens it, on the order.
struct ListaOrdens {
    Pesquisa pesquisa;
    TF_OrdemCompra *w = CreateForm<TF_OrdemCompra>();
    ListaOrdens()
    {
        w->show();
        Assenta();
    }
    ~ListaOrdens() { w->Free(); }
    void localiza(const QString &passo, int ordem)
    {
        if (!w->MainTable->Locate("ID_ORDEM_COMPRA_GADO", ordem)) {
            w->B_Localiza->Click();
            if (!w->MainTable->Locate("ID_ORDEM_COMPRA_GADO", ordem))
                throw Recusa(passo, QStringLiteral("a ordem %1 não está na lista").arg(ordem));
        }
    }
};

// The order editor opened by `botao` of the list; `passo` runs inside it.
void noEditor(const QString &nome, SpeedButton *botao, const std::function<void(TF_OrdemCompraDetalhe &)> &passo)
{
    ModalScript modal;
    bool aberto = false;
    std::exception_ptr erro;
    modal.then([&](QDialog &d) {
        auto *e = qobject_cast<TF_OrdemCompraDetalhe *>(&d);
        if (!e)
            return;
        aberto = true;
        Assenta();
        try {
            passo(*e);
        } catch (...) {
            erro = std::current_exception();
            e->Cancela();
        }
        if (e->isVisible())
            e->done(mrCancel);
    });
    botao->Click();
    if (erro)
        std::rethrow_exception(erro);
    if (!aberto)
        throw Recusa(nome, QStringLiteral("o editor da ordem não abriu"));
}

void grava(const QString &passo, Respostas &r, TF_OrdemCompraDetalhe &e)
{
    Executa(passo, r, [&] { e.B_Grava->Click(); });
    if (e.isVisible() && e.MainTable && e.MainTable->State() != DataSetState::Browse)
        throw Recusa(passo, QStringLiteral("o editor não gravou"), r.Textos());
}

void lancaItem(const QString &passo, Respostas &r, TF_OrdemCompraDetalhe &e, const ItemCompra &item)
{
    ModalScript modal;
    std::exception_ptr erro;
    modal.then([&](QDialog &d) {
        auto &dlg = static_cast<TF_OrdemCompraItens &>(d);
        Assenta();
        try {
            if (!item.raca.isEmpty())
                Preenche(passo, dlg.DBEdit5, item.raca);
            Preenche(passo, dlg.DBEdit1, QString::number(item.especie));
            Preenche(passo, dlg.DBEdit2, QString::number(item.cabecas));
            Preenche(passo, dlg.DBEdit3, numero(item.pesoMedio));
            Preenche(passo, dlg.DBEdit4, numero(item.valorUnitario));
            const QList<QAbstractButton *> formas = dlg.DBRadioGroup1->findChildren<QAbstractButton *>();
            if (formas.size() == 2)
                formas.at(item.forma == QLatin1String("PR") ? 1 : 0)->click();
            Executa(passo, r, [&] { dlg.B_Grava->Click(); });
            if (dlg.isVisible())
                throw Recusa(passo, QStringLiteral("o item não foi gravado"), r.Textos());
        } catch (...) {
            erro = std::current_exception();
            if (dlg.isVisible())
                dlg.done(mrCancel);
        }
    });
    e.SpeedButton6->Click();
    if (erro)
        std::rethrow_exception(erro);
}

void lancaParcela(const QString &passo, Respostas &r, TF_OrdemCompraDetalhe &e, const ParcelaCompra &p)
{
    e.pageControlItens->setCurrentWidget(e.tabFormaPagamento);
    Assenta();
    Executa(passo, r, [&] {
        e.SpeedButton15->Click();
        Query &q = *e.Q_Forma_Pagamento;
        q.FieldByName("Código").SetAsInteger(p.forma);
        e.view_FormaPagamentoCodigoPropertiesEditValueChanged(p.forma);
        q.FieldByName("ESPECIE_TITULO").SetAsString(p.especieTitulo);
        e.view_FormaPagamentoEspeciePropertiesEditValueChanged(p.especieTitulo);
        q.FieldByName("Percentual").SetAsFloat(p.percentual);
        q.Post();
    });
}

} // namespace

void LancaLimiteDoDia(const QDate &dia, double caixaPrevisto)
{
    const QString passo = QStringLiteral("limite do dia");
    TF_AlcadaCompraDiaria *lista = CreateForm<TF_AlcadaCompraDiaria>();
    struct Libera {
        TF_AlcadaCompraDiaria *w;
        ~Libera() { w->Free(); }
    } libera{lista};
    lista->show();
    Assenta();
    Respostas r;
    ModalScript modal;
    std::exception_ptr erro;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_AlcadaCompraDiariaDetalhe &>(d);
        try {
            Preenche(passo, e.cxDatalInicioVigencia, dia.toString(QStringLiteral("dd/MM/yyyy")));
            e.cxDatalInicioVigenciaPropertiesEditValueChanged(e.cxDatalInicioVigencia);
            Preenche(passo, e.edtCaixaPrevisto, numero(caixaPrevisto));
            Executa(passo, r, [&] { e.B_Grava->Click(); });
        } catch (...) {
            erro = std::current_exception();
        }
        if (e.isVisible() && e.result() == 0) {
            e.Cancela();
            e.done(mrCancel);
        }
    });
    lista->B_Novo->Click();
    if (erro)
        std::rethrow_exception(erro);
}

int LancaOrdemCompra(const OrdemCompra &o)
{
    const QString passo = QStringLiteral("ordem de compra");
    ListaOrdens lista;
    Respostas r;
    int id = 0;
    noEditor(passo, lista.w->B_Novo, [&](TF_OrdemCompraDetalhe &e) {
        Preenche(passo, e.DBEdit1, QString::number(o.assessor));
        Preenche(passo, e.DBEdit2, QString::number(o.pecuarista));
        Preenche(passo, e.DBEdit3, QString::number(o.propriedade));
        if (o.abate.isValid())
            Preenche(passo, e.AdrockDBDateTimeEdit2, o.abate.toString(QStringLiteral("dd/MM/yyyy")));
        for (const ItemCompra &item : o.itens)
            lancaItem(passo, r, e, item);
        id = e.MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").AsInteger();
        grava(passo, r, e);
    });
    if (o.parcelas.isEmpty())
        return id;
    lista.localiza(passo, id);
    noEditor(passo, lista.w->B_Altera, [&](TF_OrdemCompraDetalhe &e) {
        for (const ParcelaCompra &p : o.parcelas)
            lancaParcela(passo, r, e, p);
        grava(passo, r, e);
    });
    return id;
}

void FechaOrdemCompra(int ordem)
{
    const QString passo = QStringLiteral("fechamento da ordem");
    ListaOrdens lista;
    lista.localiza(passo, ordem);
    Respostas r;
    Executa(passo, r, [&] { lista.w->SpeedButton1->Click(); });
}

void AprovaOrdemCompra(int ordem, const QString &usuario, const QString &senha)
{
    const QString passo = QStringLiteral("aprovação da ordem");
    ListaOrdens lista;
    lista.localiza(passo, ordem);
    Respostas r;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &l = static_cast<TF_LoginOrdemCompra &>(d);
        l.Edit1->setText(usuario);
        l.Edit2->clear();
        QTest::keyClicks(l.Edit2, senha);
        l.B_Ok->Click();
    });
    Executa(passo, r, [&] { lista.w->SpeedButton4->Click(); });
}

} // namespace flows
