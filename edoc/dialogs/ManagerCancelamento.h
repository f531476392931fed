#pragma once
// The manager window's side of the cancellation dialog (TF_eDocCancelamento).
#include <QString>
#include <functional>

namespace orvik {
class Query;
}

// What the dialog takes from the manager window that shows it.
struct ManagerCancelamento {
    // The selected notes (the manager's Q_NFeSelecionada), open; edits stay in memory.
    orvik::Query *Q_NFeSelecionada = nullptr;
    // The manager shows the notes of a load (its load tab is visible).
    bool notasFaturamento = false;
    // The manager's sales parameters say utiliza_nfe = 1.
    bool utilizaNFe = false;
    std::function<void(const QString &justificativa, const QString &motivo, int reimprime, int id_recepcao_produto,
                       int sequencial_pedido_destino, bool cancelamento_nota)>
        dadosCancelamento;
};
