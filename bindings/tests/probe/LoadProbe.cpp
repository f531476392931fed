// A loadable library that registers what compraplug registers, with compraplug's
// own load block, and tells what its module records hold: the test loads it,
// unloads it and loads it again.
#include "bindings/Registration.h"
#include "bindings/runtime/Registry.h"

#include <QByteArray>
#include <QStringList>

static const orvik::bindings::RegisterAtLoad bindingsAtLoad{orvik::bindings::CompraPlugModules};

// One line per interface ("module|interface|namespace|encoding|action|document")
// and per module ("module|classes|arrays|enums|items"), in registration order.
extern "C" __attribute__((visibility("default"))) const char *orvik_binding_records()
{
    static QByteArray text;
    QStringList lines;
    for (const char *name : {"WSCargas", "WSNFe", "WSCTe", "WSMDFe", "WSIntegracaoRavex", "U_RoterizacaoVisilogWS",
                             "WS_PamCard", "WSIntegracaoSafeTrace"}) {
        const orvik::soap::Module *m = orvik::soap::FindModule(QString::fromLatin1(name));
        if (!m)
            continue;
        for (const orvik::soap::InterfaceReg &i : m->interfaces())
            lines << QStringList{m->name(), QString::fromLatin1(i.info->name), i.ns, i.encoding, i.actionPattern,
                                 i.document ? QStringLiteral("document") : QStringLiteral("rpc")}
                         .join(u'|');
        const orvik::soap::ModuleCounts &c = m->counts();
        lines << QStringLiteral("%1|%2|%3|%4|%5").arg(m->name()).arg(c.classes).arg(c.arrays).arg(c.enums).arg(c.itemNames);
    }
    text = lines.join(u'\n').toUtf8();
    return text.constData();
}
