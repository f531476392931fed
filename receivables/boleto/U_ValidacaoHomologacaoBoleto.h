#pragma once
// The homologation check the boleto engine runs for a title: while the
// title's account and collection kind are in homologation each boleto stores
// their boleto configuration as the reference key (scrambled with
// CriptografaTexto, so the installation's ORVIK_CHAVE_TEXTO is needed); once
// the pair is homologated each boleto compares the configuration with the
// reference and lists every setting that changed in
// ORVIK_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (the rows of this connection).
#include <QString>
#include <QStringList>

class TF_eDocImpressaoBoleto;

namespace receivables {

// The labels of the 58 values of the key, in order (version 1).
const QStringList &RotulosChaveHomologacao();
// The key text of the title at the engine's boleto query (version 1).
QString MontaChaveHomologacao(const TF_eDocImpressaoBoleto &Motor);
// The check for the title at the engine's boleto query.
void ValidaHomologacaoBoleto(TF_eDocImpressaoBoleto &Motor);
// Whether the last check of this connection listed any change.
bool ExisteDivergenciaHomologacao();
void LimpaDivergenciaHomologacao();

} // namespace receivables
