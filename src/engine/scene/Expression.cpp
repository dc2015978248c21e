/*
 * Fills in the braces of a markup text from a set of variables. `Substitute` copies plain text
 * through and looks up what a pair of braces holds; if that is no variable's name, `Calculator`
 * works it out as arithmetic. The calculator descends from sums through products to factors, which
 * gives the usual precedence, and eats its text from the front as it goes.
 */
#include "engine/scene/Expression.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

namespace engine {
namespace {

class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : m_rest(text), m_variables(variables) {}

    double Result() {
        const double value = Sum();
        // Whatever the grammar could not use is an error: "2 3" stops after 2 and reports the
        // rest.
        if (!Trim(m_rest).empty()) throw std::invalid_argument(fmt::format("unexpected \"{}\"", m_rest));
        return value;
    }

private:
    bool Take(char symbol) {
        // Trims even when the symbol does not match; `Factor` relies on this to find its word at
        // the very front.
        m_rest = Trim(m_rest);
        if (!m_rest.starts_with(symbol)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    // Works from left to right, so "10-4-3" is 6-3 = 3, not 10-1.
    double Sum() {
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) throw std::invalid_argument("\")\" is missing");
            return value;
        }
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of(" +-*/%()"));
        m_rest.remove_prefix(word.size());
        // A function takes just the next factor: "sin 30*2" is (sin 30)*2 = 1, while "sin(30*2)"
        // takes the sine of 60.
        if (word == "sin") return std::sin(glm::radians(Factor()));
        if (word == "cos") return std::cos(glm::radians(Factor()));
        if (word == "abs") return std::abs(Factor());
        if (word == "floor") return std::floor(Factor());
        if (word == "sqrt") return std::sqrt(Factor());
        const auto variable = m_variables.find(word);
        // A variable used in arithmetic must hold a plain number, since its text is parsed and not
        // calculated.
        return Parse<double>(variable == m_variables.end() ? word : variable->second);
    }

    std::string_view m_rest;
    const Variables& m_variables;
};

} // namespace

std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (std::size_t open; (open = text.find('{')) != text.npos;) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        const auto close = text.find('}');
        if (close == text.npos) throw std::invalid_argument("\"}\" is missing");
        const std::string_view inside = text.substr(0, close);
        const auto variable = variables.find(inside);
        // A variable's text goes in unchanged and is not searched for braces again. Seven digits
        // hide rounding noise, so "{0.1+0.2}" gives 0.3.
        result += variable != variables.end() ? variable->second
                                              : fmt::format("{:.7g}", Calculator(inside, variables).Result());
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace engine
