#pragma once
// The page model of the text weighing sheets: texts placed at a line and a
// column of an open RDprint job, the page full at line 64 of 66, a new page
// starting with an empty text at line 1 and going on at line 2 (or after the
// header a sheet prints again).
#include "framework/report/RDprint.h"

#include <QString>
#include <functional>

namespace purchase {

// Ends a job that a sheet left open by an error, sending nothing of it.
struct DescartaTrabalho {
    orvik::report::RDprint &rd;
    ~DescartaTrabalho()
    {
        if (rd.IsOpen())
            rd.Discard();
    }
};

class TFolhaTexto {
public:
    explicit TFolhaTexto(orvik::report::RDprint &rd) : RD(rd) {}

    orvik::report::RDprint &RD;
    int Linha = 1;
    int Coluna = 0;   // offset of a sheet printing two carcasses side by side
    // Printed again at the top of each new page (line 2 on); none: line 2.
    std::function<void()> Cabecalho;

    static constexpr int LinhaCheia = 64;

    void Texto(int coluna, const QString &texto, orvik::report::RDprint::Fonts fontes = orvik::report::RDprint::Normal)
    {
        RD.Print(Linha, Coluna + coluna, texto, fontes);
    }
    void Proxima(int linhas = 1) { Linha += linhas; }
    // A new page when this one is full.
    void VerificaPagina()
    {
        if (Linha < LinhaCheia)
            return;
        RD.NewPage();
        RD.Print(1, 1, QString());
        Linha = 2;
        if (Cabecalho)
            Cabecalho();
    }
};

// Runs a sheet in a job of its own on 66 lines of `colunas` columns, then
// shows the set-up dialog (`imprime`) or writes the page image to `arquivo`.
// The job is closed also after an error, and nothing is written then.
inline void ImprimeTrabalho(orvik::report::RDprint &rd, int colunas, bool imprime, const QString &arquivo,
                            const std::function<void(TFolhaTexto &)> &folha)
{
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = colunas;
    rd.UsaGerenciadorImpr = true;
    rd.TamanhoQteLPP = 6;
    rd.Open();
    DescartaTrabalho descarta{rd};
    TFolhaTexto f(rd);
    folha(f);
    if (imprime)
        rd.Setup();
    else
        rd.SaveText(arquivo);
    rd.Close();
}

} // namespace purchase
