#pragma once
// The column-to-JSON maps of the slaughter traceability export: which dataset
// column feeds which JSON key, and as which JSON type. They are built once when
// the purchase library loads and freed when it unloads.
#include "framework/net/UDeDadosParaJSON.h"

#include <utility>
#include <vector>

namespace orvik::logistics {

// One map: entries in the order they were added, keyed by their dataset
// column; duplicate keys are kept. The list does not own its entries: they
// are freed by LiberaListaMapeamento.
class TListaMapeamento {
public:
    void Adiciona(const QString &coluna, TDeDadosParaJSON *entrada) { m_itens.emplace_back(coluna, entrada); }
    int Count() const { return int(m_itens.size()); }
    const QString &Chave(int i) const { return m_itens[std::size_t(i)].first; }
    TDeDadosParaJSON *Item(int i) const { return m_itens[std::size_t(i)].second; }
    // The first entry under `coluna`, or null.
    TDeDadosParaJSON *Busca(const QString &coluna) const;
    // Every entry under `coluna`, in order.
    std::vector<TDeDadosParaJSON *> BuscaTodos(const QString &coluna) const;

private:
    friend void LiberaListaMapeamento(TListaMapeamento *&mapa);
    std::vector<std::pair<QString, TDeDadosParaJSON *>> m_itens;
};

extern TListaMapeamento *MapaLoteAbate;         // 1: slaughter batch with farm and producer
extern TListaMapeamento *MapaNotaProdutor;      // 2: the producer's invoice
extern TListaMapeamento *MapaAnimal;            // 3: one animal
extern TListaMapeamento *MapaCarcacaPesoLote;   // 4: carcass side with weight and batch
extern TListaMapeamento *MapaCarcacaPeso;       // 5: carcass side with weight
extern TListaMapeamento *MapaCarcacaLote;       // 6: carcass side with batch
extern TListaMapeamento *MapaVinculoFornecedor; // 7: supplier link
extern TListaMapeamento *MapaLado;              // 8: carcass side by batch

// Builds the eight maps, in order (the load block); maps already built are
// freed first.
void CriaMapeamentos();
// Frees the eight maps with LiberaListaMapeamento (the unload block).
void LiberaMapeamentos();
// Frees one map with its entries and empties the reference; an empty
// reference is left alone.
void LiberaListaMapeamento(TListaMapeamento *&mapa);
// Map entries alive in the process (a check that unloading frees them all).
long EntradasMapeamentoVivas();

// The load block of a library entry: builds the maps at load, frees them at unload.
struct MapeamentosAtLoad {
    MapeamentosAtLoad() { CriaMapeamentos(); }
    ~MapeamentosAtLoad() { LiberaMapeamentos(); }
    MapeamentosAtLoad(const MapeamentosAtLoad &) = delete;
    MapeamentosAtLoad &operator=(const MapeamentosAtLoad &) = delete;
};

} // namespace orvik::logistics
