// The billing release of the slaughter lot in focus and its undo: the
// slaughter and the lot's price lines are checked first, then the lot package
// releases it; a released lot freezes its prices and the order's negotiation.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompra.h"

#include <QStyle>

using namespace orvik;

namespace {

// The refusals of the release: caption "Atenção", lines separated by a carriage return.
void atencao(const QStringList &linhas)
{
    MessageBox(linhas.join('\r'), QObject::tr("Atenção"), MB_OK | MB_ICONWARNING);
}

void interrompe(const QString &motivo)
{
    atencao({motivo, QObject::tr("Processo Interrompido")});
}

// Runs a lot package step in its own transaction.
void passoLote(Database &db, const char *procedimento, double lote)
{
    Transaction tx(db);
    // A procedure name can't be a bind parameter, so it is spliced into the text from the fixed
    // literals the click handler passes; the lot goes as a bound value.
    purchase::executa(QStringLiteral("CALL pkg_lote_abate.%1(:lote)").arg(QLatin1String(procedimento)),
                      {{"lote", lote}});
    tx.Commit();
}

} // namespace

// True means that unallocated pens were found and listed to the user, so the release must stop;
// VerificaLoteEncerrado answers the other way round, with true to go on. A pen counts when its row
// has no lot yet and was received under this order. Company and slaughter date are matched against
// the order as well, so a date other than the stored one finds nothing and gives false.
bool TF_OrdemCompraDetalhe::VerificaCurralNaoAlocado(double ordem, double empresa, const QDate &dataAbate)
{
    Query q;
    q.SQL.SetText(R"SQL(SELECT /*PRG# 3362*/ lc.numero_curral || ' - ' || '( ' || e.descricao || ' )' AS curral
FROM orvik_pec.lote_abate_curral lc
JOIN orvik_pec.item_recebimento_gado ir ON ir.id_item_recebimento_gado = lc.id_item_recebimento_gado
JOIN orvik_pec.recebimento_gado r ON r.id_recebimento_gado = ir.id_recebimento_gado
JOIN orvik_pec.especie_gado e ON e.id_especie_gado = ir.id_especie_gado
JOIN orvik_pec.propriedade_rural p ON p.id_propriedade_rural = r.id_propriedade_rural
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = r.id_ordem_compra_gado
JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
JOIN orvik_ven.entidade remetente ON remetente.id_entidade = r.id_entidade_proprietario
WHERE lc.id_lote_abate IS NULL AND o.id_ordem_compra_gado = :ordem AND o.codigo_empresa = :empresa
  AND o.data_abate = :data_abate
ORDER BY lc.numero_curral, lc.id_lote_abate_curral)SQL");
    q.ParamByName("ordem").SetAsFloat(ordem);
    q.ParamByName("empresa").SetAsFloat(empresa);
    q.ParamByName("data_abate").SetValue(dataAbate);
    q.Open();
    if (q.IsEmpty())
        return false;
    QStringList linhas{tr("Atenção!"), QString(), tr("Existe Curral não alocado para o Abate:")};
    for (; !q.Eof(); q.Next())
        linhas << q.FieldByName("CURRAL").AsString();
    linhas << QString() << tr("Verifique a Escala do Abate!");
    atencao(linhas);
    return true;
}

bool TF_OrdemCompraDetalhe::VerificaLoteEncerrado(double lote)
{
    // Both the closing date and the closing user must be filled; a lot with only one of them finds
    // no row, so the value is null and the refusal below is shown.
    if (!SelectValue("SELECT /*PRG# 3362*/ 1 FROM orvik_pec.lote_abate WHERE id_lote_abate = :lote "
                     "AND data_encerramento IS NOT NULL AND usuario_encerramento IS NOT NULL",
                     {{"lote", lote}})
             .isNull())
        return true;
    atencao({tr("Atenção!! "), QString(),
             tr("Este lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate.")});
    return false;
}

// The checks of a release before the package is called; false after the refusal's message.
bool TF_OrdemCompraDetalhe::ValidaLiberacaoFaturamento(double lote)
{
    const double ordem = numero("Número Ordem Compra");
    // With discount control on, the test covers the price lines of all lots of the order, not just
    // the lot being released. Each combination of classification, typification and quality needs a
    // discount table linked to the order; the first one missing, in order of the descriptions, is
    // named in the message. Lines lacking one of these ids drop out at the inner joins and are not
    // judged here.
    if (parametroCompra("CONTROLE_DESCONTO") == 1) {
        const QVariantMap falta = SelectRow(R"SQL(SELECT /*PRG# 3362*/ e.descricao AS especie, c.descricao AS classificacao,
       t.descricao AS tipificacao, q.descricao AS qualidade
FROM orvik_pec.lote_abate_preco p
JOIN orvik_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate
JOIN orvik_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = p.id_classificacao_pesagem
JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
JOIN orvik_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca
WHERE l.id_ordem_compra_gado = :ordem
  AND NOT EXISTS (SELECT 1 FROM orvik_pec.ordem_compra_tabela_desconto o
                    JOIN orvik_pec.tabela_desconto d ON d.id_tabela_desconto = o.id_tabela_desconto
                   WHERE o.id_ordem_compra_gado = l.id_ordem_compra_gado
                     AND d.id_classificacao_pesagem = p.id_classificacao_pesagem
                     AND d.id_tipificacao_gado = p.id_tipificacao_gado
                     AND d.id_qualidade_carcaca = p.id_qualidade_carcaca)
ORDER BY e.descricao, c.descricao, t.descricao, q.descricao LIMIT 1)SQL",
                                            {{"ordem", ordem}});
        if (!falta.isEmpty()) {
            atencao({tr("Operação não permitida! Não existe negociação de desconto cadastrada para a "),
                     tr("Espécie: ") + falta.value("ESPECIE").toString(),
                     tr("Classificação: ") + falta.value("CLASSIFICACAO").toString(),
                     tr("Tipificação: ") + falta.value("TIPIFICACAO").toString(),
                     tr("Qualidade: ") + falta.value("QUALIDADE").toString(), tr("Processo Interrompido")});
            return false;
        }
    }

    // Completeness of the lot's lines of the order's kind (rendering lines aside).
    const QVariantMap c = SelectRow(R"SQL(SELECT /*PRG# 3362*/
       COUNT(CASE WHEN NVL(ROUND(p.valor_unitario, 2), 0) <= 0 THEN 1 END) AS sem_unitario,
       COUNT(CASE WHEN p.id_especie_gado_nota IS NULL AND l.situacao_lote = 'C' THEN 1 END) AS sem_especie_nota,
       COUNT(CASE WHEN p.especie_pauta IS NULL THEN 1 END) AS sem_especie_pauta,
       COUNT(CASE WHEN p.desconto IS NULL THEN 1 END) AS sem_desconto,
       COUNT(CASE WHEN NVL(TRUNC(p.peso_liquido), 0) <= 0 THEN 1 END) AS sem_peso_liquido
FROM orvik_pec.lote_abate_preco p
JOIN orvik_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate
JOIN orvik_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
WHERE p.id_lote_abate = :lote AND p.tipo_peso = :tipo AND p.quantidade > 0 AND NVL(t.graxaria, 0) <> 1)SQL",
                                    {{"lote", lote}, {"tipo", pesoMorto() ? "M" : "V"}});
    // Pairs a counter of the query with its refusal; the order here decides which message wins
    // when several counters are above zero. Rounding and truncation matter: a unit price of 0.004
    // rounds to 0.00 and is refused, 0.006 becomes 0.01 and passes, and a net weight of 0.9
    // truncates to 0 and is refused. The note species is demanded only where situacao_lote is 'C'.
    const std::pair<const char *, const char *> completude[] = {
        {"SEM_UNITARIO", QT_TR_NOOP("Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou "
                                    "igual a zero.")},
        {"SEM_ESPECIE_NOTA", QT_TR_NOOP("Existe Classificação sem Espécie Nota Preenchida.")},
        {"SEM_ESPECIE_PAUTA", QT_TR_NOOP("Existe Classificação sem Espécie Pauta Preenchida.")},
        {"SEM_DESCONTO", QT_TR_NOOP("Existe Classificação sem Desconto Preenchido.")},
        {"SEM_PESO_LIQUIDO", QT_TR_NOOP("Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou "
                                        "igual a zero.")},
    };
    // COUNT gives 0 rather than null when no line qualifies, so a lot without such lines raises
    // none of these refusals.
    for (const auto &[coluna, texto] : completude)
        if (c.value(coluna).toInt() > 0) {
            interrompe(tr(texto));
            return false;
        }

    // The lines as listed on the sheet shown.
    Query &p = *Q_LoteAbatePreco;
    if (p.Active()) {
        p.DisableControls();
        // Turns the grid back on at every way out of the block, including the two returns inside
        // the loop. A refusal leaves the cursor on the offending line, whereas a full pass goes
        // back to the first line before the controls are enabled again.
        struct Reabilita {
            Query &q;
            ~Reabilita() { q.EnableControls(); }
        } reabilita{p};
        for (p.First(); !p.Eof(); p.Next()) {
            if (p.FieldByName("ESPECIE_PAUTA").AsFloat() != p.FieldByName("ID_ESPECIE_GADO").AsFloat()) {
                interrompe(tr("Existe Espécie Pauta diferente da Espécie Abatida."));
                return false;
            }
            if (p.FieldByName("TIPIFICACAO").AsString().isEmpty()) {
                interrompe(tr("Tipificação das Pesagens não informada."));
                return false;
            }
        }
        p.First();
    }

    if (!pesoMorto()) {
        // Compares head per note species between the live lines and the dead-weight lines that
        // have a weight. With 40 live head, 42 carcasses refuse the release and 38 pass, as only
        // an excess of carcasses counts. Grouping by the id keeps two species with the same
        // description apart.
        const QVariant divergente = SelectValue(R"SQL(SELECT /*PRG# 3362*/ x.descricao FROM (
  SELECT e.descricao, SUM(CASE WHEN p.tipo_peso = 'V' THEN p.quantidade ELSE 0 END) AS vivo,
         SUM(CASE WHEN p.tipo_peso = 'M' AND p.peso > 0 THEN p.quantidade ELSE 0 END) AS morto
  FROM orvik_pec.lote_abate_preco p
  JOIN orvik_pec.especie_gado e ON e.id_especie_gado = p.id_especie_gado_nota
  WHERE p.id_lote_abate = :lote
  GROUP BY e.id_especie_gado, e.descricao) x
WHERE x.morto > x.vivo ORDER BY x.descricao LIMIT 1)SQL",
                                                {{"lote", lote}});
        if (!divergente.isNull()) {
            interrompe(tr("Quantidades divergentes entre peso vivo e peso morto da Espécie ") + divergente.toString() +
                       ".");
            return false;
        }
    }

    // isHidden asks whether the field itself was hidden; isVisible would also be false when just a
    // parent, such as a tab page, is not showing, and the check would then be skipped.
    if (!DBEdit_ValorComissao->isHidden() && header().FieldByName("VALOR_COMISSAO").IsNull()) {
        interrompe(tr("É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra para "
                      "Faturamento!"));
        return false;
    }

    // ValidaPrecosLoteCota refuses by raising AbortException; it is turned into false here so that
    // the caller has one way to stop. Other exceptions pass through.
    try {
        ValidaPrecosLoteCota(p);
    } catch (const AbortException &) {
        return false;
    }
    return true;
}

void TF_OrdemCompraDetalhe::b_LiberaFaturamentoClick(QObject *)
{
    // Stays set while the handler runs; Fim holds a reference to the member and clears it on every
    // exit, early returns and exceptions included.
    vLiberandoFaturamento = true;
    struct Fim {
        bool &liberando;
        ~Fim() { liberando = false; }
    } fim{vLiberandoFaturamento};

    // Pending edits are written first because the checks below query the tables and would
    // otherwise judge the old values.
    GravaLotePendente();
    gravaIntermediaria();

    const double lote = loteAtual();
    Database &db = *header().GetDatabase();
    // The flag tells what the button offers, not the state of the lot: true means the next click
    // releases, false means it undoes. ofereceLiberacao sets it together with the icon.
    if (liberado_faturamento) {
        if (VerificaCurralNaoAlocado(numero("Número Ordem Compra"), empresaLinha(),
                                     header().FieldByName("Data Abate").AsDateTime().date()))
            return;
        if (!VerificaLoteEncerrado(lote))
            return;
        // The question comes before the longer validation, so a "no" ends without running it.
        if (MessageDlg(tr("Deseja liberar a ordem de compra para o faturamento?"), MsgDlgType::mtConfirmation,
                       mbYesNo) == mrYes) {
            if (!ValidaLiberacaoFaturamento(lote))
                return;
            // The step is committed before the lists are reopened; if it throws, the buttons and
            // the flag keep their former state.
            passoLote(db, "liberar_faturamento", lote);
            login_alteracao_LoteAbatePreco = false;
            BloqueiaColunasPreco();
            AbreLotesAbate();
            // Reopening loses the position, so the lot is found again by the id saved before. The
            // button calls come after this, because scrolling runs AtivaBotoesLote, which sets the
            // same buttons.
            Q_LoteAbate->Locate("ID_LOTE_ABATE", lote);
            SpeedButton1->setEnabled(false);
            ofereceLiberacao(false);
            liberaDadosNegociacao(false);
            HabilitaValorComissao(false);
        }
    } else if (MessageDlg(tr("Deseja desfazer a liberação da ordem de compra para o faturamento?"),
                          MsgDlgType::mtConfirmation, mbYesNo) == mrYes) {
        passoLote(db, "desfazer_liberacao_faturamento", lote);
        AbreLotesAbate();
        Q_LoteAbate->Locate("ID_LOTE_ABATE", lote);
        SpeedButton1->setEnabled(true);
        ofereceLiberacao(true);
        liberaDadosNegociacao(true);
        HabilitaValorComissao(true);
    }
    // Reached after a "no" too, but not after a refused check, which returns earlier.
    AtivaVinculoRecebimento(false);
}
