#pragma once
// What the payable and receivable title editors share: the origin group, the
// reload of the cached title row from the database, and the issue-date window
// of a manual title.
#include "framework/ui/DBRadioGroup.h"

#include <QDate>
#include <QVariantMap>
#include <functional>
#include <span>

namespace orvik {

class DataSource;
class Query;

// One origin of a title: its caption (a translation source) and its code; an
// academic one is shown only while the academic module is in use.
struct ItemOrigem {
    const char *caption;
    const char *codigo;
    bool academico = false;
};

// The origin group: a click of the user writes the origin at once and then
// runs OnUserClick (a value shown from the record runs only OnClick).
class TOrigemTituloRadioGroup : public TDBRadioGroup {
public:
    using TDBRadioGroup::TDBRadioGroup;
    std::function<void(QObject *sender)> OnUserClick;

    // The items (captions translated in `contexto`) over the field ORIGEM of `titulos`.
    void Preenche(const char *contexto, std::span<const ItemOrigem> itens, bool academico, int colunas,
                  DataSource *titulos);
    // Enables or disables one item alone (an index out of range does nothing).
    void HabilitaItem(int indice, bool habilitado);

protected:
    void userChanged() override;
};

// The current row of `q` takes the stored values of `lido` (by field name) as if
// read again: BeforePost, AfterPost and AfterEdit do not run and nothing is
// written. A row in browse, or in edit without changes of the user, ends marked
// saved (and in edit again when it was); an edit with changes stays pending.
void TomaValoresGravados(Query &q, const QVariantMap &lido);

// Days a manual title may be back-dated (accounting parameter
// "p$dias_emissao_titulo_avulso"); 0: the issue date is not typed.
int DiasEmissaoAvulso();
// A new title of a "D..." origin takes a typed issue date while those days are set.
bool HabilitarDataEmissao(Query &titulos);
// The typed issue date of such a title lies within those days up to `hoje`:
// true; outside: the warning and a silent abort. False when the date is not typed.
bool ConfereDataEmissaoAvulsa(Query &titulos, const QDate &hoje);

} // namespace orvik
