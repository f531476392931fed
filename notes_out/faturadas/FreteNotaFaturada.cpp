/*
 * Sends the list's freight requests to one of two modal windows through a replaceable process-wide
 * object; installing nullptr brings back the one that opens the real windows.
 */
#include "notes_out/faturadas/FreteNotaFaturada.h"

#include "notes_out/U_Nota_Faturada_CTRC.h"

namespace notes_out {

namespace {

class JanelasFrete final : public GeracaoFrete {
public:
    void GerarFrete(QWidget *owner, const NotasRomaneio &notas) override { Mostra<TF_GerarFrete>(owner, notas); }
    void OpcoesCtrc(QWidget *owner, const NotasRomaneio &notas) override
    {
        Mostra<TF_Nota_Faturada_CTRC>(owner, notas);
    }

private:
    template <class Janela>
    static void Mostra(QWidget *owner, const NotasRomaneio &notas)
    {
        auto *janela = orvik::CreateForm<Janela>(owner, notas);
        // Frees the window on every way out, an exception from ShowModal included. ShowModal
        // blocks, so `notas` outlives the window's use of it.
        struct Libera {
            Janela *j;
            ~Libera() { j->Free(); }
        } libera{janela};
        janela->ShowModal();
    }
};

std::shared_ptr<GeracaoFrete> &Instalada()
{
    static std::shared_ptr<GeracaoFrete> geracao = std::make_shared<JanelasFrete>();
    return geracao;
}

} // namespace

GeracaoFrete &FreteNotaFaturada()
{
    return *Instalada();
}

void InstalaGeracaoFrete(std::shared_ptr<GeracaoFrete> geracao)
{
    Instalada() = geracao ? std::move(geracao) : std::make_shared<JanelasFrete>();
}

} // namespace notes_out
