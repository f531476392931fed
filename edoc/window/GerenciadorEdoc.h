#pragma once
// How the other windows open the e-document manager: each call creates the
// window, runs one entry (which shows it modally) and releases it.
#include "edoc/ManagerEdoc.h"

#include <QString>

class QWidget;
struct TNFe;   // the window's record (edoc/window/U_eDoc.h)

namespace orvik::edoc {

// The NF-e of a cattle purchase order's closed settlements (the settlement's "e&Doc").
void GerenciarOrdemCompra(QWidget *owner, int idOrdemCompra);
// One NF-e; `identificador` names the opener ("Ex_F_Nota_Entrada_Novo": the
// received-document view). Returns the note's id and state after the window closed.
::TNFe GerenciarNFe(QWidget *owner, int idNotaFiscal, const QString &identificador = {});
// The notes of the loads the caller put under scratch key 14 (cleared on return).
void GerenciarRomaneio(QWidget *owner);
// The service notes whose NF-e ids the caller put under scratch key `chave`.
void GerenciarNFSe(QWidget *owner, int chave);

// The window as the note lists reach it through TGerenciadorEdoc (installed
// when compraplug loads): gerenciarNFe opens it on the note, owned by the
// active window, and answers the note's id, state and state text; gerenciarNFSe
// opens it on the NFS-e tab.
class GerenciadorEdocJanela : public TGerenciadorEdoc {
public:
    TNFe gerenciarNFe(double id_nota_fiscal) override;
    void gerenciarNFSe(int chave) override;
};

} // namespace orvik::edoc
