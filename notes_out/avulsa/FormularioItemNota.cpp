#include "notes_out/avulsa/FormularioItemNota.h"

#include "framework/ui/Messages.h"
#include "framework/ui/U_DetailGrid2.h"

#include <QCoreApplication>

namespace notes_out::avulsa {

namespace {

FabricaFormularioItemNota &Fabrica()
{
    // Built on first call, so registering during static initialisation of another source file also
    // works.
    static FabricaFormularioItemNota fabrica;
    return fabrica;
}

} // namespace

FormularioItemJanela::FormularioItemJanela(TF_DetailGrid2 *janela) : m_janela(janela) {}

// The editor owns the window too and may delete it first; the QPointer is then null and this
// delete does nothing.
FormularioItemJanela::~FormularioItemJanela() { delete m_janela.data(); }

bool FormularioItemJanela::Exibindo() const { return m_janela && m_janela->isVisible(); }

void FormularioItemJanela::Executa(OperacaoItemNota operacao, orvik::Query &itens, const std::function<void(int)> &gravado)
{
    if (!m_janela)
        return;
    // Must live until the switch ends: its destructor removes the hook, also when an operation
    // throws.
    const TF_DetailGrid5::OnCommitScope hook(*m_janela, gravado);
    switch (operacao) {
    case OperacaoItemNota::Adiciona:
        m_janela->NovoRegistro(itens);
        break;
    case OperacaoItemNota::Modifica:
        m_janela->AlteraRegistro(itens);
        break;
    case OperacaoItemNota::Exclui:
        m_janela->ExcluiRegistro(itens);
        break;
    }
}

void FormularioItemNotaProvisorio::Executa(OperacaoItemNota, orvik::Query &, const std::function<void(int)> &)
{
    orvik::MessageDlg(QCoreApplication::translate("TF_Nota_Avulsa_Detalhe",
                                                  "O formulário de itens da nota não está instalado: nenhum item foi alterado."),
                      orvik::MsgDlgType::mtWarning, orvik::mbOK);
}

void RegistraFormularioItemNota(FabricaFormularioItemNota fabrica) { Fabrica() = std::move(fabrica); }

std::unique_ptr<FormularioItemNota> CriaFormularioItemNota(TF_Nota_Avulsa_Detalhe &editor)
{
    if (Fabrica())
        if (auto formulario = Fabrica()(editor))
            return formulario;
    return std::make_unique<FormularioItemNotaProvisorio>();
}

} // namespace notes_out::avulsa
