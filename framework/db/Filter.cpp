/*
 * Turns a filter text into a tree of nodes and tests the dataset's current record against that
 * tree. FilterNode::parse() runs Parser, which pulls tokens from Lexer one at a time and builds
 * Compare leaves joined by Logical and Not nodes. Malformed syntax throws during the parse. Fields
 * are looked up by name at each eval(), so the tree holds no pointer to a field or dataset, and
 * field names are not checked while parsing. Nodes keep no state between records.
 */
#include "framework/db/Filter.h"

#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"

#include <cmath>

namespace orvik {

namespace {

struct Token {
    enum Kind { End, Name, Text, Number, Op, LParen, RParen } kind = End;
    QString text;
};

// Keeps a reference to the text, so the string must outlive the lexer. Once the text is used up,
// next() returns End on every further call.
class Lexer {
public:
    explicit Lexer(const QString &s) : m_s(s) {}

    Token next()
    {
        while (m_i < m_s.size() && m_s[m_i].isSpace())
            ++m_i;
        if (m_i >= m_s.size())
            return {};
        const QChar c = m_s[m_i];
        if (c == u'(' || c == u')') {
            ++m_i;
            return {c == u'(' ? Token::LParen : Token::RParen, QString(c)};
        }
        // Single quotes give a Text value, while double quotes and brackets give a Name, so a
        // field called Unit Price can be written [Unit Price].
        if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar close = c == u'[' ? u']' : c;
            QString out;
            ++m_i;
            while (m_i < m_s.size()) {
                if (m_s[m_i] == close) {
                    // A doubled quote stands for one quote inside the text: 'O''Brien' yields
                    // O'Brien. Brackets have no such escape, so the first ']' ends the name.
                    if (close != u']' && m_i + 1 < m_s.size() && m_s[m_i + 1] == close) {
                        out += close;
                        m_i += 2;
                        continue;
                    }
                    break;
                }
                out += m_s[m_i++];
            }
            if (m_i >= m_s.size())
                throw Error(QStringLiteral("Unterminated text in filter: %1").arg(m_s));
            ++m_i;
            return {c == u'\'' ? Token::Text : Token::Name, out};
        }
        if (QStringLiteral("<>=!").contains(c)) {
            QString op(c);
            ++m_i;
            if (m_i < m_s.size() && (m_s[m_i] == u'=' || (c == u'<' && m_s[m_i] == u'>'))) {
                op += m_s[m_i];
                ++m_i;
            }
            if (op == QLatin1String("!"))
                throw Error(QStringLiteral("Invalid filter: %1").arg(m_s));
            // != is folded into <> here, so the evaluation has one spelling of "not equal" to
            // handle.
            return {Token::Op, op == QLatin1String("!=") ? QStringLiteral("<>") : op};
        }
        // A minus sign belongs to the number only when a digit follows directly; the grammar has
        // no arithmetic, so it has no other use outside quotes.
        if (c.isDigit() || ((c == u'-' || c == u'.') && m_i + 1 < m_s.size() && m_s[m_i + 1].isDigit())) {
            const qsizetype start = m_i++;
            while (m_i < m_s.size() && (m_s[m_i].isDigit() || m_s[m_i] == u'.'))
                ++m_i;
            return {Token::Number, m_s.mid(start, m_i - start)};
        }
        if (c.isLetter() || c == u'_') {
            const qsizetype start = m_i;
            // Dots are part of a name, so T.CODE reaches FieldByName() as a single name.
            while (m_i < m_s.size() && (m_s[m_i].isLetterOrNumber() || m_s[m_i] == u'_' || m_s[m_i] == u'.'))
                ++m_i;
            return {Token::Name, m_s.mid(start, m_i - start)};
        }
        throw Error(QStringLiteral("Invalid filter: %1").arg(m_s));
    }

private:
    const QString &m_s;
    qsizetype m_i = 0;
};

struct Operand {
    enum Kind { Field, Text, Number, Null } kind = Null;
    QString text;
};

// Leaf of the tree: one field against a value, NULL or another field. At least one side must be a
// field; a filter such as 1 = 1 parses, but throws when it is evaluated.
struct Compare : FilterNode {
    Operand left, right;
    QString op;

    static bool isNull(const QVariant &v) { return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()); }

    bool eval(Query &q) const override
    {
        // Normalise to FIELD op value.
        const Operand *fieldSide = left.kind == Operand::Field ? &left : right.kind == Operand::Field ? &right : nullptr;
        if (!fieldSide)
            throw Error(QStringLiteral("Invalid filter: no field"));
        const Operand &other = fieldSide == &left ? right : left;
        QString o = op;
        // The field stood on the right, so the operator is mirrored to keep the meaning: 5 < QTY
        // becomes QTY > 5. The operators = and <> read the same both ways.
        if (fieldSide == &right) {
            if (o == u'<') o = QStringLiteral(">");
            else if (o == u'>') o = QStringLiteral("<");
            else if (o == QLatin1String("<=")) o = QStringLiteral(">=");
            else if (o == QLatin1String(">=")) o = QStringLiteral("<=");
        }
        const orvik::Field &f = q.FieldByName(fieldSide->text);
        // Nulls are settled before any value comparison. With QTY null, QTY = NULL is true, while
        // QTY = 5, QTY <> 5 and QTY < 5 are all false.
        if (other.kind == Operand::Null || f.IsNull()) {
            const bool bothNull = other.kind == Operand::Null && f.IsNull();
            if (o == u'=')
                return bothNull;
            if (o == QLatin1String("<>"))
                return !bothNull && (other.kind == Operand::Null || !f.IsNull());
            return false;
        }
        int cmp = 0;
        if (other.kind == Operand::Field) {
            const orvik::Field &g = q.FieldByName(other.text);
            if (g.IsNull())
                return o == QLatin1String("<>");
            cmp = compareValues(f, g.Value(), false);
        } else {
            // The trailing '*' is a wildcard only in quoted values against String or Memo fields,
            // and only for = and <>. NAME = 'AB*' accepts ABC and AB but not abc, since
            // startsWith() is case-sensitive by default.
            const bool partial = other.kind == Operand::Text && other.text.endsWith(u'*')
                                 && (f.DataType == FieldType::String || f.DataType == FieldType::Memo);
            if (partial) {
                const bool starts = f.AsString().startsWith(other.text.left(other.text.size() - 1));
                if (o == u'=')
                    return starts;
                if (o == QLatin1String("<>"))
                    return !starts;
            }
            // An unquoted number is read with '.' as its decimal point, whereas quoted text is
            // passed on for StrToFloat() or StrToDateTime() to read by the display conventions.
            cmp = compareValues(f, other.kind == Operand::Number ? QVariant(other.text.toDouble()) : QVariant(other.text),
                                other.kind == Operand::Text);
        }
        if (o == u'=') return cmp == 0;
        if (o == QLatin1String("<>")) return cmp != 0;
        if (o == u'<') return cmp < 0;
        if (o == u'>') return cmp > 0;
        if (o == QLatin1String("<=")) return cmp <= 0;
        return cmp >= 0;
    }

    static int sign(double d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

    // Returns a negative, zero or positive result, and the field's type decides how the other side
    // is read. Quoted text that does not parse as a number or date makes the conversion throw
    // during evaluation. Types without a case of their own are compared as case-sensitive strings.
    static int compareValues(const orvik::Field &f, const QVariant &v, bool fromText)
    {
        switch (f.DataType) {
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Float:
        case FieldType::Numeric: {
            const double other = fromText ? StrToFloat(v.toString()) : v.toDouble();
            return sign(f.AsFloat() - other);
        }
        case FieldType::Date:
        case FieldType::DateTime: {
            const QDateTime other = fromText ? StrToDateTime(v.toString())
                                    : v.typeId() == QMetaType::QDate ? DateToDateTime(v.toDate()) : v.toDateTime();
            const QDateTime mine = f.AsDateTime();
            return mine < other ? -1 : mine > other ? 1 : 0;
        }
        case FieldType::Boolean: {
            // True, t and 1 count as true in any letter case, and other text counts as false. An
            // unquoted 1 arrives as a double whose text is also "1".
            const QString t = v.toString().toLower();
            const bool other = t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("t");
            return int(f.AsBoolean()) - int(other);
        }
        default: return f.AsString().compare(v.toString());
        }
    }
};

struct Logical : FilterNode {
    bool isAnd = true;
    std::shared_ptr<FilterNode> a, b;
    // The right side is evaluated only when the left one leaves the result open, so an error there
    // can stay unseen for some records.
    bool eval(Query &q) const override { return isAnd ? (a->eval(q) && b->eval(q)) : (a->eval(q) || b->eval(q)); }
};

// Plain two-valued negation: for a null QTY, NOT (QTY = 5) is true although QTY <> 5 is false.
struct Not : FilterNode {
    std::shared_ptr<FilterNode> a;
    bool eval(Query &q) const override { return !a->eval(q); }
};

// Recursive descent with one token of lookahead in m_tok. Each rule starts on its first token and
// leaves m_tok on the first token it did not use.
class Parser {
public:
    explicit Parser(const QString &s) : m_text(s), m_lex(m_text) { advance(); }

    std::shared_ptr<FilterNode> parseAll()
    {
        auto n = orExpr();
        // Leftover tokens are an error; otherwise A = 1 B = 2 would silently drop its second half.
        if (m_tok.kind != Token::End)
            fail();
        return n;
    }

private:
    [[noreturn]] void fail() { throw Error(QStringLiteral("Invalid filter: %1").arg(m_text)); }
    void advance() { m_tok = m_lex.next(); }
    bool keyword(const char *k) const { return m_tok.kind == Token::Name && m_tok.text.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; }

    // OR is the outermost rule and takes andExpr() as its operands, so AND binds tighter: A=1 OR
    // B=2 AND C=3 groups as A=1 OR (B=2 AND C=3). Equal operators group from the left.
    std::shared_ptr<FilterNode> orExpr()
    {
        auto n = andExpr();
        while (keyword("OR")) {
            advance();
            auto l = std::make_shared<Logical>();
            l->isAnd = false;
            l->a = n;
            l->b = andExpr();
            n = l;
        }
        return n;
    }

    std::shared_ptr<FilterNode> andExpr()
    {
        auto n = unary();
        while (keyword("AND")) {
            advance();
            auto l = std::make_shared<Logical>();
            l->a = n;
            l->b = unary();
            n = l;
        }
        return n;
    }

    // NOT covers just the next comparison or parenthesised group: NOT A=1 AND B=2 means (NOT A=1)
    // AND B=2.
    std::shared_ptr<FilterNode> unary()
    {
        if (keyword("NOT")) {
            advance();
            auto n = std::make_shared<Not>();
            n->a = unary();
            return n;
        }
        if (m_tok.kind == Token::LParen) {
            advance();
            auto n = orExpr();
            if (m_tok.kind != Token::RParen)
                fail();
            advance();
            return n;
        }
        auto c = std::make_shared<Compare>();
        c->left = operand();
        if (keyword("IS")) {
            advance();
            bool negate = false;
            if (keyword("NOT")) {
                negate = true;
                advance();
            }
            if (!keyword("NULL"))
                fail();
            advance();
            // IS NULL and IS NOT NULL become = and <> against a Null operand, so eval() needs no
            // separate operator for them.
            c->op = negate ? QStringLiteral("<>") : QStringLiteral("=");
            c->right = Operand{Operand::Null, {}};
            return c;
        }
        if (m_tok.kind != Token::Op)
            fail();
        c->op = m_tok.text;
        advance();
        c->right = operand();
        return c;
    }

    Operand operand()
    {
        Operand o;
        switch (m_tok.kind) {
        case Token::Name: o = keyword("NULL") ? Operand{Operand::Null, {}} : Operand{Operand::Field, m_tok.text}; break;
        case Token::Text: o = Operand{Operand::Text, m_tok.text}; break;
        case Token::Number: o = Operand{Operand::Number, m_tok.text}; break;
        default: fail();
        }
        advance();
        return o;
    }

    // Must stay declared before m_lex, which binds a reference to it during construction. Copying
    // a Parser would leave the copy's lexer reading the source object's text.
    QString m_text;
    Lexer m_lex;
    Token m_tok;
};

} // namespace

std::shared_ptr<FilterNode> FilterNode::parse(const QString &expression)
{
    return Parser(expression).parseAll();
}

} // namespace orvik
