#include "projections/stat_document.h"

#include "platform/coerce.h"
#include "platform/json.h"

#include <charconv>
#include <exception>
#include <string>

namespace tessellor {
namespace {

struct Malformed : std::exception {};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Checks that a list or object is well-formed JSON, as the general parser would, and builds nothing. Only its strings
/// go to the general parser, which knows their escapes and encodings.
class SyntaxCheck {
public:
    SyntaxCheck(const char* begin, const char* end) : _next(begin), _end(end) {}

    /// The text holds one value, which its reader has found to be nested no deeper than it allows.
    bool isWellFormed() { return value() && (skipBlanks(), _next == _end); }

private:
    bool value() {
        switch (skipBlanks()) {
        case '[': return items(']', [this] { return value(); });
        case '{': return items('}', [this] { return skipBlanks() == '"' && string() && accept(':') && value(); });
        case '"': return string();
        case 't': return word("true");
        case 'f': return word("false");
        case 'n': return word("null");
        default: return number();
        }
    }

    template <typename Item>
    bool items(char close, Item item) {
        ++_next;
        if (accept(close))
            return true;
        do {
            if (!item())
                return false;
        } while (accept(','));
        return accept(close);
    }

    bool string() {
        const char* begin = _next;
        for (bool escaped = false; ++_next != _end;) {
            if (*_next == '"' && !escaped)
                return !Json::parse(begin, ++_next, nullptr, false).is_discarded();
            escaped = *_next == '\\' && !escaped;
        }
        return false;
    }

    bool word(std::string_view text) {
        if (std::string_view(_next, std::min<std::size_t>(_end - _next, text.size())) != text)
            return false;
        _next += text.size();
        return true;
    }

    /// `-`, then `0` or digits that do not begin with it, then perhaps a fraction and an exponent. A number that no
    /// double can hold is refused, as the general parser does.
    bool number() {
        const char* begin = _next;
        take('-');
        if (!take('0') && !digits())
            return false;
        if (take('.') && !digits())
            return false;
        if (take('e') || take('E')) {
            if (!take('+'))
                take('-');
            if (!digits())
                return false;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(begin, _next, number);
        if (error == std::errc::result_out_of_range) // Too large, or too small, which is no fault.
            return !Json::parse(begin, _next, nullptr, false).is_discarded();
        return error == std::errc() && end == _next;
    }

    bool digits() {
        const char* begin = _next;
        while (_next != _end && isDigit(*_next))
            ++_next;
        return _next != begin;
    }

    /// Takes the character if it comes next, with no blanks before it.
    bool take(char c) {
        if (_next == _end || *_next != c)
            return false;
        ++_next;
        return true;
    }

    bool accept(char c) { return (skipBlanks(), take(c)); }

    char skipBlanks() {
        while (_next != _end && (*_next == ' ' || *_next == '\n' || *_next == '\r' || *_next == '\t'))
            ++_next;
        return _next == _end ? '\0' : *_next;
    }

    const char* _next;
    const char* _end;
};

/// Reading these documents, over half a million numbers each, is the bulk of loading a league. So this reader knows
/// their shape and puts every number straight where it belongs. Only the odd token goes to the general parser, and a
/// list or object in an odd place is only checked: building it would cost many times more than reading it.
class Reader {
public:
    explicit Reader(std::string_view text) : _next(text.data()), _end(text.data() + text.size()) {}

    StatDocument readDocument() {
        StatDocument document;
        readItems('{', '}', [&] { readPlayer(document); });
        peek();
        if (_next != _end)
            throw Malformed();
        return document;
    }

private:
    void readPlayer(StatDocument& document) {
        const Json key = readOddValue();
        if (!key.is_string())
            throw Malformed();
        count(_playerCount, MOST_PLAYERS_IN_A_STAT_DOCUMENT);
        expect(':');
        if (peek() != '[') {
            readOddValue();
            return;
        }
        _periods.clear();
        readItems('[', ']', [this] { readPeriod(); });
        document.insert_or_assign(QString::fromStdString(key.get<std::string>()), _periods);
    }

    void readPeriod() {
        count(_periodCount, MOST_PERIODS_IN_A_STAT_DOCUMENT);
        _stats.clear();
        if (peek() == '[')
            readItems('[', ']', [this] { _stats.push_back(readStat()); });
        else
            readOddValue();
        _periods.append(_stats);
    }

    double readStat() {
        count(_statCount, MOST_STATS_IN_A_STAT_DOCUMENT);
        const char first = peek();
        if (!isDigit(first) && !(first == '-' && _end - _next > 1 && isDigit(_next[1])))
            return asStat(readOddValue());
        if (first == '0' && _end - _next > 1 && _next[1] == ',') { // Most stats are.
            ++_next;
            return 0;
        }
        double stat = NaN; // Stays so for a number that no double can hold.
        _next = std::from_chars(_next, _end, stat).ptr;
        return stat;
    }

    static double asStat(const Json& value) { return value.is_null() ? 0 : toNumber(value); }

    static void count(int& counter, int most) {
        if (++counter > most)
            throw Malformed();
    }

    /// Any value at all: finds where it ends, and has the general parser check it. A plain value is also decoded; a
    /// list or object comes back as an empty object.
    Json readOddValue() {
        constexpr int MAX_DEPTH = 32;
        peek();
        const char* begin = _next;
        for (int depth = 0; _next != _end; ++_next) {
            const char c = *_next;
            if (depth == 0 && (c == ',' || c == ':' || c == ']' || c == '}'))
                break;
            if (c == '"')
                skipToClosingQuote();
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
            if (depth > MAX_DEPTH)
                throw Malformed();
        }
        if (begin != _next && (*begin == '[' || *begin == '{')) {
            if (!SyntaxCheck(begin, _next).isWellFormed())
                throw Malformed();
            return Json::object();
        }
        Json value = Json::parse(begin, _next, nullptr, false);
        if (value.is_discarded())
            throw Malformed();
        return value;
    }

    void skipToClosingQuote() {
        bool escaped = false;
        while (++_next != _end) {
            if (*_next == '"' && !escaped)
                return;
            escaped = *_next == '\\' && !escaped;
        }
        throw Malformed();
    }

    template <typename ReadItem>
    void readItems(char open, char close, ReadItem readItem) {
        expect(open);
        if (accept(close))
            return;
        do {
            readItem();
        } while (accept(','));
        expect(close);
    }

    /// Moves to the next character that is not white space and returns it; 0 at the end.
    char peek() {
        while (_next != _end && (*_next == ' ' || *_next == '\n' || *_next == '\r' || *_next == '\t'))
            ++_next;
        return _next == _end ? '\0' : *_next;
    }

    bool accept(char c) {
        if (peek() != c)
            return false;
        ++_next;
        return true;
    }

    void expect(char c) {
        if (!accept(c))
            throw Malformed();
    }

    const char* _next;
    const char* _end;
    // Used again for every player and period, so that only the finished lists allocate.
    StatVectors _periods;
    std::vector<double> _stats;
    int _playerCount = 0;
    int _periodCount = 0;
    int _statCount = 0;
};

} // namespace

std::optional<StatDocument> readStatDocument(std::string_view json) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (json.starts_with(BYTE_ORDER_MARK))
        json.remove_prefix(BYTE_ORDER_MARK.size());
    try {
        return Reader(json).readDocument();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace tessellor
