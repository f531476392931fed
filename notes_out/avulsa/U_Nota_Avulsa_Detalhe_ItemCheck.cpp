// The editor's check of an item before it is stored, and the fuel data.
#include "notes_out/avulsa/FormularioItemDoEditor.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Messages.h"

#include <QTabWidget>

using namespace orvik;

namespace {

// A field of spaces counts as blank here, the same as null, so the optional checks below skip it
// instead of looking up a code made of spaces.
bool Vazia(const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// The -1 that indexOf gives for a page outside this tab widget is ruled out before isTabVisible is
// asked. A null tab widget or page counts as not visible.
bool AbaVisivel(QTabWidget *abas, QWidget *aba) { return abas && aba && abas->indexOf(aba) >= 0 && abas->isTabVisible(abas->indexOf(aba)); }

// Brings every tab holding `campo` to the front, focuses it and aborts the post.
[[noreturn]] void FocaEAborta(QWidget *campo)
{
    // Qt keeps a tab page inside the QTabWidget's internal stack, so the tab widget is the page's
    // grandparent, not its parent. The walk goes on to the top of the window, so for a field on a
    // nested tab both the inner and the outer page are raised.
    for (QWidget *w = campo; w; w = w->parentWidget())
        if (auto *abas = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (abas->indexOf(w) >= 0)
                abas->setCurrentWidget(w);
    // Focus is set after the tabs are raised, since a widget on a hidden page can't take it. With
    // a null field nothing is raised or focused, but the post is still aborted.
    if (campo)
        campo->setFocus();
    // Nothing after this runs: callers count on control not coming back, so they need no return or
    // else after a refusal.
    Abort();
}

// Ends the post with a message. The checks below are written as a plain sequence because this
// never returns, so each step may assume that the ones before it passed.
[[noreturn]] void RecusaItem(const QString &mensagem, MsgDlgType tipo, QWidget *campo)
{
    // The message comes first and the focus moves once it is closed, which leaves the cursor in
    // the field to be corrected.
    MessageDlg(mensagem, tipo, mbOK);
    FocaEAborta(campo);
}

} // namespace

// Runs before an item is stored. Steps 1 to 8 need the item form on screen, while 9 and 10 work on
// the record alone and run for any post. A refusal leaves by Abort, but values written by earlier
// steps stay in the record being edited.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforePost(Query &q)
{
    auto *formulario = dynamic_cast<notes_out::avulsa::FormularioItemDoEditor *>(F_Item.get());
    // Null when the form is of another class or not being shown, as when the item is posted from
    // code. The form's checks are then skipped as a block, including the fuel data.
    TF_Nota_Avulsa_Detalhe_Item *f = formulario && F_Item->Exibindo() ? formulario->FormItem() : nullptr;
    if (f) {
        // The item's tax layout: the first tax tab, or the second one with "IVA" in place of the ICMS situation.
        const bool umaPagina = AbaVisivel(f->PageControl1, f->tsImpostos);
        // Looked at only when the first tax tab is hidden, so the one-page and IVA layouts exclude
        // each other. With both false, the item uses the second tab with the ICMS fields.
        const bool iva = !umaPagina && AbaVisivel(f->PageControl1, f->TabSheetComplemento) &&
                         AbaVisivel(f->PageControlComplemento, f->tsIVA);
        // The same database field is edited by a different control in each layout, so a refusal
        // must focus the one that the user can see.
        QWidget *natureza = umaPagina ? static_cast<QWidget *>(f->DBEdit15) : f->DBEdit_CODIGO_NATUREZA_OPERACAO_Comp;
        // 1: the item's values.
        if (f->v_lancar_item_valor_total == 1)
            f->Valor_Unitario();
        else
            f->Valor_Total();
        // A note of electronic services only marks its items as "S" and skips steps 3 to 7, so it
        // gets no ICMS, nature or warehouse check. Step 8 still applies to it.
        if (NOTA_SERVICO_ELETRONICA == 1) {
            // 2: a service item.
            q.FieldByName("TIPO").SetAsString(QStringLiteral("S"));
        } else {
            // 3: deferred ICMS within 0..100 %.
            const double diferido = q.FieldByName("ICMS_DIFERIDO").AsFloat();
            QWidget *campoDiferido = f->DBEdit_ICMS_DIFERIDO;
            // Both limits are accepted: 0 and 100 pass, 100.01 and -0.01 are refused.
            if (diferido > 100)
                RecusaItem(tr("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"),
                       MsgDlgType::mtError, campoDiferido);
            if (diferido < 0)
                RecusaItem(tr("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"),
                       MsgDlgType::mtError, campoDiferido);
            // 4: ICMS (or "Rubro") and IPI situations.
            const QString icms =
                SelectValue("SELECT DESCRICAO FROM ORVIK_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                            {{"C", q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value()}})
                    .toString();
            // The description is rewritten on each post, so it can't keep the text of an earlier
            // code. An unknown code leaves it null before the refusal below.
            q.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(icms.isEmpty() ? QVariant() : QVariant(icms));
            // A code that isn't found and one whose description is empty are refused alike. The
            // layout decides both the wording and the control to focus.
            if (icms.isEmpty()) {
                if (umaPagina)
                    RecusaItem(tr("Situação tributária do ICMS não informada ou inválida!"), MsgDlgType::mtWarning, f->DBEdit25);
                if (iva)
                    RecusaItem(tr("Rubro não informado ou inválido!"), MsgDlgType::mtWarning,
                           f->DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA);
                RecusaItem(tr("Situação tributária do ICMS não informada ou inválida!"), MsgDlgType::mtWarning,
                       f->DBEdit_CODIGO_SITUACAO_TRIBUTARIA_Comp);
            }
            // The IVA layout skips the IPI check and leaves its description as it was.
            if (!iva) {
                const QString ipi =
                    SelectValue("SELECT DESCRICAO FROM ORVIK_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :C",
                                {{"C", q.FieldByName("SITUACAO_TRIBUTARIA_IPI").Value()}})
                        .toString();
                q.FieldByName("DESCRICAO_SITUACAO_IPI").SetValue(ipi.isEmpty() ? QVariant() : QVariant(ipi));
                // Unlike the nature of operation below, a blank IPI situation isn't skipped: it
                // finds no description and is refused.
                if (ipi.isEmpty())
                    RecusaItem(tr("Situação tributária do IPI não informada ou inválida!"), MsgDlgType::mtWarning,
                           f->DBEdit_SITUACAO_TRIBUTARIA_IPI);
            }
            // 5: the nature of operation against the note's states.
            if (!Vazia(q.FieldByName("CODIGO_NATUREZA_OPERACAO"))) {
                QString nome;
                // An empty answer means that the nature is accepted. The call also hands back the
                // name, which is stored with the item only after the refusal test. The tax row
                // dialog uses the same check, so both accept the same natures.
                const QString recusa = NaturezaOperacaoRecusada(q.FieldByName("CODIGO_NATUREZA_OPERACAO").Value(), &nome);
                if (!recusa.isEmpty())
                    RecusaItem(recusa, MsgDlgType::mtWarning, natureza);
                q.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetAsString(nome);
            }
            // 6: the product's price in the configured pauta table.
            if (!Vazia(q.FieldByName("CODIGO_PRODUTO"))) {
                // Only prices above zero count, so a product listed at 0 is treated as having no
                // price.
                const QVariant preco =
                    SelectValue("SELECT IP.PRECO FROM ORVIK_VEN.ITEM_PRECO IP\n"
                                "  JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                                " WHERE P.CODIGO_PRODUTO = :PRODUTO AND IP.PRECO > 0\n"
                                "   AND IP.SEQUENCIAL_TABELA_PRECO = (SELECT TABELA_PAUTA FROM ORVIK.CONFIG_ORVIK LIMIT 1)\n"
                                " LIMIT 1",
                                {{"PRODUTO", q.FieldByName("CODIGO_PRODUTO").Value()}});
                // Without a listed price the item's value is forced to 0, even over one already
                // there. With one, only a null value is filled: a listed 10.00 goes into an empty
                // field, but an item already holding 12.50 keeps it.
                if (preco.isNull())
                    q.FieldByName("VALOR_UNITARIO_PAUTA").SetValue(0);
                else if (q.FieldByName("VALOR_UNITARIO_PAUTA").IsNull())
                    q.FieldByName("VALOR_UNITARIO_PAUTA").SetValue(preco);
            }
            // 7: assets, the product, PIS/COFINS, fuel, warehouse.
            if (f->v_controle_patrimonial == 1) {
                // A blank cost object passes. One that was entered must exist and be active, and
                // the lookup returns no row in either failing case.
                if (!Vazia(q.FieldByName("CODIGO_OBJETO_CUSTO_BEM")) &&
                    SelectValue("SELECT 1 FROM ORVIK_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :C AND ATIVO = 1",
                                {{"C", q.FieldByName("CODIGO_OBJETO_CUSTO_BEM").Value()}})
                        .isNull())
                    RecusaItem(tr("Objeto de Custo não está ativo! "), MsgDlgType::mtWarning,
                               f->DBEdit_CODIGO_OBJETO_CUSTO_BEM);
                // The write-off type is checked only when the form's asset operation is "T", and
                // it must then be classified 'T' itself.
                if (!Vazia(q.FieldByName("ID_TIPO_BAIXA_BEM")) && f->operacao_controle_patrimonial == QLatin1String("T") &&
                    SelectValue("SELECT 1 FROM ORVIK_FIS.TIPO_BAIXA_BEM WHERE ID_TIPO_BAIXA_BEM = :T AND CLASSIFICACAO = 'T'",
                                {{"T", q.FieldByName("ID_TIPO_BAIXA_BEM").Value()}})
                        .isNull())
                    RecusaItem(tr("É necessário informar um Tipo de Baixa de Transferência! "), MsgDlgType::mtWarning,
                               f->DBEdit_ID_TIPO_BAIXA_BEM);
                // The internal id is derived from the typed asset code on each post, so the two
                // can't drift apart. A code that finds no asset leaves the id null.
                q.FieldByName("ID_BEM").SetValue(SelectValue("SELECT ID_BEM FROM ORVIK_FIS.BEM WHERE CODIGO_BEM = :C",
                                                             {{"C", q.FieldByName("CODIGO_BEM").Value()}}));
            }
            // No message is shown here before aborting. The product check comes before the fuel
            // and warehouse steps, which look up the product and material codes.
            if (!f->ValidaProdutoServico())
                Abort();
            if (!iva) {
                // METODO_B matters only in the one-page layout; in the two-tab layout a blank PIS
                // situation is refused whatever the method.
                const bool metodoB = umaPagina && f->metodo_pis_cofins == QLatin1String("METODO_B");
                if (!Vazia(q.FieldByName("SITUACAO_TRIBUTARIA_PIS"))) {
                    const QString pis = SelectValue("SELECT /*PRG #1501*/ DESCRICAO FROM ORVIK_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
                                                    " WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                                                    {{"C", q.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value()}})
                                            .toString();
                    // An unknown situation is refused under METODO_B too; the form's parameter
                    // routine merely runs before the message.
                    if (pis.isEmpty()) {
                        if (metodoB)
                            f->parametros_pis_cofins_metodo_b();
                        RecusaItem(tr("Situação Tributária do PIS/COFINS não cadastrada!"), MsgDlgType::mtWarning,
                               umaPagina ? f->DBEdit_SITUACAO_TRIBUTARIA_PIS : f->DBEdit_SITUACAO_TRIBUTARIA_PIS_Comp);
                    }
                    q.FieldByName("DESCRICAO_SITUACAO_PIS").SetAsString(pis);
                    // One page has a single situation for both taxes, so COFINS is copied from
                    // PIS. With two fields they must match as trimmed text: "01 " equals "01", but
                    // "1" and "01" are refused.
                    if (umaPagina)
                        q.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(q.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value());
                    else if (q.FieldByName("SITUACAO_TRIBUTARIA_COFINS").AsString().trimmed() !=
                             q.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString().trimmed())
                        RecusaItem(tr("Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!"),
                               MsgDlgType::mtWarning, f->DBEdit_SITUACAO_TRIBUTARIA_COFINS_Comp);
                } else if (metodoB) {
                    // A blank situation is accepted here because the method's own routine takes
                    // over; with any other method it is refused below.
                    f->parametros_pis_cofins_metodo_b();
                } else {
                    RecusaItem(tr("É necessário informar a situação tributária de PIS/COFINS!"), MsgDlgType::mtWarning,
                           umaPagina ? f->DBEdit_SITUACAO_TRIBUTARIA_PIS : f->DBEdit_SITUACAO_TRIBUTARIA_PIS_Comp);
                }
            }
            // Runs after the nature and product checks, whose codes decide whether fuel data is
            // needed. Items of any other type skip it.
            if (q.FieldByName("TIPO").AsString() == QLatin1String("P"))
                itemCombustivel();
            // Warehouse 0 means that none was chosen and passes. Otherwise the material needs a
            // stock row in that warehouse; the quantity in stock isn't looked at.
            if (q.FieldByName("CODIGO_ALMOXARIFADO").AsFloat() != 0 &&
                SelectValue("SELECT 1 FROM ORVIK_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :A AND CODIGO_MATERIAL = :M LIMIT 1",
                            {{"A", q.FieldByName("CODIGO_ALMOXARIFADO").Value()},
                             {"M", q.FieldByName("CODIGO_MATERIAL").Value()}})
                    .isNull())
                RecusaItem(tr("Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque."),
                       MsgDlgType::mtWarning, f->DBEdit_CODIGO_ALMOXARIFADO);
        }
        // 8: no more assets than the quantity.
        if (f->Q_Bens && f->Q_Bens->Active() && f->Q_Bens->RecordCount() > q.FieldByName("QUANTIDADE").AsFloat())
            RecusaItem(tr("A quantidade de bens não pode ser menor que a quantidade total de itens!"), MsgDlgType::mtWarning,
                   f->DBEdit_QUANTIDADE);
    }
    // 9: no negative DIFAL shares; the NF-e's ICMS rate is the item's.
    for (const char *c : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
        if (q.FieldByName(QLatin1String(c)).AsFloat() < 0)
            q.FieldByName(QLatin1String(c)).SetValue(0);
    // Copied on each post, with or without the form, so a rate assigned by code reaches this field
    // too.
    q.FieldByName("ALIQUOTA_ICMS_NFE").SetValue(q.FieldByName("ICMS").Value());
    // 10: a changed nature whose ST operation was not changed by hand gets the nature's.
    const Field &nat = q.FieldByName("CODIGO_NATUREZA_OPERACAO");
    const Field &st = q.FieldByName("OPERACAO_ST_DIEF");
    // Null counts as 0 on both sides of the comparison, so going from null to 0 is no change.
    const auto numero = [](const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); };
    // Say the nature goes from 10 to 20. If the ST operation is still 3 as loaded, it is worked
    // out again; if the user made it 4, the 4 stays. Retained ST counts like ordinary ST: 30.00
    // plus 12.50 passes 42.50.
    if (numero(nat.Value()) != numero(nat.OldValue()) && numero(st.Value()) == numero(st.OldValue()))
        q.FieldByName("OPERACAO_ST_DIEF")
            .SetValue(RetornaOperacaoStDief({QStringLiteral("'DE'")}, nat.AsFloat(),
                                            q.FieldByName("VALOR_ICMS_ST").AsFloat() +
                                                q.FieldByName("VALOR_ICMS_ST_RETIDO").AsFloat()));
}

// Called from step 7 for items of type "P". It returns at once unless the nature is marked as a
// fuel one; otherwise it demands an ANP code and copies the product's fuel data into the item.
void TF_Nota_Avulsa_Detalhe::itemCombustivel()
{
    Query &q = *Q_Item_Servico;
    // A nature that isn't found among the outgoing ones gives null, which reads as 0, so the item
    // is treated as not being fuel. The ANP fields then keep what they had.
    if (SelectValue("SELECT CFOP_COMBUSTIVEL FROM ORVIK_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :N AND OPERACAO = 'S'",
                    {{"N", q.FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}})
            .toInt() != 1)
        return;
    // The ANP code belongs to the material, so the product code is first joined to its material.
    const QVariantMap anp = SelectRow("SELECT M.CODIGO_PRODUTO_ANP, M.DESCRICAO_PRODUTO_ANP FROM ORVIK_MAT.MATERIAL M\n"
                                      "  JOIN ORVIK_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
                                      " WHERE P.CODIGO_PRODUTO = :P LIMIT 1",
                                      {{"P", q.FieldByName("CODIGO_PRODUTO").Value()}});
    // No matching product, a null code and a code of 0 all end in the same refusal, since a
    // missing key in the row reads as null.
    if (anp.value("CODIGO_PRODUTO_ANP").isNull() || anp.value("CODIGO_PRODUTO_ANP").toDouble() == 0) {
        auto *formulario = dynamic_cast<notes_out::avulsa::FormularioItemDoEditor *>(F_Item.get());
        // The form may be absent. The refusal then has no field to focus but still stops the post.
        TF_Nota_Avulsa_Detalhe_Item *f = formulario ? formulario->FormItem() : nullptr;
        RecusaItem(tr("A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um "
                  "código ANP cadastrado. Por favor verifique!"),
               MsgDlgType::mtWarning, f ? static_cast<QWidget *>(f->DBEdit15) : nullptr);
    }
    // Reached only with a valid ANP code, so the three fuel fields are filled together or not at
    // all.
    q.FieldByName("CODIGO_PRODUTO_ANP").SetValue(anp.value("CODIGO_PRODUTO_ANP"));
    q.FieldByName("DESCRICAO_PRODUTO_ANP").SetValue(anp.value("DESCRICAO_PRODUTO_ANP"));
    // The state of consumption is taken from the note, not from the item or the product.
    q.FieldByName("UF_CONSUMO").SetValue(Nota().FieldByName("UF").Value());
}
