#pragma once
// Rules of the order header row (MainTable of the order list): the defaults of
// a new order, the checks before every post with their side effects, the
// clean-up before a delete, and the checks the list and the editor share.
// The list binds its dataset events to these; the order editor and the state
// steps post the same row and so run the same rules.
#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <functional>

namespace orvik {
class Query;
}

namespace purchase {

// Status of a CNPJ in the state taxpayer register: 0 active, 1 not active,
// -1 when no status could be obtained.
using ConsultaCNPJFunc = std::function<int(const QString &cnpj, const QString &uf, double codigoEmpresa)>;

// The library's lookup: the e-document manager's taxpayer register client
// (TF_SEFAZ), on a window that is never shown.
int ConsultaCNPJSefaz(const QString &cnpj, const QString &uf, double codigoEmpresa);

// False (after its warning) when the order's slaughter destination requires
// checked signatures and a receiving of the order lacks accepted documents.
bool VerificaDocumentacaoDestinoAbate(orvik::Query &DataSet);

class TRegrasOrdemCompra {
    // Its texts belong to the order list window.
    Q_DECLARE_TR_FUNCTIONS(TF_OrdemCompra)

public:
    explicit TRegrasOrdemCompra(orvik::Query &mainTable);

    // Company and production line selected in the order list.
    std::function<double()> EmpresaLinha;
    std::function<double()> LinhaProducao;
    // Whether an order editor is open and showing (the validity check).
    std::function<bool()> EditorVisivel;
    // Gives the named control of an open editor the focus, when it can take it.
    std::function<void(const QString &controle)> FocaControle;
    // Runs after the defaults of a new order (the editor forgets its change request).
    std::function<void()> AposNovoRegistro;
    // The taxpayer register seam: one call per post that needs it.
    ConsultaCNPJFunc ConsultaCNPJ = ConsultaCNPJSefaz;

    // Dataset events of MainTable.
    void AfterInsert();
    void BeforePost();
    void BeforeDelete();

    // Checks of the list, also used by the editor.
    bool ValidaPropriedade(double id_propriedade, double id_proprietario);
    bool validarOCTerceiro();
    bool VerificaExisteEscalaAbate();
    bool VerificaExisteAbate();
    bool ValidaSeExistenciaAcerto();
    bool ValidaNecessidadeAtualizaRecebimento();
    bool ValidaNecessidadeAtualizaNotaFiscal();
    // True (after its message) when the property's latest block is in force.
    bool PropriedadeBloqueada(double idPropriedade);

private:
    double numero(const char *campo) const;
    QString texto(const char *campo) const;
    bool mudou(const char *campo) const;
    [[noreturn]] void recusa(const QString &mensagem, int tipo, const QString &foco = {});
    int contaOrdensNoDia(const QVariant &dia) const;

    orvik::Query &m_table;
};

} // namespace purchase
