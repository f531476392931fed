#pragma once
// The Filter expression of a dataset: comparisons "FIELD op value" (=, <>, <, >,
// <=, >=, IS [NOT] NULL) joined by AND, OR, NOT and parentheses. Text values are
// quoted ('ABC'); a trailing '*' in a quoted value matches any ending.
#include <QString>
#include <memory>

namespace orvik {

class Query;

struct FilterNode {
    virtual ~FilterNode() = default;
    virtual bool eval(Query &q) const = 0;
    // Throws Error on a malformed expression.
    static std::shared_ptr<FilterNode> parse(const QString &expression);
};

} // namespace orvik
