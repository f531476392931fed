// The cargo service's data contracts: registration, every class filled by a
// generic filler and written and read back, wire names, namespaces,
// enumerations and ownership.
#include "WSCargas.h"
#include "bindings/runtime/Registry.h"
#include "bindings/runtime/Serializer.h"

#include <cstring>
#include <gtest/gtest.h>
#include "ContractSupport.h"
#include "XmlSupport.h"

namespace cg = orvik::bindings::WSCargas;
using namespace bindings_test;
using orvik::soap::ClassInfo;
using orvik::soap::Kind;
using orvik::soap::Member;
using orvik::soap::Remotable;

namespace {

const orvik::soap::Module &Cargas() { return Registered(&orvik::bindings::RegisterWSCargas, "WSCargas"); }

// Sets every member of `object` (and marks it specified): simple values,
// arrays of two items, nested objects down to `depth` levels (deeper ones
// are left null, written as nil).
void Fill(Remotable &object, const ClassInfo &info, int depth);

// Appends two items to the array at `field`, which must really be a vector of the type cast to for
// the item kind. The concrete element type of enumeration and object arrays is not known here, so
// those go through the append functions of their type tables.
void FillItems(void *field, const orvik::soap::ArrayInfo &ai, int depth)
{
    for (int i = 0; i < 2; ++i) {
        switch (ai.itemKind) {
        case Kind::String:
            static_cast<std::vector<QString> *>(field)->push_back(QStringLiteral("s%1").arg(i));
            break;
        case Kind::Int:
            static_cast<std::vector<qint32> *>(field)->push_back(i + 10);
            break;
        case Kind::Any:
            static_cast<std::vector<QVariant> *>(field)->push_back(QVariant(QStringLiteral("v%1").arg(i)));
            break;
        case Kind::Enum: {
            const auto &ei = *static_cast<const orvik::soap::EnumInfo *>(ai.itemType);
            // Counts down from the last value: an enumeration of 3 values gives 2, then 1. The
            // modulo keeps a one-value enumeration in range, giving 0 twice.
            ei.arrayAppend(field, int(ei.count) - 1 - i % int(ei.count));
            break;
        }
        case Kind::Object: {
            const auto &ci = *static_cast<const ClassInfo *>(ai.itemType);
            std::unique_ptr<Remotable> o(ci.ops.create());
            // At depth 0 the item is still created and appended with its default members; an
            // object member at that depth stays null instead.
            if (depth > 0)
                Fill(*o, ci, depth - 1);
            // release() hands the object over to the array, which frees it from then on.
            ci.ops.append(field, o.release());
            break;
        }
        default:
            // FAIL returns from this function alone; Fill then goes on with the next member.
            FAIL() << "array item kind not filled: " << int(ai.itemKind);
        }
    }
}

// Walks the member table and writes straight into the storage at each offset. No setter runs, so
// the specified flags have to be set by hand at the end of each step.
void Fill(Remotable &object, const ClassInfo &info, int depth)
{
    // An element class keeps its members in its type class, so the table is taken from there.
    const ClassInfo &ci = orvik::soap::MemberClass(info);
    // Both m.offset and m.specified are byte offsets added to the address of the Remotable part of
    // the object.
    char *base = reinterpret_cast<char *>(&object);
    for (std::size_t i = 0; i < ci.memberCount; ++i) {
        const Member &m = ci.members[i];
        void *f = base + m.offset;
        switch (m.kind) {
        // The letter outside ASCII makes each string depend on correct UTF-8 on the way out and
        // back.
        case Kind::String:
            *static_cast<QString *>(f) = QStringLiteral("%1 ç").arg(QString::fromLatin1(m.name));
            break;
        // The value depends on the position: member 0 gets -1, member 3 gets -4. Two numbers
        // swapped in reading would therefore show.
        case Kind::Int:
            *static_cast<qint32 *>(f) = -int(i) - 1;
            break;
        // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would
        // change it.
        case Kind::Long:
            *static_cast<qint64 *>(f) = Q_INT64_C(9007199254740993);
            break;
        case Kind::Double:
            *static_cast<double *>(f) = 2.5;
            break;
        case Kind::Boolean:
            *static_cast<bool *>(f) = true;
            break;
        // The trailing zero has to survive, since the texts of both writings are compared.
        case Kind::Decimal:
            *static_cast<std::unique_ptr<orvik::soap::Decimal> *>(f) = orvik::soap::MakeDecimal(QStringLiteral("1234.50"));
            break;
        // A leap day with an offset of -10800 seconds, that is -03:00.
        case Kind::DateTime:
            *static_cast<std::unique_ptr<orvik::soap::DateTime> *>(f) =
                orvik::soap::MakeDateTime(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 1), Qt::OffsetFromUTC, -10800));
            break;
        case Kind::Any:
            *static_cast<QVariant *>(f) = QVariant(qint64(5));
            break;
        case Kind::Enum: {
            const auto &ei = *static_cast<const orvik::soap::EnumInfo *>(m.type);
            // The last value of the table, so an enumeration of 117 values gets 116.
            const int v = int(ei.count) - 1;
            // The C++ enumeration type is unknown here, so the bytes of an int are copied; the
            // member's storage must have the size of an int.
            std::memcpy(f, &v, sizeof v);
            break;
        }
        case Kind::Object:
            if (depth > 0) {
                const auto &oc = *static_cast<const ClassInfo *>(m.type);
                std::unique_ptr<Remotable> o(oc.ops.create());
                // Each nested object uses up one level, which ends the recursion even where
                // contracts refer to each other.
                Fill(*o, oc, depth - 1);
                oc.ops.set(f, o.release());
            }
            break;
        case Kind::Array:
            // The depth is passed on unchanged because FillItems takes off the level for its items
            // itself.
            FillItems(f, *static_cast<const orvik::soap::ArrayInfo *>(m.type), depth);
            break;
        default:
            FAIL() << "member kind not filled: " << m.name;
        }
        // A negative offset stands for a member without a specified flag.
        if (m.specified >= 0)
            *reinterpret_cast<bool *>(base + m.specified) = true;
    }
}

// The classes in registration order, type classes and element classes alike.
std::vector<const ClassInfo *> Classes(const orvik::soap::Module &m)
{
    std::vector<const ClassInfo *> out;
    for (const auto &t : m.types())
        if (t.kind == orvik::soap::TypeReg::Class)
            out.push_back(static_cast<const ClassInfo *>(t.info));
    return out;
}

} // namespace

TEST(Cargas, RegistrationCountsAndLookups)
{
    const auto &m = Cargas();
    EXPECT_EQ(m.counts().classes, 468);
    EXPECT_EQ(m.counts().arrays, 89);
    EXPECT_EQ(m.counts().enums, 91);
    EXPECT_EQ(m.counts().itemNames, 117);
    int typeClasses = 0;
    for (const ClassInfo *c : Classes(m)) {
        // A class with a base is an element class. It shares its XML name with its type class, and
        // the lookup has to give the type class, so the check below would fail for it.
        if (c->base)
            continue; // element classes
        ++typeClasses;
        EXPECT_EQ(m.lookupClass(c->ns->Uri(), QString::fromUtf8(c->xmlName)), c) << c->name;
    }
    // Half of the 468 registered classes are type classes; the other 234 have a base.
    EXPECT_EQ(typeClasses, 234);
    // Registering again must leave the count as it was.
    orvik::bindings::RegisterWSCargas();
    EXPECT_EQ(m.counts().classes, 468);
}

// Compares the text of a first writing with that of a second one made from the object read back,
// so no knowledge of the individual members is needed. The second block writes each class
// untouched.
TEST(Cargas, EveryClassRoundTripsAndWritesOnlyRequiredMembersWhenEmpty)
{
    const auto &m = Cargas();
    // Taken before any object exists; the inner blocks destroy theirs before the count is compared
    // again at the end.
    const long live = Remotable::LiveCount();
    for (const ClassInfo *c : Classes(m)) {
        {
            std::unique_ptr<Remotable> o(c->ops.create());
            Fill(*o, *c, 2);
            const QByteArray written = Xml(*o);
            const auto back = orvik::soap::ReadContract(Parse(written), *c);
            // Reading must create exactly the class asked for, also when that is an element class.
            EXPECT_EQ(&back->classInfo_(), c);
            EXPECT_EQ(Xml(*back), written) << c->name;
        }
        {
            std::unique_ptr<Remotable> empty(c->ops.create());
            const ClassInfo &mc = orvik::soap::MemberClass(*c);
            QStringList required;
            for (std::size_t i = 0; i < mc.memberCount; ++i)
                if (!(mc.members[i].flags & orvik::soap::Optional))
                    required << QString::fromUtf8(mc.members[i].name);
            // The lists are compared in order, so this checks the declaration order too. Optional
            // members are missing because nothing has set their specified flags.
            EXPECT_EQ(ChildNames(Parse(Xml(*empty))), required) << c->name;
        }
    }
    EXPECT_EQ(Remotable::LiveCount(), live);
}

// These spellings, odd as some look, are the names on the wire. Tidying one up in the contracts
// would change the XML and fail here.
TEST(Cargas, WireNamesLetterForLetter)
{
    struct Case {
        const ClassInfo *cls;
        const char *member;
    };
    const Case cases[] = {
        {&cg::Container2::Info_, "DencidadeProduto"},
        {&cg::JustificativaCancelamento2::Info_, "CodigoIntegradao"},
        {&cg::GrupoPessoa2::Info_, "TiposOperacaoes"},
        {&cg::BookingPortageRoutingInformation2::Info_, "PortOfoadingLocation"},
        {&cg::BookingPortageRoutingInformation2::Info_, "PortOfDischargLocation"},
        {&cg::BookingStatus2::Info_, "StatusMaritme"},
        {&cg::CargaIntegracao2::Info_, "ExecaoCab"},
    };
    for (const Case &c : cases) {
        std::unique_ptr<Remotable> o(c.cls->ops.create());
        // Depth 0 is enough, because a specified object member left null still appears under its
        // own name as a nil element.
        Fill(*o, *c.cls, 0);
        EXPECT_TRUE(ChildNames(Parse(Xml(*o))).contains(QString::fromLatin1(c.member))) << c.cls->name << "." << c.member;
    }
    for (const char *v : {"PendeciaDocumentos"})
        EXPECT_GE(orvik::soap::EnumValue(cg::EnumInfo_SituacaoCarga, QString::fromLatin1(v)), 0) << v;
    EXPECT_EQ(orvik::soap::EnumText(cg::EnumInfo_ParametroRateioFormula, 0), QStringLiteral("todos"));
    EXPECT_EQ(orvik::soap::EnumText(cg::EnumInfo_ParametroRateioFormula, 1), QStringLiteral("peso"));
    EXPECT_EQ(orvik::soap::EnumText(cg::EnumInfo_ParametroRateioFormula, 2), QStringLiteral("distancia"));
    // FreteRota2: capitalised members first, then rotaSemFrete, situacao, tabelas.
    cg::FreteRota2 f;
    Fill(f, cg::FreteRota2::Info_, 0);
    const QStringList names = ChildNames(Parse(Xml(f)));
    // The tail alone is compared, so the check does not depend on how many members come before
    // these three.
    EXPECT_EQ(names.mid(names.size() - 3),
              (QStringList{QStringLiteral("rotaSemFrete"), QStringLiteral("situacao"), QStringLiteral("tabelas")}));
}

// Looks each class up by namespace and name together, then lets the module choose the class from
// the written element. A lookup by name alone would mix up the three classes called "Pedido".
TEST(Cargas, SameXmlNameInOtherNamespacesStaysApart)
{
    const auto &m = Cargas();
    struct Case {
        const char *clr;
        const char *xml;
        const ClassInfo *cls;
    };
    const Case cases[] = {
        {"Dominio.ObjetosDeValor.WebService.Carga", "Pedido", &cg::Pedido7::Info_},
        {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido", &cg::Pedido6::Info_},
        {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido", &cg::Pedido8::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "BlocoCarregamento", &cg::BlocoCarregamento4::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "BlocoCarregamento", &cg::BlocoCarregamento3::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao", &cg::Observacao3::Info_},
        {"Dominio.ObjetosDeValor.CTe", "Observacao", &cg::Observacao4::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos", &cg::Protocolos3::Info_},
        {"Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", &cg::Protocolos4::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", &cg::UnidadeMedida3::Info_},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(m.lookupClass(Dc(c.clr), QString::fromLatin1(c.xml)), c.cls) << c.clr << " " << c.xml;
        std::unique_ptr<Remotable> o(c.cls->ops.create());
        Fill(*o, *c.cls, 1);
        const QDomElement e = Parse(Xml(*o));
        EXPECT_EQ(e.namespaceURI(), Dc(c.clr));
        // No class is passed here: the namespace and local name of the element are all that
        // decides.
        const auto back = orvik::soap::ReadRegistered(m, e);
        // Stops the test before a null result is dereferenced below.
        ASSERT_TRUE(back) << c.xml;
        EXPECT_EQ(&back->classInfo_(), c.cls);
        EXPECT_EQ(Xml(*back), Xml(*o));
    }
    // The enumeration UnidadeMedida2 and the class UnidadeMedida3 share the XML name.
    EXPECT_EQ(m.lookupEnum(Dc("Dominio.Enumeradores"), QStringLiteral("UnidadeMedida")), &cg::EnumInfo_UnidadeMedida2);
    // Enumerations and classes are looked up apart. The name belongs to a class in another
    // namespace, but in this one it has an enumeration and no class, so the answer is null.
    EXPECT_EQ(m.lookupClass(Dc("Dominio.Enumeradores"), QStringLiteral("UnidadeMedida")), nullptr);
    // Protocolos3 holds a 64-bit protocol.
    cg::Protocolos3 p;
    // 2^53 + 1 again: 32-bit storage or a conversion to double would lose it.
    p.SetProtocolo(Q_INT64_C(9007199254740993));
    EXPECT_EQ(orvik::soap::ReadContract<cg::Protocolos3>(Parse(Xml(p)))->Protocolo(), Q_INT64_C(9007199254740993));
}

TEST(Cargas, Enumerations)
{
    EXPECT_EQ(cg::EnumInfo_TipoIntegracao.count, 117u);
    // Values count from 0, so the last of the 117 is 116.
    EXPECT_EQ(orvik::soap::EnumText(cg::EnumInfo_TipoIntegracao, 116), QStringLiteral("Deca"));
    struct Case {
        const orvik::soap::EnumInfo *info;
        const char *utf8;
    };
    // The literals are split after \xa7 because a hex escape takes in all hex digits that follow;
    // without the split the letter a would become part of the escape.
    for (const Case &c : {Case{&cg::EnumInfo_TipoEmbarcacao, "Lan\xc3\xa7" "amentoDeLinhas"},
                          Case{&cg::EnumInfo_TipoContaBanco, "Poupan\xc3\xa7" "a"}}) {
        const int v = orvik::soap::EnumValue(*c.info, QString::fromUtf8(c.utf8));
        // Stops before a negative value reaches EnumText.
        ASSERT_GE(v, 0) << c.utf8;
        EXPECT_EQ(orvik::soap::EnumText(*c.info, v).toUtf8(), QByteArray(c.utf8));
    }
    cg::DadosBancarios2 d;
    // A new object leaves the optional member out; the setter below marks it as specified.
    EXPECT_FALSE(ChildNames(Parse(Xml(d))).contains(QStringLiteral("TipoContaBanco")));
    d.SetTipoContaBanco(cg::TipoContaBanco::Poupança);
    const QByteArray xml = Xml(d);
    // Looks at the raw bytes, so the letter must be written as UTF-8 and not as a character
    // reference.
    EXPECT_TRUE(xml.contains(">Poupan\xc3\xa7" "a<")) << xml.constData();
    EXPECT_EQ(orvik::soap::ReadContract<cg::DadosBancarios2>(Parse(xml))->TipoContaBanco(), cg::TipoContaBanco::Poupança);
}

TEST(Cargas, EnvelopesAndBookings)
{
    // A booking is written whole: object members left null as nil elements.
    cg::Booking2 b;
    const QDomElement e = Parse(Xml(b));
    // Nothing has been set, so all eight children are there because their members are required.
    EXPECT_EQ(ChildNames(e).size(), 8);
    for (const char *obj : {"Status", "Portage", "Container"})
        EXPECT_EQ(Child(e, QString::fromLatin1(obj)).attributeNS(kXsi, QStringLiteral("nil")), QStringLiteral("true")) << obj;
    EXPECT_EQ(Child(e, QStringLiteral("ModeOfTransport")).text(), QStringLiteral("0"));

    cg::RetornoOfboolean2 r;
    r.SetObjeto(true);
    // False is a value like any other: the setter marks the member as specified, which keeps it
    // apart from CodigoMensagem, never set and thus absent.
    r.SetStatus(false);
    auto back = orvik::soap::ReadContract<cg::RetornoOfboolean2>(Parse(Xml(r)));
    EXPECT_TRUE(back->Objeto());
    EXPECT_FALSE(back->Status());
    EXPECT_TRUE(back->Status_Specified());
    EXPECT_FALSE(back->CodigoMensagem_Specified());
}

TEST(Cargas, FreeingTreesFreesEachObjectOnce)
{
    const long live = Remotable::LiveCount();
    const auto &m = Cargas();
    (void)m;
    for (const ClassInfo *c : {&cg::Veiculo4::Info_, &cg::Fronteira2::Info_, &cg::Pessoa2::Info_,
                               &cg::EnvioCancelamentoCarga2::Info_,
                               &cg::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2::Info_}) {
        std::unique_ptr<Remotable> o(c->ops.create());
        Fill(*o, *c, 3);
        // More than one object above the start means that nested objects were created, so the
        // final count really tests the freeing of a tree.
        EXPECT_GT(Remotable::LiveCount(), live + 1) << c->name;
    }
    // A node left unfreed would leave the count above the start, and one counted down twice would
    // leave it below.
    EXPECT_EQ(Remotable::LiveCount(), live);
}
