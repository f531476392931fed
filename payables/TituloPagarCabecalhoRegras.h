#pragma once
// The exit rules of the title editor's header: company and collection place,
// species, number, supplier, contract and favoured party. Each checks the
// value on the title query's current row and fills the names shown beside
// it; a refusal shows its message and stops silently. What they do to the
// editor's controls comes through `Editor`.
#include <QString>
#include <functional>

namespace orvik {
class Query;
}

namespace payables {

class TituloPagarCabecalhoRegras {
public:
    struct Editor {
        std::function<void()> FocaFornecedor;
        std::function<void()> FocaContrato;
        // The collection place of the user applies (true) or not: Local locked or open.
        std::function<void(bool)> TravaLocal;
        // Document label and mask of the favoured party: "CNPJ" or "CPF".
        std::function<void(const QString &rotulo, const QString &mascara)> DocumentoFavorecido;
    };

    explicit TituloPagarCabecalhoRegras(orvik::Query &titulos);

    void SaiEmpresa();          // permitted company, its name; the user's collection place first
    void SaiLocal();            // permitted collection place, its name
    void SaiEspecie();          // a species the user may use, its description
    void SaiNumero();           // the number as stored
    void SaiFornecedor();       // active supplier, active entity, not blocked
    void SaiContrato();         // origin T: a contract of the supplier
    void SaiFavorecido();       // an account of the supplier's entity for that party
    void ExigeFornecedor();     // the favoured-party lookup needs a supplier
    // Origin M: the collection place set for the title's company and the user.
    void AplicaLocalCobrancaUsuario();

    Editor editor;

private:
    bool EmEdicao() const;

    orvik::Query &m_titulos;
};

} // namespace payables
