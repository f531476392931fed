// The contract serializer on a module of every member kind and flag: what is
// written, what is read back, ownership and the generated registration.
#include "SoapTest.h"
#include "bindings/runtime/Registry.h"
#include "bindings/runtime/Serializer.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "XmlSupport.h"

namespace st = orvik::bindings::SoapTest;

using namespace bindings_test;
using orvik::soap::Decimal;
using orvik::soap::ReadContract;
using orvik::soap::WriteContract;

namespace {

const QString kTns = QStringLiteral("urn:orvik:soaptest");

QString OtherNs()
{
    return orvik::soap::DataContractBase() + QStringLiteral("Orvik.Teste.Outro");
}

// A document holding the element written for a contract.
QDomDocument Write(const orvik::soap::Remotable &object)
{
    QDomDocument doc;
    // The element is appended as the root, since WriteContract returns it without a place in the
    // document.
    doc.appendChild(WriteContract(doc, object));
    return doc;
}

// The element after a trip through its text, as a peer would see it (the
// document stays alive with the element).
QDomElement Reparse(const QDomDocument &written)
{
    static QDomDocument doc;
    doc = QDomDocument();
    // The second argument turns on namespace processing, without which localName() and
    // namespaceURI() would be empty.
    EXPECT_TRUE(doc.setContent(written.toByteArray(-1), true)) << written.toString(-1).toStdString();
    return doc.documentElement();
}



// Nome goes through its setter, which marks it as specified; Quantidade is a plain field without
// that step, as Inteiro is in Tudo.
std::unique_ptr<st::ItemT> Item(const QString &nome, int quantidade)
{
    auto i = std::make_unique<st::ItemT>();
    i->SetNome(nome);
    i->Quantidade = quantidade;
    return i;
}

class Contracts : public ::testing::Test {
protected:
    // Runs before each test of the fixture. Repeating the registration is harmless, as it adds
    // nothing to a module already registered.
    void SetUp() override { orvik::bindings::RegisterSoapTest(); }
};

} // namespace

// Nothing is assigned, so the specified flags are all still false and the required members alone
// remain.
TEST_F(Contracts, CreatedEmptyWritesRequiredMembersOnly)
{
    st::Tudo t;
    const QDomElement e = Reparse(Write(t));
    // Required members always; a null required decimal as nil; nothing optional.
    EXPECT_EQ(ChildNames(e), (QStringList{QStringLiteral("Inteiro"), QStringLiteral("ValorObrigatorio")}));
    EXPECT_EQ(Child(e, QStringLiteral("Inteiro")).text(), QStringLiteral("0"));
    EXPECT_EQ(Child(e, QStringLiteral("ValorObrigatorio")).attributeNS(kXsi, QStringLiteral("nil")), QStringLiteral("true"));
    EXPECT_EQ(e.namespaceURI(), kTns);
    EXPECT_EQ(Child(e, QStringLiteral("Inteiro")).namespaceURI(), kTns);
}

// Whether a member is written depends on its specified flag and not on its value: a null string
// and a zero count as assigned once their setters have run.
TEST_F(Contracts, AssignedEmptyIsPresentAndEmpty)
{
    st::Tudo t;
    t.SetTexto(QString());
    t.SetSolto(QString());
    t.SetCurto(0);
    const QDomElement e = Reparse(Write(t));
    EXPECT_TRUE(ChildNames(e).contains(QStringLiteral("Texto")));
    EXPECT_TRUE(Child(e, QStringLiteral("Texto")).text().isEmpty());
    // A null string is written as an empty element, unlike a null object or decimal, which becomes
    // nil.
    EXPECT_FALSE(Child(e, QStringLiteral("Texto")).hasAttributeNS(kXsi, QStringLiteral("nil")));
    EXPECT_EQ(Child(e, QStringLiteral("Curto")).text(), QStringLiteral("0"));
    // Unqualified: no namespace at all.
    EXPECT_TRUE(Child(e, QStringLiteral("Solto")).namespaceURI().isEmpty());
    // Longo was never assigned and must not appear along with its neighbours.
    EXPECT_FALSE(ChildNames(e).contains(QStringLiteral("Longo")));
}

// Sets members of each kind, checks their form in the XML, then reads the same element back and
// compares the values.
TEST_F(Contracts, EveryKindRoundTrips)
{
    // Brazilian Portuguese uses a decimal comma, so a number formatted with the default locale
    // would come out as 1234,50. The setting is global and is put back at the end.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    st::Tudo t;
    t.SetTexto(QStringLiteral("ação <&>"));
    t.Inteiro = -7;
    // The lowest 16-bit value, and below it the highest unsigned byte; a signed byte would turn
    // 255 into -1.
    t.SetCurto(-32768);
    t.SetByte(255);
    // 2^53 + 1, which would be rounded if it passed through a double.
    t.SetLongo(Q_INT64_C(9007199254740993));
    // 0.1 has no exact binary form, so too few digits in the XML would give a different double on
    // reading.
    t.SetReal(0.1);
    // An explicit false must still be written, and is told apart from an absent member by its flag
    // when read.
    t.SetLogico(false);
    t.SetValor(orvik::soap::MakeDecimal(QStringLiteral("1234.50")));
    t.SetMomento(orvik::soap::MakeDateTime(
        QDateTime(QDate(2024, 5, 1), QTime(8, 30, 0, 250), Qt::OffsetFromUTC, -3 * 3600)));
    t.SetQualquer(QVariant(42));
    t.SetCor(st::Cor::Poupança);
    t.SetFilho(Item(QStringLiteral("filho"), 1));
    st::ArrayOfItemT filhos;
    filhos.push_back(Item(QStringLiteral("a"), 2));
    filhos.push_back(Item(QStringLiteral("b"), 3));
    // The array owns its items, so it is moved into the member and `filhos` is not used again.
    t.SetFilhos(std::move(filhos));
    // The second item is a null string and must keep its place as an empty item.
    t.SetTextos({QStringLiteral("x"), QString()});
    t.SetNumeros({1, -2});
    t.SetCores({st::Cor::LançamentoDeLinhas, st::Cor::Azul});
    st::ArrayOfItemT rep;
    rep.push_back(Item(QStringLiteral("r1"), 4));
    rep.push_back(Item(QStringLiteral("r2"), 5));
    t.SetRepetidos(std::move(rep));
    t.SetSolto(QStringLiteral("solto"));
    // The length is given because the first byte is zero; taken as a C string the data would be
    // empty.
    t.SetBytes(QByteArray("\x00\x01\xff", 3));
    QDomDocument schema;
    schema.setContent(QByteArrayLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"T\"/></xs:schema>"), true);
    t.Setschema(schema);

    const QDomDocument w = Write(t);
    const QString xml = w.toString(-1);
    const QDomElement e = Reparse(w);
    // Wire forms.
    EXPECT_EQ(Child(e, QStringLiteral("Valor")).text(), QStringLiteral("1234.50")); // a point under pt_BR
    EXPECT_EQ(Child(e, QStringLiteral("Longo")).text(), QStringLiteral("9007199254740993"));
    // The offset of -3 * 3600 seconds appears as -03:00, and the milliseconds are kept.
    EXPECT_EQ(Child(e, QStringLiteral("Momento")).text(), QStringLiteral("2024-05-01T08:30:00.250-03:00"));
    EXPECT_EQ(Child(e, QStringLiteral("Cor")).text(), QStringLiteral("Poupança"));
    EXPECT_EQ(Child(e, QStringLiteral("Cor")).namespaceURI(), kTns);
    EXPECT_TRUE(w.toByteArray(-1).contains("Poupan\xc3\xa7" "a")); // UTF-8
    // The xsi:type attribute records that the variant held an int; the variant read back below
    // must equal QVariant(42).
    EXPECT_EQ(Child(e, QStringLiteral("Qualquer")).attributeNS(kXsi, QStringLiteral("type")), QStringLiteral("xsd:int"));
    // Base64 of the three bytes 00 01 ff: the 6-bit groups 0, 0, 7 and 63 give A, A, H and /.
    EXPECT_EQ(Child(e, QStringLiteral("Bytes")).text(), QStringLiteral("AAH/"));
    const QDomElement filhosEl = Child(e, QStringLiteral("Filhos"));
    EXPECT_EQ(ChildNames(filhosEl), (QStringList{QStringLiteral("Filho"), QStringLiteral("Filho")}));
    // The namespace of the items depends on the array type and not on the wrapper: the class
    // namespace here, the common arrays namespace for strings and ints, another contract namespace
    // for Cores.
    EXPECT_EQ(filhosEl.firstChildElement().namespaceURI(), kTns);
    const QDomElement textos = Child(e, QStringLiteral("Textos"));
    EXPECT_EQ(ChildNames(textos), (QStringList{QStringLiteral("string"), QStringLiteral("string")}));
    EXPECT_EQ(textos.firstChildElement().namespaceURI(), kArrays);
    EXPECT_EQ(Child(e, QStringLiteral("Numeros")).firstChildElement().localName(), QStringLiteral("int"));
    EXPECT_EQ(Child(e, QStringLiteral("Numeros")).firstChildElement().namespaceURI(), kArrays);
    EXPECT_EQ(Child(e, QStringLiteral("Cores")).firstChildElement().localName(), QStringLiteral("Cor"));
    EXPECT_EQ(Child(e, QStringLiteral("Cores")).firstChildElement().namespaceURI(), OtherNs());
    // Unbounded items repeat under the parent, without wrapper.
    EXPECT_EQ(ChildNames(e).count(QStringLiteral("Repetidos")), 2);
    // The item's own member comes directly below, so each Repetidos element is an item itself.
    EXPECT_EQ(Child(e, QStringLiteral("Repetidos")).firstChildElement().localName(), QStringLiteral("Nome"));
    // The schema element stands in the XML Schema namespace and not in that of the class.
    EXPECT_EQ(Child(e, QStringLiteral("schema")).namespaceURI(), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
    EXPECT_FALSE(xml.contains(QStringLiteral("1234,50")));

    const auto r = ReadContract<st::Tudo>(e);
    EXPECT_EQ(r->Texto(), QStringLiteral("ação <&>"));
    EXPECT_EQ(r->Inteiro, -7);
    EXPECT_EQ(r->Curto(), -32768);
    EXPECT_EQ(r->Byte(), 255);
    EXPECT_EQ(r->Longo(), Q_INT64_C(9007199254740993));
    EXPECT_DOUBLE_EQ(r->Real(), 0.1);
    EXPECT_TRUE(r->Logico_Specified());
    EXPECT_FALSE(r->Logico());
    ASSERT_TRUE(r->Valor());
    EXPECT_EQ(r->Valor()->text(), QStringLiteral("1234.50"));
    ASSERT_TRUE(r->Momento());
    EXPECT_EQ(r->Momento()->toXml(), QStringLiteral("2024-05-01T08:30:00.250-03:00"));
    EXPECT_EQ(r->Qualquer(), QVariant(42));
    EXPECT_EQ(r->Cor(), st::Cor::Poupança);
    ASSERT_TRUE(r->Filho());
    EXPECT_EQ(r->Filho()->Nome(), QStringLiteral("filho"));
    // An ASSERT, because the next line indexes the second item.
    ASSERT_EQ(r->Filhos().size(), 2u);
    EXPECT_EQ(r->Filhos()[1]->Quantidade, 3);
    // QString compares null and empty as equal, so this checks the text and the number of items,
    // not whether the second one is still null.
    EXPECT_EQ(r->Textos(), (st::ArrayOfstring{QStringLiteral("x"), QString()}));
    EXPECT_EQ(r->Numeros(), (st::ArrayOfint{1, -2}));
    EXPECT_EQ(r->Cores(), (st::ArrayOfCor{st::Cor::LançamentoDeLinhas, st::Cor::Azul}));
    ASSERT_EQ(r->Repetidos().size(), 2u);
    EXPECT_EQ(r->Repetidos()[1]->Nome(), QStringLiteral("r2"));
    EXPECT_EQ(r->Solto(), QStringLiteral("solto"));
    EXPECT_EQ(r->Bytes(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(r->schema().documentElement().localName(), QStringLiteral("schema"));
    // Members absent from the element keep their flags false.
    EXPECT_FALSE(r->Segredo_Specified());
    QLocale::setDefault(QLocale::c());
}

// The unknown element comes first and has an Inteiro of 9 inside. Reading must pass over it with
// all it contains, so the result is the 5 that stands directly under the root.
TEST_F(Contracts, ReadingSkipsUnknownElementsAndNil)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QByteArrayLiteral(
        "<Tudo xmlns=\"urn:orvik:soaptest\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<Desconhecido><Inteiro>9</Inteiro></Desconhecido><Inteiro>5</Inteiro>"
        "<Valor i:nil=\"true\"/><Filho i:nil=\"true\"/><Texto/></Tudo>"), true));
    const auto r = ReadContract<st::Tudo>(doc.documentElement());
    EXPECT_EQ(r->Inteiro, 5);
    // Nil counts as found: the flag is true while the pointer is null. Longo and Filhos, which are
    // absent, keep a false flag.
    EXPECT_TRUE(r->Valor_Specified());
    EXPECT_EQ(r->Valor(), nullptr);
    EXPECT_TRUE(r->Filho_Specified());
    EXPECT_EQ(r->Filho(), nullptr);
    EXPECT_TRUE(r->Texto_Specified());
    EXPECT_FALSE(r->Longo_Specified());
    EXPECT_FALSE(r->Filhos_Specified());
}

// Decimals keep their digits as text: a trailing zero stays, "+7" loses its sign and ".5" gains a
// leading zero. The number of 29 digits is far beyond the precision of a double.
TEST_F(Contracts, DecimalsAreExact)
{
    struct Case {
        const char *in;
        const char *out;
    };
    for (const Case &c : {Case{"1234.50", "1234.50"}, Case{"-0.001", "-0.001"}, Case{"+7", "7"}, Case{".5", "0.5"},
                          Case{"12345678901234567890.123456789", "12345678901234567890.123456789"}})
        EXPECT_EQ(Decimal(QString::fromLatin1(c.in)).text(), QString::fromLatin1(c.out)) << c.in;
    // A comma, an exponent, an empty text and a second point are all rejected by throwing, not
    // read in part.
    for (const char *bad : {"1,5", "", "abc", "1.2.3", "1e5"})
        EXPECT_THROW(Decimal(QString::fromLatin1(bad)), orvik::Error) << bad;
    // The second argument is the number of decimals, so 2.5 with 2 gives 2.50.
    EXPECT_EQ(Decimal::FromDouble(2.5, 2).text(), QStringLiteral("2.50"));
}

TEST_F(Contracts, RegistrationOfTheTestModule)
{
    const orvik::soap::Module *m = orvik::soap::FindModule(QStringLiteral("SoapTest"));
    ASSERT_TRUE(m);
    // A type class is found under its name; its element class never takes its place.
    EXPECT_EQ(m->lookupClass(kTns, QStringLiteral("Tudo")), &st::Tudo::Info_);
    // The same name stands for two classes, told apart by the namespace.
    EXPECT_EQ(m->lookupClass(kTns, QStringLiteral("ItemT")), &st::ItemT::Info_);
    EXPECT_EQ(m->lookupClass(OtherNs(), QStringLiteral("ItemT")), &st::ItemT2::Info_);
    EXPECT_EQ(m->counts().classes, 5);
    EXPECT_EQ(m->counts().itemNames, 1);
    // The item name registered for this member is what names the children of the Filhos wrapper
    // when it is written.
    EXPECT_EQ(m->itemName(st::Tudo::Info_, QStringLiteral("Filhos")), QStringLiteral("Filho"));
    const auto *i = m->interfaceReg(QStringLiteral("Teste"));
    ASSERT_TRUE(i);
    EXPECT_EQ(i->param(QStringLiteral("Ecoar"), QStringLiteral("chaves"))->annotation(),
              QStringLiteral("[Namespace=\"%1\", ArrayItemName=\"string\"]").arg(kArrays));
    // An element of a registered (namespace, name) reads into the type class.
    QDomDocument doc;
    doc.setContent(QStringLiteral("<ItemT xmlns=\"%1\"><Nome>n</Nome></ItemT>").arg(OtherNs()), true);
    const auto o = orvik::soap::ReadRegistered(*m, doc.documentElement());
    ASSERT_TRUE(o);
    // The object has the class of the other namespace, not st::ItemT.
    EXPECT_EQ(&o->classInfo_(), &st::ItemT2::Info_);
    // Held by value, so the second registration cannot alter the numbers compared with.
    const orvik::soap::ModuleCounts before = m->counts();
    orvik::bindings::RegisterSoapTest();
    EXPECT_EQ(m->counts().classes, before.classes);
    EXPECT_EQ(m->counts().params, before.params);
}

// ------------------------------------------------------------ ownership

TEST_F(Contracts, OwnershipFreesEveryNodeOnce)
{
    // The checks below are relative to this count, so objects alive elsewhere do not matter.
    const long before = orvik::soap::Remotable::LiveCount();
    {
        st::Tudo t;
        t.SetFilho(Item(QStringLiteral("1"), 1));
        // The two are `t` itself and its child.
        EXPECT_EQ(orvik::soap::Remotable::LiveCount(), before + 2);
        // Replacing a member frees the object it held.
        t.SetFilho(Item(QStringLiteral("2"), 2));
        // The count stays the same because the first child is freed when the second takes its
        // place.
        EXPECT_EQ(orvik::soap::Remotable::LiveCount(), before + 2);
        st::ArrayOfItemT a;
        a.push_back(Item(QStringLiteral("a"), 1));
        a.push_back(nullptr); // null elements are skipped
        a.push_back(Item(QStringLiteral("c"), 3));
        t.SetFilhos(std::move(a));
        // Four objects: `t`, its child and the items "a" and "c". The null element adds none.
        EXPECT_EQ(orvik::soap::Remotable::LiveCount(), before + 4);
        st::ArrayOfItemT b;
        b.push_back(Item(QStringLiteral("d"), 4));
        t.SetFilhos(std::move(b));
        // The new array frees both old items and brings one: `t`, the child and "d" make three.
        EXPECT_EQ(orvik::soap::Remotable::LiveCount(), before + 3);
    }
    // The end of the block destroys `t` and with it all it owns.
    EXPECT_EQ(orvik::soap::Remotable::LiveCount(), before);
}

// ------------------------------------------------------------ generator

namespace {

struct GenResult {
    int code;
    QString err;
};

// Writes `text` to a file in a temporary directory, runs the generator on it with its output in
// the same directory, and returns the exit code and the error output. The directory is removed on
// return.
GenResult Generate(const QByteArray &text)
{
    QTemporaryDir dir;
    // The name matters: the messages are expected to cite it, as in "bad.contracts:4".
    const QString file = dir.filePath(QStringLiteral("bad.contracts"));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    // Closing flushes the text to disk, which must happen before the generator opens the file.
    f.close();
    QProcess p;
    p.start(QStringLiteral(CONTRACTGEN), {QStringLiteral("--module"), QStringLiteral("Bad"), QStringLiteral("--out"),
                                          dir.path(), QStringLiteral("--"), file});
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// Each case has one mistake, and the generator must exit with 1 and name both the place and the
// cause.
TEST(ContractGen, FailsNamingFileAndLine)
{
    const QByteArray head = "module Bad\nnamespace n fixed \"urn:x\"\n";
    struct Case {
        QByteArray body;
        const char *where;
        const char *what;
    };
    const Case cases[] = {
        {"class A \"A\" n\n  X Nada\nend\n", "bad.contracts:4", "unknown type 'Nada'"},
        {"class A \"A\" n\n  X string\n  X int\nend\n", "bad.contracts:5", "duplicate member 'X'"},
        {"class A \"A\" n\n  X string opcional\nend\n", "bad.contracts:4", "unknown flag 'opcional'"},
        {"class A \"A\" q\nend\n", "bad.contracts:3", "unknown namespace 'q'"},
    };
    for (const Case &c : cases) {
        const GenResult r = Generate(head + c.body);
        EXPECT_EQ(r.code, 1) << c.what;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.where))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.what))) << r.err.toStdString();
    }
    // The same head with a correct body exits with 0, so the failures above come from the bodies
    // and not from the head or the way the generator is called.
    EXPECT_EQ(Generate(head + "class A \"A\" n\n  X string required nillable\nend\n").code, 0);
}
