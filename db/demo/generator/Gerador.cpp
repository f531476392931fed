// Produces the demo's settlements the way the invoicing clerk does: on a
// database holding the demo's master data (db/demo/generate prepares it), each
// released order is settled through the invoicing window and the settlement
// editor, offscreen. What the windows write is what db/demo/generate dumps.
//   demo_generator CONNINFO
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Messages.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Modal.h"
#include "notes_in/U_NotaEntrada.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <stdexcept>

using namespace orvik;

namespace {

void diz(const QString &texto) { std::fprintf(stderr, "%s\n", texto.toUtf8().constData()); }

// A step the windows refused, with what they said.
[[noreturn]] void recusa(const QString &passo, const QString &motivo, const MessageScript &mensagens)
{
    throw std::runtime_error((passo + QStringLiteral(": ") + motivo + QStringLiteral(" [") +
                              mensagens.texts().join(QStringLiteral(" | ")) + QStringLiteral("]"))
                                 .toStdString());
}

// A new settlement of the order through the invoicing list, its header and
// the editor, as the clerk adds one: the editor prices the order's only lot
// and the save writes the settlement's incoming note. Gives the settlement's key.
int LiquidaOrdem(int ordem)
{
    const QString passo = QStringLiteral("acerto da ordem %1").arg(ordem);
    TF_FaturamentoEntrada *lista = CreateForm<TF_FaturamentoEntrada>();
    orvik::testing::ativa(lista);
    struct Fecha {
        TF_FaturamentoEntrada *lista;
        TF_FaturamentoDetalhe *cabecalho = nullptr;
        ~Fecha()
        {
            if (cabecalho)
                cabecalho->Free();
            lista->Free();
        }
    } fecha{lista};
    MessageScript mensagens;
    mensagens.answerDefaults();
    if (!lista->MainTable->Locate(QString::fromUtf8("Número Ordem Compra"), ordem))
        recusa(passo, QStringLiteral("a ordem não está na lista de faturamento"), mensagens);
    fecha.cabecalho = CreateForm<TF_FaturamentoDetalhe>(nullptr, lista);
    TF_FaturamentoDetalhe *cabecalho = fecha.cabecalho;
    // No outside service is asked about the rancher's CNPJ.
    cabecalho->ConsultaCNPJ = [](const QString &, const QString &, double) { return 0; };
    orvik::testing::ativa(cabecalho);
    orvik::testing::settle();
    const int antes = SelectValue(QStringLiteral("SELECT COALESCE(MAX(id_acerto), 0) FROM orvik_pec.acerto "
                                                 "WHERE id_ordem_compra_gado = :O"),
                                  {{"O", ordem}})
                          .toInt();
    ModalScript modal;
    modal.fallback = [](QDialog &d) { d.done(mrCancel); };
    modal.then([](QDialog &d) {
        orvik::testing::settle();
        if (d.isVisible())
            d.done(mrCancel);
    });
    cabecalho->SpeedButton4->Click();
    const int acerto = SelectValue(QStringLiteral("SELECT COALESCE(MAX(id_acerto), 0) FROM orvik_pec.acerto "
                                                  "WHERE id_ordem_compra_gado = :O"),
                                   {{"O", ordem}})
                           .toInt();
    if (acerto <= antes)
        recusa(passo, QStringLiteral("o editor não gravou o acerto"), mensagens);
    diz(passo + QStringLiteral(": acerto %1 [").arg(acerto) + mensagens.texts().join(QStringLiteral(" | ")) + "]");
    return acerto;
}

// "Cancela Nota" of the incoming note list on the settlement's note, asking
// for a reprint note or not. Gives the reprint note's key (0 without one).
int CancelaNotaAcerto(int nota, bool reimpressao)
{
    const QString passo = QStringLiteral("cancelamento da nota %1").arg(nota);
    TF_NotaEntrada *lista = CreateForm<TF_NotaEntrada>();
    struct Fecha {
        TF_NotaEntrada *lista;
        ~Fecha() { lista->Free(); }
    } fecha{lista};
    lista->show();
    orvik::testing::settle();
    // The settlements' notes.
    lista->RadioButton2->click();
    orvik::testing::settle();
    MessageScript mensagens;
    if (!lista->MainTable->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota))
        recusa(passo, QStringLiteral("a nota não está na lista"), mensagens);
    lista->DBGrid1->clearSelection();
    const int linha = lista->DBGrid1->Model()->RowOfRecNo(lista->MainTable->RecNo());
    lista->DBGrid1->selectionModel()->select(lista->DBGrid1->model()->index(linha, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const int antes = SelectValue(QStringLiteral("SELECT MAX(sequencial_nota_entrada) FROM orvik_mat.nota_entrada")).toInt();
    mensagens.responder = [reimpressao](const ShownMessage &m) -> std::optional<int> {
        if (m.text.startsWith(QStringLiteral("Gerar uma nova nota")))
            return reimpressao ? mrYes : mrNo;
        if (m.text.startsWith(QStringLiteral("Deseja realmente cancelar")))
            return mrYes;
        return std::nullopt;
    };
    lista->SpeedButton2->Click();
    const QString situacao = SelectValue(QStringLiteral("SELECT situacao FROM orvik_mat.nota_entrada "
                                                        "WHERE sequencial_nota_entrada = :N"),
                                         {{"N", nota}})
                                 .toString();
    if (situacao != QLatin1String("C"))
        recusa(passo, QStringLiteral("a nota não foi cancelada"), mensagens);
    const int depois = SelectValue(QStringLiteral("SELECT MAX(sequencial_nota_entrada) FROM orvik_mat.nota_entrada")).toInt();
    diz(passo + QStringLiteral(": reimpressão %1 [").arg(depois > antes ? depois : 0) +
        mensagens.texts().join(QStringLiteral(" | ")) + "]");
    return depois > antes ? depois : 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ORVIK_UNATTENDED", "1");
    QApplication app(argc, argv);
    if (argc != 2) {
        diz(QStringLiteral("usage: demo_generator CONNINFO"));
        return 2;
    }
    try {
        Database banco(nullptr, QStringLiteral("Data_Base"));
        banco.Params = QStringList{QStringLiteral("SERVER NAME=") + QString::fromLocal8Bit(argv[1])};
        banco.Open();
        banco.Execute(QStringLiteral("SELECT orvik.set_nls_parameters()"));
        banco.Execute(QStringLiteral("SELECT pkg_orvik.set_empresa($1)"), {1});
        std::unique_ptr<TF_PesquisaGlobal5> pesquisa(CreateForm<TF_PesquisaGlobal5>());
        F_PesquisaGlobal5 = pesquisa.get();

        // The released orders of company 1 slaughtered today: individuals'
        // settlements, each with its incoming note; order 304's note was
        // cancelled with a note for reprint, and that one cancelled too.
        for (int ordem : {302, 303})
            LiquidaOrdem(ordem);
        const int acerto304 = LiquidaOrdem(304);
        const int nota304 = SelectValue(QStringLiteral("SELECT sequencial_nota_entrada FROM orvik_pec.acerto "
                                                       "WHERE id_acerto = :A"),
                                        {{"A", acerto304}})
                                .toInt();
        if (const int reimpressa = CancelaNotaAcerto(nota304, true))
            CancelaNotaAcerto(reimpressa, false);

        F_PesquisaGlobal5 = nullptr;
    } catch (const std::exception &e) {
        diz(QString::fromUtf8(e.what()));
        return 1;
    }
    return 0;
}
