// What the cargo and note modules register, pinned against the service's
// registration lists: every complex type with its type and element class
// under one (namespace, XML name), every array and enumeration, the classes
// whose names do not follow the usual numbering, and the types registered
// under another XML name than their own.
#include "RegisteredTypes.h"
#include "WSCargas.h"
#include "WSNFe.h"
#include "bindings/runtime/Registry.h"

#include <gtest/gtest.h>
#include "XmlSupport.h"

#include <set>

namespace cg = orvik::bindings::WSCargas;
namespace nf = orvik::bindings::WSNFe;
using orvik::soap::ClassInfo;
using orvik::soap::Module;
using orvik::soap::TypeReg;

namespace {

// Turns the short namespace of a list entry into the full URI the registry is keyed by. The word
// arrays stands for the shared arrays namespace. Anything else is appended to the data contract
// base, so "Dominio.Enumeradores" becomes that base followed by "Dominio.Enumeradores".
QString Ns(const char *ns)
{
    return QLatin1String(ns) == QLatin1String("arrays") ? orvik::soap::ArraysNs.Uri()
                                                         : orvik::soap::DataContractBase() + QString::fromLatin1(ns);
}

// The classes registered under (namespace, XML name), in registration order.
std::vector<const ClassInfo *> ClassesAt(const Module &m, const QString &ns, const QString &xml)
{
    // A plain lookupClass gives one class per name, so the scan over types() is what shows a
    // second class, or a third, under the same key. The callers depend on the order being kept:
    // index 0 is the type class and index 1 the element class.
    std::vector<const ClassInfo *> out;
    for (const TypeReg &t : m.types())
        if (t.kind == TypeReg::Class && t.ns == ns && t.xmlName == xml)
            out.push_back(static_cast<const ClassInfo *>(t.info));
    return out;
}

// Each listed type is registered as listed, and nothing else is.
void ExpectExactly(const Module &m, const RegisteredType *begin, const RegisteredType *end, int namespaces)
{
    // Collects the listed namespaces as full URIs. Being a set, it counts a namespace once however
    // many types it holds.
    std::set<QString> nss;
    int classes = 0, arrays = 0, enums = 0;
    // This direction proves that what is listed is registered. The totals after the loop prove the
    // reverse, that nothing registered is left unlisted.
    for (const RegisteredType *t = begin; t != end; ++t) {
        SCOPED_TRACE(std::string(t->ns) + " " + t->xml);
        const QString ns = Ns(t->ns), xml = QString::fromLatin1(t->xml);
        nss.insert(ns);
        switch (t->kind) {
        case 'C': {
            const ClassInfo *type = m.lookupClass(ns, xml);
            // The ASSERT lines return from this helper only. The calling test goes on to its own
            // count checks, so one missing class can show up as several failures.
            ASSERT_TRUE(type);
            // The type class is the root of the pair and has no base. The element class registered
            // after it names the type class as its base, which is how the two are told apart.
            EXPECT_FALSE(type->base);
            const auto both = ClassesAt(m, ns, xml);
            ASSERT_EQ(both.size(), 2u);
            EXPECT_EQ(both[0], type);
            EXPECT_EQ(both[1]->base, type);
            // One 'C' entry stands for two registered classes, so the tally rises by two. An entry
            // listed twice would push the tally above the module's count and fail the comparison
            // below.
            classes += 2;
            break;
        }
        case 'A':
            // Arrays are only looked up here. Their total is pinned as a number in each test,
            // because the note module registers one array more than its list holds.
            EXPECT_TRUE(m.lookupArray(ns, xml));
            ++arrays;
            break;
        default:
            // Every kind other than 'C' and 'A' lands here and is looked up as an enumeration, so
            // an entry with a mistyped kind fails this lookup unless an enumeration has that name.
            EXPECT_TRUE(m.lookupEnum(ns, xml));
            ++enums;
        }
    }
    // With each listed entry found, equal totals leave no room for an unlisted class or
    // enumeration.
    EXPECT_EQ(m.counts().classes, classes);
    EXPECT_EQ(m.counts().enums, enums);
    // Every registered type lies in a listed namespace.
    std::set<QString> registered;
    for (const TypeReg &t : m.types())
        registered.insert(t.ns);
    // What remains after the erasing are namespaces that hold registered types but appear in no
    // list entry.
    for (const QString &ns : nss)
        registered.erase(ns);
    (void)arrays;
    EXPECT_LE(registered.size(), 1u); // the note module's byte stream in the message namespace
    // The two sets no longer overlap, so their sizes add up to the number of distinct namespaces,
    // listed or not.
    EXPECT_EQ(int(nss.size()) + int(registered.size()), namespaces);
}

// Registers a module and returns it by the name it is found under, so name and registerModule have
// to belong together. Several tests in one process call this for the same module, and their exact
// counts hold only if registering again adds nothing.
const Module &Registered(const char *name, void (*registerModule)())
{
    registerModule();
    const Module *m = orvik::soap::FindModule(QString::fromLatin1(name));
    EXPECT_TRUE(m);
    return *m;
}

// One expected pair for an XML name: the type class, then the element class derived from it. ns is
// the short form that Ns() expands.
struct Nomes {
    const char *ns;
    const char *xml;
    const ClassInfo *type;
    const ClassInfo *element;
};

// Checks which C++ classes stand behind each name by comparing the addresses of their ClassInfo
// objects. Two classes with the same XML name are therefore still told apart, and a mismatch
// prints the name of the class that was found.
void ExpectNames(const Module &m, const std::vector<Nomes> &casos)
{
    for (const Nomes &c : casos) {
        SCOPED_TRACE(std::string(c.ns) + " " + c.xml);
        const auto both = ClassesAt(m, Ns(c.ns), QString::fromLatin1(c.xml));
        // Must come before the indexing below. A wrong size ends the helper, so the remaining
        // cases go unchecked, while a wrong class is reported and the loop continues.
        ASSERT_EQ(both.size(), 2u);
        EXPECT_EQ(both[0], c.type) << both[0]->name;
        EXPECT_EQ(both[1], c.element) << both[1]->name;
        // A lookup by name has to give the type class, not the element class that shares the key.
        EXPECT_EQ(m.lookupClass(Ns(c.ns), QString::fromLatin1(c.xml)), c.type);
    }
}

} // namespace

TEST(Registrations, CargoModuleRegistersExactlyItsList)
{
    const Module &m = Registered("WSCargas", &orvik::bindings::RegisterWSCargas);
    ExpectExactly(m, std::begin(kCargasTypes), std::end(kCargasTypes), 36);
    // Two classes per entry, so 468 means 234 'C' entries in the list. Adding a complex type to
    // the service raises this number by two.
    EXPECT_EQ(m.counts().classes, 468);
    EXPECT_EQ(m.counts().arrays, 89);
    EXPECT_EQ(m.counts().enums, 91);
    // ExpectExactly does not look at item names, so this total is their only check for the cargo
    // module.
    EXPECT_EQ(m.counts().itemNames, 117);
}

TEST(Registrations, NoteModuleRegistersExactlyItsList)
{
    const Module &m = Registered("WSNFe", &orvik::bindings::RegisterWSNFe);
    // The 24 namespaces include the message namespace, where the StreamBody array checked below is
    // registered.
    ExpectExactly(m, std::begin(kNFeTypes), std::end(kNFeTypes), 24);
    // 174 classes are 87 'C' entries, two classes each.
    EXPECT_EQ(m.counts().classes, 174);
    EXPECT_EQ(m.counts().arrays, 30); // 29 and the byte stream
    EXPECT_EQ(m.counts().enums, 50);
    EXPECT_EQ(m.counts().itemNames, 32);
    const auto *stream = m.lookupArray(orvik::soap::MessageNs.Uri(), QStringLiteral("StreamBody"));
    ASSERT_TRUE(stream);
}

// The classes whose names do not follow "XML name + 2" and "XML name".
TEST(Registrations, ClassNamesOutsideTheRule)
{
    // The usual pair is Foo2 for the type and Foo for the element. When several namespaces share
    // an XML name the numbers spread out: NotaFiscal occurs in three, so the elements take
    // NotaFiscal to NotaFiscal3 and the types NotaFiscal4 to NotaFiscal6. An enumeration can take
    // a number too: UnidadeMedida2 is one, which leaves UnidadeMedida3 for the type.
    ExpectNames(Registered("WSCargas", &orvik::bindings::RegisterWSCargas),
                {
                    {"Dominio.ObjetosDeValor.CTe", "Observacao", &cg::Observacao4::Info_, &cg::Observacao::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao", &cg::Observacao3::Info_, &cg::Observacao2::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", &cg::CTe3::Info_, &cg::CTe2::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal", &cg::NotaFiscal6::Info_, &cg::NotaFiscal3::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", &cg::UnidadeMedida3::Info_, &cg::UnidadeMedida::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "BlocoCarregamento", &cg::BlocoCarregamento3::Info_, &cg::BlocoCarregamento::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.Carga", "Carregamento", &cg::Carregamento3::Info_, &cg::Carregamento2::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.Carga", "BlocoCarregamento", &cg::BlocoCarregamento4::Info_, &cg::BlocoCarregamento2::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", &cg::Motorista6::Info_, &cg::Motorista3::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado", &cg::CentroResultado4::Info_, &cg::CentroResultado2::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos", &cg::Protocolos3::Info_, &cg::Protocolos::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.Filial", "Filial", &cg::Filial4::Info_, &cg::Filial2::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", &cg::CentroResultado3::Info_, &cg::CentroResultado::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", &cg::Veiculo4::Info_, &cg::Veiculo2::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", &cg::NotaFiscal5::Info_, &cg::NotaFiscal2::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto", &cg::Produto3::Info_, &cg::Produto::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", &cg::Empresa3::Info_, &cg::Empresa::Info_},
                    {"Dominio.ObjetosDeValor.WebService.CTe", "CTe", &cg::CTe4::Info_, &cg::CTe::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Carga", &cg::Carga3::Info_, &cg::Carga::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido", &cg::Pedido6::Info_, &cg::Pedido2::Info_},
                    {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", "CargaCancelamento", &cg::CargaCancelamento3::Info_, &cg::CargaCancelamento::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carga", "Carga", &cg::Carga4::Info_, &cg::Carga2::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal", &cg::NotaFiscal4::Info_, &cg::NotaFiscal::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carga", "CargaCancelamento", &cg::CargaCancelamento4::Info_, &cg::CargaCancelamento2::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", &cg::Protocolos4::Info_, &cg::Protocolos2::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carga", "Pedido", &cg::Pedido7::Info_, &cg::Pedido3::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Carregamento", &cg::Carregamento4::Info_, &cg::Carregamento::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Produto", &cg::Produto4::Info_, &cg::Produto2::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido", &cg::Pedido8::Info_, &cg::Pedido4::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Pedido", &cg::Pedido5::Info_, &cg::Pedido::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Rest", "Veiculo", &cg::Veiculo3::Info_, &cg::Veiculo::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Rest", "Motorista", &cg::Motorista4::Info_, &cg::Motorista::Info_},
                    {"Dominio.ObjetosDeValor", "Empresa", &cg::Empresa4::Info_, &cg::Empresa2::Info_},
                    {"Dominio.ObjetosDeValor", "Filial", &cg::Filial3::Info_, &cg::Filial::Info_},
                    {"Dominio.ObjetosDeValor", "Motorista", &cg::Motorista5::Info_, &cg::Motorista2::Info_},
                });
    // Numbers belong to a module, not to an XML name. NotaFiscal in WebService.Carga is
    // cg::NotaFiscal4 for the cargo module but nf::NotaFiscal3 here, so rows cannot be copied from
    // one table to the other.
    ExpectNames(Registered("WSNFe", &orvik::bindings::RegisterWSNFe),
                {
                    {"Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", &nf::NotaFiscal4::Info_, &nf::NotaFiscal2::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal", &nf::NotaFiscal3::Info_, &nf::NotaFiscal::Info_},
                    {"Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", &nf::Protocolos4::Info_, &nf::Protocolos::Info_},
                    {"Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", &nf::Empresa3::Info_, &nf::Empresa::Info_},
                    {"Dominio.ObjetosDeValor", "Empresa", &nf::Empresa4::Info_, &nf::Empresa2::Info_},
                    // Taken from the cargo module: the same C++ types under this module's names.
                    {"Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", &cg::Motorista6::Info_, &cg::Motorista3::Info_},
                });
}

// Arrays and enumerations registered under another XML name than their own.
TEST(Registrations, TypesUnderAnotherXmlName)
{
    // xml is the name the type is looked up by, and name is the one its type information should
    // carry. kind picks the lookup: 'A' for arrays, otherwise enumerations.
    struct Caso {
        const char *module, *ns, *xml, *name;
        char kind;
    } casos[] = {
        {"WSCargas", "Dominio.Enumeradores", "UnidadeMedida", "UnidadeMedida2", 'E'},
        {"WSCargas", "Dominio.ObjetosDeValor.CTe", "ArrayOfObservacao", "ArrayOfObservacao2", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfNotaFiscal", "ArrayOfNotaFiscal3", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotorista", "ArrayOfMotorista2", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfBlocoCarregamento", "ArrayOfBlocoCarregamento2", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfVeiculo", "ArrayOfVeiculo2", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfNotaFiscal", "ArrayOfNotaFiscal2", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTe", "ArrayOfCTe2", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "ArrayOfPedido", "ArrayOfPedido3", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfProtocolos", "ArrayOfProtocolos2", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "ArrayOfPedido", "ArrayOfPedido4", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "ArrayOfProduto", "ArrayOfProduto2", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor.WebService.Rest.Unilever", "ArrayOfPedido", "ArrayOfPedido2", 'A'},
        {"WSCargas", "Dominio.ObjetosDeValor", "ArrayOfMotorista", "ArrayOfMotorista3", 'A'},
        {"WSNFe", "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfNotaFiscal", "ArrayOfNotaFiscal2", 'A'},
        {"WSNFe", "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfNotaFiscal", "ArrayOfNotaFiscal", 'A'},
        {"WSNFe", "Dominio.Enumeradores", "UnidadeMedida", "UnidadeMedida", 'E'},
    };
    // Both modules are registered up front because the table mixes them and the loop finds each by
    // name.
    orvik::bindings::RegisterWSCargas();
    orvik::bindings::RegisterWSNFe();
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.module) + " " + c.ns + " " + c.xml);
        const Module *m = orvik::soap::FindModule(QString::fromLatin1(c.module));
        ASSERT_TRUE(m);
        // Arrays and enumerations have different information types, so each branch copies out just
        // the name for the shared comparison below.
        const char *name = nullptr;
        if (c.kind == 'A') {
            const auto *a = m->lookupArray(Ns(c.ns), QString::fromLatin1(c.xml));
            ASSERT_TRUE(a);
            name = a->name;
        } else {
            const auto *e = m->lookupEnum(Ns(c.ns), QString::fromLatin1(c.xml));
            ASSERT_TRUE(e);
            name = e->name;
        }
        // An enumeration taken from the cargo module keeps its cargo name in
        // its type information; arrays carry this module's own.
        if (c.kind == 'A' || QLatin1String(c.module) == QLatin1String("WSCargas")) {
            // Skipped for one row only, UnidadeMedida of WSNFe, where finding the enumeration is
            // the whole check. The array row ArrayOfNotaFiscal of WSNFe is compared, and it
            // expects the note module's name although the C++ type is cg::ArrayOfNotaFiscal2.
            EXPECT_STREQ(name, c.name);
        }
    }
    // The note module's two arrays of notes are the cargo module's, crossed.
    static_assert(std::is_same_v<nf::ArrayOfNotaFiscal2, cg::ArrayOfNotaFiscal>);
    // These hold at compile time: if the numbering changes in either module, the test stops
    // building instead of failing at run time.
    static_assert(std::is_same_v<nf::ArrayOfNotaFiscal, cg::ArrayOfNotaFiscal2>);
    // The reason the enumeration is exempt from the name comparison: the C++ type is the cargo
    // module's UnidadeMedida2, and its information says so.
    static_assert(std::is_same_v<nf::UnidadeMedida, cg::UnidadeMedida2>);
}
