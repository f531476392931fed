// compraplug's load block in a library of its own: loading it fills the records
// of the eight binding modules with their interfaces, and each load registers
// once.
#include "bindings/runtime/Registry.h"

#include <gtest/gtest.h>
#include "XmlSupport.h"

#include <dlfcn.h>

namespace {

// The records of one load of the probe library.
QStringList LoadAndRead()
{
    // RTLD_NOW resolves every symbol during the load, so a missing one fails here with a dlerror
    // text and not later at a call. RTLD_LOCAL keeps the library's symbols out of the global
    // scope, so they are looked up through this handle.
    void *lib = dlopen(BINDINGS_LOAD_PROBE, RTLD_NOW | RTLD_LOCAL);
    EXPECT_TRUE(lib) << dlerror();
    // EXPECT_TRUE lets the function run on, and dlsym on a null handle would not search the probe
    // library, so the read ends here with an empty list.
    if (!lib)
        return {};
    using Records = const char *(*)();
    auto records = reinterpret_cast<Records>(dlsym(lib, "orvik_binding_records"));
    EXPECT_TRUE(records);
    // The text is copied into QStrings while the library is still loaded, because the returned
    // pointer may refer to memory that goes away with dlclose.
    const QStringList lines = records ? QString::fromUtf8(records()).split(u'\n') : QStringList();
    dlclose(lib);
    return lines;
}

} // namespace

TEST(LoadBlock, CompraPlugRegistersTheEightModulesOncePerLoad)
{
    const QStringList first = LoadAndRead();
    QStringList interfaces;
    // Five bars mean six fields, which marks an interface record. Module records such as
    // "WSNFe|174|30|50|32" have four bars and are skipped.
    for (const QString &l : first)
        if (l.count(u'|') == 5)
            interfaces << l.section(u'|', 1, 1);
    EXPECT_EQ(interfaces, (QStringList{"ICargas", "INFe", "ICTe", "IMDFe", "SiviraFullWebServiceSoap",
                                       "SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost",
                                       "VisiLog_Rotas_PRO_WSSoap", "WSTransacional", "LeitorCarnesWS"}));
    auto line = [&](const QString &iface) {
        for (const QString &l : first)
            if (l.section(u'|', 1, 1) == iface)
                return l.split(u'|');
        return QStringList();
    };
    const QString tns = orvik::soap::Setting("ORVIK_WCF_CONTRACT_NAMESPACE", "http://tempuri.org/");
    struct Caso {
        const char *iface;
        QString encoding, action, style;
    } casos[] = {
        {"ICargas", "utf-8", tns + "ICargas/%operationName%", "document"},
        {"INFe", "utf-8", tns + "INFe/%operationName%", "document"},
        {"ICTe", "utf-8", tns + "ICTe/%operationName%", "document"},
        {"IMDFe", "utf-8", tns + "IMDFe/%operationName%", "document"},
        {"WSTransacional", "", "", "document"},
        {"LeitorCarnesWS", "UTF-8", "", "document"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.iface);
        const QStringList f = line(QString::fromLatin1(c.iface));
        // The fields up to index 5 are read below. An interface that was not found gives an empty
        // list, which must stop the test here.
        ASSERT_EQ(f.size(), 6);
        EXPECT_EQ(f[3], c.encoding);
        EXPECT_EQ(f[4], c.action);
        EXPECT_EQ(f[5], c.style);
    }
    const QStringList visilog = line("VisiLog_Rotas_PRO_WSSoap");
    ASSERT_EQ(visilog.size(), 6);
    // The namespace already ends in a slash, so the action pattern is the namespace with the
    // operation mark appended and no separator between them.
    EXPECT_TRUE(visilog[2].endsWith(u'/'));
    EXPECT_EQ(visilog[4], visilog[2] + "%operationName%");
    EXPECT_TRUE(first.contains("WSCargas|468|89|91|117"));
    EXPECT_TRUE(first.contains("WSNFe|174|30|50|32"));
    EXPECT_TRUE(first.contains("WSCTe|238|49|62|53"));
    EXPECT_TRUE(first.contains("WSMDFe|94|17|32|21"));

    // Unloaded and loaded again: the same records, registered once.
    EXPECT_EQ(LoadAndRead(), first);
}
