#pragma once
// The item form as the standalone-note editor opens it. The editor creates its
// item form when it is created, through the factory registered with
// RegistraFormularioItemNota, and releases it with itself. While no factory is
// registered the stand-in FormularioItemNotaProvisorio answers: it shows that
// the item form is not installed and leaves the items as they are.
//
//   class ItemNota : public notes_out::avulsa::FormularioItemJanela {
//       // the item form (a TF_DetailGrid2), made by orvik::CreateForm with the editor as owner
//       explicit ItemNota(TF_Nota_Avulsa_Detalhe &e) : FormularioItemJanela(orvik::CreateForm<TF_X>(&e)) {}
//   };
//   notes_out::avulsa::RegistraFormularioItemNota(
//       [](TF_Nota_Avulsa_Detalhe &editor) { return std::make_unique<ItemNota>(editor); });
#include <QPointer>

#include <functional>
#include <memory>

class TF_DetailGrid2;
class TF_Nota_Avulsa_Detalhe;

namespace orvik {
class Query;
}

namespace notes_out::avulsa {

enum class OperacaoItemNota { Adiciona, Modifica, Exclui };

class FormularioItemNota {
public:
    virtual ~FormularioItemNota() = default;

    // The item form is on screen (an item post then comes from it).
    virtual bool Exibindo() const = 0;
    // The header's TOTAL_PRODUTOS, given before every opening: the divisor of
    // the item's share of the accessory expenses.
    virtual void DefineTotalProdutosNota(double total) = 0;
    // Adds, changes or deletes an item of `itens` (the editor's Q_Item_Servico).
    // `gravado` runs inside the item form's save or delete transaction, after
    // the row was written (0 save, 1 delete); it is removed again afterwards,
    // also when the operation fails.
    virtual void Executa(OperacaoItemNota operacao, orvik::Query &itens, const std::function<void(int)> &gravado) = 0;
};

// An item form that is a record editor of the framework: the three operations
// are its NovoRegistro, AlteraRegistro and ExcluiRegistro with `gravado` as
// its commit hook. Releases the window when released, unless Qt already did.
class FormularioItemJanela : public FormularioItemNota {
public:
    explicit FormularioItemJanela(TF_DetailGrid2 *janela);
    ~FormularioItemJanela() override;
    FormularioItemJanela(const FormularioItemJanela &) = delete;
    FormularioItemJanela &operator=(const FormularioItemJanela &) = delete;

    bool Exibindo() const override;
    void Executa(OperacaoItemNota operacao, orvik::Query &itens, const std::function<void(int)> &gravado) override;
    TF_DetailGrid2 *Janela() const { return m_janela; }

private:
    QPointer<TF_DetailGrid2> m_janela;
};

// Stand-in until the item form is installed.
class FormularioItemNotaProvisorio : public FormularioItemNota {
public:
    bool Exibindo() const override { return false; }
    void DefineTotalProdutosNota(double total) override { m_totalProdutos = total; }
    // Shows "O formulário de itens da nota não está instalado: nenhum item foi
    // alterado." and changes nothing.
    void Executa(OperacaoItemNota operacao, orvik::Query &itens, const std::function<void(int)> &gravado) override;
    double TotalProdutosNota() const { return m_totalProdutos; }

private:
    double m_totalProdutos = 0;
};

using FabricaFormularioItemNota = std::function<std::unique_ptr<FormularioItemNota>(TF_Nota_Avulsa_Detalhe &editor)>;

// Installs the factory of the item form for the editors created from now on;
// an empty factory puts the stand-in back.
void RegistraFormularioItemNota(FabricaFormularioItemNota fabrica);
// The item form of a new editor: the registered factory's, or the stand-in.
std::unique_ptr<FormularioItemNota> CriaFormularioItemNota(TF_Nota_Avulsa_Detalhe &editor);

} // namespace notes_out::avulsa
