#pragma once
// Where the order windows open the slaughter windows: the order editor's lot
// tab (schedule, weighing generation, reclassification) and the order list's
// reprogramming and forecast buttons.
class TF_OrdemCompra;
class TF_OrdemCompraDetalhe;

namespace purchase {

// Binds "Cadastrar Escala de Abate" (and the lot grid's double click),
// "Gera Pesagem das Carcaças", "Alterar Classificação" and "Imprime Romaneio de
// Abate" of `editor`, and adds its hidden entry "Visualizar Tudo".
void LigaJanelasAbate(TF_OrdemCompraDetalhe &editor);
// Binds "&Reprogramar" and the forecast button of `lista`.
void LigaEscalaLista(TF_OrdemCompra &lista);

// The steps behind those buttons.
void AbreEscalaAbate(TF_OrdemCompraDetalhe &editor);
void AbreGeraPesagem(TF_OrdemCompraDetalhe &editor);
void AbreReclassificacao(TF_OrdemCompraDetalhe &editor);
void AbreReprogramacao(TF_OrdemCompra &lista);
void AbreFechamentoPrevisao(TF_OrdemCompra &lista);

} // namespace purchase
