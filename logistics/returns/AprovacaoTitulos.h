#pragma once
// Two screens outside this system that open the return detail viewer: the
// payables approval screen ("Aprovação Financeiro"), for its current title,
// and the order-history source, for the title of the order it shows. Each
// registers itself; until then a stand-in answers that there is no title.
#include <QtGlobal>

class QWidget;

namespace orvik::logistics {

class TelaAprovacaoTituloPagar {
public:
    virtual ~TelaAprovacaoTituloPagar() = default;
    // SEQUENCIAL_TITULO_RECEBER of the current title; 0: none.
    virtual qint64 TituloReceberAtual() const = 0;
    // CODIGO_EMPRESA of the current row.
    virtual qint64 EmpresaAtual() const = 0;
    // The window that owns what it opens (null: none).
    virtual QWidget *Janela() const = 0;
    // Its Timer1 enabled again, after a title was shown (also after a failure).
    virtual void HabilitaTimer() = 0;
};

class OrigemHistoricoPedido {
public:
    virtual ~OrigemHistoricoPedido() = default;
    // SEQUENCIAL_TITULO_RECEBER of its current title; 0: none.
    virtual qint64 TituloReceberAtual() const = 0;
};

// Stand-ins while the outside screens are not registered: no title.
class SemTelaAprovacao : public TelaAprovacaoTituloPagar {
public:
    qint64 TituloReceberAtual() const override { return 0; }
    qint64 EmpresaAtual() const override { return 0; }
    QWidget *Janela() const override { return nullptr; }
    void HabilitaTimer() override {}
};
class SemHistoricoPedido : public OrigemHistoricoPedido {
public:
    qint64 TituloReceberAtual() const override { return 0; }
};

// The registered screens (the stand-ins when none); null restores the stand-in.
TelaAprovacaoTituloPagar &TelaAprovacao();
void SetTelaAprovacao(TelaAprovacaoTituloPagar *tela);
const OrigemHistoricoPedido &HistoricoPedido();
void SetHistoricoPedido(const OrigemHistoricoPedido *origem);

// The approval screen's consultation of its current title: the receivable
// titles list of the row's company on that title, its editor read-only and
// shown modally; the screen's timer is enabled again however it ends.
void ConsultaTituloReceber(TelaAprovacaoTituloPagar &tela);

} // namespace orvik::logistics
